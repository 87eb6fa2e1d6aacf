/*
 * Runs the save window of a mission. A press reaches onButtonClicked, which finds the pressed
 * window's name in kButtons and runs that row's handler, or else tries the name as a list entry.
 * Handlers either show or hide a question panel or do the work behind its Yes, on the selection
 * that SaveListWindow keeps. Both ways of saving go through saveUnder. After a save or a delete
 * the list is read again from the folder, so records and entries taken before that are gone.
 */
#include "gui/menus/SaveInGameWindowManager.h"

#include "app/Game.h"
#include "app/SaveGame.h"
#include "app/Settings.h"
#include "gui/GUIManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

using SavePaths = SaveInGameWindowManager::SavePaths;

// Read twice: subscribeButtons subscribes each path, and onButtonClicked finds the row again by
// the last part of the path. Those last parts must therefore differ, as Button_NewSaveYes,
// Button_OverwriteSaveYes and Button_DeleteSaveYes do.
const SaveInGameWindowManager::Button SaveInGameWindowManager::kButtons[] = {
    {SavePaths::Cancel, &SaveInGameWindowManager::cancel, true},
    {SavePaths::NewSave, &SaveInGameWindowManager::openNewSavePanel, false},
    {SavePaths::Overwrite, &SaveInGameWindowManager::openOverwritePanel, false},
    {SavePaths::Delete, &SaveInGameWindowManager::askDeleteSave, false},
    {SavePaths::DeleteYes, &SaveInGameWindowManager::deleteSelectedSave, false},
    {SavePaths::DeleteNo, &SaveInGameWindowManager::closeDeletePanel, false},
    {SavePaths::NewNo, &SaveInGameWindowManager::closeNewSavePanel, false},
    {SavePaths::NewYes, &SaveInGameWindowManager::confirmNewSave, false},
    {SavePaths::OverwriteNo, &SaveInGameWindowManager::closeOverwritePanel, false},
    {SavePaths::OverwriteYes, &SaveInGameWindowManager::confirmOverwrite, false},
};

SaveInGameWindowManager::SaveInGameWindowManager(GUIManager* gui)
    : SaveListWindow(gui, "", "TextureForSaveMenu", "ImageSaveMenu", false) {}

std::vector<std::string> SaveInGameWindowManager::requiredChildren() const {
    std::vector<std::string> paths = SaveListWindow::requiredChildren();
    for (const std::string& p : declaredPaths(SavePaths::all)) paths.push_back(p);
    return paths;
}

void SaveInGameWindowManager::subscribeButtons() {
    for (const Button& button : kButtons) subscribePress(button.path, &SaveInGameWindowManager::onButtonClicked);
    // Return in the name field saves, as its Yes does (Escape is its No, through goBack).
    if (CEGUI::Window* box = findChild(SavePaths::NameBox)) {
        box->subscribeEvent(CEGUI::Editbox::EventTextAccepted,
                            CEGUI::Event::Subscriber(&SaveInGameWindowManager::onNameAccepted, this));
        m_vSubscribed.push_back(box);
    }
}

bool SaveInGameWindowManager::onNameAccepted(const CEGUI::EventArgs&) {
    confirmNewSave();
    return true;
}

// One call closes one panel, and the window itself is left only when none of the three is visible.
// With the overwrite question open, the first Escape answers it and the second returns to the
// menu.
void SaveInGameWindowManager::goBack() {
    if (isChildVisible(SavePaths::NewPanel)) closeNewSavePanel();
    else if (isChildVisible(SavePaths::OverwritePanel)) closeOverwritePanel();
    else if (isChildVisible(SavePaths::DeletePanel)) closeDeletePanel();
    else cancel();
}

void SaveInGameWindowManager::closeNewSavePanel() {
    // The field gives up the keyboard input it took in openNewSavePanel before its panel is
    // hidden.
    if (CEGUI::Window* box = findChild(SavePaths::NameBox)) box->deactivate();
    setChildVisible(false, SavePaths::NewPanel);
}

void SaveInGameWindowManager::setTexts() {
    const std::pair<const char*, const char*> texts[] = {
        {SavePaths::Title, "Saving"},
        {SavePaths::NewSave, "NewSave"},
        {SavePaths::Overwrite, "Overwrite"},
        {SavePaths::Delete, "Delete"},
        {SavePaths::Cancel, "Return"},
        {SavePaths::NewYesText, "Yes"},
        {SavePaths::NewNoText, "No"},
        {SavePaths::OverwriteQuestion, "DeleteDefinitely"},
        {SavePaths::OverwriteYesText, "Yes"},
        {SavePaths::OverwriteNoText, "No"},
        {SavePaths::DeleteQuestion, "DeleteDefinitely"},
        {SavePaths::DeleteYesText, "Yes"},
        {SavePaths::DeleteNoText, "No"},
    };
    for (const auto& [child, key] : texts) setChildText(getText("Menu", key), child);
    showMessage("");
}

