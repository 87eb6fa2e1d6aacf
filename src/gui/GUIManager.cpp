/*
 * Owns the game's GUI windows and decides which of them is shown, which takes a click, and when
 * the game's time stands still. The constructor creates the window managers, init starts CEGUI and
 * loads their layouts, and releaseGraphics takes both down again. Mouse clicks arrive as events,
 * go to CEGUI first and reach the map only when no window claims them; the map then answers with a
 * tile, which may open a building window. One building window is tracked by kind and object index,
 * and a set of named holders tells who still needs the game paused.
 */
#include "gui/GUIManager.h"

#include "app/ButtonStateManager.h"
#include "app/Ticks.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"

#include "app/Game.h"
#include "app/MusicManager.h"
#include "app/SaveGame.h"
#include "app/SoundManager.h"
#include "events/EventBus.h"
#include "events/Event_AskForTileOnClick.h"
#include "events/Event_ClickToGameplay.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "events/Event_MouseClick.h"
#include "events/Event_SendTileOnClick.h"
#include "gui/BotbarManager.h"
#include "gui/CheatWindow.h"
#include "gui/LoadingScreenWindow.h"
#include "gui/MessageManager.h"
#include "gui/MinimapTexture.h"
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
#include "object/Object.h"
#include "render/RenderHelpers.h"
#include "scene/Tile.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/Paths.h"
#include "util/SaveFields.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/OpenGL/GL3Renderer.h>
#include <FreeImage.h>
#include <SDL_scancode.h>

#include <chrono>
#include <iostream>

// The global access point to the GUI; null until it is assigned elsewhere.
GUIManager* g_guiManager = nullptr;

namespace {
// Wall-clock time in 100-nanosecond ticks: GUI animations run in real time whatever the
// game's speed or pause.
// The game's clock in units of 100 ns, so that a test's fixed frame times drive the GUI's
// animations as they drive everything else.
std::int64_t wallClockTicks() { return std::int64_t(getTicks()) * 10000; }

// Needs a running CEGUI system, so callers that may run before init or after releaseGraphics test
// m_pRenderer first.
CEGUI::GUIContext& context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }

// SDL numbers the middle button 2 and the right one 3. A number outside 1 to 5 becomes NoButton
// rather than being taken for some real button.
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

// The keys CEGUI's edit boxes and lists act on; text itself arrives as characters.
struct KindName {
    // The tag an object writes as the second entry of its info list, matched exactly by
    // onTileClicked.
    const char* info;
    BuildingWindowKind kind;
};
// A kind missing from this table can still be shown by other means, but a click on its object
// opens no window.
const KindName kKinds[] = {{"House", House},       {"Warehouse", Warehouse}, {"Production", Production},
                           {"Store", Store},       {"UnitProd", UnitProd},   {"NatureDecoration", NatureDecoration},
                           {"Road", Road},         {"Commerce", Commerce},   {"InventorWorkshop", InventorWorkshop},
                           {"Monument", Monument}, {"Townhall", Townhall}};

} // namespace

// Only creates the managers; their layouts are loaded later, in init. Each receives this pointer
// while the constructor is still running, so a manager's constructor must not reach through it for
// one created further down.
GUIManager::GUIManager(ButtonStateManager* buttons, Settings* settings) : m_pButtons(buttons), m_pSettings(settings) {
    m_pTopbar = new TopbarManager(this);
    m_pBotbar = new BotbarManager(this);
    m_pWarehouse = new WarehouseWindowManager(this);
    m_pOptionMenu = new OptionMenuManager(this, settings);
    m_pMainMenu = new MainMenuManager(this);
    m_pHouse = new HouseWindowManager(this);
    m_pProduction = new ProductionWindowManager(this);
    m_pStore = new StoreWindowManager(this);
    m_pUnitProd = new UnitProdWindowManager(this);
    m_pNatureDecoration = new NatureDecorationWindowManager(this);
    m_pTutorial = new TutorialWindowManager(this);
    m_pRoad = new RoadWindowManager(this);
    m_pSaveInGame = new SaveInGameWindowManager(this);
    m_pOptionsInGame = new OptionsInGameManager(this, settings);
    m_pMenuInGame = new MenuInGameManager(this);
    m_pLoadInGame = new LoadInGameWindowManager(this);
    m_pTrade = new TradeWindowManager(this);
    m_pMissionSelection = new MissionSelectionWindowManager(this);
    m_pWinWindow = new WinWindowManager(this);
    m_pLoadMenu = new LoadMenuWindowManager(this);
    m_pCommerce = new CommerceBuildingWindow(this);
    m_pInventor = new InventorBuildingWindow(this);
    m_pMonument = new MonumentWindowManager(this);
    m_pMissionInformation = new MissionInformationsWindow(this);
    m_pRequest = new RequestWindowManager(this);
    m_pTownhall = new TownhallWindowManager(this);
    m_pLoadingScreen = new LoadingScreenWindow(this);
    m_pRebellion = new RebellionWindowManager(this);
    m_pCheat = new CheatWindow(this);
    m_pStatManager = new StatManager(this);
    m_pCredits = new CreditWindowManager(this);
    m_pConfirm = new ConfirmWindowManager(this);
    m_pMinimapTexture = new MinimapTexture(this);
    // A click passes through two events: onMouseClick asks the map which tile was hit, and the
    // answer comes back to onTileClicked. The subscriptions are kept in m_subscriptions.
    m_subscriptions.add(g_eventBus.subscribe<Event_MouseClick>(this, &GUIManager::onMouseClick));
    m_subscriptions.add(g_eventBus.subscribe<Event_SendTileOnClick>(this, &GUIManager::onTileClicked));
}

// The graphics may already have been released by an earlier call; releaseGraphics then finds null
// pointers and does nothing more.
GUIManager::~GUIManager() { releaseGraphics(); }

