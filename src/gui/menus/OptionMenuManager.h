#pragma once
#include "gui/menus/OptionsWindow.h"

// The main menu's options.
class OptionMenuManager : public OptionsWindow {
public:
    OptionMenuManager(GUIManager* gui, Settings* settings);
    ~OptionMenuManager() override;
    void init(const std::string& layout) override;
    // Its Return: back to the main menu.
    void goBack();

protected:
    bool onButtonClicked(const CEGUI::EventArgs& args) override;
};
