/*
 * Runs the menu of a running mission from one table that ties a button's path to its text key and
 * its handler. onButtonClicked finds the row by the last part of the path and calls the handler.
 * Options, save and load replace the menu with their own window and bring the game's bars back
 * beside it. Restart and quit pass through confirmLosingProgress and do their work in its
 * callback. returnToGame and leaveMission both clear the two GUIManager flags that mark the menu
 * as open.
 */
#include "gui/menus/MenuInGameManager.h"

#include "gui/menus/MissionSelectionWindowManager.h"
#include "events/EventBus.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "events/Event_SetInitalizeMouseManager.h"
#include "gui/GUIManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/OptionsInGameManager.h"
#include "gui/menus/SaveInGameWindowManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

using ChildPaths = MenuInGameManager::ChildPaths;

const MenuInGameManager::Button MenuInGameManager::kButtons[] = {
    {ChildPaths::Return, "Return", &MenuInGameManager::returnToGame},
    {ChildPaths::GameOption, "Options", &MenuInGameManager::openOptions},
    {ChildPaths::Save, "Save", &MenuInGameManager::openSave},
    {ChildPaths::Load, "Load", &MenuInGameManager::openLoad},
    {ChildPaths::Quit, "Quit", &MenuInGameManager::quit},
    {ChildPaths::Restart, "Restart", &MenuInGameManager::restart},
};

MenuInGameManager::MenuInGameManager(GUIManager* gui) : WindowManager(gui) {}

void MenuInGameManager::init(const std::string& layout) {
    WindowManager::init(layout);
    setVisible(true);
}

void MenuInGameManager::subscribeButtons() {
    for (const Button& button : kButtons) subscribePress(button.path, &MenuInGameManager::onButtonClicked);
}

void MenuInGameManager::setTexts() {
    for (const Button& button : kButtons) setChildText(getText("Menu", button.text), button.path);
    setChildText(getText("Menu", "MenuTitle"), ChildPaths::Title);
}

// A point beside the panel is no hit even while the menu is visible. The false leaves a disabled
// panel out as well.
bool MenuInGameManager::isHit(const CEGUI::Vector2f& point) const {
    const CEGUI::Window* panel = findChild(ChildPaths::Menu);
    return isVisible() && panel && panel->isHit(point, false);
}

bool MenuInGameManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const Button* button = findByLeaf(kButtons, eventWindowName(args));
    // A press from a window without a row is left unhandled, so it can go on to other subscribers.
    if (!button) return false;
    (this->*button->handler)();
    return true;
}

// showOnly must come first: it hides the other windows, so bars shown before it would vanish
// again.
void MenuInGameManager::showWithBars(const char* window) {
    m_pGUI->showOnly(window);
    m_pGUI->showWindow("TopBar");
    m_pGUI->showWindow("BotBar");
    m_pGUI->reshowBuildingWindow();
}

void MenuInGameManager::openOptions() {
    // Filled from the current settings before it is shown, so that it doesn't appear with old
    // values.
    static_cast<OptionsInGameManager*>(m_pGUI->getWindow("OptionInGame"))->refreshFromSettings();
    showWithBars("OptionInGame");
}

void MenuInGameManager::returnToGame() {
    GUIManager& gui = *m_pGUI;
    // Ends the pause held under the menu's own key; LoadInGameWindowManager::afterLoad uses the
    // same one after a load.
    gui.resumeGameTime(GUIManager::kMenuPause);
    gui.showOnly("BotBar");
    gui.showWindow("TopBar");
    gui.reshowBuildingWindow();
    gui.m_bInGameMenuOpen = false;
    gui.setButtonsMenuOpenedByKey(false);
}

void MenuInGameManager::openSave() {
    showWithBars("SaveInGame");
    static_cast<SaveInGameWindowManager*>(m_pGUI->getWindow("SaveInGame"))->refreshSaveList();
}

void MenuInGameManager::openLoad() {
    showWithBars("LoadInGame");
    static_cast<LoadInGameWindowManager*>(m_pGUI->getWindow("LoadInGame"))->refreshSaveList();
}

// Everything sits in the callback: if confirmLosingProgress doesn't call it, the mission is left
// untouched.
void MenuInGameManager::restart() {
    m_pGUI->confirmLosingProgress("UnsavedRestart", [this] {
        g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
        // The game loop restarts the mission once this click has been handled.
        m_pGUI->requestRestart(m_pGUI->getMissionIndex());
    });
}

void MenuInGameManager::quit() {
    m_pGUI->confirmLosingProgress("UnsavedQuit", [this] { leaveMission(); });
}

// Reached through quit's confirmation. The scene's deletion is only requested here. The menu flags
// are cleared before the branch on victory, so both ways out leave them false.
void MenuInGameManager::leaveMission() {
    GUIManager& gui = *m_pGUI;
    g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
    gui.requestSceneDeletion();
    g_eventBus.dispatch(std::make_shared<Event_SetInitalizeMouseManager>(false));
    gui.m_bInGameMenuOpen = false;
    gui.setButtonsMenuOpenedByKey(false);
    if (gui.getRebellionWindow()) gui.getRebellionWindow()->setVisible(false);
    // A won mission (played on after its victory) ends in its results, as the victory panel's
    // quit does; one not won goes back to the mission selection.
    if (gui.isGameWon()) {
        // The results are filled before they are shown, and the return keeps the mission selection
        // and the menu music out of this path.
        gui.openEventWindow(gui.getMissionIndex(), "", "WinWindow");
        gui.showOnly("WinWindow");
        return;
    }
    gui.getMissionSelection()->open();
    gui.playMusic("hymneMENU");
}