void GUIManager::releaseGraphics() {
    // The minimap's picture leaves the bar first; then the managers remove their
    // subscriptions and windows. Both need CEGUI alive.
    delete m_pMinimapTexture;
    m_pMinimapTexture = nullptr;
    // Held by their base type so that one loop deletes them. A new manager has to be added here,
    // or to the single deletes below, and to the null assignments that follow.
    WindowManager* managers[] = {
        m_pTopbar,     m_pBotbar,        m_pWarehouse,  m_pOptionMenu,       m_pMainMenu, m_pHouse,
        m_pProduction, m_pStore,         m_pUnitProd,   m_pNatureDecoration, m_pTutorial, m_pRoad,
        m_pSaveInGame, m_pOptionsInGame, m_pMenuInGame, m_pLoadInGame,       m_pTrade,    m_pMissionSelection,
        m_pWinWindow,  m_pLoadMenu,      m_pCommerce,   m_pInventor,         m_pMonument, m_pMissionInformation,
        m_pRequest,    m_pLoadingScreen, m_pCredits,    m_pTownhall,         m_pConfirm};
    for (WindowManager* m : managers) delete m;
    delete m_pStatManager;
    delete m_pRebellion;
    delete m_pCheat;
    // Clearing the pointers makes a second call harmless, as deleting a null pointer does nothing.
    m_pTopbar = nullptr, m_pBotbar = nullptr, m_pWarehouse = nullptr, m_pOptionMenu = nullptr;
    m_pMainMenu = nullptr, m_pHouse = nullptr, m_pProduction = nullptr, m_pStore = nullptr;
    m_pUnitProd = nullptr, m_pNatureDecoration = nullptr, m_pTutorial = nullptr, m_pRoad = nullptr;
    m_pSaveInGame = nullptr, m_pOptionsInGame = nullptr, m_pMenuInGame = nullptr, m_pLoadInGame = nullptr;
    m_pTrade = nullptr, m_pMissionSelection = nullptr, m_pWinWindow = nullptr, m_pLoadMenu = nullptr;
    m_pCommerce = nullptr, m_pInventor = nullptr, m_pMonument = nullptr, m_pMissionInformation = nullptr;
    m_pRequest = nullptr, m_pLoadingScreen = nullptr, m_pCredits = nullptr, m_pTownhall = nullptr;
    m_pStatManager = nullptr, m_pRebellion = nullptr, m_pCheat = nullptr, m_pConfirm = nullptr;
    m_vThumbnailPixels.clear();
    // CEGUI goes last, once no manager holds a window in it. The root window disappears with the
    // system, so its pointer is only cleared. A null m_pRenderer afterwards tells update, render
    // and the inject methods to do nothing.
    if (m_pRenderer) {
        CEGUI::OpenGL3Renderer::destroySystem();
        m_pRenderer = nullptr;
        m_pRootWindow = nullptr;
    }
}

// Starts CEGUI, loads the layouts and then checks them, in that order. A CEGUI error at this point
// is printed and then treated as fatal, since the game has no usable interface without its data.
void GUIManager::init(const std::string& language) {
    try {
        initCegui(language);
        loadLayouts();
    } catch (const CEGUI::Exception& e) {
        std::cerr << "The GUI data could not be loaded: " << e.getMessage().c_str() << std::endl;
        FATAL_CHECK(false, "the GUI data loads");
    }
    verifyLayouts();
    // Taken after the loading, so that the first pulse does not include the loading time and make
    // animations jump.
    m_iLastPulseTicks = wallClockTicks();
}

void GUIManager::keepOrderOnClick(CEGUI::Window* window) {
    if (!window) return;
    window->setRiseOnClickEnabled(false);
    // CEGUI raises each window according to its own setting, so the whole subtree has to be
    // changed, not just its root. Windows added later are not covered.
    for (size_t i = 0; i < window->getChildCount(); ++i) keepOrderOnClick(window->getChildAtIdx(i));
}

// Sets up CEGUI from the bottom up: the renderer, the folders, the default groups, then the
// schemes, animations, default font and cursor, and at last the root window that holds the
// layouts.
void GUIManager::initCegui(const std::string& language) {
    m_pRenderer = &CEGUI::OpenGL3Renderer::bootstrapSystem();
    // Makes CEGUI set additional OpenGL state itself before drawing, because the game's own
    // drawing shares the context and may have left other values.
    m_pRenderer->enableExtraStateSettings(true);
    auto* resources = static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
    resources->setResourceGroupDirectory("schemes", "datafiles/schemes/");
    resources->setResourceGroupDirectory("imagesets", "datafiles/imagesets/");
    // Both font folders serve the same resource group, and the font names used below do not depend
    // on the language. Each folder must therefore provide fonts under those names.
    resources->setResourceGroupDirectory("fonts",
                                         language == "Chinese" ? "datafiles/fontsChinese/" : "datafiles/fonts/");
    resources->setResourceGroupDirectory("layouts", "datafiles/layouts/");
    resources->setResourceGroupDirectory("looknfeels", "datafiles/looknfeel/");
    resources->setResourceGroupDirectory("lua_scripts", "datafiles/lua_scripts/");
    resources->setResourceGroupDirectory("animations", "datafiles/animations/");
    // The groups tell CEGUI where to look when a file is named without one, as the schemes and
    // animations below are. They have to be set before the first scheme is loaded.
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("imagesets");
    CEGUI::Font::setDefaultResourceGroup("fonts");
    CEGUI::Scheme::setDefaultResourceGroup("schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("looknfeels");
    CEGUI::WindowManager::setDefaultResourceGroup("layouts");
    CEGUI::AnimationManager::setDefaultResourceGroup("animations");

    for (const char* scheme : {"TestButtonGUI.scheme", "TaharezLook.scheme", "Generic.scheme"})
        CEGUI::SchemeManager::getSingleton().createFromFile(scheme, "");
    CEGUI::AnimationManager::getSingleton().loadAnimationsFromXML("FinalGUI.anims", "");

    CEGUI::GUIContext& ctx = context();
    ctx.setDefaultFont("QRNVelmeRegular-14");
    ctx.getMouseCursor().setDefaultImage("GuiButton/cursor");
    // The pointer stays hidden until showMouseCursor is called.
    ctx.getMouseCursor().hide();
    ctx.setDefaultTooltipType("TestButtonGUI/Tooltip");
    // The tooltip object is created from the type set just above, so the font can be given only
    // after it.
    if (CEGUI::Tooltip* tooltip = ctx.getDefaultTooltipObject()) tooltip->setFont("QRNVelmeItalic-14");

    m_pRootWindow = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "root");
    // The root spans the whole screen; without this CEGUI would take it as the target of every
    // click that misses the real windows.
    m_pRootWindow->setMousePassThroughEnabled(true);
    ctx.setRootWindow(m_pRootWindow);
}

// Loads each manager's layout. It needs the root window and schemes from initCegui, and a missing
// or broken layout file ends in the catch of init.
void GUIManager::loadLayouts() {
    m_pTopbar->init("TopBarFinal.layout");
    m_pBotbar->init("testGUI.layout");
    // A press raises the pressed window and all its ancestors above their siblings: a bar's
    // panel would then cover the bar's other buttons (and take their clicks), and a whole bar
    // would cover the windows opened over it. The bars keep the order of their layouts.
    keepOrderOnClick(m_pTopbar->getRoot());
    keepOrderOnClick(m_pBotbar->getRoot());
    m_pWarehouse->init("BuildingWarehouse.layout");
    m_pOptionMenu->init("options.layout");
    m_pMainMenu->init("mainMenu.layout");
    m_pHouse->init("HouseWindow.layout");
    m_pProduction->init("ProductionWindow.layout");
    m_pStore->init("StoreWindow.layout");
    m_pUnitProd->init("UnitProdBuilding.layout");
    m_pNatureDecoration->init("NatureDecorationWindow.layout");
    m_pTutorial->init("tutorial.layout");
    m_pRoad->init("RoadWindow.layout");
    m_pOptionsInGame->init("OptionsInGame.layout");
    m_pMenuInGame->init("MenuInGame.layout");
    m_pSaveInGame->init("saveInGame.layout");
    m_pLoadInGame->init("LoadInGame.layout");
    m_pTrade->init("tradeWindow.layout");
    m_pMissionSelection->init("MissionSelection.layout");
    m_pWinWindow->init("WinWindow.layout");
    m_pLoadMenu->init("LoadMenu.layout");
    m_pCommerce->init("commerceBuildingWindow.layout");
    m_pInventor->init("InventorWorkshop.layout");
    m_pMonument->init("MonumentWindow.layout");
    m_pMissionInformation->init("MissionInformation.layout");
    m_pRequest->init("RequestWindowManager.layout");
    m_pTownhall->init("TownhallWindow.layout");
    m_pLoadingScreen->init("loadingGUI.layout");
    m_pCredits->init("CreditWindowManager.layout");
    m_pRebellion->init("Rebellion.layout");
    m_pCheat->init("CheatWindow.layout");
    m_pConfirm->init("ConfirmWindow.layout");
    m_pStatManager->init();
}

