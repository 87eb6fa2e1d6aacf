#pragma once
#include "gui/WindowManager.h"

// The in-game menu. Its layout is loaded; its buttons come with their own work.
class MenuInGameManager : public WindowManager {
public:
    explicit MenuInGameManager(GUIManager* gui);
    // Only the menu's panel takes clicks.
    bool isHit(const CEGUI::Vector2f& point) const override;
    std::vector<std::string> requiredChildren() const override { return {"Decoration_Menu"}; }
};
