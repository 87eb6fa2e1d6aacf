// The GUI manager's mouse routing: input handed to CEGUI, what lies under the pointer, a click
// passed on to the game, and the building window a click on the map opens.

#include "gui/GUIManager.h"
#include "gui/GUIManagerDetail.h"

#include "app/ButtonStateManager.h"
#include "events/Event_AskForTileOnClick.h"
#include "events/Event_ClickToGameplay.h"
#include "events/Event_MouseClick.h"
#include "events/Event_SendTileOnClick.h"
#include "gui/BotbarManager.h"
#include "gui/TopbarManager.h"
#include "gui/TutorialWindowManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/stats/StatManager.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/windows/HouseWindowManager.h"
#include "gui/windows/RoadWindowManager.h"
#include "gui/windows/StoreWindowManager.h"
#include "gui/windows/TownhallWindowManager.h"
#include "gui/windows/RequestWindowManager.h"
#include "gui/windows/WarehouseWindowManager.h"
#include "object/Object.h"
#include "scene/Tile.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <memory>
#include <string>
#include <vector>

namespace {
CEGUI::MouseButton ceguiButton(int sdlButton) {
    switch (sdlButton) {
    case 1: return CEGUI::LeftButton;
    case 2: return CEGUI::MiddleButton;
    case 3: return CEGUI::RightButton;
    case 4: return CEGUI::X1Button;
    case 5: return CEGUI::X2Button;
    default: return CEGUI::NoButton;
    }
}

// Entry 1 of an information list, the kind tag, names the building window that shows it.
struct KindName {
    const char* info;
    BuildingWindowKind kind;
};
const KindName kKinds[] = {{"House", House},       {"Warehouse", Warehouse}, {"Production", Production},
                           {"Store", Store},       {"UnitProd", UnitProd},   {"NatureDecoration", NatureDecoration},
                           {"Road", Road},         {"Commerce", Commerce},   {"InventorWorkshop", InventorWorkshop},
                           {"Monument", Monument}, {"Townhall", Townhall}};

// The building window a clicked object's information list asks for; NoBuildingWindow when
// no window reads it.
BuildingWindowKind windowKindFor(const std::vector<std::string>& info) {
    BuildingWindowKind kind = NoBuildingWindow;
    if (info.size() > 1)
        for (const KindName& k : kKinds)
            if (info[1] == k.info) {
                kind = k.kind;
                break;
            }
    // A plain workplace writes the town hall's tag and nothing more: it has no window.
    if (kind == Townhall && !TownhallWindowManager::isTownhallList(info)) kind = NoBuildingWindow;
    return kind;
}

// Whether a window of the subtree, shown and not see-through, lies under the point. Disabled
// windows count: a control the player sees takes his click even when it does nothing. A
// window fading in counts from its first frame; the tooltip follows the pointer.
bool anyWindowAt(const CEGUI::Window& parent, const CEGUI::Vector2f& point) {
    for (size_t i = 0; i < parent.getChildCount(); ++i) {
        const CEGUI::Window& child = *parent.getChildAtIdx(i);
        if (!child.isVisible() || dynamic_cast<const CEGUI::Tooltip*>(&child)) continue;
        if (!child.isMousePassThroughEnabled() && child.isHit(point, true)) return true;
        if (anyWindowAt(child, point)) return true;
    }
    return false;
}

// Whether a window of the subtree, shown and not see-through, overlaps the area; the window
// `except` and its children do not count.
bool anyWindowOver(const CEGUI::Window& parent, const CEGUI::Rectf& area, const CEGUI::Window* except = nullptr) {
    for (size_t i = 0; i < parent.getChildCount(); ++i) {
        const CEGUI::Window& child = *parent.getChildAtIdx(i);
        if (&child == except || !child.isVisible() || dynamic_cast<const CEGUI::Tooltip*>(&child)) continue;
        const CEGUI::Rectf over = child.getUnclippedOuterRect().get().getIntersection(area);
        if (!child.isMousePassThroughEnabled() && over.getWidth() > 0.f && over.getHeight() > 0.f) return true;
        if (anyWindowOver(child, area, except)) return true;
    }
    return false;
}
} // namespace

using GUIManagerDetail::context;