void GUIManager::verifyLayouts() const {
    // Every path the code addresses, checked once: a broken layout is named here, at start,
    // instead of failing inside a click.
    bool complete = true;
    for (const NamedWindow& w : windowTable())
        for (const std::string& path : w.window->missingChildren()) {
            std::cerr << "The GUI window \"" << w.name << "\" has no child \"" << path << "\"" << std::endl;
            complete = false;
        }
    // These three have no name in windowTable, so they are checked apart and reported under the
    // name of their root window.
    for (const WindowManager* w :
         {static_cast<const WindowManager*>(m_pCheat), static_cast<const WindowManager*>(m_pRebellion),
          static_cast<const WindowManager*>(m_pRequest)})
        for (const std::string& path : w->missingChildren()) {
            std::cerr << "The GUI window \"" << fromGui(w->getRoot()->getName()) << "\" has no child \"" << path << "\""
                      << std::endl;
            complete = false;
        }
    FATAL_CHECK(complete, "every GUI layout has the windows the game uses");
}

// Maps the names used by scripts and other code to the managers. It is built anew at each call and
// so follows the current pointers, including null ones after releaseGraphics. The names are
// matched exactly.
std::vector<GUIManager::NamedWindow> GUIManager::windowTable() const {
    return {{"TopBar", m_pTopbar},
            {"BotBar", m_pBotbar},
            {"MainMenu", m_pMainMenu},
            {"OptionMenu", m_pOptionMenu},
            {"WarehouseWindow", m_pWarehouse},
            {"HouseBuildingWindow", m_pHouse},
            {"ProductionBuildingWindow", m_pProduction},
            {"StoreBuildingWindow", m_pStore},
            {"UnitProdBuildingWindow", m_pUnitProd},
            {"NatureDecorationBuildingWindow", m_pNatureDecoration},
            {"RoadWindow", m_pRoad},
            {"OptionInGame", m_pOptionsInGame},
            {"MenuInGame", m_pMenuInGame},
            {"SaveInGame", m_pSaveInGame},
            {"LoadInGame", m_pLoadInGame},
            {"TradeWindow", m_pTrade},
            {"TutoWindow", m_pTutorial},
            {"MissionSelection", m_pMissionSelection},
            {"WinWindow", m_pWinWindow},
            {"LoadMenu", m_pLoadMenu},
            {"MissionInformation", m_pMissionInformation},
            {"GameLaunch", m_pLoadingScreen},
            {"CreditWindow", m_pCredits},
            {"ConfirmWindow", m_pConfirm}};
}

WindowManager* GUIManager::getWindow(const std::string& name) const {
    for (const NamedWindow& w : windowTable())
        if (name == w.name) return w.window;
    // An unknown name gives null. showWindow relies on this to ignore names such as Stat.
    return nullptr;
}

// NoBuildingWindow and other values give null, which callers use as the test for whether a window
// is tracked at all.
BuildingWindow* GUIManager::getBuildingWindow(BuildingWindowKind kind) const {
    switch (kind) {
    case Warehouse: return m_pWarehouse;
    case House: return m_pHouse;
    case Production: return m_pProduction;
    case Store: return m_pStore;
    case UnitProd: return m_pUnitProd;
    case NatureDecoration: return m_pNatureDecoration;
    case Road: return m_pRoad;
    case Commerce: return m_pCommerce;
    case InventorWorkshop: return m_pInventor;
    case Monument: return m_pMonument;
    case Townhall: return m_pTownhall;
    default: return nullptr;
    }
}

// Runs one call into CEGUI and keeps its exceptions from leaving the GUI. Without a renderer the
// answer is false, meaning not handled. Only CEGUI's own exceptions are caught; others pass
// through.
template <class F>
bool GUIManager::guarded(const char* what, F&& inject) {
    if (!m_pRenderer) return false;
    try {
        return inject();
    } catch (const CEGUI::Exception& e) {
        std::cerr << "GUI error while handling " << what << ": " << e.getMessage().c_str() << std::endl;
        // An event that failed halfway counts as handled, so the caller does not give it to the
        // game as well.
        return true;
    }
}

// Advances the GUI's time by what has passed since the last call, then draws. The two steps are
// guarded separately, so an error in the pulse does not cost the frame its windows.
void GUIManager::render() {
    if (!m_pRenderer) return;
    const std::int64_t now = wallClockTicks();
    // For example, 160000 units since the last pulse make 0.016 seconds.
    const float elapsed = float(now - m_iLastPulseTicks) / 10000000.f;
    guarded("the time pulse", [&] {
        // The context's pulse updates its windows, while the system's pulse steps the animations;
        // fades would stand still without the second.
        context().injectTimePulse(elapsed);
        CEGUI::System::getSingleton().injectTimePulse(elapsed);
        return true;
    });
    m_iLastPulseTicks = now;
    guarded("the drawing of the windows", [&] {
        CEGUI::System::getSingleton().renderAllGUIContexts();
        return true;
    });
}

// Hides the listed windows, clears the button flags and then shows the one named. An unknown name
// thus leaves them all hidden. The statistics, cheat, rebellion and confirm windows are not in the
// list and keep their state.
void GUIManager::showOnly(const std::string& name) {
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
    // Cleared before showWindow, which sets the flags again for windows that need them: showing
    // MainMenu ends with both set, showing TopBar with both clear.
    setButtonsWindowOpen(false);
    setButtonsMenuOpen(false);
    showWindow(name);
    // Refreshed after being shown, so that the controls match the current settings.
    if (name == "OptionMenu") m_pOptionMenu->refreshFromSettings();
}

// Shows a window without hiding others, and sets the button flags by its kind. Names that
// windowTable does not hold are ignored.
void GUIManager::showWindow(const std::string& name) {
    WindowManager* window = getWindow(name);
    if (!window) return;
    window->setVisible(true);
    // A building window may be in the middle of a fade: its opacity is made full and its fading
    // mark removed, or the next update could hide it again.
    if (BuildingWindow* building = dynamic_cast<BuildingWindow*>(window)) {
        // Shown at once, without a fade.
        building->getRoot()->setAlpha(1.f);
        building->clearFadingOut();
    }
    if (name == "TradeWindow") {
        // The trade screen counts as an open window but not as a menu, so it clears the second
        // flag that other windows set.
        setButtonsWindowOpen(true);
        setButtonsMenuOpen(false);
    } else if (name != "TopBar" && name != "BotBar" && name != "GameLaunch" && name != "CreditWindow") {
        setButtonsWindowOpen(true);
        setButtonsMenuOpen(true);
    }
    if (name == "CreditWindow") {
        m_pCredits->showFirstPage();
        m_pCredits->showCurrentPage();
    }
}

