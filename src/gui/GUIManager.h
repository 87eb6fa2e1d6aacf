#pragma once
#include "events/EventBus.h"
#include "util/ISerializable.h"
#include "util/float2.h"
#include "util/int2.h"

#include <CEGUI/Rect.h>
#include <CEGUI/Vector.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

template <class T>
class SaveFields;

namespace CEGUI {
class OpenGL3Renderer;
class Window;
} // namespace CEGUI

class BotbarManager;
class BuildingWindow;
class ButtonStateManager;
class CheatWindow;
class ConfirmWindowManager;
class CommerceBuildingWindow;
class CreditWindowManager;
class Event_MouseClick;
class Event_SendTileOnClick;
class HouseWindowManager;
class InventorBuildingWindow;
class LoadInGameWindowManager;
class LoadMenuWindowManager;
class LoadingScreenWindow;
class LuaManager;
class MainMenuManager;
class MenuInGameManager;
class MinimapTexture;
class MissionInformationsWindow;
class MissionSelectionWindowManager;
class MonumentWindowManager;
class NatureDecorationWindowManager;
class Object;
class OptionMenuManager;
class OptionsInGameManager;
class ProductionWindowManager;
class RebellionWindowManager;
class RequestWindowManager;
class RoadWindowManager;
class SaveInGameWindowManager;
class Settings;
class StatManager;
class StoreWindowManager;
class Tile;
class TopbarManager;
class TownhallWindowManager;
class TradeWindowManager;
class TutorialWindowManager;
class UnitProdWindowManager;
class WarehouseWindowManager;
class WindowManager;
class WinWindowManager;

// Which building window is open.
enum BuildingWindowKind : std::int32_t {
    Warehouse = 0,
    House = 1,
    Production = 2,
    Store = 3,
    UnitProd = 4,
    NatureDecoration = 5,
    Road = 6,
    Commerce = 7,
    InventorWorkshop = 8,
    Monument = 9,
    Townhall = 10,
    NoBuildingWindow = 11,
};

// The one way into the GUI: starts CEGUI, owns every window manager, shows windows by name,
// routes every mouse click to a window or to the map, and keeps the GUI part of a save.
class GUIManager : public ISerializable {
public:
    GUIManager(ButtonStateManager* buttons, Settings* settings);
    ~GUIManager() override;
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    void setLuaManager(LuaManager* lua) { m_pLuaManager = lua; }
    // CEGUI on the OpenGL 3 renderer, the resource groups, the schemes, and every layout.
    void init(const std::string& language);
    void update();
    void render();
    // Frees the windows, CEGUI and its renderer while the GL context is still current.
    void releaseGraphics();

    void showOnly(const std::string& name);
    void showWindow(const std::string& name);
    void showMouseCursor();
    // The loading screen's bar: done of total textures loaded.
    void showLoadingProgress(int done, int total);
    void setCursor(const std::string& image);

    // Child routing by window name; names outside the routing table and missing children do
    // nothing.
    void setWindowText(const std::string& window, const std::string& childPath, const std::string& text);
    void setWindowTooltip(const std::string& window, const std::string& childPath, const std::string& text);
    void setWindowImage(const std::string& window, const std::string& childPath, const std::string& image);
    void setWindowVisible(const std::string& window, const std::string& childPath, bool visible);
    void setWindowTextColour(const std::string& window, const std::string& childPath, const std::string& colour);

    bool isModalWindowOpen() const;
    bool isBlockingWindowOpen() const;
    // The blocking windows but the world map and the tutorial page: the menus, the save and
    // load windows, statistics, the script's dialogs, the cheat bar, a question, the end panels.
    bool isMenuOrDialogOpen() const;

    // Input from the event pump, each true when CEGUI took it.
    // The construction bar's placing flag, cleared when a limited type runs out.
    void setBuildToolChosen(bool chosen) { m_bBuildToolChosen = chosen; }
    // Keys come as CEGUI scan codes (the keyboard translates SDL's).
    bool injectKeyDown(int scancode);
    bool injectKeyUp(int scancode);
    bool injectChar(std::uint32_t codePoint);
    bool injectMouseMove(float x, float y);
    bool injectMouseButtonDown(int sdlButton);
    bool injectMouseButtonUp(int sdlButton);
    bool injectMouseWheel(float delta);
    bool injectTimePulse(float seconds);

