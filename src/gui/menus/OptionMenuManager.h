#pragma once
#include "gui/menus/OptionsWindow.h"

// The main menu's options; once Apply has saved them it tells the player that a restart is
// needed.
class OptionMenuManager : public OptionsWindow {
public:
    OptionMenuManager(GUIManager* gui, Settings* settings);
    ~OptionMenuManager() override;
    void init(const std::string& layout) override;
    // Its Return: back to the main menu.
    void goBack();

protected:
    bool onButtonClicked(const CEGUI::EventArgs& args) override;
    std::string savedText() const override;
};