void GUIManager::showMouseCursor() {
    if (m_pRenderer) context().getMouseCursor().show();
}

void GUIManager::showLoadingProgress(int done, int total) {
    if (m_pLoadingScreen) m_pLoadingScreen->setProgress(done, total);
}

void GUIManager::setCursor(const std::string& image) {
    if (!m_pRenderer) return;
    SOFT_CHECK(isKnownImage(image), ("unknown cursor image " + image).c_str());
    // A name without an image is reported by the check and the current cursor is kept, since CEGUI
    // would throw on it.
    if (!isKnownImage(image)) return;
    // The default serves windows without a cursor of their own from now on; setting the image as
    // well changes the pointer at once, without waiting for it to enter another window.
    context().getMouseCursor().setDefaultImage(image);
    context().getMouseCursor().setImage(image);
}

namespace {
// Limits the five setters below to these windows. They use the result of getWindow without a null
// test, so a name added here must be in windowTable too.
bool isRoutedWindow(const std::string& name) {
    static const char* const routed[] = {"TopBar",
                                         "BotBar",
                                         "WarehouseWindow",
                                         "HouseBuildingWindow",
                                         "ProductionBuildingWindow",
                                         "StoreBuildingWindow",
                                         "UnitProdBuildingWindow",
                                         "NatureDecorationBuildingWindow",
                                         "RoadWindow",
                                         "OptionInGame",
                                         "MenuInGame",
                                         "SaveInGame",
                                         "LoadInGame",
                                         "TradeWindow",
                                         "TutoWindow"};
    for (const char* r : routed)
        if (name == r) return true;
    return false;
}
} // namespace

void GUIManager::setWindowText(const std::string& window, const std::string& childPath, const std::string& text) {
    // A window name that is not routed is ignored without a message, as in the setters that
    // follow.
    if (isRoutedWindow(window)) getWindow(window)->setChildText(text, childPath);
}

void GUIManager::setWindowTooltip(const std::string& window, const std::string& childPath, const std::string& text) {
    if (isRoutedWindow(window)) getWindow(window)->setChildTooltip(text, childPath);
}

void GUIManager::setWindowImage(const std::string& window, const std::string& childPath, const std::string& image) {
    if (isRoutedWindow(window)) getWindow(window)->setChildImage(image, childPath);
}

void GUIManager::setWindowVisible(const std::string& window, const std::string& childPath, bool visible) {
    if (isRoutedWindow(window)) getWindow(window)->setChildVisible(visible, childPath);
}

void GUIManager::setWindowTextColour(const std::string& window, const std::string& childPath,
                                     const std::string& colour) {
    if (isRoutedWindow(window)) getWindow(window)->setChildTextColour(colour, childPath);
}

// Whether some window asks for the player's attention. An open building window counts here but not
// in isBlockingWindowOpen, and the panels that end a mission count only there.
bool GUIManager::isModalWindowOpen() const {
    return m_bBuildingWindowOpen || m_pTutorial->isVisible() || m_pOptionsInGame->isVisible() ||
           m_pMenuInGame->isVisible() || m_pSaveInGame->isVisible() || m_pLoadInGame->isVisible() ||
           m_pStatManager->isAnyVisible() || m_pRequest->isOpen() || m_pTrade->isVisible() || m_pCheat->isVisible() ||
           m_pConfirm->isVisible();
}

// Whether the game is held up by something the player must deal with first. With only a warehouse
// window open the answer is false, while isModalWindowOpen gives true.
bool GUIManager::isBlockingWindowOpen() const {
    return m_pTutorial->isVisible() || m_pOptionsInGame->isVisible() || m_pMenuInGame->isVisible() ||
           m_pSaveInGame->isVisible() || m_pLoadInGame->isVisible() ||
           m_pTopbar->isChildVisible(TopbarManager::ChildPaths::WinPanel) ||
           m_pTopbar->isChildVisible(TopbarManager::ChildPaths::DefeatPanel) || m_pStatManager->isAnyVisible() ||
           m_pRequest->isOpen() || m_pTrade->isVisible() || m_pCheat->isVisible() || m_pConfirm->isVisible();
}

// The number goes to CEGUI as one of its own scan codes, with no translation here, so the caller
// has to pass it in CEGUI's numbering.
bool GUIManager::injectKeyDown(int scancode) {
    return guarded("a key press", [&] { return context().injectKeyDown(static_cast<CEGUI::Key::Scan>(scancode)); });
}

bool GUIManager::injectKeyUp(int scancode) {
    return guarded("a key release", [&] { return context().injectKeyUp(static_cast<CEGUI::Key::Scan>(scancode)); });
}

// Takes one whole Unicode code point, not a byte of UTF-8. Typed text goes through here, and keys
// such as Backspace go through injectKeyDown.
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

// Advances the context's windows only and leaves m_iLastPulseTicks alone, so render still counts
// the same time in its next pulse.
bool GUIManager::injectTimePulse(float seconds) {
    return guarded("the time pulse", [&] { return context().injectTimePulse(seconds); });
}

// ------------------------------------------------------------------------------ mouse routing

namespace {
// Whether a window of the subtree, shown and not see-through, lies under the point. Disabled
// windows count: a control the player sees takes his click even when it does nothing. A
// window fading in counts from its first frame; the tooltip follows the pointer.
bool anyWindowAt(const CEGUI::Window& parent, const CEGUI::Vector2f& point) {
    for (size_t i = 0; i < parent.getChildCount(); ++i) {
        const CEGUI::Window& child = *parent.getChildAtIdx(i);
        // A hidden window ends the search in its branch, since its children are not shown either.
        if (!child.isVisible() || dynamic_cast<const CEGUI::Tooltip*>(&child)) continue;
        // The second argument makes CEGUI count disabled windows too.
        if (!child.isMousePassThroughEnabled() && child.isHit(point, true)) return true;
        // A see-through container does not count itself, but a button inside it does. The search
        // therefore goes on below a window that was not hit.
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
        // The unclipped rectangle is used, so a window counts with its full size even where its
        // parent cuts it off.
        const CEGUI::Rectf over = child.getUnclippedOuterRect().get().getIntersection(area);
        // Both sides must be above zero: a window from x 100 to 200 only touches an area from 0 to
        // 100 and does not count as overlapping.
        if (!child.isMousePassThroughEnabled() && over.getWidth() > 0.f && over.getHeight() > 0.f) return true;
        if (anyWindowOver(child, area, except)) return true;
    }
    return false;
}
} // namespace