    // Mouse routing and building windows.
    // Whether a window the player sees lies under the window pixel, or under the pointer: a
    // click there belongs to the GUI, never to the map behind.
    bool isOverWindow(const CEGUI::Vector2f& point) const;
    // Whether a window other than the bars lies under the top bar's objectives panel.
    bool isObjectivesPanelCovered() const;
    bool isPointerOverWindow() const;
    // Whether a window the player sees, other than `except`, lies under the area.
    bool isAreaOverWindow(const CEGUI::Rectf& area, const CEGUI::Window* except) const;
    void onMouseClick(const Event_MouseClick& event);
    void cancelAction(const Event_MouseClick& event);
    void onTileClicked(const Event_SendTileOnClick& event);
    void showTileInfo(Tile* tile, std::vector<std::string>& info);
    void openCommerceWindow(Object* object);
    void closeBuildingWindow();
    // A building window that fades itself out (its object is gone) stops being the open one.
    void releaseBuildingWindow(const BuildingWindow* window);
    void reshowBuildingWindow();
    void refreshBuildingWindows();

    // Event windows, time, mission state.
    void openEventWindow(int value, const std::string& text, const std::string& window);
    void openWindowWithInts(int a, int b, const std::string& window);
    void showResourceRequest(int value, const std::string& text);
    void showMoneyRequest(int value, const std::string& text);
    void setTributeInfos(int index, const std::vector<int>& resources, const std::vector<float>& quantities);
    void showMissionInformation(int missionIndex, const std::string& mapName);
    void openCityStatistics();
    void openCheatWindow();
    void setRebellion(bool on);
    void setDirection(int rotation);
    void reset();
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<GUIManager>& saveFields();
    void grabThumbnailPixels(int screenWidth, int screenHeight);
    // Writes the last grabbed thumbnail as "SaveImage/<name>.bmp"; false when there is none or
    // the name is not a bare save name.
    bool saveThumbnail(const std::string& saveName, int = 0, int = 0);

    void playSound(const std::string& name);
    void playMusic(const std::string& name);

    // The game clock as the GUI sees it. A window that stops the calendar holds the pause
    // under its own name; the calendar runs again when the last holder lets go, and only when
    // the GUI was the one that stopped it: a pause the player made outlives every window.
    static constexpr const char* kMenuPause = "menu";
    static constexpr const char* kTradePause = "trade";
    static constexpr const char* kRequestPause = "request";
    static constexpr const char* kMissionEndPause = "missionEnd";
    static constexpr const char* kCheatPause = "cheat";
    static constexpr const char* kStatisticsPause = "statistics";
    static constexpr const char* kTutorialPause = "tutorial";
    static constexpr const char* kQuestionPause = "question";
    void pauseGameTime(const std::string& holder);
    void resumeGameTime(const std::string& holder);
    // True while a window holds the game time.
    bool isGameTimePaused() const { return !m_timeHolders.empty(); }
    // True while the calendar stands because a window stopped it (not the player).
    bool hasStoppedCalendar() const { return m_bCalendarStopped; }
    // The player set the speed or the pause himself: no window undoes his choice on closing.
    void leaveTimeToPlayer() { m_bCalendarStopped = false; }
    // The holder goes, and the pause it held stays, the player's to lift.
    void leavePauseToPlayer(const std::string& holder);
    // The calendar the pause was held on went with its scene.
    void forgetGameTimePause();

    // Escape: what the top-most window's own way back does (Return, Cancel, No), or the
    // in-game menu when no window is open in a running mission.
    void goBack();
    void closeStatistics();
    // Before the running city is replaced: the action runs at once when nothing would be lost,
    // otherwise after the player says yes to the question (a text key of "Menu").
    void confirmLosingProgress(const std::string& questionKey, std::function<void()> action);
    // Whether replacing or leaving the running city now would lose progress of the player's.
    bool wouldLoseProgress() const;