// The old message is cleared before the handler runs, so a message the handler sets, such as a
// failed overwrite, stays on screen.
bool SaveInGameWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    // Any press but the confirmation of a new save clears the message under the list.
    if (name != leafName(SavePaths::NewYes)) showMessage("");
    const Button* button = findByLeaf(kButtons, name);
    if (!button) {
        selectClickedEntry(name);
        return false;
    }
    (this->*button->handler)();
    return button->handled;
}

void SaveInGameWindowManager::cancel() {
    m_pGUI->showOnly("MenuInGame");
    m_pGUI->showWindow("TopBar");
    m_pGUI->showWindow("BotBar");
    m_pGUI->reshowBuildingWindow();
}

void SaveInGameWindowManager::openNewSavePanel() {
    setChildVisible(true, SavePaths::NewPanel);
    setChildText(SaveGame::defaultName(SaveGame::localNow()), SavePaths::NameBox);
    // The field takes the keys at once, the proposed name selected so that typing
    // replaces it and an arrow key keeps it.
    if (auto* box = dynamic_cast<CEGUI::Editbox*>(findChild(SavePaths::NameBox))) {
        // CEGUI does not activate a hidden window, so the panel has to be shown first, as it is
        // above. For a name of 12 characters the selection then runs from 0 to 12 and the caret
        // stands at 12, after the last one.
        box->activate();
        box->setSelection(0, box->getText().length());
        box->setCaretIndex(box->getText().length());
    }
}

void SaveInGameWindowManager::openOverwritePanel() { setChildVisible(true, SavePaths::OverwritePanel); }

void SaveInGameWindowManager::closeOverwritePanel() { setChildVisible(false, SavePaths::OverwritePanel); }

void SaveInGameWindowManager::closeDeletePanel() { setChildVisible(false, SavePaths::DeletePanel); }

void SaveInGameWindowManager::askDeleteSave() { setChildVisible(true, SavePaths::DeletePanel); }

bool SaveInGameWindowManager::saveUnder(const std::string& name) {
    if (!g_game) return false;
    if (!g_game->save(name)) {
        showMessage(g_game->getSaveMessage());
        return false;
    }
    // The city is paused behind the menu: the next frame's world, read before the windows are
    // drawn over it and before it is presented (a presented back buffer is undefined).
    const int2 screen = m_pGUI->getSettings() ? m_pGUI->getSettings()->getResolution() : int2(0, 0);
    // Reached only after the save succeeded. The picture comes with a later frame, so a list
    // refreshed right after this call can still show the old thumbnail or none.
    g_game->saveThumbnail(name, screen.x, screen.y);
    return true;
}

void SaveInGameWindowManager::confirmNewSave() {
    const CEGUI::Window* box = findChild(SavePaths::NameBox);
    if (!box) return;
    const std::string name = fromGui(box->getText());
    if (name.empty()) return;
    if (!SaveGame::isBareName(name)) {
        showMessage(getText("Menu", "SaveNameRefused"));
        return;
    }
    // An existing name goes through the overwrite question instead of replacing it unasked.
    for (std::size_t i = 0; i < getSaves().size(); ++i)
        if (getSaves()[i].base == name) {
            // confirmOverwrite writes to the selected save, so the selection must move to the
            // typed name first. If the name belongs to record 2, entry 2 is selected and the Yes
            // then replaces that save.
            selectSave(int(i));
            closeNewSavePanel();
            setChildVisible(true, SavePaths::OverwritePanel);
            return;
        }
    // A failed save leaves the panel open with the typed name still in it.
    if (!saveUnder(name)) return;
    refreshSaveList();
    closeNewSavePanel();
}

void SaveInGameWindowManager::confirmOverwrite() {
    const SaveInfos* save = selectedSave();
    if (!save) return;
    // Copied because save points into the records that refreshSaveList replaces.
    const std::string base = save->base;
    const bool saved = saveUnder(base);
    refreshSaveList();
    if (saved) setChildVisible(false, SavePaths::OverwritePanel);
}

void SaveInGameWindowManager::deleteSelectedSave() {
    // The base version only removes the file. It has to run before the refresh, or the deleted
    // save would be listed again.
    SaveListWindow::deleteSelectedSave();
    refreshSaveList();
    setChildVisible(false, SavePaths::DeletePanel);
}