// The objectives panel lies over the map at the screen's right: any other window shown under
// it (a menu, a dialog, a wide building window) would be drawn half covered or show through it.
bool GUIManager::isObjectivesPanelCovered() const {
    // Called from update, which has already made sure that CEGUI runs; the context is used here
    // without a test of its own.
    const CEGUI::Window* panel = m_pTopbar->findChild(TopbarManager::ChildPaths::Objectives);
    const CEGUI::Window* root = context().getRootWindow();
    if (!panel || !root || !m_pTopbar->isObjectivesShown()) return false;
    const CEGUI::Rectf area = panel->getUnclippedOuterRect().get();
    for (size_t i = 0; i < root->getChildCount(); ++i) {
        const CEGUI::Window& window = *root->getChildAtIdx(i);
        // The two bars are skipped, as the panel belongs to the top bar and would otherwise be
        // found covering itself.
        if (&window == m_pTopbar->getRoot() || &window == m_pBotbar->getRoot() || !window.isVisible()) continue;
        if (anyWindowOver(window, area)) return true;
    }
    return false;
}

// The exception lets a window test the place it takes up without finding itself or its children
// there.
bool GUIManager::isAreaOverWindow(const CEGUI::Rectf& area, const CEGUI::Window* except) const {
    const CEGUI::Window* root = m_pRenderer ? context().getRootWindow() : nullptr;
    return root && anyWindowOver(*root, area, except);
}

// Tests all shown windows from the root down, without changing anything in CEGUI. Before init and
// after the release of the graphics, no point is over a window.
bool GUIManager::isOverWindow(const CEGUI::Vector2f& point) const {
    if (!m_pRenderer) return false;
    const CEGUI::Window* root = context().getRootWindow();
    return root && anyWindowAt(*root, point);
}

bool GUIManager::isPointerOverWindow() const {
    if (!m_pRenderer) return false;
    // Uses the last position given to CEGUI, which a click event also sets before its press or
    // release is injected.
    return isOverWindow(context().getMouseCursor().getPosition());
}

// Gives the click to CEGUI first, then passes it through a row of checks, each of which can keep
// it from the map. What gets through becomes a gameplay event, and a left press on the map also
// asks for its tile.
void GUIManager::onMouseClick(const Event_MouseClick& click) {
    const CEGUI::Vector2f point(click.m_vWindowPixel.x, click.m_vWindowPixel.y);
    const std::string& action = click.m_sAction;

    // Decided before the click is injected, because the press or release may close the very window
    // it lands on, and the map would then take the same click.
    const bool overGui = isOverWindow(point);

    if (action == "Down_Left") {
        m_bLeftButtonHeld = true;
        // The press lands where the click was, whatever motion CEGUI saw last.
        guarded("a mouse press", [&] {
            context().injectMousePosition(point.d_x, point.d_y);
            return context().injectMouseButtonDown(CEGUI::LeftButton);
        });
    } else if (action == "Down_Right") {
        // A right press is never given to CEGUI; it goes back one level. The checks below see the
        // state after that: once it has closed the in-game menu, the test of m_bInGameMenuOpen no
        // longer stops it.
        cancelAction(click);
    } else if (action == "Up_Left") {
        // The release reaches CEGUI before any of the checks below, so a button that was pressed
        // is let go even when the map is not told.
        m_bLeftButtonHeld = false;
        guarded("a mouse release", [&] {
            context().injectMousePosition(point.d_x, point.d_y);
            return context().injectMouseButtonUp(CEGUI::LeftButton);
        });
    }

    // The first mouse event of a running scene, press or release, is kept from the map. CEGUI has
    // had it already, so the bars react to it.
    if (m_bSceneRunning && !m_bFirstClickSwallowed) {
        m_bFirstClickSwallowed = true;
        return;
    }
    if (m_pStatManager->isAnyVisible()) return;
    // The question before progress is lost holds the game until it is answered.
    if (m_pConfirm->isVisible()) return;
    // The in-game menu and the options, save and load windows it opens hold the paused game:
    // no click reaches the map through them.
    if (m_bInGameMenuOpen) return;
    // The mark is used up by one left release; presses pass by and leave it set. Checks further up
    // that return earlier leave it for a later release.
    if (m_bSkipNextLeftRelease && action == "Up_Left") {
        m_bSkipNextLeftRelease = false;
        return;
    }
    // The pixel, world and tile positions are handed on unchanged, so the gameplay side works with
    // the same place the GUI tested.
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
    // While a scene runs the flag is set by the time this line is reached, so in practice this
    // keeps the question from being asked before a scene has started.
    if (action == "Down_Left" && m_bFirstClickSwallowed)
        g_eventBus.dispatch(std::make_shared<Event_AskForTileOnClick>(click.m_vDevicePosition, click.m_vTile,
                                                                      click.m_vWorldPosition, click.m_vWindowPixel));
    toGameplay();
}

// Does not clear m_bInGameMenuOpen itself; cancelAction does that before calling.
void GUIManager::closeInGameMenu() {
    // Closing the menu also closes what it opened and gives back the time it paused.
    for (WindowManager* w : {static_cast<WindowManager*>(m_pMenuInGame), static_cast<WindowManager*>(m_pOptionsInGame),
                             static_cast<WindowManager*>(m_pSaveInGame), static_cast<WindowManager*>(m_pLoadInGame)})
        w->setVisible(false);
    setButtonsMenuOpenedByKey(false);
    // A building window may still be open below the menu. The flags return to what it needs
    // instead of simply being cleared.
    setButtonsWindowOpen(m_bBuildingWindowOpen);
    setButtonsMenuOpen(m_bBuildingWindowOpen);
    // Gives up only the menu's claim on the pause. If another holder remains, time stays stopped.
    resumeGameTime(kMenuPause);
}

// Goes back one level for each press: an open question, then the in-game menu, then the building
// window, and only when none of these is open the filter bars and the chosen tool. The click's
// data are not used, which lets goBack pass a made-up one.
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
        // Must come before the kind is reset, because closeBuildingWindow finds the window to fade
        // by that kind.
        closeBuildingWindow();
        m_eBuildingWindowKind = NoBuildingWindow;
        m_iOpenObjectIndex = -1;
        setButtonsWindowOpen(false);
        setButtonsMenuOpen(false);
        return;
    }
    if (m_bFilterBarsOpen) {
        m_bFilterBarsOpen = false;
        m_pBotbar->hideFilterBars();
    }
    // Reached with nothing else to close, so it runs even when no tool is chosen and then leaves
    // the same state.
    m_pBotbar->closeAllCategories();
    m_sCurrentCategory = "None";
    m_bBuildToolChosen = false;
    m_bDeleteToolChosen = false;
}

