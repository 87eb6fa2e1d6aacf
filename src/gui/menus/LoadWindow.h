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
    // Escape: an open question is answered No, otherwise the window's Return.
    void goBack();

    std::vector<std::string> requiredChildren() const override;

    // Below the window's prefix, beside the save list's paths.
    struct LoadPaths {
        static constexpr const char* Title = "TutorialWindow/Text_Title";
        static constexpr const char* Load = "TutorialWindow/Button_Load";
        static constexpr const char* Cancel = "TutorialWindow/Button_LoadCancel";
        static constexpr const char* Delete = "TutorialWindow/Button_LoadDelete";
        static constexpr const char* LoadPanel = "TutorialWindow/Container_Load";
        static constexpr const char* LoadQuestion = "TutorialWindow/Container_Load/ValidationBar/Text_DeleteSave";
        static constexpr const char* LoadYes = "TutorialWindow/Container_Load/ValidationBar/Button_LoadYes";
        static constexpr const char* LoadYesText =
            "TutorialWindow/Container_Load/ValidationBar/Button_LoadYes/Text_DeleteSaveYes";
        static constexpr const char* LoadNo = "TutorialWindow/Container_Load/ValidationBar/Button_LoadNo";
        static constexpr const char* LoadNoText =
            "TutorialWindow/Container_Load/ValidationBar/Button_LoadNo/Text_DeleteSaveNo";
        static constexpr const char* DeletePanel = "TutorialWindow/Container_DeleteLoad";
        static constexpr const char* DeleteQuestion =
            "TutorialWindow/Container_DeleteLoad/ValidationBar/Text_DeleteSave";
        static constexpr const char* DeleteYes =
            "TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveYes";
        static constexpr const char* DeleteYesText =
            "TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveYes/Text_DeleteSaveYes";
        static constexpr const char* DeleteNo = "TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveNo";
        static constexpr const char* DeleteNoText =
            "TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveNo/Text_DeleteSaveNo";
        static constexpr const char* all[] = {
            Title,  Load,       Cancel,      Delete,         LoadPanel, LoadQuestion,  LoadYes,  LoadYesText,
            LoadNo, LoadNoText, DeletePanel, DeleteQuestion, DeleteYes, DeleteYesText, DeleteNo, DeleteNoText};
    };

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

private:
    // A button: its path, what its press does (found by the name at the end of its path), and
    // whether the press ends there or goes on to the windows under it.
    struct Button {
        const char* path;
        void (LoadWindow::*handler)();
        bool handled;
    };
    static const Button kButtons[];

    void cancel();
    void openLoadPanel();
    void closeLoadPanel();
    void closeDeletePanel();
};