    // The quit and end-of-mission buttons ask for the scene to go; the game loop deletes it
    // once the click has been handled.
    void requestSceneDeletion() { m_bSceneDeletionRequested = true; }
    bool takeSceneDeletionRequest();
    void requestRestart(int missionIndex) { m_iRestartRequested = missionIndex; }
    // The mission to restart, or -1; clears the request.
    int takeRestartRequest();
    // A load asked from a click replaces the scene once the frame's input has been handled,
    // so that no later event of that input reaches the new scene.
    void requestAfterInput(std::function<void()> action) { m_vAfterInput.push_back(std::move(action)); }
    void runAfterInputRequests();

    void setMapName(const std::string& name) { m_sMapName = name; }
    void setIsLoad(bool isLoad) { m_bIsSave = isLoad; }
    void setInGame(bool inGame) { m_bSceneRunning = inGame; }

    BotbarManager* getBotbarManager() const { return m_pBotbar; }
    TopbarManager* getTopbarManager() const { return m_pTopbar; }
    LuaManager* getLuaManager() const { return m_pLuaManager; }
    Settings* getSettings() const { return m_pSettings; }
    ButtonStateManager* getButtonStateManager() const { return m_pButtons; }
    std::string getCurrentCategory() const { return m_sCurrentCategory; }
    void setCurrentCategory(const std::string& category) { m_sCurrentCategory = category; }
    std::string getMapName() const { return m_sMapName; }
    BuildingWindowKind getBuildingWindowKind() const { return m_eBuildingWindowKind; }
    int getOpenObjectIndex() const { return m_iOpenObjectIndex; }
    int getMissionIndex() const { return m_iMissionIndex; }
    void setMissionIndex(int index) { m_iMissionIndex = index; }
    bool isGameWon() const { return m_bIsGameWon; }
    bool isRebellion() const { return m_bIsRebellion; }
    bool isStarted() const { return m_pRenderer != nullptr; }
    // The manager shown under a window name, or null.
    WindowManager* getWindow(const std::string& name) const;
    BuildingWindow* getBuildingWindow(BuildingWindowKind kind) const;
    StatManager* getStatManager() const { return m_pStatManager; }
    TutorialWindowManager* getTutorialWindow() const { return m_pTutorial; }
    MenuInGameManager* getMenuInGame() const { return m_pMenuInGame; }
    RebellionWindowManager* getRebellionWindow() const { return m_pRebellion; }
    LoadingScreenWindow* getLoadingScreen() const { return m_pLoadingScreen; }
    CheatWindow* getCheatWindow() const { return m_pCheat; }
    ConfirmWindowManager* getConfirmWindow() const { return m_pConfirm; }
    MissionSelectionWindowManager* getMissionSelection() const { return m_pMissionSelection; }
    TradeWindowManager* getTradeWindow() const { return m_pTrade; }
    CommerceBuildingWindow* getCommerceWindow() const { return m_pCommerce; }
    WinWindowManager* getWinWindow() const { return m_pWinWindow; }
    RequestWindowManager* getRequestWindow() const { return m_pRequest; }
    MinimapTexture* getMinimapTexture() const { return m_pMinimapTexture; }

    // The three input flags the GUI writes on the buttons: any window open, a window other
    // than the trade window open, the in-game menu open.
    bool isButtonsWindowOpen() const;
    bool isButtonsMenuOpen() const;
    bool isButtonsMenuOpenedByKey() const;
    // The one "a window is open" state of the keys; speedKeysWork for the trade window.
    void setButtonsWindowOpen(bool open, bool speedKeysWork = false);
    void setButtonsMenuOpenedByKey(bool open);

