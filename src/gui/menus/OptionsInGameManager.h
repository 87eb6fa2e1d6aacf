#pragma once
#include "gui/menus/OptionsWindow.h"

// The options of a running mission, opened from the in-game menu.
class OptionsInGameManager : public OptionsWindow {
public:
    OptionsInGameManager(GUIManager* gui, Settings* settings);
    void init(const std::string& layout) override;
    // Its Return: back to the in-game menu.
    void goBack();

protected:
    bool onButtonClicked(const CEGUI::EventArgs& args) override;
};
