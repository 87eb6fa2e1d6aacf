#pragma once
#include "gui/WindowManager.h"

// The cheat bar. Its layout is loaded and it starts hidden; the codes come with their own work.
class CheatWindow : public WindowManager {
public:
    explicit CheatWindow(GUIManager* gui);
    void init(const std::string& layout) override;
    // Gives the keyboard focus to the edit box.
    void activate();
    bool isHit(const CEGUI::Vector2f& point) const override;
    std::vector<std::string> requiredChildren() const override {
        return {"ValidationBar", "ValidationBar/Editbox_Cheat", "ValidationBar/Button_Ok", "ValidationBar/Button_Ok/Text_Ok"};
    }
};
