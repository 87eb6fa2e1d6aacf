// The GUI manager's window switching and event windows: which window shows, the way back,
// the game-time pauses the windows hold, and the windows the game and its script open.

#include "gui/GUIManager.h"

#include "app/Game.h"
#include "app/ButtonStateManager.h"
#include "app/MusicManager.h"
#include "app/SoundManager.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "events/Event_MouseClick.h"
#include "gui/BotbarManager.h"
#include "gui/CheatWindow.h"
#include "gui/LoadingScreenWindow.h"
#include "gui/RebellionWindowManager.h"
#include "gui/TopbarManager.h"
#include "gui/TutorialWindowManager.h"
#include "gui/WinWindowManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/menus/CreditWindowManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/LoadMenuWindowManager.h"
#include "gui/menus/MainMenuManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/menus/MissionInformationsWindow.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "gui/menus/OptionMenuManager.h"
#include "gui/menus/OptionsInGameManager.h"
#include "gui/menus/SaveInGameWindowManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatPolitic.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/windows/HouseWindowManager.h"
#include "gui/windows/InventorBuildingWindow.h"
#include "gui/windows/MonumentWindowManager.h"
#include "gui/windows/NatureDecorationWindowManager.h"
#include "gui/windows/ProductionWindowManager.h"
#include "gui/windows/RequestWindowManager.h"
#include "gui/windows/RoadWindowManager.h"
#include "gui/windows/StoreWindowManager.h"
#include "gui/windows/TownhallWindowManager.h"
#include "gui/windows/TradeWindowManager.h"
#include "gui/windows/UnitProdWindowManager.h"
#include "gui/windows/WarehouseWindowManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/TextLookup.h"

#include <CEGUI/Window.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Decides which windows are on screen and keeps the button state, the game-time pause and the
// building tools in step with them. showOnly() hides the main set of windows and then lets
// showWindow() bring up the named one; showWindow() alone adds a window and hides nothing. Windows
// that stop the game register a named hold through pauseGameTime() and give it back when they
// close. goBack() unwinds whatever is open, one layer per call, and the script's events arrive
// through openEventWindow().
void GUIManager::showOnly(const std::string& name) {
    // The cheat, rebellion, confirm and statistics windows are not in this list and keep their
    // state. openCityStatistics() relies on that: it shows the statistics first and then calls
    // showOnly().
    WindowManager* hidden[] = {m_pTopbar,
                               m_pBotbar,
                               m_pWarehouse,
                               m_pOptionMenu,
                               m_pMainMenu,
                               m_pHouse,
                               m_pProduction,
                               m_pStore,
                               m_pUnitProd,
                               m_pNatureDecoration,
                               m_pRoad,
                               m_pOptionsInGame,
                               m_pMenuInGame,
                               m_pSaveInGame,
                               m_pLoadInGame,
                               m_pTrade,
                               m_pTutorial,
                               m_pMissionSelection,
                               m_pWinWindow,
                               m_pLoadMenu,
                               m_pCommerce,
                               m_pInventor,
                               m_pMonument,
                               m_pTownhall,
                               m_pMissionInformation,
                               m_pLoadingScreen,
                               m_pCredits,
                               m_pRequest};
    for (WindowManager* w : hidden) w->setVisible(false);
    // Cleared before showWindow(), which sets it again for most windows. After showOnly("TopBar")
    // it stays false; after showOnly("MainMenu") it is true.
    setButtonsWindowOpen(false);
    showWindow(name);
    // Only this route reloads the option values; showWindow("OptionMenu") by itself would show the
    // controls as they were left.
    if (name == "OptionMenu") m_pOptionMenu->refreshFromSettings();
}

// An unknown name changes nothing, neither the windows nor the button state.
void GUIManager::showWindow(const std::string& name) {
    WindowManager* window = getWindow(name);
    if (!window) return;
    window->setVisible(true);
    // The cast is null for windows that are not building windows. For the others a fade-out may
    // still be under way, so both the alpha and the fading mark are reset; otherwise the window
    // could reappear half transparent or go on fading.
    if (BuildingWindow* building = dynamic_cast<BuildingWindow*>(window)) {
        // Shown at once, without a fade.
        building->getRoot()->setAlpha(1.f);
        building->clearFadingOut();
    }
    // The four names excluded below leave the button state as they find it, so showing a bar does
    // not count as opening a window.
    if (name == "TradeWindow") setButtonsWindowOpen(true, true);
    else if (name != "TopBar" && name != "BotBar" && name != "GameLaunch" && name != "CreditWindow")
        setButtonsWindowOpen(true);
    // Credits start over on each opening, whatever page was left last time.
    if (name == "CreditWindow") {
        m_pCredits->showFirstPage();
        m_pCredits->showCurrentPage();
    }
}

