#pragma once
#include "gui/menus/OptionsWindow.h"

// The main menu's options; after Apply it tells the player that a restart is needed.
class OptionMenuManager : public OptionsWindow {
public:
    OptionMenuManager(GUIManager* gui, Settings* settings);
    ~OptionMenuManager() override;
    void init(const std::string& layout) override;
    std::vector<std::string> requiredChildren() const override;
    // Its Return: back to the main menu.
    void goBack();

    // Below the window's prefix, beside the shared options' paths.
    struct MenuPaths {
        static constexpr const char* Reboot = "Message_Reboot";
        static constexpr const char* all[] = {Reboot};
    };

protected:
    bool onButtonClicked(const CEGUI::EventArgs& args) override;
    void setTexts() override;
    void beforeApply() override;
};
