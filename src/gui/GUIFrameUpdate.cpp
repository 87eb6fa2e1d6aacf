// The GUI manager's per-frame update, its reset at every scene start, the GUI part of a save
// with its thumbnail, and the requests the game takes after the input.

#include "gui/GUIManager.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "app/SaveGame.h"
#include "gui/BotbarManager.h"
#include "gui/MessageManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/TopbarManager.h"
#include "gui/WinWindowManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatPolitic.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/windows/RequestWindowManager.h"
#include "gui/windows/TradeWindowManager.h"
#include "render/RenderHelpers.h"
#include "script/TextLookup.h"
#include "util/Paths.h"
#include "util/SaveFields.h"

#include <functional>
#include <string>
#include <vector>

// Only the four quarter turns 0 to 3 have a text; the text list starts at 1, so rotation 2 shows
// compass entry 3. Other values leave the label as it was.
void GUIManager::setDirection(int rotation) {
    if (rotation >= 0 && rotation < 4)
        setWindowText("TopBar", TopbarManager::ChildPaths::Direction, getTextWithIndex("compass", rotation + 1));
}

void GUIManager::update() {
    if (!m_pRenderer) return;
    m_pTopbar->update();
    // Follows the top bar's own update, so the test for covering windows sees whether the
    // objectives are shown in this frame.
    m_pTopbar->setObjectivesCovered(isObjectivesPanelCovered());
    m_pBotbar->update();
    // Finishes the fades that closeBuildingWindow started. A window still marked as fading out
    // whose animation has ended is hidden and its mark cleared, and one whose animation still runs
    // is left for a later frame.
    for (BuildingWindowKind kind : {Warehouse, House, Production, Store, UnitProd, NatureDecoration, Road, Commerce,
                                    InventorWorkshop, Townhall, Monument}) {
        BuildingWindow* w = getBuildingWindow(kind);
        if (!w->isFadingOut() || w->isFadeOutRunning()) continue;
        // The house window may already be fading in again for another house while its old mark is
        // still set; hiding it then would make the newly opened window vanish.
        if (kind != House || !w->isFadeInRunning()) w->setVisible(false);
        w->clearFadingOut();
    }
    m_pStatManager->getPolitic()->updatePayButton();
    // A panel of the script still waiting for its answer comes back once the screen shown
    // over it (the in-game menu, the statistics) has closed.
    if (m_pRequest->hasPending() && !m_pRequest->isVisible() && g_game && g_game->getScene() && !m_bInGameMenuOpen &&
        !m_pStatManager->isAnyVisible() && !m_pTrade->isVisible())
        m_pRequest->setVisible(true);
}

// Brings the state back to that of a scene not yet started. The plain fields come before the
// renderer check, so they are reset even when no GUI has been set up; the windows are touched only
// after it.
void GUIManager::reset() {
    m_eBuildingWindowKind = NoBuildingWindow;
    m_iOpenObjectIndex = -1;
    m_bDeleteToolChosen = false;
    m_bBuildToolChosen = false;
    m_bBuildingWindowOpen = false;
    m_bInGameMenuOpen = false;
    m_bTutorialRunning = false;
    m_bSceneRunning = false;
    m_bFirstClickSwallowed = false;
    m_bIsGameWon = false;
    m_bIsRebellion = false;
    m_sCurrentCategory = "None";
    setButtonsWindowOpen(false);
    if (!m_pRenderer) return;
    m_pBotbar->reset();
    m_pTopbar->reset();
    m_pCommerce->retireCityRows();
    m_pStatManager->hideAll();
    StatPolitic* politic = m_pStatManager->getPolitic();
    politic->showNoRequest();
    politic->getTributeResources().clear();
    // The getters give access to the page's own lists, so they are emptied in place and
    // refreshTributes then redraws from the empty lists.
    politic->getTributeQuantities().clear();
    politic->refreshTributes();
    m_pTrade->reset();
    m_pRequest->reset();
    m_pTopbar->getMessageManager()->clear();
}

