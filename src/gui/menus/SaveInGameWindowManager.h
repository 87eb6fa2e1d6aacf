/*
 * Adds to the shared save list the buttons and question panels that write and remove saves. The
 * base class keeps the records, the selection and the message label; this class has no data of its
 * own for each window, so its state is which panels are visible and what the name field holds.
 * Button presses and entry clicks both enter through onButtonClicked. SavePaths spells the widget
 * paths once for the subscriptions, the texts and the list of required children.
 */
#pragma once
#include "gui/menus/SaveListWindow.h"

// The save window of a running mission: the save list, a new save under a typed name, an
// overwrite of the selected save and a delete, each behind its own panel.
class SaveInGameWindowManager : public SaveListWindow {
public:
    explicit SaveInGameWindowManager(GUIManager* gui);

    // Returns true only when a table row asks for the press to end there; a click on a list entry
    // gives false, even when it selected a save.
    bool onButtonClicked(const CEGUI::EventArgs& args);
    void askDeleteSave();
    // Shared by the Yes button and Return in the name field. An empty name does nothing, and a
    // refused one leaves the panel open under a message.
    void confirmNewSave();
    void confirmOverwrite();
    // Hides the base class's method of the same name, which is not virtual: a call through a
    // SaveListWindow would remove the file without refreshing the list or closing the question.
    void deleteSelectedSave();
    // Escape: an open question or the name field is answered No, otherwise the window's Return.
    void goBack();

    std::vector<std::string> requiredChildren() const override;

    // Beside the save list's paths.
    struct SavePaths {
        static constexpr const char* Title = "TutorialWindow/Text_Title";
        static constexpr const char* Cancel = "TutorialWindow/Button_SaveCancel";
        static constexpr const char* NewSave = "TutorialWindow/Button_SaveNewSave";
        static constexpr const char* Overwrite = "TutorialWindow/Button_SaveOverwrite";
        static constexpr const char* Delete = "TutorialWindow/Button_SaveDelete";
        static constexpr const char* NewPanel = "TutorialWindow/Container_NewSave";
        // Must be a CEGUI Editbox: openNewSavePanel casts to that type before it activates the
        // field and selects the proposed name.
        static constexpr const char* NameBox = "TutorialWindow/Container_NewSave/Editbox_SaveName";
        static constexpr const char* NewYes = "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes";
        // The labels of the three Yes buttons end in the same name, Text_DeleteSaveYes, and those
        // of the No buttons in Text_DeleteSaveNo. Only the full path tells them apart, so they
        // could not be looked up by their last part as the buttons are.
        static constexpr const char* NewYesText =
            "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes/Text_DeleteSaveYes";
        static constexpr const char* NewNo = "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveNo";
        static constexpr const char* NewNoText =
            "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveNo/Text_DeleteSaveNo";
        static constexpr const char* OverwritePanel = "TutorialWindow/Container_OverwriteSave";
        static constexpr const char* OverwriteQuestion =
            "TutorialWindow/Container_OverwriteSave/OverwriteBar/Text_OverwriteSave";
        static constexpr const char* OverwriteYes =
            "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveYes";
        static constexpr const char* OverwriteYesText =
            "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveYes/Text_DeleteSaveYes";
        static constexpr const char* OverwriteNo =
            "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveNo";
        static constexpr const char* OverwriteNoText =
            "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveNo/Text_DeleteSaveNo";
        static constexpr const char* DeletePanel = "TutorialWindow/Container_DeleteSave";
        static constexpr const char* DeleteQuestion =
            "TutorialWindow/Container_DeleteSave/ValidationBar/Text_DeleteSave";
        static constexpr const char* DeleteYes =
            "TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveYes";
        static constexpr const char* DeleteYesText =
            "TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveYes/Text_DeleteSaveYes";
        static constexpr const char* DeleteNo = "TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveNo";
        static constexpr const char* DeleteNoText =
            "TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveNo/Text_DeleteSaveNo";
        // A path added above has to be added here as well, since requiredChildren reads this array
        // and not the single constants.
        static constexpr const char* all[] = {Title,
                                              Cancel,
                                              NewSave,
                                              Overwrite,
                                              Delete,
                                              NewPanel,
                                              NameBox,
                                              NewYes,
                                              NewYesText,
                                              NewNo,
                                              NewNoText,
                                              OverwritePanel,
                                              OverwriteQuestion,
                                              OverwriteYes,
                                              OverwriteYesText,
                                              OverwriteNo,
                                              OverwriteNoText,
                                              DeletePanel,
                                              DeleteQuestion,
                                              DeleteYes,
                                              DeleteYesText,
                                              DeleteNo,
                                              DeleteNoText};
    };

protected:
    void subscribeButtons() override;
    void setTexts() override;
    // Entry clicks take the same way as button presses, so they clear the message too. The name is
    // not in kButtons, and the click then goes on to selectClickedEntry.
    bool onEntryPressed(const CEGUI::EventArgs& args) override { return onButtonClicked(args); }

private:
    // A button: its path, what its press does (found by the name at the end of its path), and
    // whether the press ends there or goes on to the windows under it.
    struct Button {
        const char* path;
        // Handlers take no event and return nothing, so what they need comes from the window's own
        // state and the answer to CEGUI comes from the handled field.
        void (SaveInGameWindowManager::*handler)();
        bool handled;
    };
    static const Button kButtons[];

    void cancel();
    void openNewSavePanel();
    void openOverwritePanel();
    void closeOverwritePanel();
    void closeDeletePanel();
    bool onNameAccepted(const CEGUI::EventArgs& args);
    void closeNewSavePanel();
    // Game::save and the thumbnail; false, with the reason shown, when nothing was written.
    bool saveUnder(const std::string& name);
};