bool GUIManager::injectKeyDown(int scancode) {
    return guarded("a key press", [&] { return context().injectKeyDown(static_cast<CEGUI::Key::Scan>(scancode)); });
}

bool GUIManager::injectKeyUp(int scancode) {
    return guarded("a key release", [&] { return context().injectKeyUp(static_cast<CEGUI::Key::Scan>(scancode)); });
}

bool GUIManager::injectChar(std::uint32_t codePoint) {
    return guarded("a typed character", [&] { return context().injectChar(CEGUI::String::value_type(codePoint)); });
}

bool GUIManager::injectMouseMove(float x, float y) {
    return guarded("a mouse move", [&] { return context().injectMousePosition(x, y); });
}

bool GUIManager::injectMouseButtonDown(int sdlButton) {
    return guarded("a mouse press", [&] { return context().injectMouseButtonDown(ceguiButton(sdlButton)); });
}

bool GUIManager::injectMouseButtonUp(int sdlButton) {
    return guarded("a mouse release", [&] { return context().injectMouseButtonUp(ceguiButton(sdlButton)); });
}

bool GUIManager::injectMouseWheel(float delta) {
    return guarded("the mouse wheel", [&] { return context().injectMouseWheelChange(delta); });
}

bool GUIManager::injectTimePulse(float seconds) {
    return guarded("the time pulse", [&] { return context().injectTimePulse(seconds); });
}

// The objectives panel lies over the map at the screen's right: any other window shown under
// it (a menu, a dialog, a wide building window) would be drawn half covered or show through it.
bool GUIManager::isObjectivesPanelCovered() const {
    const CEGUI::Window* panel = m_pTopbar->findChild(TopbarManager::ChildPaths::Objectives);
    const CEGUI::Window* root = context().getRootWindow();
    if (!panel || !root || !m_pTopbar->isObjectivesShown()) return false;
    const CEGUI::Rectf area = panel->getUnclippedOuterRect().get();
    for (size_t i = 0; i < root->getChildCount(); ++i) {
        const CEGUI::Window& window = *root->getChildAtIdx(i);
        if (&window == m_pTopbar->getRoot() || &window == m_pBotbar->getRoot() || !window.isVisible()) continue;
        if (anyWindowOver(window, area)) return true;
    }
    return false;
}

bool GUIManager::isAreaOverWindow(const CEGUI::Rectf& area, const CEGUI::Window* except) const {
    const CEGUI::Window* root = m_pRenderer ? context().getRootWindow() : nullptr;
    return root && anyWindowOver(*root, area, except);
}

bool GUIManager::isOverWindow(const CEGUI::Vector2f& point) const {
    if (!m_pRenderer) return false;
    const CEGUI::Window* root = context().getRootWindow();
    return root && anyWindowAt(*root, point);
}

bool GUIManager::isPointerOverWindow() const {
    if (!m_pRenderer) return false;
    return isOverWindow(context().getMouseCursor().getPosition());
}