// The widest of the window tests for buildings: it counts an open building window, which the two
// tests below leave out. It does not look at the win and defeat panels, which isMenuOrDialogOpen()
// does.
bool GUIManager::isModalWindowOpen() const {
    return m_bBuildingWindowOpen || m_pTutorial->isVisible() || m_pOptionsInGame->isVisible() ||
           m_pMenuInGame->isVisible() || m_pSaveInGame->isVisible() || m_pLoadInGame->isVisible() ||
           m_pStatManager->isAnyVisible() || m_pRequest->isOpen() || m_pTrade->isVisible() || m_pCheat->isVisible() ||
           m_pConfirm->isVisible();
}

// Adds the tutorial and the trade window to the menus and dialogs. An open building window alone
// gives false here but true in isModalWindowOpen().
bool GUIManager::isBlockingWindowOpen() const {
    return m_pTutorial->isVisible() || m_pTrade->isVisible() || isMenuOrDialogOpen();
}

bool GUIManager::isMenuOrDialogOpen() const {
    return m_pOptionsInGame->isVisible() || m_pMenuInGame->isVisible() || m_pSaveInGame->isVisible() ||
           m_pLoadInGame->isVisible() || m_pTopbar->isChildVisible(TopbarManager::ChildPaths::WinPanel) ||
           m_pTopbar->isChildVisible(TopbarManager::ChildPaths::DefeatPanel) || m_pStatManager->isAnyVisible() ||
           m_pRequest->isOpen() || m_pCheat->isVisible() || m_pConfirm->isVisible();
}

void GUIManager::closeInGameMenu() {
    // Closing the menu also closes what it opened and gives back the time it paused.
    for (WindowManager* w : {static_cast<WindowManager*>(m_pMenuInGame), static_cast<WindowManager*>(m_pOptionsInGame),
                             static_cast<WindowManager*>(m_pSaveInGame), static_cast<WindowManager*>(m_pLoadInGame)})
        w->setVisible(false);
    setButtonsMenuOpenedByKey(false);
    // The menu may have been opened over a building window, which is still there, so the button
    // state falls back to that and not simply to false.
    setButtonsWindowOpen(m_bBuildingWindowOpen);
    // Gives back only the menu's hold. If a request window still holds the time, the calendar
    // stays stopped.
    resumeGameTime(kMenuPause);
}

// Null while there is no game or no scene, so holds can be taken and released outside a running
// city.
static TimeManager* runningCalendar() {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    return scene ? scene->getTimeManager() : nullptr;
}

// Records the hold even when the calendar is already stopped. m_bCalendarStopped is set only if
// this call did the stopping, so a pause the player made earlier is not undone when the window
// closes. A holder that pauses twice needs just one resume.
void GUIManager::pauseGameTime(const std::string& holder) {
    m_timeHolders.insert(holder);
    TimeManager* calendar = runningCalendar();
    if (!calendar || calendar->isPaused()) return;
    calendar->pause();
    m_bCalendarStopped = true;
}

void GUIManager::resumeGameTime(const std::string& holder) {
    m_timeHolders.erase(holder);
    // Time runs again only when the last hold is gone and a hold had stopped it. With a request
    // and then the menu open, closing the menu leaves the request's hold and returns here; closing
    // the request then resumes.
    if (!m_timeHolders.empty() || !m_bCalendarStopped) return;
    m_bCalendarStopped = false;
    // The scene may have gone or the calendar may have been started meanwhile, so its state is
    // looked up again before resuming.
    if (TimeManager* calendar = runningCalendar(); calendar && calendar->isPaused()) calendar->resume();
}

// Gives up a hold without starting the calendar. When it was the last one, the mark is cleared
// too, so the stop counts as the player's own and no later resumeGameTime() ends it. While other
// holds remain, the mark stays for them.
void GUIManager::leavePauseToPlayer(const std::string& holder) {
    m_timeHolders.erase(holder);
    if (m_timeHolders.empty()) m_bCalendarStopped = false;
}

// Drops the holds and the mark but does not touch the calendar, whether it runs or not.
void GUIManager::forgetGameTimePause() {
    m_timeHolders.clear();
    m_bCalendarStopped = false;
}

// What Escape does where a right press would: the press itself goes nowhere on the map.
static Event_MouseClick rightPress() {
    return Event_MouseClick(float2(0.f, 0.f), int2(0, 0), float2(0.f, 0.f), float2(0.f, 0.f), "Down_Right");
}

