// The GUI manager's start-up and layouts: construction, CEGUI and every window's layout,
// the window table, drawing, the cursor and the text routed to a named window.

#include "gui/GUIManager.h"
#include "gui/GUIManagerDetail.h"

#include "app/Ticks.h"
#include "events/Event_MouseClick.h"
#include "events/Event_SendTileOnClick.h"
#include "gui/BotbarManager.h"
#include "gui/CheatWindow.h"
#include "gui/LoadingScreenWindow.h"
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
#include "util/Checks.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/OpenGL/GL3Renderer.h>

#include <cstdint>
#include <iostream>

// Creates the window managers, starts and stops CEGUI, and passes drawing, cursor and text
// requests on to them. The constructor only makes the managers; init() then starts CEGUI, has the
// managers load their layouts and checks the result, so the windows can be used only after it.
// windowTable() ties the names the game uses to the managers, and both getWindow() and the setters
// at the end rest on it. Each render() advances CEGUI's time and then draws. releaseGraphics()
// takes everything down again, and a null renderer pointer tells the drawing and cursor methods
// that CEGUI is not running.
GUIManager* g_guiManager = nullptr;

namespace {
// The game's clock in units of 100 ns, so that a test's fixed frame times drive the GUI's
// animations as they drive everything else.
std::int64_t wallClockTicks() { return std::int64_t(getTicks()) * 10000; }
} // namespace

using GUIManagerDetail::context;

// CEGUI does not run yet, so the managers are only created here and get their layouts later in
// loadLayouts(). A new manager has to be added in step here, in loadLayouts(), and in both the
// delete list and the null list of releaseGraphics(). If the game opens it by name, it also needs
// a row in windowTable().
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
    // Subscribing comes last, when the manager pointers above are set, so an event cannot reach a
    // handler that would use a pointer not yet assigned.
    m_subscriptions.add(g_eventBus.subscribe<Event_MouseClick>(this, &GUIManager::onMouseClick));
    m_subscriptions.add(g_eventBus.subscribe<Event_SendTileOnClick>(this, &GUIManager::onTileClicked));
}

// releaseGraphics() may have run before this. It leaves null pointers behind, deleting null does
// nothing, and the renderer block is skipped, so the second call changes nothing.
GUIManager::~GUIManager() { releaseGraphics(); }

// The OpenGL context must still be current when this runs, because destroying the CEGUI renderer
// frees its GL objects.
void GUIManager::releaseGraphics() {
    // The minimap's picture leaves the bar first; then the managers remove their
    // subscriptions and windows. Both need CEGUI alive.
    delete m_pMinimapTexture;
    m_pMinimapTexture = nullptr;
    // Every window listens to the fonts' size changes, in one list that each window freed
    // searches from its start: freed in any other order than they were made, the windows of a
    // city with many rows would take minutes to go. Nothing is drawn again, so the list goes
    // first, whole.
    if (CEGUI::GlobalEventSet* events = CEGUI::GlobalEventSet::getSingletonPtr())
        events->removeEvent("Font/RenderSizeChanged");
    // These are deleted through their common base class; the statistics, rebellion and cheat
    // managers follow below under their own types. The array holds copies of the pointers, so the
    // members keep the old addresses until they are nulled one by one.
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
    // No member may keep the address of a freed manager: showLoadingProgress() tests its pointer
    // before use, and a later call of this method would delete the same object twice.
    m_pTopbar = nullptr, m_pBotbar = nullptr, m_pWarehouse = nullptr, m_pOptionMenu = nullptr;
    m_pMainMenu = nullptr, m_pHouse = nullptr, m_pProduction = nullptr, m_pStore = nullptr;
    m_pUnitProd = nullptr, m_pNatureDecoration = nullptr, m_pTutorial = nullptr, m_pRoad = nullptr;
    m_pSaveInGame = nullptr, m_pOptionsInGame = nullptr, m_pMenuInGame = nullptr, m_pLoadInGame = nullptr;
    m_pTrade = nullptr, m_pMissionSelection = nullptr, m_pWinWindow = nullptr, m_pLoadMenu = nullptr;
    m_pCommerce = nullptr, m_pInventor = nullptr, m_pMonument = nullptr, m_pMissionInformation = nullptr;
    m_pRequest = nullptr, m_pLoadingScreen = nullptr, m_pCredits = nullptr, m_pTownhall = nullptr;
    m_pStatManager = nullptr, m_pRebellion = nullptr, m_pCheat = nullptr, m_pConfirm = nullptr;
    m_vThumbnailPixels.clear();
    // CEGUI goes only after the managers, whose windows live in it. Its shutdown also destroys the
    // root window, so that pointer is dropped and not deleted.
    if (m_pRenderer) {
        CEGUI::OpenGL3Renderer::destroySystem();
        m_pRenderer = nullptr;
        m_pRootWindow = nullptr;
    }
}

