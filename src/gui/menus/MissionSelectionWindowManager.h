#pragma once
#include "gui/WindowManager.h"

#include <string>

// The mission selection. Its layout is loaded; what it shows comes with its own work.
class MissionSelectionWindowManager : public WindowManager {
public:
    explicit MissionSelectionWindowManager(GUIManager* gui);
    void showCategory(const std::string&, const std::string&) {}
};