// The order of the tests is the order in which windows give way: dialogs before menus, menus
// before the city. Each call handles the first match and returns, so a new window belongs ahead of
// those it can cover.
void GUIManager::goBack() {
    // Tested first because the question can stand over another window; leaving it counts as a no.
    if (m_pConfirm->isVisible()) return m_pConfirm->answerNo();
    // A tutorial page is read to its end, over whatever it covers.
    if (m_pTutorial->isVisible()) return;
    if (m_pCheat->isVisible()) return m_pCheat->close();
    if (m_pRequest->isOpen()) return m_pRequest->goBack();
    if (m_pSaveInGame->isVisible()) return m_pSaveInGame->goBack();
    if (m_pLoadInGame->isVisible()) return m_pLoadInGame->goBack();
    if (m_pOptionsInGame->isVisible()) return m_pOptionsInGame->goBack();
    if (m_pMenuInGame->isVisible()) return m_pMenuInGame->returnToGame();
    if (m_pStatManager->isAnyVisible()) return closeStatistics();
    if (m_pTrade->isVisible()) return m_pTrade->returnToCity();
    // The end of a mission is answered by the panel's own buttons.
    if (m_pTopbar->isChildVisible(TopbarManager::ChildPaths::WinPanel) ||
        m_pTopbar->isChildVisible(TopbarManager::ChildPaths::DefeatPanel))
        return;
    if (m_pCredits->isVisible()) return m_pCredits->goBack();
    if (m_pOptionMenu->isVisible()) return m_pOptionMenu->goBack();
    if (m_pLoadMenu->isVisible()) return m_pLoadMenu->goBack();
    if (m_pMissionInformation->isVisible()) return m_pMissionInformation->goBack();
    if (m_pMissionSelection->isVisible()) return m_pMissionSelection->leave();
    // Everything below acts on the running city, so on the main menu, with no window left to
    // leave, the call ends here.
    if (!m_bSceneRunning || !g_game || !g_game->getScene()) return;
    // A building window and the filter bars close as a right press closes them.
    if (m_bBuildingWindowOpen || m_bFilterBarsOpen) return cancelAction(rightPress());
    // The tool in hand, or a category opened on the bottom bar, is put down first as a right
    // press puts it down; the menu waits for the next Escape.
    if (m_bBuildToolChosen || m_bDeleteToolChosen || m_sCurrentCategory != "None" ||
        (m_pButtons && m_pButtons->getMode() != BuildMode_Idle)) {
        // cancelAction() gets the same event as a real right press; the chosen building and its
        // category are then cleared here too, so the bar and the listeners agree that nothing is
        // in hand.
        cancelAction(rightPress());
        m_pBotbar->clearBuildingChosen();
        g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
        return;
    }
    // Reached only when nothing is open and no tool is in hand.
    m_pTopbar->openInGameMenu();
}

void GUIManager::closeStatistics() {
    // The statistics have to be hidden here, because showOnly() does not touch them.
    m_pStatManager->hideAll();
    showOnly("TopBar");
    showWindow("BotBar");
    showWindow("TopBar");
    resumeGameTime(kStatisticsPause);
}

// False without a game or scene: with no city running there is nothing to lose.
bool GUIManager::wouldLoseProgress() const {
    const Scene* scene = g_game ? g_game->getScene() : nullptr;
    return scene && scene->hasUnsavedProgress();
}

// The action runs at once when nothing is unsaved; otherwise it is handed to the confirm window
// along with the question. It can therefore outlive this call and must not capture the caller's
// local variables by reference.
void GUIManager::confirmLosingProgress(const std::string& questionKey, std::function<void()> action) {
    if (!wouldLoseProgress()) return action();
    m_pConfirm->ask(getText("Menu", questionKey), std::move(action));
}

// Without a game or a sound manager the request is silently dropped, so windows can call this at
// any time.
void GUIManager::playSound(const std::string& name) {
    if (g_game && g_game->getSoundManager()) g_game->getSoundManager()->play(name);
}

void GUIManager::playMusic(const std::string& name) {
    if (g_game && g_game->getMusicManager()) g_game->getMusicManager()->play(name);
}

// The category name, the two tool flags and the bar's chosen building describe one state and are
// reset together. The event goes out last, so its listeners find the flags already cleared.
void GUIManager::endBuilding() {
    m_pBotbar->closeAllCategories();
    m_sCurrentCategory = "None";
    m_bBuildToolChosen = false;
    m_bDeleteToolChosen = false;
    m_pBotbar->clearBuildingChosen();
    setButtonsWindowOpen(true);
    g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
}