// Decides what a left press on the map shows: nothing while a tool is in use, the window of the
// object hit, or the road window for units standing on the tile.
void GUIManager::onTileClicked(const Event_SendTileOnClick& answer) {
    const CEGUI::Vector2f point(answer.m_vWindowPixel.x, answer.m_vWindowPixel.y);
    if (m_bInGameMenuOpen || m_pTutorial->isVisible()) return;
    if (BuildingWindow* open = getBuildingWindow(m_eBuildingWindowKind))
        if (m_bBuildingWindowOpen && open->isHit(point)) return;
    // Checked again because the answer comes through a second event, and CEGUI has handled the
    // press in between; a window opened by it must keep the map quiet.
    if (isOverWindow(point)) return;
    setButtonsWindowOpen(false);

    // Forgets the tracked window after starting its fade. The index goes back to -1, so the next
    // click on the same object opens its window again.
    auto closeTracked = [&] {
        closeBuildingWindow();
        m_eBuildingWindowKind = NoBuildingWindow;
        m_iOpenObjectIndex = -1;
        m_bBuildingWindowOpen = false;
        setButtonsMenuOpen(false);
    };
    // With a tool in hand the click is meant for building or deleting, so it closes an open window
    // rather than opening one.
    if (m_bBuildToolChosen || m_bDeleteToolChosen) {
        closeTracked();
        return;
    }
    Object* object = answer.m_pObject;
    if (object) {
        // An object may have no panel at all; that becomes an empty list, matches no kind and
        // closes the open window.
        const BuildingWindowInfo panel = object->fillInfoPanel();
        const std::vector<std::string> info = panel ? *panel : std::vector<std::string>();
        // The type name doubles as the name of the sound played on selection.
        if (object->getTypeName() != "Building_HousePoor") playSound(object->getTypeName());
        setButtonsMenuOpen(true);
        BuildingWindowKind kind = NoBuildingWindow;
        // The tag is the second entry, so a shorter list has none. A list whose second entry is
        // Store selects the store window.
        if (info.size() > 1)
            for (const KindName& k : kKinds)
                if (info[1] == k.info) {
                    kind = k.kind;
                    break;
                }
        // A plain workplace writes the town hall's tag and nothing more: it has no window.
        if (kind == Townhall && !TownhallWindowManager::isTownhallList(info)) kind = NoBuildingWindow;
        if (kind == NoBuildingWindow) {
            closeTracked();
            return;
        }
        // A click on the object whose window is already open neither refills it nor starts its
        // fade again.
        if (m_iOpenObjectIndex == object->getIndex()) return;
        openBuildingWindow(kind, object, info, answer.m_vWindowPixel);
        return;
    }
    Tile* tile = answer.m_pTile;
    // Reached only when the tile carries no object. Units are shown in the road window, with a
    // list made by showTileInfo.
    if (tile && !tile->getUnits().empty()) {
        std::vector<std::string> info;
        showTileInfo(tile, info);
        // The road window is reused when it is already open: fading it out here would work against
        // the fade-in that follows.
        if (m_eBuildingWindowKind != Road) closeBuildingWindow();
        m_pRoad->fillFromInfo(info);
        m_pRoad->setVisible(true);
        m_pRoad->startFadeIn();
        setButtonsWindowOpen(true);
        m_bBuildingWindowOpen = true;
        m_eBuildingWindowKind = Road;
        // Units are not tracked by index, so the next click on an object is not mistaken for one
        // already open.
        m_iOpenObjectIndex = -1;
    }
}

// Fills and fades in the window of an object, then records it as the tracked one. The kind must
// have a window and the object must exist, as neither is tested here.
void GUIManager::openBuildingWindow(BuildingWindowKind kind, Object* object, const std::vector<std::string>& info,
                                    float2 point) {
    BuildingWindow* window = getBuildingWindow(kind);
    if (kind == Road) {
        // The road window can refuse the list; nothing has been closed or recorded by then, so the
        // earlier window stays open.
        if (!m_pRoad->fillFromInfo(info)) return;
        if (m_eBuildingWindowKind != kind) closeBuildingWindow();
        m_pRoad->startFadeIn();
    } else {
        // Going from one house to another refills the same window without a fade-out, while going
        // from a house to a store fades the house window out as the store's fades in.
        if (m_eBuildingWindowKind != kind) closeBuildingWindow();
        // Rows left from the previous commerce building are hidden first, as the new list need not
        // use them all.
        if (kind == Commerce) m_pCommerce->hideResourceRows();
        // These kinds are given the object and the click's position before the list is filled in;
        // the others work from the list alone.
        if (kind == Warehouse || kind == Store || kind == UnitProd || kind == NatureDecoration || kind == Commerce ||
            kind == InventorWorkshop)
            window->openForObject(point, object);
        window->fillFromInfo(info);
        if (kind == House) m_pHouse->playSelectionSound();
        window->startFadeIn();
        if (kind == Warehouse) m_pWarehouse->resetScroll();
        if (kind == Store) m_pStore->resetScroll();
    }
    setButtonsWindowOpen(true);
    // Recorded last, since the steps above still compare with the window that was open before.
    m_bBuildingWindowOpen = true;
    m_eBuildingWindowKind = kind;
    m_iOpenObjectIndex = object->getIndex();
}

void GUIManager::showTileInfo(Tile* tile, std::vector<std::string>& info) {
    // Without units the caller's list is left unchanged.
    if (!tile || tile->getUnits().empty()) return;
    const int2 p = tile->getPosition();
    // The entries are read by position, so the empty ones must stay in place. The third is the
    // title, the fourth the index of the first unit, and the last the tile's position, such as
    // 12,7.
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

// Opens the commerce window without a click on the map, and therefore without a position for it.
// An object that is already open is left alone.
void GUIManager::openCommerceWindow(Object* object) {
    if (!object || m_iOpenObjectIndex == object->getIndex()) return;
    if (m_eBuildingWindowKind != Commerce) closeBuildingWindow();
    m_pCommerce->hideResourceRows();
    // An object without a panel gives an empty list, but its window is still opened and tracked.
    const BuildingWindowInfo panel = object->fillInfoPanel();
    m_pCommerce->fillFromInfo(panel ? *panel : std::vector<std::string>());
    m_pCommerce->selectImportTab();
    m_pCommerce->startFadeIn();
    setButtonsWindowOpen(true);
    m_bBuildingWindowOpen = true;
    m_eBuildingWindowKind = Commerce;
    m_iOpenObjectIndex = object->getIndex();
}

// Only starts the fade; update hides the window once the fade has ended. The tracked kind and
// index are left to the caller, which must change them after this call. With nothing tracked it
// does nothing.
void GUIManager::closeBuildingWindow() {
    if (BuildingWindow* window = getBuildingWindow(m_eBuildingWindowKind)) window->startFadeOut();
}

// Lets a building window that closes by itself clear the tracking. It changes no visibility; that
// remains the window's own task.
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
    // The kind is used as an index, so Warehouse must be 0 and the kinds up to Road must follow in
    // the order of the names. Later kinds, and no window at all, are left out by the range test.
    if (m_eBuildingWindowKind >= Warehouse && m_eBuildingWindowKind <= Road) showWindow(names[m_eBuildingWindowKind]);
}

void GUIManager::refreshBuildingWindows() {
    for (BuildingWindowKind kind : {Warehouse, House, Production, Store, UnitProd, NatureDecoration, Road, Commerce,
                                    InventorWorkshop, Monument, Townhall})
        getBuildingWindow(kind)->update();
}

// ------------------------------------------------------------------------------ event windows

static TimeManager* runningCalendar() {
    // Null whenever the game, its scene or the calendar is absent, as in the main menu. The pause
    // methods then still keep their list of holders.
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    return scene ? scene->getTimeManager() : nullptr;
}

// Adds a named claim on the pause and stops the calendar if it runs. The names form a set, so
// asking twice under one name still needs only one release.
void GUIManager::pauseGameTime(const std::string& holder) {
    m_timeHolders.insert(holder);
    TimeManager* calendar = runningCalendar();
    // A calendar already stopped, for instance by the player, is not marked as stopped by the GUI,
    // and resumeGameTime will therefore not start it.
    if (!calendar || calendar->isPaused()) return;
    calendar->pause();
    m_bCalendarStopped = true;
}

