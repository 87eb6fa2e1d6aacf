#include "gui/menus/SaveInGameWindowManager.h"

#include "app/Game.h"
#include "app/SaveGame.h"
#include "app/Settings.h"
#include "gui/GUIManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

namespace {
const char* const kButtons[] = {
    "TutorialWindow/Button_SaveCancel",
    "TutorialWindow/Button_SaveNewSave",
    "TutorialWindow/Button_SaveOverwrite",
    "TutorialWindow/Button_SaveDelete",
    "TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveYes",
    "TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveNo",
    "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveNo",
    "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes",
    "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveNo",
    "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveYes",
};
const char* const kNewPanel = "TutorialWindow/Container_NewSave";
const char* const kNameBox = "TutorialWindow/Container_NewSave/Editbox_SaveName";
const char* const kOverwritePanel = "TutorialWindow/Container_OverwriteSave";
const char* const kDeletePanel = "TutorialWindow/Container_DeleteSave";
} // namespace

SaveInGameWindowManager::SaveInGameWindowManager(GUIManager* gui)
    : SaveListWindow(gui, "", "TextureForSaveMenu", "ImageSaveMenu", false) {}

std::vector<std::string> SaveInGameWindowManager::requiredChildren() const {
    std::vector<std::string> paths = SaveListWindow::requiredChildren();
    for (const char* button : kButtons) paths.push_back(button);
    paths.push_back(kNameBox);
    return paths;
}

void SaveInGameWindowManager::subscribeButtons() {
    for (const char* button : kButtons) subscribePress(button, &SaveInGameWindowManager::onButtonClicked);
    // Return in the name field saves, Escape closes the panel, as its Yes and No do.
    if (CEGUI::Window* box = findChild(kNameBox)) {
        box->subscribeEvent(CEGUI::Editbox::EventTextAccepted,
                            CEGUI::Event::Subscriber(&SaveInGameWindowManager::onNameAccepted, this));
        box->subscribeEvent(CEGUI::Window::EventKeyDown,
                            CEGUI::Event::Subscriber(&SaveInGameWindowManager::onNameKey, this));
        m_vSubscribed.push_back(box);
    }
}

bool SaveInGameWindowManager::onNameAccepted(const CEGUI::EventArgs&) {
    confirmNewSave();
    return true;
}

bool SaveInGameWindowManager::onNameKey(const CEGUI::EventArgs& args) {
    if (static_cast<const CEGUI::KeyEventArgs&>(args).scancode != CEGUI::Key::Escape) return false;
    closeNewSavePanel();
    return true;
}

void SaveInGameWindowManager::closeNewSavePanel() {
    if (CEGUI::Window* box = findChild(kNameBox)) box->deactivate();
    setChildVisible(false, kNewPanel);
}

void SaveInGameWindowManager::setTexts() {
    const std::pair<const char*, const char*> texts[] = {
        {"TutorialWindow/Text_Title", "Saving"},
        {"TutorialWindow/Button_SaveNewSave", "NewSave"},
        {"TutorialWindow/Button_SaveOverwrite", "Overwrite"},
        {"TutorialWindow/Button_SaveDelete", "Delete"},
        {"TutorialWindow/Button_SaveCancel", "Return"},
        {"TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes/Text_DeleteSaveYes", "Yes"},
        {"TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveNo/Text_DeleteSaveNo", "No"},
        {"TutorialWindow/Container_OverwriteSave/OverwriteBar/Text_OverwriteSave", "DeleteDefinitely"},
        {"TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveYes/Text_DeleteSaveYes", "Yes"},
        {"TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveNo/Text_DeleteSaveNo", "No"},
        {"TutorialWindow/Container_DeleteSave/ValidationBar/Text_DeleteSave", "DeleteDefinitely"},
        {"TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveYes/Text_DeleteSaveYes", "Yes"},
        {"TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveNo/Text_DeleteSaveNo", "No"},
    };
    for (const auto& [child, key] : texts) setChildText(getText("Menu", key), child);
    showMessage("");
}

bool SaveInGameWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name != "Button_NewSaveYes") showMessage("");
    if (name == "Button_SaveCancel") {
        m_pGUI->showOnly("MenuInGame");
        m_pGUI->showWindow("TopBar");
        m_pGUI->showWindow("BotBar");
        m_pGUI->reshowBuildingWindow();
        return true;
    }
    if (name == "Button_SaveNewSave") {
        setChildVisible(true, kNewPanel);
        setChildText(SaveGame::defaultName(SaveGame::localNow()), kNameBox);
        // The field takes the keys at once, the proposed name selected so that typing
        // replaces it and an arrow key keeps it.
        if (auto* box = dynamic_cast<CEGUI::Editbox*>(findChild(kNameBox))) {
            box->activate();
            box->setSelection(0, box->getText().length());
            box->setCaretIndex(box->getText().length());
        }
    } else if (name == "Button_SaveOverwrite") setChildVisible(true, kOverwritePanel);
    else if (name == "Button_SaveDelete") askDeleteSave();
    else if (name == "Button_DeleteSaveYes") deleteSelectedSave();
    else if (name == "Button_DeleteSaveNo") setChildVisible(false, kDeletePanel);
    else if (name == "Button_NewSaveYes") confirmNewSave();
    else if (name == "Button_NewSaveNo") closeNewSavePanel();
    else if (name == "Button_OverwriteSaveYes") confirmOverwrite();
    else if (name == "Button_OverwriteSaveNo") setChildVisible(false, kOverwritePanel);
    else selectClickedEntry(name);
    return false;
}

void SaveInGameWindowManager::askDeleteSave() { setChildVisible(true, kDeletePanel); }

bool SaveInGameWindowManager::saveUnder(const std::string& name) {
    if (!g_game) return false;
    if (!g_game->save(name)) {
        showMessage(g_game->getSaveMessage());
        return false;
    }
    // The city is paused behind the menu: the next frame's world, read before the windows are
    // drawn over it and before it is presented (a presented back buffer is undefined).
    const int2 screen = m_pGUI->getSettings() ? m_pGUI->getSettings()->getResolution() : int2(0, 0);
    g_game->saveThumbnail(name, screen.x, screen.y);
    return true;
}

void SaveInGameWindowManager::confirmNewSave() {
    const CEGUI::Window* box = findChild(kNameBox);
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
            selectSave(int(i));
            closeNewSavePanel();
            setChildVisible(true, kOverwritePanel);
            return;
        }
    if (!saveUnder(name)) return;
    refreshSaveList();
    closeNewSavePanel();
}

void SaveInGameWindowManager::confirmOverwrite() {
    const SaveInfos* save = selectedSave();
    if (!save) return;
    const std::string base = save->base;
    const bool saved = saveUnder(base);
    refreshSaveList();
    if (saved) setChildVisible(false, kOverwritePanel);
}

void SaveInGameWindowManager::deleteSelectedSave() {
    SaveListWindow::deleteSelectedSave();
    refreshSaveList();
    setChildVisible(false, kDeletePanel);
}
