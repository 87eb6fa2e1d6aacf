#pragma once
#include <string>

// The construction bar. Not built yet: it shows nothing.
class BotbarManager {
public:
    // A key bound to "Category_<Name>": toggles that building category.
    void onCategoryKey(const std::string&) {}
    // Enables or disables a construction button and records the choice.
    void setButtonActive(bool, const std::string&) {}
};