void GUIManager::onMouseClick(const Event_MouseClick& click) {
    const CEGUI::Vector2f point(click.m_vWindowPixel.x, click.m_vWindowPixel.y);
    const std::string& action = click.m_sAction;

    // A script dialog waits for its answer: a press anywhere but on it (or on a tutorial page
    // over it), and a right press anywhere, is lost, so that the tool, the bars, the map and
    // the calendar the dialog holds stay as it found them. A release still reaches the windows
    // and ends a drag with nothing built.
    const bool dialogOpen = m_pRequest->isOpen();
    const bool heldByDialog = dialogOpen && !m_pRequest->isHit(point) && !m_pTutorial->isHit(point);
    const bool pressHeld = (heldByDialog && action == "Down_Left") || (dialogOpen && action == "Down_Right");
    const bool overGui = heldByDialog || isOverWindow(point);

    if (action == "Down_Left" && !pressHeld) {
        m_bLeftButtonHeld = true;
        // The press lands where the click was, whatever motion CEGUI saw last.
        guarded("a mouse press", [&] {
            context().injectMousePosition(point.d_x, point.d_y);
            return context().injectMouseButtonDown(CEGUI::LeftButton);
        });
    } else if (action == "Down_Right" && !pressHeld) {
        cancelAction(click);
    } else if (action == "Up_Left") {
        m_bLeftButtonHeld = false;
        guarded("a mouse release", [&] {
            context().injectMousePosition(point.d_x, point.d_y);
            return context().injectMouseButtonUp(CEGUI::LeftButton);
        });
    }

    if (m_bSceneRunning && !m_bFirstClickSwallowed) {
        m_bFirstClickSwallowed = true;
        return;
    }
    if (pressHeld) return;
    if (m_pStatManager->isAnyVisible()) return;
    // The question before progress is lost holds the game until it is answered.
    if (m_pConfirm->isVisible()) return;
    // The in-game menu and the options, save and load windows it opens hold the paused game:
    // no click reaches the map through them.
    if (m_bInGameMenuOpen) return;
    if (m_bSkipNextLeftRelease && action == "Up_Left") {
        m_bSkipNextLeftRelease = false;
        return;
    }
    auto toGameplay = [&] {
        g_eventBus.dispatch(std::make_shared<Event_ClickToGameplay>(
            click.m_vDevicePosition, click.m_vTile, click.m_vWorldPosition, click.m_vWindowPixel, action));
    };
    if (overGui) {
        // A right press still leaves the tool. A release over a window builds nothing: a drag
        // begun on the map ends there with nothing placed, and the tool stays chosen.
        if (action == "Down_Right") toGameplay();
        else if (action == "Up_Left" && m_pButtons) m_pButtons->abandonLeftPress();
        return;
    }
    if (action == "Down_Left" && m_bFirstClickSwallowed)
        g_eventBus.dispatch(std::make_shared<Event_AskForTileOnClick>(click.m_vDevicePosition, click.m_vTile,
                                                                      click.m_vWorldPosition, click.m_vWindowPixel));
    toGameplay();
}

void GUIManager::cancelAction(const Event_MouseClick&) {
    // A right press answers the open question as Escape does: no.
    if (m_pConfirm->isVisible()) return m_pConfirm->answerNo();
    if (m_bInGameMenuOpen) {
        m_bInGameMenuOpen = false;
        closeInGameMenu();
        return;
    }
    if (m_bBuildingWindowOpen) {
        m_bBuildingWindowOpen = false;
        closeBuildingWindow();
        m_eBuildingWindowKind = NoBuildingWindow;
        m_iOpenObjectIndex = -1;
        setButtonsWindowOpen(false);
        return;
    }
    if (m_bFilterBarsOpen) {
        m_bFilterBarsOpen = false;
        m_pBotbar->hideFilterBars();
    }
    m_pBotbar->closeAllCategories();
    m_sCurrentCategory = "None";
    m_bBuildToolChosen = false;
    m_bDeleteToolChosen = false;
}

void GUIManager::onTileClicked(const Event_SendTileOnClick& answer) {
    const CEGUI::Vector2f point(answer.m_vWindowPixel.x, answer.m_vWindowPixel.y);
    if (m_bInGameMenuOpen || m_pTutorial->isVisible()) return;
    if (BuildingWindow* open = getBuildingWindow(m_eBuildingWindowKind))
        if (m_bBuildingWindowOpen && open->isHit(point)) return;
    if (isOverWindow(point)) return;
    // The keys' window state follows the building window, which a click on the map may leave open.
    setButtonsWindowOpen(m_bBuildingWindowOpen);

    auto closeTracked = [&] {
        closeBuildingWindow();
        m_eBuildingWindowKind = NoBuildingWindow;
        m_iOpenObjectIndex = -1;
        m_bBuildingWindowOpen = false;
        setButtonsWindowOpen(false);
    };
    if (m_bBuildToolChosen || m_bDeleteToolChosen) {
        closeTracked();
        return;
    }
    Object* object = answer.m_pObject;
    if (object) {
        const BuildingWindowInfo panel = object->fillInfoPanel();
        const std::vector<std::string> info = panel ? *panel : std::vector<std::string>();
        if (object->getTypeName() != "Building_HousePoor") playSound(object->getTypeName());
        const BuildingWindowKind kind = windowKindFor(info);
        if (kind == NoBuildingWindow) {
            closeTracked();
            return;
        }
        if (m_iOpenObjectIndex == object->getIndex()) return;
        openBuildingWindow(kind, object, info, answer.m_vWindowPixel);
        return;
    }
    Tile* tile = answer.m_pTile;
    if (tile && !tile->getUnits().empty()) {
        std::vector<std::string> info;
        showTileInfo(tile, info);
        if (m_eBuildingWindowKind != Road) closeBuildingWindow();
        m_pRoad->fillFromInfo(info);
        m_pRoad->setVisible(true);
        m_pRoad->startFadeIn();
        setButtonsWindowOpen(true);
        m_bBuildingWindowOpen = true;
        m_eBuildingWindowKind = Road;
        m_iOpenObjectIndex = -1;
    }
}

