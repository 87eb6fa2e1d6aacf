#include "gui/menus/LoadWindow.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "script/TextLookup.h"

namespace {
const char* const kButtons[] = {
    "TutorialWindow/Button_Load",
    "TutorialWindow/Button_LoadCancel",
    "TutorialWindow/Button_LoadDelete",
    "TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveYes",
    "TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveNo",
    "TutorialWindow/Container_Load/ValidationBar/Button_LoadNo",
    "TutorialWindow/Container_Load/ValidationBar/Button_LoadYes",
};
const char* const kLoadPanel = "TutorialWindow/Container_Load";
const char* const kDeletePanel = "TutorialWindow/Container_DeleteLoad";
} // namespace

LoadWindow::LoadWindow(GUIManager* gui, std::string prefix, std::string textureName, std::string imageName)
    : SaveListWindow(gui, std::move(prefix), std::move(textureName), std::move(imageName), true) {}

std::vector<std::string> LoadWindow::requiredChildren() const {
    std::vector<std::string> paths = SaveListWindow::requiredChildren();
    for (const char* button : kButtons) paths.push_back(path(button));
    return paths;
}

void LoadWindow::subscribeButtons() {
    for (const char* button : kButtons) subscribePress(path(button), &LoadWindow::onButtonClicked);
}

void LoadWindow::setTexts() {
    const std::pair<const char*, const char*> texts[] = {
        {"TutorialWindow/Text_Title", "Loading"},
        {"TutorialWindow/Button_Load", "Load"},
        {"TutorialWindow/Button_LoadDelete", "Delete"},
        {"TutorialWindow/Button_LoadCancel", "Return"},
        {"TutorialWindow/Container_Load/ValidationBar/Text_DeleteSave", "LoadThatSave"},
        {"TutorialWindow/Container_Load/ValidationBar/Button_LoadYes/Text_DeleteSaveYes", "Yes"},
        {"TutorialWindow/Container_Load/ValidationBar/Button_LoadNo/Text_DeleteSaveNo", "No"},
        {"TutorialWindow/Container_DeleteLoad/ValidationBar/Text_DeleteSave", "DeleteDefinitely"},
        {"TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveYes/Text_DeleteSaveYes", "Yes"},
        {"TutorialWindow/Container_DeleteLoad/ValidationBar/Button_DeleteSaveNo/Text_DeleteSaveNo", "No"},
    };
    for (const auto& [child, key] : texts) setChildText(getText("Menu", key), path(child));
    showMessage("");
}

bool LoadWindow::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == "Button_LoadCancel") {
        showMessage("");
        leave();
        return true;
    }
    if (name == "Button_Load") setChildVisible(true, path(kLoadPanel));
    else if (name == "Button_LoadDelete") askDeleteSave();
    else if (name == "Button_DeleteSaveYes") deleteSelectedSave();
    else if (name == "Button_DeleteSaveNo") setChildVisible(false, path(kDeletePanel));
    else if (name == "Button_LoadYes") loadSelectedSave();
    else if (name == "Button_LoadNo") setChildVisible(false, path(kLoadPanel));
    else selectClickedEntry(name);
    return false;
}

bool LoadWindow::onSaveDoubleClicked(const CEGUI::EventArgs&) {
    setChildVisible(true, path(kLoadPanel));
    return true;
}

void LoadWindow::askDeleteSave() { setChildVisible(true, path(kDeletePanel)); }

void LoadWindow::loadSelectedSave() {
    const SaveInfos* save = selectedSave();
    if (!save || !g_game) return;
    // The press that confirmed is still being handled: the scene changes after the frame's
    // input, so that the release of that press and what follows meet only the old scene.
    const std::string base = save->base;
    setChildVisible(false, path(kLoadPanel));
    m_pGUI->requestAfterInput([this, base] { loadSave(base); });
}

void LoadWindow::loadSave(const std::string& base) {
    const bool loaded = g_game->load(base, true);
    refreshSaveList();
    setChildVisible(false, path(kLoadPanel));
    if (!loaded) {
        // The game stays where it was and the player stays on the list, told why.
        showMessage(g_game->getSaveMessage());
        return;
    }
    showMessage("");
    afterLoad();
    m_pGUI->showOnly("BotBar");
    m_pGUI->showWindow("TopBar");
    m_pGUI->reshowBuildingWindow();
    m_pGUI->m_bInGameMenuOpen = false;
}

void LoadWindow::deleteSelectedSave() {
    SaveListWindow::deleteSelectedSave();
    refreshSaveList();
    setChildVisible(false, path(kDeletePanel));
}
