#pragma once
#include "gui/menus/SaveListWindow.h"

// The load windows of the main menu and of a running mission: the save list, a load and a
// delete behind a confirmation each, and the way back to the menu that opened them.
class LoadWindow : public SaveListWindow {
public:
    LoadWindow(GUIManager* gui, std::string prefix, std::string textureName, std::string imageName);

    bool onButtonClicked(const CEGUI::EventArgs& args);
    void askDeleteSave();
    void loadSelectedSave();
    void deleteSelectedSave();

    std::vector<std::string> requiredChildren() const override;

protected:
    void subscribeButtons() override;
    void setTexts() override;
    bool onEntryPressed(const CEGUI::EventArgs& args) override { return onButtonClicked(args); }
    bool onSaveDoubleClicked(const CEGUI::EventArgs& args) override;
    // Back to the menu that opened the window.
    virtual void leave() = 0;
    // Game::load of the save, then the list and the bars; run after the frame's input.
    void loadSave(const std::string& base);
    // After a load, before the bars are shown.
    virtual void afterLoad() {}
};