// Time goes on only when the last holder lets go and the GUI itself had stopped it. With the menu
// and the cheat bar both holding, closing the bar changes nothing and closing the menu restarts
// the calendar.
void GUIManager::resumeGameTime(const std::string& holder) {
    m_timeHolders.erase(holder);
    if (!m_timeHolders.empty() || !m_bCalendarStopped) return;
    m_bCalendarStopped = false;
    // The calendar is looked up again, as the scene may have gone since the pause began; the mark
    // is cleared in either case.
    if (TimeManager* calendar = runningCalendar(); calendar && calendar->isPaused()) calendar->resume();
}

// Drops a claim without starting the calendar. After the last one the pause no longer belongs to
// the GUI, so time stays stopped until something else resumes it.
void GUIManager::leavePauseToPlayer(const std::string& holder) {
    m_timeHolders.erase(holder);
    if (m_timeHolders.empty()) m_bCalendarStopped = false;
}

// Forgets the claims without touching the calendar, so a holder's late resume has no effect on
// whichever calendar is current by then.
void GUIManager::forgetGameTimePause() {
    m_timeHolders.clear();
    m_bCalendarStopped = false;
}

// ------------------------------------------------------------------------------ the way back

void GUIManager::goBack() {
    // The tests run from what lies on top to what lies below, and the first match ends the call:
    // each step back closes one thing. Changing their order would close a window beneath another
    // one.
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
    // The main menu has nothing further to go back to, so the steps below need a running scene.
    if (!m_bSceneRunning || !g_game || !g_game->getScene()) return;
    // A building window and the filter bars close as a right press closes them.
    if (m_bBuildingWindowOpen || m_bFilterBarsOpen)
        return cancelAction(
            Event_MouseClick(float2(0.f, 0.f), int2(0, 0), float2(0.f, 0.f), float2(0.f, 0.f), "Down_Right"));
    // When nothing is left to close, the step back opens the in-game menu.
    m_pTopbar->openInGameMenu();
}

void GUIManager::closeStatistics() {
    m_pStatManager->hideAll();
    // This hides the top and bottom bars along with the rest before showing the top one, so the
    // bottom bar has to be shown again. The flags end up cleared, as neither bar sets them.
    showOnly("TopBar");
    showWindow("BotBar");
    showWindow("TopBar");
    // Comes last and frees only the statistics' claim; an open request, for example, keeps the
    // game paused.
    resumeGameTime(kStatisticsPause);
}

// Runs the action at once when there is no scene or nothing unsaved. Otherwise the action is
// handed to the confirm window and this call returns before the question is answered, so it must
// not refer to the caller's local variables.
void GUIManager::confirmLosingProgress(const std::string& questionKey, std::function<void()> action) {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    if (!scene || !scene->hasUnsavedProgress()) return action();
    m_pConfirm->ask(getText("Menu", questionKey), std::move(action));
}

void GUIManager::playSound(const std::string& name) {
    // Windows may ask for sounds before the game or its sound manager exists; the request is then
    // dropped.
    if (g_game && g_game->getSoundManager()) g_game->getSoundManager()->play(name);
}

void GUIManager::playMusic(const std::string& name) {
    if (g_game && g_game->getMusicManager()) g_game->getMusicManager()->play(name);
}

// Puts away everything related to building when a mission ends: the open categories, the chosen
// tool and the chosen building. The event tells the listeners outside the GUI to drop their
// category as well.
void GUIManager::endBuilding() {
    m_pBotbar->closeAllCategories();
    m_sCurrentCategory = "None";
    m_bBuildToolChosen = false;
    m_bDeleteToolChosen = false;
    m_pBotbar->clearBuildingChosen();
    // Set although the tools have just been closed, since the panel that ends the mission counts
    // as an open window.
    setButtonsWindowOpen(true);
    g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
}

