#pragma once
#include "gui/menus/OptionsWindow.h"

// The main menu's options; after Apply it tells the player that a restart is needed.
class OptionMenuManager : public OptionsWindow {
public:
    OptionMenuManager(GUIManager* gui, Settings* settings);
    ~OptionMenuManager() override;
    void init(const std::string& layout) override;
    std::vector<std::string> requiredChildren() const override;

protected:
    bool onButtonClicked(const CEGUI::EventArgs& args) override;
    void setTexts() override;
    void beforeApply() override;
};