// Needs a current OpenGL context, since the renderer creates its GL objects during the call. The
// language affects only which font directory is used.
void GUIManager::init(const std::string& language) {
    try {
        // The layouts refer to looks, images and fonts that the schemes register, so this set-up
        // has to be complete before the first layout is read.
        initCegui(language);
        loadLayouts();
    } catch (const CEGUI::Exception& e) {
        // The exception's text says what CEGUI failed on. It is printed first because the check
        // below carries only a fixed message.
        std::cerr << "The GUI data could not be loaded: " << e.getMessage().c_str() << std::endl;
        FATAL_CHECK(false, "the GUI data loads");
    }
    // Runs once the layouts are loaded, because it searches the finished window trees for their
    // children.
    verifyLayouts();
    // Taken last, so that loading does not count as GUI time. If loading takes 3 s and the first
    // frame comes 20 ms later, render() injects 0.02 s and not 3.02 s, which would make fades jump
    // to their end.
    m_iLastPulseTicks = wallClockTicks();
}

// Walks the whole tree below the window, since the rise on click is a setting of each window and
// is not inherited. Children added after this call keep CEGUI's default and would rise again.
void GUIManager::keepOrderOnClick(CEGUI::Window* window) {
    if (!window) return;
    window->setRiseOnClickEnabled(false);
    for (size_t i = 0; i < window->getChildCount(); ++i) keepOrderOnClick(window->getChildAtIdx(i));
}

void GUIManager::initCegui(const std::string& language) {
    m_pRenderer = &CEGUI::OpenGL3Renderer::bootstrapSystem();
    // The game draws with the same OpenGL context, so CEGUI is told to set further GL state itself
    // before drawing instead of relying on what the previous drawing left.
    m_pRenderer->enableExtraStateSettings(true);
    // The cast holds because bootstrapSystem(), called without a provider, creates a
    // DefaultResourceProvider. Another provider passed in above would make it invalid.
    auto* resources = static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
    resources->setResourceGroupDirectory("schemes", "datafiles/schemes/");
    resources->setResourceGroupDirectory("imagesets", "datafiles/imagesets/");
    // The comparison is exact and case-sensitive: "Chinese" picks the Chinese directory, while
    // "chinese" or any other word gets the common one. Both directories have to offer the font
    // files the schemes ask for.
    resources->setResourceGroupDirectory("fonts",
                                         language == "Chinese" ? "datafiles/fontsChinese/" : "datafiles/fonts/");
    // The one font file that covers every language's script, for the fonts that name them all.
    resources->setResourceGroupDirectory("languageFonts", "datafiles/fontsChinese/");
    resources->setResourceGroupDirectory("layouts", "datafiles/layouts/");
    resources->setResourceGroupDirectory("looknfeels", "datafiles/looknfeel/");
    resources->setResourceGroupDirectory("lua_scripts", "datafiles/lua_scripts/");
    resources->setResourceGroupDirectory("animations", "datafiles/animations/");
    // Files named without a resource group are looked up in these defaults. They must be set
    // before the schemes load, because a scheme pulls in its imagesets, fonts and looks by such
    // names.
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("imagesets");
    CEGUI::Font::setDefaultResourceGroup("fonts");
    CEGUI::Scheme::setDefaultResourceGroup("schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("looknfeels");
    CEGUI::WindowManager::setDefaultResourceGroup("layouts");
    CEGUI::AnimationManager::setDefaultResourceGroup("animations");

    // Schemes register the window types, fonts and images that the context settings and layouts
    // below name, so they are loaded ahead of both.
    for (const char* scheme : {"TestButtonGUI.scheme", "TaharezLook.scheme", "Generic.scheme"})
        CEGUI::SchemeManager::getSingleton().createFromFile(scheme, "");
    CEGUI::AnimationManager::getSingleton().loadAnimationsFromXML("FinalGUI.anims", "");

    CEGUI::GUIContext& ctx = context();
    ctx.setDefaultFont("QRNVelmeRegular-14");
    ctx.getMouseCursor().setDefaultImage("GuiButton/cursor");
    // The pointer stays hidden until showMouseCursor() is called; setCursor() changes the image
    // but does not show it.
    ctx.getMouseCursor().hide();
    ctx.setDefaultTooltipType("TestButtonGUI/Tooltip");
    // The tooltip object is made from the type set on the line before, so the order matters. It
    // can be null, and then the font is left alone.
    if (CEGUI::Tooltip* tooltip = ctx.getDefaultTooltipObject()) tooltip->setFont("QRNVelmeItalic-14");

    m_pRootWindow = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "root");
    // The root lies behind the other windows. Letting the mouse pass through it keeps it from
    // taking clicks where no window lies.
    m_pRootWindow->setMousePassThroughEnabled(true);
    ctx.setRootWindow(m_pRootWindow);
}

void GUIManager::loadLayouts() {
    // The two bars come first and have their click order fixed right after loading, because
    // getRoot() has a tree to walk only once init() has read the layout.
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
    // The statistics take no layout name from here and have no entry in the lists of
    // verifyLayouts(), so that check does not cover them.
    m_pStatManager->init();
}

