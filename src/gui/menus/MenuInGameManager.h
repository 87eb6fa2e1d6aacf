#pragma once
#include "gui/WindowManager.h"

// The pause menu of a running mission: back to the game, options, save, load, restart, quit.
class MenuInGameManager : public WindowManager {
public:
    explicit MenuInGameManager(GUIManager* gui);
    void init(const std::string& layout) override;
    bool onButtonClicked(const CEGUI::EventArgs& args);
    // Only the menu's panel takes clicks.
    bool isHit(const CEGUI::Vector2f& point) const override;
    std::vector<std::string> requiredChildren() const override;

protected:
    void subscribeButtons() override;
    void setTexts() override;
};