    // Flags shared with the bars, the tutorial and the menus.
    bool m_bDeleteToolChosen = false;
    bool m_bBuildToolChosen = false;
    bool m_bBuildingWindowOpen = false;
    bool m_bInGameMenuOpen = false;
    bool m_bTutorialRunning = false;
    bool m_bFilterBarsOpen = false;
    bool m_bSkipNextLeftRelease = false;
    bool m_bSceneRunning = false;
    bool m_bFirstClickSwallowed = false;
    bool m_bLeftButtonHeld = false;

private:
    struct NamedWindow {
        const char* name;
        WindowManager* window;
    };
    void initCegui(const std::string& language);
    static void keepOrderOnClick(CEGUI::Window* window);
    void loadLayouts();
    void verifyLayouts() const;
    std::vector<NamedWindow> windowTable() const;
    // Runs a CEGUI injection; a CEGUI exception inside a handler is reported, never thrown on.
    template <class F>
    bool guarded(const char* what, F&& inject);
    void endBuilding();
    void openBuildingWindow(BuildingWindowKind kind, Object* object, const std::vector<std::string>& info,
                            float2 point);
    void closeInGameMenu();

    BuildingWindowKind m_eBuildingWindowKind = NoBuildingWindow;
    CEGUI::Window* m_pRootWindow = nullptr;
    CEGUI::OpenGL3Renderer* m_pRenderer = nullptr;
    ButtonStateManager* m_pButtons;
    LuaManager* m_pLuaManager = nullptr;
    MinimapTexture* m_pMinimapTexture = nullptr;
    Settings* m_pSettings;

    bool m_bIsGameWon = false;
    int m_iMissionIndex = -1;
    std::string m_sMapName;
    bool m_bIsSave = false;
    bool m_bIsRebellion = false;
    std::string m_sCurrentCategory = "None";

    TopbarManager* m_pTopbar = nullptr;
    BotbarManager* m_pBotbar = nullptr;
    WarehouseWindowManager* m_pWarehouse = nullptr;
    OptionMenuManager* m_pOptionMenu = nullptr;
    MainMenuManager* m_pMainMenu = nullptr;
    HouseWindowManager* m_pHouse = nullptr;
    ProductionWindowManager* m_pProduction = nullptr;
    StoreWindowManager* m_pStore = nullptr;
    UnitProdWindowManager* m_pUnitProd = nullptr;
    NatureDecorationWindowManager* m_pNatureDecoration = nullptr;
    TutorialWindowManager* m_pTutorial = nullptr;
    RoadWindowManager* m_pRoad = nullptr;
    SaveInGameWindowManager* m_pSaveInGame = nullptr;
    OptionsInGameManager* m_pOptionsInGame = nullptr;
    MenuInGameManager* m_pMenuInGame = nullptr;
    LoadInGameWindowManager* m_pLoadInGame = nullptr;
    TradeWindowManager* m_pTrade = nullptr;
    MissionSelectionWindowManager* m_pMissionSelection = nullptr;
    WinWindowManager* m_pWinWindow = nullptr;
    LoadMenuWindowManager* m_pLoadMenu = nullptr;
    CommerceBuildingWindow* m_pCommerce = nullptr;
    InventorBuildingWindow* m_pInventor = nullptr;
    MonumentWindowManager* m_pMonument = nullptr;
    MissionInformationsWindow* m_pMissionInformation = nullptr;
    RequestWindowManager* m_pRequest = nullptr;
    TownhallWindowManager* m_pTownhall = nullptr;
    LoadingScreenWindow* m_pLoadingScreen = nullptr;
    RebellionWindowManager* m_pRebellion = nullptr;
    CheatWindow* m_pCheat = nullptr;
    StatManager* m_pStatManager = nullptr;
    CreditWindowManager* m_pCredits = nullptr;
    ConfirmWindowManager* m_pConfirm = nullptr;

    int m_iOpenObjectIndex = -1;
    std::vector<unsigned char> m_vThumbnailPixels;
    int2 m_vThumbnailSize{0, 0};
    std::int64_t m_iLastPulseTicks = 0;

    bool m_bCalendarStopped = false;
    std::set<std::string> m_timeHolders;
    bool m_bSceneDeletionRequested = false;
    int m_iRestartRequested = -1;
    std::vector<std::function<void()>> m_vAfterInput;
    EventSubscriptions m_subscriptions;
};

extern GUIManager* g_guiManager;