void GUIManager::openBuildingWindow(BuildingWindowKind kind, Object* object, const std::vector<std::string>& info,
                                    float2 point) {
    BuildingWindow* window = getBuildingWindow(kind);
    if (kind == Road) {
        if (!m_pRoad->fillFromInfo(info)) return;
        if (m_eBuildingWindowKind != kind) closeBuildingWindow();
        m_pRoad->startFadeIn();
    } else {
        if (m_eBuildingWindowKind != kind) closeBuildingWindow();
        if (kind == Commerce) m_pCommerce->hideResourceRows();
        if (kind == Warehouse || kind == Store || kind == UnitProd || kind == NatureDecoration || kind == Commerce ||
            kind == InventorWorkshop)
            window->openForObject(point, object);
        window->fillFromInfo(info);
        if (kind == House) m_pHouse->playSelectionSound();
        window->startFadeIn();
        window->resetScroll();
    }
    setButtonsWindowOpen(true);
    m_bBuildingWindowOpen = true;
    m_eBuildingWindowKind = kind;
    m_iOpenObjectIndex = object->getIndex();
}

void GUIManager::showTileInfo(Tile* tile, std::vector<std::string>& info) {
    if (!tile || tile->getUnits().empty()) return;
    const int2 p = tile->getPosition();
    info = {"Tile",
            "",
            getText("BotBar", "Tile"),
            std::to_string(tile->getUnits().front()->getIndex()),
            "",
            "",
            "false",
            "false",
            std::to_string(p.x) + "," + std::to_string(p.y)};
}

void GUIManager::openCommerceWindow(Object* object) {
    if (!object || m_iOpenObjectIndex == object->getIndex()) return;
    if (m_eBuildingWindowKind != Commerce) closeBuildingWindow();
    m_pCommerce->hideResourceRows();
    const BuildingWindowInfo panel = object->fillInfoPanel();
    m_pCommerce->fillFromInfo(panel ? *panel : std::vector<std::string>());
    m_pCommerce->selectImportTab();
    m_pCommerce->startFadeIn();
    m_pCommerce->resetScroll();
    setButtonsWindowOpen(true);
    m_bBuildingWindowOpen = true;
    m_eBuildingWindowKind = Commerce;
    m_iOpenObjectIndex = object->getIndex();
}

void GUIManager::closeBuildingWindow() {
    if (BuildingWindow* window = getBuildingWindow(m_eBuildingWindowKind)) window->startFadeOut();
}

void GUIManager::releaseBuildingWindow(const BuildingWindow* window) {
    // Only the tracked window: a window fading out beside the open one changes nothing.
    if (!window || getBuildingWindow(m_eBuildingWindowKind) != window) return;
    m_eBuildingWindowKind = NoBuildingWindow;
    m_iOpenObjectIndex = -1;
    m_bBuildingWindowOpen = false;
    setButtonsWindowOpen(false);
}

void GUIManager::reshowBuildingWindow() {
    static const char* const names[] = {
        "WarehouseWindow",     "HouseBuildingWindow",    "ProductionBuildingWindow",
        "StoreBuildingWindow", "UnitProdBuildingWindow", "NatureDecorationBuildingWindow",
        "RoadWindow"};
    if (m_eBuildingWindowKind >= Warehouse && m_eBuildingWindowKind <= Road) showWindow(names[m_eBuildingWindowKind]);
}

void GUIManager::refreshBuildingWindows() {
    for (BuildingWindowKind kind : {Warehouse, House, Production, Store, UnitProd, NatureDecoration, Road, Commerce,
                                    InventorWorkshop, Monument, Townhall})
        getBuildingWindow(kind)->update();
}
