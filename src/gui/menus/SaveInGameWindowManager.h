#pragma once
#include "gui/menus/SaveListWindow.h"

// The save window of a running mission: the save list, a new save under a typed name, an
// overwrite of the selected save and a delete, each behind its own panel.
class SaveInGameWindowManager : public SaveListWindow {
public:
    explicit SaveInGameWindowManager(GUIManager* gui);

    bool onButtonClicked(const CEGUI::EventArgs& args);
    void askDeleteSave();
    void confirmNewSave();
    void confirmOverwrite();
    void deleteSelectedSave();

    std::vector<std::string> requiredChildren() const override;

protected:
    void subscribeButtons() override;
    void setTexts() override;
    bool onEntryPressed(const CEGUI::EventArgs& args) override { return onButtonClicked(args); }

private:
    bool onNameAccepted(const CEGUI::EventArgs& args);
    bool onNameKey(const CEGUI::EventArgs& args);
    void closeNewSavePanel();
    // Game::save and the thumbnail; false, with the reason shown, when nothing was written.
    bool saveUnder(const std::string& name);
};