void GUIManager::verifyLayouts() const {
    // Every path the code addresses, checked once: a broken layout is named here, at start,
    // instead of failing inside a click.
    bool complete = true;
    // The loop goes on after a missing child, so one start prints the full list of broken paths
    // and not just the first one.
    for (const NamedWindow& w : windowTable())
        for (const std::string& path : w.window->missingChildren()) {
            std::cerr << "The GUI window \"" << w.name << "\" has no child \"" << path << "\"" << std::endl;
            complete = false;
        }
    // These three have no row in windowTable(), so they are checked apart and reported under the
    // name of their root window. The casts give the braced list a single element type.
    for (const WindowManager* w :
         {static_cast<const WindowManager*>(m_pCheat), static_cast<const WindowManager*>(m_pRebellion),
          static_cast<const WindowManager*>(m_pRequest)})
        for (const std::string& path : w->missingChildren()) {
            std::cerr << "The GUI window \"" << fromGui(w->getRoot()->getName()) << "\" has no child \"" << path << "\""
                      << std::endl;
            complete = false;
        }
    // Checked only after both loops, so that the paths have been printed before the check fails.
    FATAL_CHECK(complete, "every GUI layout has the windows the game uses");
}

// Built anew on each call from the current members, so it yields null pointers after
// releaseGraphics(). Names have to match what callers pass letter for letter, and they can differ
// from the member names: the loading screen is "GameLaunch". The commerce, inventor, monument and
// townhall windows have no row and are reached through getBuildingWindow().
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

// Compares names exactly and returns the first match. An unknown name such as "Stat" gives null,
// which showWindow() takes as nothing to show.
WindowManager* GUIManager::getWindow(const std::string& name) const {
    for (const NamedWindow& w : windowTable())
        if (name == w.name) return w.window;
    return nullptr;
}

// Covers the building windows by kind, including those without a name in windowTable(). A kind
// without a case gives null, so callers have to test the result.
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

void GUIManager::render() {
    if (!m_pRenderer) return;
    const std::int64_t now = wallClockTicks();
    // Ticks are 100 ns, so ten million make a second: a frame of 16 ms is 160000 ticks and gives
    // 0.016 s. The subtraction is done on the integers, before the float could lose the small
    // difference between two large times.
    const float elapsed = float(now - m_iLastPulseTicks) / 10000000.f;
    // The context's pulse updates its windows, while the system's pulse steps the animations, so
    // both are needed. They come before the drawing so that the frame shows the advanced state.
    guarded("the time pulse", [&] {
        context().injectTimePulse(elapsed);
        CEGUI::System::getSingleton().injectTimePulse(elapsed);
        return true;
    });
    // Stores the time read at the top and not a new reading, so the time spent inside the pulse is
    // counted in the next frame and not lost.
    m_iLastPulseTicks = now;
    guarded("the drawing of the windows", [&] {
        CEGUI::System::getSingleton().renderAllGUIContexts();
        return true;
    });
}

void GUIManager::showMouseCursor() {
    if (m_pRenderer) context().getMouseCursor().show();
}

// The loading screen may already be gone after releaseGraphics(), in which case the progress is
// dropped.
void GUIManager::showLoadingProgress(int done, int total) {
    if (m_pLoadingScreen) m_pLoadingScreen->setProgress(done, total);
}

void GUIManager::setCursor(const std::string& image) {
    if (!m_pRenderer) return;
    // The check reports the unknown name and the test after it keeps the old cursor, since CEGUI
    // throws when asked for an image it does not have.
    SOFT_CHECK(isKnownImage(image), ("unknown cursor image " + image).c_str());
    if (!isKnownImage(image)) return;
    // The default is what the context returns to over windows without a cursor of their own;
    // setting the current image as well makes the change show at once, before the mouse moves.
    context().getMouseCursor().setDefaultImage(image);
    context().getMouseCursor().setImage(image);
}

namespace {
bool isRoutedWindow(const std::string& name) {
    // Each name here must also have a row in windowTable(), because the setters below use the
    // result of getWindow() without testing it. Windows left out, such as "MainMenu", ignore the
    // routed calls.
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

// The manager takes the text first and the path second, the reverse of this method. Both are
// strings, so the compiler would not notice a swap; the tooltip, image and colour setters have the
// same trap.
void GUIManager::setWindowText(const std::string& window, const std::string& childPath, const std::string& text) {
    if (isRoutedWindow(window)) getWindow(window)->setChildText(text, childPath);
}

void GUIManager::setWindowTooltip(const std::string& window, const std::string& childPath, const std::string& text) {
    if (isRoutedWindow(window)) getWindow(window)->setChildTooltip(text, childPath);
}

void GUIManager::setWindowImage(const std::string& window, const std::string& childPath, const std::string& image) {
    if (isRoutedWindow(window)) getWindow(window)->setChildImage(image, childPath);
}

// Shows or hides one child only. The window itself is switched by showOnly() and showWindow(),
// which also keep the button state up to date.
void GUIManager::setWindowVisible(const std::string& window, const std::string& childPath, bool visible) {
    if (isRoutedWindow(window)) getWindow(window)->setChildVisible(visible, childPath);
}

void GUIManager::setWindowTextColour(const std::string& window, const std::string& childPath,
                                     const std::string& colour) {
    if (isRoutedWindow(window)) getWindow(window)->setChildTextColour(colour, childPath);
}
