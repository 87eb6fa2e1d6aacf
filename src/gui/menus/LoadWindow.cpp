#include "gui/menus/LoadWindow.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/menus/QuestionPanel.h"
#include "script/TextLookup.h"

using LoadPaths = LoadWindow::LoadPaths;

const LoadWindow::Button LoadWindow::kButtons[] = {
    {LoadPaths::Load, &LoadWindow::openLoadPanel, false},
    {LoadPaths::Cancel, &LoadWindow::cancel, true},
    {LoadPaths::Delete, &LoadWindow::askDeleteSave, false},
    {LoadPaths::DeleteYes, &LoadWindow::deleteSelectedSave, false},
    {LoadPaths::DeleteNo, &LoadWindow::closeDeletePanel, false},
    {LoadPaths::LoadNo, &LoadWindow::closeLoadPanel, false},
    {LoadPaths::LoadYes, &LoadWindow::loadSelectedSave, false},
};

LoadWindow::LoadWindow(GUIManager* gui, std::string prefix, std::string textureName, std::string imageName)
    : SaveListWindow(gui, std::move(prefix), std::move(textureName), std::move(imageName), true) {}

std::vector<std::string> LoadWindow::requiredChildren() const {
    std::vector<std::string> paths = SaveListWindow::requiredChildren();
    for (const std::string& p : declaredPaths(LoadPaths::all, path(""))) paths.push_back(p);
    return paths;
}

void LoadWindow::subscribeButtons() {
    for (const Button& button : kButtons) subscribePress(path(button.path), &LoadWindow::onButtonClicked);
}

void LoadWindow::setTexts() {
    const std::pair<const char*, const char*> texts[] = {
        {LoadPaths::Title, "Loading"},
        {LoadPaths::Load, "Load"},
        {LoadPaths::Delete, "Delete"},
        {LoadPaths::Cancel, "Return"},
        {LoadPaths::LoadYesText, "Yes"},
        {LoadPaths::LoadNoText, "No"},
        {LoadPaths::DeleteQuestion, "DeleteDefinitely"},
        {LoadPaths::DeleteYesText, "Yes"},
        {LoadPaths::DeleteNoText, "No"},
    };
    for (const auto& [child, key] : texts) setChildText(getText("Menu", key), path(child));
    showMessage("");
}

bool LoadWindow::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    const Button* button = findByLeaf(kButtons, name);
    if (!button) {
        selectClickedEntry(name);
        return false;
    }
    (this->*button->handler)();
    return button->handled;
}

void LoadWindow::cancel() {
    showMessage("");
    leave();
}

void LoadWindow::goBack() {
    if (isChildVisible(path(LoadPaths::LoadPanel))) closeLoadPanel();
    else if (isChildVisible(path(LoadPaths::DeletePanel))) closeDeletePanel();
    else cancel();
}

// The question comes only when the running city has progress a load would throw away; from
// the main menu, or right after a save, the save loads at once.
void LoadWindow::openLoadPanel() {
    const SaveInfos* save = selectedSave();
    if (!save) return; // an empty list: nothing to load
    if (!m_pGUI->wouldLoseProgress()) return loadSelectedSave();
    // The question names the save by what the player played: its mission and the game's date.
    setChildText(getTextWithParams({"Menu", "LoadThatSave"}, {"mission", "date"},
                                   {escapeMarkup(saveMissionTitle(*save)), escapeMarkup(saveGameDateText(*save))}),
                 path(LoadPaths::LoadQuestion));
    fitQuestion(findChild(path(LoadPaths::LoadQuestion)), {findChild(path(LoadPaths::LoadPanel))},
                QuestionGrowth::Upwards);
    setChildVisible(true, path(LoadPaths::LoadPanel));
}

void LoadWindow::closeLoadPanel() { setChildVisible(false, path(LoadPaths::LoadPanel)); }

void LoadWindow::closeDeletePanel() { setChildVisible(false, path(LoadPaths::DeletePanel)); }

bool LoadWindow::onSaveDoubleClicked(const CEGUI::EventArgs&) {
    openLoadPanel();
    return true;
}

void LoadWindow::askDeleteSave() { setChildVisible(true, path(LoadPaths::DeletePanel)); }

void LoadWindow::loadSelectedSave() {
    const SaveInfos* save = selectedSave();
    if (!save || !g_game) return;
    // The press that confirmed is still being handled: the scene changes after the frame's
    // input, so that the release of that press and what follows meet only the old scene.
    const std::string base = save->base;
    setChildVisible(false, path(LoadPaths::LoadPanel));
    m_pGUI->requestAfterInput([this, base] { loadSave(base); });
}

void LoadWindow::loadSave(const std::string& base) {
    const bool loaded = g_game->load(base, true);
    refreshSaveList();
    setChildVisible(false, path(LoadPaths::LoadPanel));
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
    m_pGUI->setButtonsMenuOpenedByKey(false);
}

void LoadWindow::deleteSelectedSave() {
    SaveListWindow::deleteSelectedSave();
    refreshSaveList();
    setChildVisible(false, path(LoadPaths::DeletePanel));
}