// Picks the window by the name an event passes; names are compared exactly and an unknown one does
// nothing. The pause is claimed before the window is shown.
void GUIManager::openEventWindow(int value, const std::string& text, const std::string& window) {
    if (window == "DefeatWindow") {
        playMusic("Mission_Fail");
        m_pTopbar->setChildVisible(true, TopbarManager::ChildPaths::DefeatPanel);
        pauseGameTime(kMissionEndPause);
        endBuilding();
    } else if (window == "EventWindow") {
        // All request and event windows share one holder name, so several in a row are released by
        // a single resume.
        pauseGameTime(kRequestPause);
        m_pRequest->showEventWindow(value, text);
    } else if (window == "EmperorWindow") {
        pauseGameTime(kRequestPause);
        m_pRequest->showEmperorWindow(value, text);
    } else if (window == "RequestWindowFirst") {
        pauseGameTime(kRequestPause);
        // The first request makes the message button usable, and the failure or success of a
        // request disables it again.
        m_pTopbar->setChildEnabled(true, TopbarManager::ChildPaths::Messages);
        m_pRequest->showRequestFirst(value, text);
    } else if (window == "RequestWindowRecall") {
        pauseGameTime(kRequestPause);
        m_pRequest->showRequestRecall(value, text);
    } else if (window == "RequestWindowFailed" || window == "RequestWindowSucess") {
        pauseGameTime(kRequestPause);
        m_pTopbar->setChildEnabled(false, TopbarManager::ChildPaths::Messages);
        // The request is settled, so the political page must stop offering it for payment.
        m_pStatManager->getPolitic()->showNoRequest();
        if (window == "RequestWindowFailed") m_pRequest->showRequestFailed(value, text);
        else m_pRequest->showRequestSuccess(value, text);
    } else if (window == "WinWindow") {
        // A victory reported again only refreshes the window's content. The music, the panel and
        // the pause belong to the first report.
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

// The tutorial is the only window opened with two numbers; other names are ignored.
void GUIManager::openWindowWithInts(int a, int b, const std::string& window) {
    if (window == "TutoWindow") m_pTutorial->start(a, b);
}

void GUIManager::showResourceRequest(int value, const std::string& text) {
    m_pStatManager->getPolitic()->showResourceRequest(value, text);
}

// The number is not used: the text already carries what the page shows.
void GUIManager::showMoneyRequest(int, const std::string& text) {
    m_pStatManager->getPolitic()->showMoneyRequest(text);
}

// Both the statistics and the top bar keep their own record of the tribute, so both must be told.
// The button is refreshed last, after the values it depends on.
void GUIManager::setTributeInfos(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    m_pStatManager->setTribute(index, resources, quantities);
    m_pTopbar->setTributeIndex(index);
    m_pTopbar->setTributeResources(resources);
    m_pTopbar->setTributeQuantities(quantities);
    m_pTopbar->refreshTributeButton();
}

void GUIManager::showMissionInformation(int missionIndex, const std::string& mapName) {
    m_pMissionInformation->refresh(missionIndex, mapName);
}

void GUIManager::openCityStatistics() {
    m_pStatManager->show("CityStat");
    // Stat is no name of windowTable, so this only hides the other windows. The statistics are not
    // in the list of showOnly and stay visible.
    showOnly("Stat");
}

void GUIManager::openCheatWindow() {
    m_pCheat->setVisible(true);
    pauseGameTime(kCheatPause);
    // The edit box can take the keyboard only once it is shown, as CEGUI does not activate a
    // hidden window.
    m_pCheat->activate();
}

// Turning it on takes away the build and delete tools before the rebellion window appears. Turning
// it off only clears the flag and hides the window; the player chooses a tool anew.
void GUIManager::setRebellion(bool on) {
    m_bIsRebellion = on;
    if (on) {
        m_pBotbar->closeAllCategories();
        g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
        m_pBotbar->clearBuildingChosen();
        m_bBuildToolChosen = false;
        m_bDeleteToolChosen = false;
        m_sCurrentCategory = "None";
        // A release that was to be skipped belonged to the tool just put away, so the next one
        // counts normally.
        m_bSkipNextLeftRelease = false;
    }
    m_pRebellion->setVisible(on);
}

void GUIManager::setDirection(int rotation) {
    if (rotation >= 0 && rotation < 4)
        setWindowText("TopBar", TopbarManager::ChildPaths::Direction, getTextWithIndex("compass", rotation + 1));
}

// Does the work of one frame outside the drawing: it refreshes the bars, hides building windows
// whose fade has ended and brings back a waiting request.
void GUIManager::update() {
    if (!m_pRenderer) return;
    m_pTopbar->update();
    m_pTopbar->setObjectivesCovered(isObjectivesPanelCovered());
    m_pBotbar->update();
    for (BuildingWindowKind kind : {Warehouse, House, Production, Store, UnitProd, NatureDecoration, Road, Commerce,
                                    InventorWorkshop, Townhall, Monument}) {
        BuildingWindow* w = getBuildingWindow(kind);
        // Two states are told apart: the mark says that a window is meant to close, and the
        // animation says that it still does. Only a marked window whose animation is over goes on
        // to be hidden.
        if (!w->isFadingOut() || w->isFadeOutRunning()) continue;
        // Another house may have been clicked during the fade, and the same window is then fading
        // in again; it keeps its visibility and loses only the mark.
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

// Prepares for a new scene. The tracked window, the tools and the flags are cleared first, even
// without a renderer, and the windows afterwards.
void GUIManager::reset() {
    m_eBuildingWindowKind = NoBuildingWindow;
    m_iOpenObjectIndex = -1;
    m_bDeleteToolChosen = false;
    m_bBuildToolChosen = false;
    m_bBuildingWindowOpen = false;
    m_bInGameMenuOpen = false;
    m_bTutorialRunning = false;
    m_bSceneRunning = false;
    // Makes the first mouse event of the next running scene be swallowed again by onMouseClick.
    m_bFirstClickSwallowed = false;
    m_bIsGameWon = false;
    m_bIsRebellion = false;
    m_sCurrentCategory = "None";
    if (!m_pRenderer) return;
    m_pBotbar->reset();
    m_pTopbar->reset();
    m_pCommerce->destroyCityRows();
    m_pStatManager->hideAll();
    StatPolitic* politic = m_pStatManager->getPolitic();
    politic->showNoRequest();
    // The two lists are cleared through references and the page is redrawn afterwards; without the
    // redraw it would still show the old tributes.
    politic->getTributeResources().clear();
    politic->getTributeQuantities().clear();
    politic->refreshTributes();
    m_pTrade->reset();
    m_pRequest->reset();
    m_pTopbar->getMessageManager()->clear();
}

// Describes the saved attributes and parts once, for both directions. The names are those in the
// save files, so renaming one would keep existing saves from being read fully.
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
                                          tinyxml2::XMLElement* gui = document.NewElement("guiManager");
                                          // Attached before it is filled, so that the managers
                                          // write into an element that is already part of the
                                          // document.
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
                                          // Without the element nothing is loaded and the managers
                                          // keep the state they had.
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

// Takes twice the save image's width and height from the middle of the frame. An image size of 128
// by 96 on a 1280 by 720 screen gives a region of 256 by 192 that starts at 512, 264.
void GUIManager::grabThumbnailPixels(int screenWidth, int screenHeight) {
    const int2 size = m_pLoadInGame->getSaveImageSize();
    // The old pixels go first: if the size is zero or there is no renderer, saveThumbnail finds
    // none and writes no file.
    m_vThumbnailPixels.clear();
    m_vThumbnailSize = int2(2 * size.x, 2 * size.y);
    if (!m_pRenderer || size.x <= 0 || size.y <= 0) return;
    m_vThumbnailPixels =
        readFrameRegionBgr(screenWidth / 2 - size.x, screenHeight / 2 - size.y, m_vThumbnailSize.x, m_vThumbnailSize.y);
}

// Gives false when there is nothing to write or the name is not a bare one, and otherwise the
// result of the writing. The size is the one stored with the pixels, not the two numbers passed.
bool GUIManager::saveThumbnail(const std::string& saveName, int, int) {
    // Nothing grabbed yet: no image rather than an empty one.
    if (m_vThumbnailPixels.empty() || !SaveGame::isBareName(saveName)) return false;
    return SaveGame::writeBmp(m_vThumbnailPixels, m_vThumbnailSize.x, m_vThumbnailSize.y,
                              Paths::resolve("SaveImage/" + saveName + ".bmp"));
}

bool GUIManager::takeSceneDeletionRequest() {
    const bool requested = m_bSceneDeletionRequested;
    // Cleared while being read, so the scene is not deleted a second time for the same request.
    m_bSceneDeletionRequested = false;
    return requested;
}

void GUIManager::runAfterInputRequests() {
    std::vector<std::function<void()>> actions;
    // The actions run from a separate list, since one of them may add to m_vAfterInput; growing a
    // vector during the loop would make the loop invalid. What is added runs at the next call.
    actions.swap(m_vAfterInput);
    for (auto& action : actions) action();
}

int GUIManager::takeRestartRequest() {
    const int mission = m_iRestartRequested;
    // Back to -1, the value for no request, so that a mission is restarted once for each request.
    m_iRestartRequested = -1;
    return mission;
}

bool GUIManager::isButtonsWindowOpen() const { return m_pButtons && m_pButtons->isWindowOpen(); }
// Reads the non-trade flag, the same one setButtonsMenuOpen writes; the manager's menu flag
// belongs to the pair with OpenedByKey in its name.
bool GUIManager::isButtonsMenuOpen() const { return m_pButtons && m_pButtons->isNonTradeWindowOpen(); }
bool GUIManager::isButtonsMenuOpenedByKey() const { return m_pButtons && m_pButtons->isMenuOpen(); }

void GUIManager::setButtonsWindowOpen(bool open) {
    // The GUI can run without a button manager; setting a flag then has no effect and reading it
    // gives false.
    if (m_pButtons) m_pButtons->setWindowOpen(open);
}

void GUIManager::setButtonsMenuOpen(bool open) {
    if (m_pButtons) m_pButtons->setNonTradeWindowOpen(open);
}

void GUIManager::setButtonsMenuOpenedByKey(bool open) {
    if (m_pButtons) m_pButtons->setMenuOpen(open);
}