// One description serves both saving and loading, so a field added here is written and read under
// the same name. It is built at the first call and shared afterwards.
const SaveFields<GUIManager>& GUIManager::saveFields() {
    using F = SaveFields<GUIManager>;
    static const F fields("game",
                          "The game state: the interface's attributes, then its bars and windows in `<guiManager>`, "
                          "then the city in `<scene>`.",
                          [](F& f) {
                              f.flag("isGameWon", &GUIManager::m_bIsGameWon)
                                  .number("iMissionIndex", &GUIManager::m_iMissionIndex, -1, F::kAny,
                                          "the header's mission is the one loaded")
                                  .text("sMapName", &GUIManager::m_sMapName)
                                  .flag("bIsSave", &GUIManager::m_bIsSave)
                                  .computed<bool>(
                                      "bIsRebellion", [](GUIManager& g) { return g.m_bIsRebellion; },
                                      [](GUIManager& g, bool rebellion) { g.setRebellion(rebellion); })
                                  .part(
                                      "guiManager", "the bottom bar, the top bar and the rebellion window",
                                      [](GUIManager& g, tinyxml2::XMLElement* e) {
                                          tinyxml2::XMLDocument& document = *e->GetDocument();
                                          // The bars and windows write below one guiManager
                                          // element, which has to be attached to the game element
                                          // before they are handed it.
                                          tinyxml2::XMLElement* gui = document.NewElement("guiManager");
                                          e->InsertEndChild(gui);
                                          g.m_pBotbar->save(document, gui);
                                          g.m_pTopbar->save(document, gui);
                                          g.m_pStatManager->getPolitic()->save(document, gui);
                                          g.m_pWinWindow->save(document, gui);
                                          g.m_pRebellion->save(document, gui);
                                      },
                                      [](GUIManager& g, tinyxml2::XMLElement* e) {
                                          tinyxml2::XMLDocument& document = *e->GetDocument();
                                          tinyxml2::XMLElement* gui = e->FirstChildElement("guiManager");
                                          // A save without this element keeps the bars and windows
                                          // as they are instead of failing.
                                          if (!gui) return;
                                          g.m_pBotbar->load(document, gui);
                                          g.m_pTopbar->load(document, gui);
                                          g.m_pStatManager->getPolitic()->load(document, gui);
                                          g.m_pWinWindow->load(document, gui);
                                          g.m_pRebellion->load(document, gui);
                                      });
                          });
    return fields;
}

bool GUIManager::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

bool GUIManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}

// Copies a rectangle around the screen's centre, twice the save image's size each way. With an
// image size of 100 by 75 on a 1920 by 1080 screen, it starts at 860, 465 and measures 200 by 150.
void GUIManager::grabThumbnailPixels(int screenWidth, int screenHeight) {
    const int2 size = m_pLoadInGame->getSaveImageSize();
    // Cleared before the size check, so a grab that cannot be made leaves no older picture for
    // saveThumbnail to write.
    m_vThumbnailPixels.clear();
    m_vThumbnailSize = int2(2 * size.x, 2 * size.y);
    if (!m_pRenderer || size.x <= 0 || size.y <= 0) return;
    m_vThumbnailPixels =
        readFrameRegionBgr(screenWidth / 2 - size.x, screenHeight / 2 - size.y, m_vThumbnailSize.x, m_vThumbnailSize.y);
}

// Writes what grabThumbnailPixels took earlier, at the size stored then; the two numbers passed in
// are ignored. The name becomes part of a path, hence the demand for a bare one.
bool GUIManager::saveThumbnail(const std::string& saveName, int, int) {
    // Nothing grabbed yet: no image rather than an empty one.
    if (m_vThumbnailPixels.empty() || !SaveGame::isBareName(saveName)) return false;
    return SaveGame::writeBmp(m_vThumbnailPixels, m_vThumbnailSize.x, m_vThumbnailSize.y,
                              Paths::resolve("SaveImage/" + saveName + ".bmp"));
}

// Reading the request also clears it, so one request is acted on once.
bool GUIManager::takeSceneDeletionRequest() {
    const bool requested = m_bSceneDeletionRequested;
    m_bSceneDeletionRequested = false;
    return requested;
}

void GUIManager::runAfterInputRequests() {
    std::vector<std::function<void()>> actions;
    // The list is swapped out first: an action may queue another one without disturbing the loop,
    // and the new one waits for the next call.
    actions.swap(m_vAfterInput);
    for (auto& action : actions) action();
}

int GUIManager::takeRestartRequest() {
    const int mission = m_iRestartRequested;
    // -1 stands for no request, so a second call in a row gives -1.
    m_iRestartRequested = -1;
    return mission;
}

bool GUIManager::isButtonsWindowOpen() const { return m_pButtons && m_pButtons->isWindowOpen(); }
// The GUI's menu flag is the button manager's non-trade flag; the manager's own menu flag is the
// one read by isButtonsMenuOpenedByKey. Without a button manager all three answers are false.
bool GUIManager::isButtonsMenuOpen() const { return m_pButtons && m_pButtons->isNonTradeWindowOpen(); }
bool GUIManager::isButtonsMenuOpenedByKey() const { return m_pButtons && m_pButtons->isMenuOpen(); }

void GUIManager::setButtonsWindowOpen(bool open, bool speedKeysWork) {
    if (m_pButtons) m_pButtons->setWindowOpen(open, speedKeysWork);
}

void GUIManager::setButtonsMenuOpenedByKey(bool open) {
    if (m_pButtons) m_pButtons->setMenuOpen(open);
}