// The window name picks the branch and also what the value means: a mission index for "WinWindow",
// nothing for "DefeatWindow", and for the others whatever the request window makes of it. An
// unknown name does nothing. The event and request branches share one hold, so several of them in
// a row are released by a single resume.
void GUIManager::openEventWindow(int value, const std::string& text, const std::string& window) {
    if (window == "DefeatWindow") {
        playMusic("Mission_Fail");
        m_pTopbar->setChildVisible(true, TopbarManager::ChildPaths::DefeatPanel);
        pauseGameTime(kMissionEndPause);
        endBuilding();
    } else if (window == "EventWindow") {
        pauseGameTime(kRequestPause);
        m_pRequest->showEventWindow(value, text);
    } else if (window == "EmperorWindow") {
        pauseGameTime(kRequestPause);
        m_pRequest->showEmperorWindow(value, text);
    } else if (window == "RequestWindowFirst") {
        pauseGameTime(kRequestPause);
        // The waiting mark is set by the first request, left alone by a recall and cleared by
        // failure or success, so it spans the whole life of a request.
        m_pTopbar->setRequestWaiting(true);
        m_pRequest->showRequestFirst(value, text);
    } else if (window == "RequestWindowRecall") {
        pauseGameTime(kRequestPause);
        m_pRequest->showRequestRecall(value, text);
    } else if (window == "RequestWindowFailed" || window == "RequestWindowSucess") {
        pauseGameTime(kRequestPause);
        m_pTopbar->setRequestWaiting(false);
        m_pStatManager->getPolitic()->showNoRequest();
        if (window == "RequestWindowFailed") m_pRequest->showRequestFailed(value, text);
        else m_pRequest->showRequestSuccess(value, text);
    } else if (window == "WinWindow") {
        // A won mission can be reported again. Then only the win window's content is refreshed;
        // the music, the panel and the pause are not repeated.
        if (m_bIsGameWon) {
            m_pWinWindow->refresh(value);
            return;
        }
        playMusic("Mission_Success");
        m_bIsGameWon = true;
        m_iMissionIndex = value;
        m_pTopbar->showWinPanel();
        m_pTopbar->hideObjectives();
        pauseGameTime(kMissionEndPause);
        endBuilding();
    }
}

// Only the tutorial is opened this way; other names are ignored.
void GUIManager::openWindowWithInts(int a, int b, const std::string& window) {
    if (window == "TutoWindow") m_pTutorial->start(a, b);
}

void GUIManager::showResourceRequest(int value, const std::string& text) {
    m_pStatManager->getPolitic()->showResourceRequest(value, text);
}

// The number is accepted to fit the caller but not used; the amount can reach the player only
// through the text.
void GUIManager::showMoneyRequest(int, const std::string& text) {
    m_pStatManager->getPolitic()->showMoneyRequest(text);
}

void GUIManager::setTributeInfos(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    m_pStatManager->setTribute(index, resources, quantities);
    m_pTopbar->setTributeIndex(index);
    m_pTopbar->setTributeResources(resources);
    m_pTopbar->setTributeQuantities(quantities);
    // Comes after the three setters, so the button is rebuilt from a complete tribute and not from
    // a mix of old and new values.
    m_pTopbar->refreshTributeButton();
}

// Fills the window but does not show it; the caller still has to switch to it.
void GUIManager::showMissionInformation(int missionIndex, const std::string& mapName) {
    m_pMissionInformation->refresh(missionIndex, mapName);
}

void GUIManager::openCityStatistics() {
    m_pStatManager->show("CityStat");
    // "Stat" has no row in windowTable(), so nothing is shown by this call; its use is to hide the
    // other windows and clear the button state around the statistics opened just before.
    showOnly("Stat");
}

// Opened directly, since the cheat window has no name that showWindow() would find.
void GUIManager::openCheatWindow() {
    m_pCheat->setVisible(true);
    pauseGameTime(kCheatPause);
    m_pCheat->activate();
}

void GUIManager::setRebellion(bool on) {
    m_bIsRebellion = on;
    // Only the start of a rebellion puts the building tools away; its end just clears the flag and
    // hides the window. Unlike endBuilding(), this does not mark a window as open, so the button
    // state stays as it was.
    if (on) {
        m_pBotbar->closeAllCategories();
        g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
        m_pBotbar->clearBuildingChosen();
        m_bBuildToolChosen = false;
        m_bDeleteToolChosen = false;
        m_sCurrentCategory = "None";
        m_bSkipNextLeftRelease = false;
    }
    m_pRebellion->setVisible(on);
}
