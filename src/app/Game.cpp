#include "app/Game.h"

#include "app/ButtonStateManager.h"
#include "app/FpsManager.h"
#include "app/GameFrontEnd.h"
#include "app/GameLoader.h"
#include "app/Input.h"
#include "app/MouseManager.h"
#include "app/MusicManager.h"
#include "app/Profile.h"
#include "app/SaveGame.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/Ticks.h"
#include "app/VideoPlayer.h"
#include "app/Window.h"
#include "events/EventBus.h"
#include "events/Event_GameLoading.h"
#include "events/Event_LaunchScene.h"
#include "events/Event_Quit.h"
#include "events/Event_Screenshot.h"
#include "events/Event_SendCamera.h"
#include "events/Event_SendWindow.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/stats/StatManager.h"
#include "world/ObjectManager.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "platform/SteamApi.h"
#include "platform/SteamManager.h"
#include "render/FrameRenderer.h"
#include "render/GlSceneDrawing.h"
#include "render/Graphic.h"
#include "render/RenderHelpers.h"
#include "render/TextureManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <lua.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <new>
#include <stdexcept>
#include <thread>

Game* g_game = nullptr;

Game* getGame() { return g_game; }

namespace {
// Both reach the game through its globals only, so one of each serves every game.
GameFrontEnd& gameFrontEnd() {
    static GameFrontEnd frontEnd;
    return frontEnd;
}

const GlSceneDrawing& sceneDrawing() {
    static const GlSceneDrawing drawing;
    return drawing;
}
} // namespace

Game::Game(std::string loaderFileName)
    : m_pLoaderFileName(new std::string(std::move(loaderFileName))), m_pGraphic(nullptr), m_pWindow(nullptr),
      m_pSettings(nullptr), m_pScene(nullptr), m_pGUI(nullptr), m_pButtons(nullptr), m_pInput(nullptr),
      m_pFpsManager(nullptr), m_pMusicManager(nullptr), m_pSoundManager(nullptr), m_pLuaManager(nullptr),
      m_pVideoPlayer(nullptr), m_bQuit(false), m_iDifficulty(1), m_bLoading(true) {
    m_pGraphic = new Graphic();
    m_pWindow = new Window();
    m_pSettings = new Settings();
    // The context takes its vertical sync from the settings.
    m_pGraphic->setSettings(m_pSettings);
    m_pScene = nullptr;
    m_pButtons = new ButtonStateManager();
    m_pInput = new Input(m_pButtons);
    m_pFpsManager = new FpsManager();
    m_pMusicManager = new MusicManager();
    m_pSoundManager = new SoundManager();
    m_pVideoPlayer = new VideoPlayer(m_pWindow, [this] { render(); });

    m_subscriptions.add(g_eventBus.subscribe<Event_Quit>(this, &Game::onQuit));
    m_subscriptions.add(g_eventBus.subscribe<Event_LaunchScene>(this, &Game::onLaunchScene));
    m_subscriptions.add(g_eventBus.subscribe<Event_Screenshot>(this, &Game::onScreenshot));

    m_pLuaState = luaL_newstate();
    luaL_openlibs(m_pLuaState);
    registerScriptApi(m_pLuaState);
    m_pLuaManager = new LuaManager(m_pLuaState);

    m_pGUI = new GUIManager(m_pButtons, m_pSettings);
}

Game::~Game() {
    // Everything that owns GL objects goes while the context is still current; only then
    // the context, the window and SDL itself.
    delete m_pScene;
    m_pScene = nullptr;
    if (m_pGUI) m_pGUI->getStatManager()->setObjectManager(nullptr);
    if (m_pGUI) m_pGUI->releaseGraphics();
    if (g_textureManager && g_textureNumbers == &g_textureManager->getNumbers()) g_textureNumbers = nullptr;
    delete g_textureManager;
    g_textureManager = nullptr;
    if (m_pGraphic) m_pGraphic->deleteContext();
    if (m_pWindow) m_pWindow->destroy();
    // The tracks and effects go before the mixer that decoded them.
    if (m_pMusicManager) m_pMusicManager->releaseAudio();
    if (m_pSoundManager) m_pSoundManager->releaseAudio();
    if (m_bAudio) Mix_CloseAudio();
    if (m_bSdlStarted) {
        Mix_Quit();
        SDL_Quit();
        m_bSdlStarted = false;
    }
    std::cout << "SDL" << std::endl;

    delete m_pLoaderFileName;
    m_pLoaderFileName = nullptr;
    std::cout << "GameLoader" << std::endl;

    delete m_pGraphic;
    m_pGraphic = nullptr;
    std::cout << "Graphic" << std::endl;

    delete m_pWindow;
    m_pWindow = nullptr;
    std::cout << "Window" << std::endl;

    delete m_pSettings;
    m_pSettings = nullptr;
    std::cout << "Settings" << std::endl;

    std::cout << "Scene" << std::endl;

    if (g_frontEnd == &gameFrontEnd()) g_frontEnd = nullptr;
    if (g_guiManager == m_pGUI) g_guiManager = nullptr;
    delete m_pGUI;
    m_pGUI = nullptr;
    std::cout << "GUI" << std::endl;

    delete m_pButtons;
    m_pButtons = nullptr;
    std::cout << "ButtonStateManager" << std::endl;

    if (g_mouseManager == (m_pInput ? m_pInput->getMouseManager() : nullptr)) g_mouseManager = nullptr;
    delete m_pInput;
    m_pInput = nullptr;
    std::cout << "Input" << std::endl;

    if (g_fpsManager == m_pFpsManager) g_fpsManager = nullptr;
    if (g_frameTime == m_pFpsManager) g_frameTime = nullptr;
    delete m_pFpsManager;
    m_pFpsManager = nullptr;
    std::cout << "FpsManager" << std::endl;

    delete m_pMusicManager;
    m_pMusicManager = nullptr;
    std::cout << "MusicManager" << std::endl;

    delete m_pSoundManager;
    m_pSoundManager = nullptr;
    std::cout << "SoundManager" << std::endl;

    delete m_pLuaManager;
    m_pLuaManager = nullptr;
    if (m_pLuaState) lua_close(m_pLuaState);
    m_pLuaState = nullptr;
    std::cout << "Lua" << std::endl;

    delete m_pVideoPlayer;
    m_pVideoPlayer = nullptr;
    m_vBestScores.clear();
    if (g_game == this) g_game = nullptr;
}

void Game::init() {
    // Audio is started on its own, so that a machine without a sound system still plays.
    FATAL_CHECK(SDL_Init(SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO) >= 0, "SDL_Init(SDL_INIT_EVERYTHING) >= 0");
    m_bSdlStarted = true;
    const bool audioSystem = SDL_InitSubSystem(SDL_INIT_AUDIO) >= 0;

    // Without a sound device the game runs silent rather than stopping.
    const int mixFlags = Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if ((mixFlags & MIX_INIT_OGG) == 0) std::cerr << "Mix_Init: " << Mix_GetError() << std::endl;
    m_bAudio = audioSystem && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 4096) >= 0;
    if (!m_bAudio) std::cerr << "No sound device (" << Mix_GetError() << "): the game runs silent." << std::endl;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);

    g_fpsManager = m_pFpsManager;
    g_frameTime = m_pFpsManager;
    g_mouseManager = m_pInput->getMouseManager();
    g_guiManager = m_pGUI;
    g_frontEnd = &gameFrontEnd();

    // A game killed while writing leaves its temporary files beside the whole previous ones.
    for (const char* folder : {"", "/Save", "/SaveImage", "/Profil", "/Resources"})
        removeStaleTemporaryFiles(Paths::userFolder() + folder);
    startStoreStatistics();

    GameLoader::load(*m_pLoaderFileName);

    const std::string language = m_pSettings->getLanguage();
    m_pLuaManager->initGame(language);

    g_resourceNames = *getConstantStringVector(*m_pLuaManager, "resName", false);
    readProfile();

    m_pGUI->setLuaManager(m_pLuaManager);
    m_pGUI->init(language);

    m_pFpsManager->reset();

    m_pGUI->showOnly("");

    if (!m_sIntroFilm.empty()) m_pVideoPlayer->play(m_sIntroFilm);
    delete m_pVideoPlayer;
    m_pVideoPlayer = nullptr;
    // The window was closed during the film: the game ends without loading further.
    if (m_bQuit) return;

    m_pGUI->showOnly("GameLaunch");
    m_pButtons->setLuaManager(m_pLuaManager);
    render();

    // The textures load on this thread; SDL queues the window's events meanwhile, so no
    // second thread needs to pump them.
    if (!g_textureManager) g_textureManager = new TextureManager();
    g_textureNumbers = &g_textureManager->getNumbers();
    g_textureManager->setCompressAlpha(m_pSettings->isCompressAlpha());
    // One frame after every object texture keeps the loading screen alive.
    g_textureManager->setProgressHook([this](int done, int total) {
        m_pGUI->showLoadingProgress(done, total);
        render();
    });
    g_textureManager->loadTextures();
    m_bLoading.store(false);

    m_pGUI->showOnly("MainMenu");
    m_pGUI->showMouseCursor();
    // CEGUI draws the cursor; the system one would double it.
    SDL_ShowCursor(SDL_DISABLE);
    m_pMusicManager->play("hymneMENU");
}

void Game::pumpMessages() {
    // SDL keeps the window responsive by queueing its events; nothing to pump here.
}

void Game::frame() {
    m_pInput->update(m_pScene != nullptr && m_pScene->isActive());
    // The GUI's quit and restart buttons leave the scene to be removed here, outside their
    // click handlers.
    if (m_pGUI->takeSceneDeletionRequest()) deleteScene();
    if (const int mission = m_pGUI->takeRestartRequest(); mission >= 0 && !restartMission(mission, false)) {
        // The city plays on: the game menu the restart came from closes, so that the notice
        // saying why shows over the city rather than waiting behind the menu.
        if (MenuInGameManager* menu = m_pGUI->getMenuInGame(); menu && menu->isVisible()) menu->returnToGame();
    }
    m_pGUI->runAfterInputRequests();
    m_pGUI->update();

    const float t = float(m_pFpsManager->getFrameTime()) / 1000.f;
    if (g_musicPlaylistActive.load()) {
        g_musicTimer.store(g_musicTimer.load() + t);
        if (g_musicTimer.load() >= m_pMusicManager->getTimeBetweenTwoMusics()) {
            g_musicTimer.store(0.f);
            m_pMusicManager->playNextTrack();
        }
    }
    m_pMusicManager->advanceCooldown(t);

    m_pFpsManager->tick();
    if (m_pScene && m_pScene->isActive()) m_pScene->update(m_pLuaManager);
    SteamAPI_RunCallbacks();
    const bool grabWaiting = m_bScreenshotPending || !m_sPendingThumbnail.empty();
    const bool whole = grabWaiting || ++m_iUndrawnFrames >= m_iFramesPerDrawing;
    if (whole) m_iUndrawnFrames = 0;
    drawFrame(whole);
}

void Game::shutdown() { stopStoreStatistics(); }

void Game::run() {
    init();
    while (!m_bQuit) frame();
    shutdown();
}

void Game::render() { drawFrame(true); }

void Game::drawFrame(bool whole) {
    if (!m_pWindow || !m_pWindow->getWindow() || !m_pGraphic->getContext()) return;
    if (!whole) beginUnshownFrame();
    beginFrame();
    // The scene's renderers: background, map, transitions, the grid when switched on, objects.
    if (whole && m_pScene && m_pScene->isActive()) m_pScene->render(m_pButtons && m_pButtons->isGridShown());
    if (whole) takePendingGrabs(false);
    // The windows are drawn even in a frame that is not shown: drawing lays out the ones
    // placed in formatted text and lists.
    m_pGUI->render();
    m_bFrameDrawn = whole;
    if (!whole) {
        endUnshownFrame();
        return;
    }
    takePendingGrabs(true);
    SDL_GL_SwapWindow(m_pWindow->getWindow());
}

void Game::onQuit(const Event_Quit&) {
    // Closing the game over a city with unsaved progress asks first, as Quit and Restart do.
    if (m_pGUI && m_pGUI->isStarted()) m_pGUI->confirmLosingProgress("UnsavedExit", [this] { m_bQuit = true; });
    else m_bQuit = true;
}

void Game::onScreenshot(const Event_Screenshot&) {
    // Taken from the next frame before it is presented: the back buffer of a frame already
    // shown is undefined.
    m_bScreenshotPending = true;
}

bool Game::launchMission(int missionIndex, bool forceNew, bool objectsFromSave) {
    const std::string name = "mission_" + std::to_string(missionIndex);
    const std::string path = "Missions/" + name + ".xml";
    std::error_code ec;
    if (!forceNew && std::filesystem::exists(path, ec)) {
        // The start state's load reads the map before it replaces anything.
        const bool loaded = load(name, false);
        m_pNextMap.reset();
        return loaded;
    }
    const std::string mapName = missionMap(missionIndex);
    if (!readMap(mapName)) return false;
    m_pMusicManager->fadeOut(2000);
    auto event = std::make_shared<Event_LaunchScene>("xmlFiles/sceneloader.xml", mapName, missionIndex, false);
    event->m_bObjectsFromSave = objectsFromSave;
    return launchScene(*event);
}

std::string Game::missionMap(int missionIndex) const {
    return m_pLuaManager->getMissionInfos(missionIndex, "map").toString("map");
}

bool Game::readMap(const std::string& mapName) {
    if (m_pNextMap && m_pNextMap->name == mapName) return true;
    m_pNextMap.reset();
    const auto refuse = [this](const std::string& map, const std::string& cause, const std::string& told) {
        std::cerr << "The mission cannot start: the map \"" << map << "\" cannot be read: " << cause << "."
                  << std::endl;
        reportSaveProblem(getTextWithParams({"Menu", "MapUnreadable"}, {"map"}, {map}) + " (" + told + ")");
        return false;
    };
    try {
        m_pNextMap = Map::read(mapName);
        return true;
    } catch (const MapLoadError& error) {
        return refuse(error.map(), error.detail(), SaveGame::quotedCause(error.detail(), kMaxQuotedMapFault));
    } catch (const std::bad_alloc& error) {
        // A map file larger than the memory: nothing of the running game was touched yet.
        return refuse(mapName, error.what(), getText("Menu", "MapOutOfMemory"));
    } catch (const std::length_error& error) {
        return refuse(mapName, error.what(), getText("Menu", "MapOutOfMemory"));
    }
}

void Game::onLaunchScene(const Event_LaunchScene& event) { launchScene(event); }

bool Game::launchScene(const Event_LaunchScene& launch) {
    // The map first: one that cannot be read leaves the running scene where it is.
    if (!readMap(launch.m_sMapName)) return false;
    const LuaRef type = m_pLuaManager->getMissionInfos(launch.m_iMissionIndex, "type");
    m_pLuaManager->setDifficulty(type.isString() && type.toString() == "tutorial" ? 1 : m_iDifficulty);

    deleteScene(); // only one scene exists at a time
    m_pScene = new Scene(m_pLuaManager, launch.m_sMapName, sceneDrawing());
    m_pScene->getMap()->setReadFile(std::move(m_pNextMap));
    m_pButtons->setScene(m_pScene);
    m_pButtons->setConstructionTool(m_pScene->getConstructionTool());
    m_pScene->setSceneLoaderFile("sceneloader.xml");
    m_pScene->start(m_pLuaManager,
                    launch.m_bObjectsFromSave ? Scene::MapObjects::LeftToTheSave : Scene::MapObjects::Placed);

    m_pGUI->showOnly("TopBar");
    m_pGUI->showWindow("BotBar");
    m_pGUI->showWindow("TopBar");
    m_pGUI->setMapName(launch.m_sMapName);
    m_pGUI->setIsLoad(launch.m_bIsLoad);
    m_pGUI->reset();
    m_pGUI->getStatManager()->setObjectManager(m_pScene->getObjectManager());

    m_pLuaManager->initScene(launch.m_iMissionIndex, !launch.m_bIsLoad);
    if (!launch.m_bIsLoad) m_pScene->initNewGame(m_pLuaManager);
    // The trading post window lists the cities the script has just created. A save that
    // brings its own city replaces them and makes its rows then: rows made now would only be
    // thrown away, and freeing windows costs more than making them.
    if (m_pGUI->isStarted() && !launch.m_bObjectsFromSave) m_pGUI->getCommerceWindow()->buildCityRows();
    m_pScene->getInhabitantManager()->updateTopBar(m_pScene->getObjectManager());
    m_pScene->getObjectManager()->updateAdviser();
    m_pScene->clearUnsavedProgress();

    m_pGUI->setInGame(true);
    m_pGUI->getBotbarManager()->refreshBuildingTooltips();
    m_pFpsManager->setLastTick(getTicks());
    m_pMusicManager->playNextTrack();
    return true;
}

bool Game::restartMission(int missionIndex, bool forceNew, bool objectsFromSave) {
    if (!readMap(missionMap(missionIndex))) return false;
    deleteScene();
    m_pGUI->reset();
    return launchMission(missionIndex, forceNew, objectsFromSave);
}

void Game::deleteScene() {
    if (!m_pScene) return;
    delete m_pScene;
    m_pScene = nullptr;
    // The statistics tabs read the city through its objects, which are gone.
    if (m_pGUI) m_pGUI->getStatManager()->setObjectManager(nullptr);
    // The build mode, its ghost, the construction tool and the camera belonged to the scene.
    m_pButtons->onSceneDeleted();
    if (m_pGUI) m_pGUI->forgetGameTimePause();
    g_eventBus.dispatch(std::make_shared<Event_SendCamera>(nullptr));
}

float Game::getBestScore(unsigned row) const {
    if (row >= m_vBestScores.size()) return 0.f;
    float best = 0.f;
    for (float score : m_vBestScores[row]) best = std::max(best, score);
    return best;
}

// ------------------------------------------------------------------------------ saves, profile

std::string Game::missionSaveName(const std::string& kind) const {
    const LuaRef index = m_pScene && m_pLuaManager ? m_pLuaManager->getMissionInfos(-1, "index") : LuaRef();
    return index.isNumber() ? kind + "-" + std::to_string(index.toInt("index")) : kind;
}

bool Game::save(const std::string& name) {
    // The save keeps the player's speed: a window's pause (the menu's, the question's) is not his.
    if (m_pScene) m_pScene->getTimeManager()->setHeldByWindow(m_pGUI && m_pGUI->hasStoppedCalendar());
    return SaveGame::write(*this, name);
}

bool Game::load(const std::string& name, bool fromSave) {
    // The loaded city runs at the speed its save names (the calendar reads it).
    return SaveGame::read(*this, name, fromSave);
}

void Game::saveThumbnail(const std::string& name, int, int) {
    if (!SaveGame::isBareName(name)) return;
    m_sPendingThumbnail = name;
}

void Game::reportSaveProblem(const std::string& text) {
    m_sSaveMessage = text;
    std::cerr << text << std::endl;
    // In a mission the top bar shows it; the menus show it in their own windows.
    if (m_pScene && m_pGUI->isStarted())
        m_pGUI->getTopbarManager()->getMessageManager()->addMessage(escapeMarkup(text), int2(-1, -1));
}

void Game::takePendingGrabs(bool afterGui) {
    if (!m_pWindow || !m_pWindow->getWindow()) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_pWindow->getWindow(), &width, &height);
    if (!afterGui && !m_sPendingThumbnail.empty()) {
        // The centre of the world, without the windows on top, at twice the list's picture size.
        const int2 half = static_cast<LoadInGameWindowManager*>(m_pGUI->getWindow("LoadInGame"))->getSaveImageSize();
        const std::string name = m_sPendingThumbnail;
        m_sPendingThumbnail.clear();
        if (half.x <= 0 || half.y <= 0) return;
        const int w = std::min(2 * half.x, width), h = std::min(2 * half.y, height);
        const auto pixels = readFrameRegionBgr(std::max(0, width / 2 - half.x), std::max(0, height / 2 - half.y), w, h);
        if (!SaveGame::writeBmp(pixels, w, h, Paths::resolve("SaveImage/" + name + ".bmp")))
            reportSaveProblem(getText("Menu", "SaveFailed"));
        else
            for (const char* list : {"SaveInGame", "LoadInGame"})
                static_cast<SaveListWindow*>(m_pGUI->getWindow(list))->onThumbnailWritten(name);
    }
    if (afterGui && m_bScreenshotPending) {
        m_bScreenshotPending = false;
        if (!SaveGame::writeBmp(readFrameRegionBgr(0, 0, width, height), width, height, Paths::resolve("screen.bmp")))
            std::cerr << "The screenshot could not be written." << std::endl;
        else if (m_pScene && g_steamManager) g_steamManager->onScreenshot();
    }
}

void Game::finishMission() {
    const int row = m_pLuaManager->getMissionIndex() - 1;
    if (row < 0) return;
    recordScore(unsigned(row));
    writeProfile();
    if (g_steamManager) g_steamManager->onMissionWon(m_vBestScores, row + 1);
}

void Game::recordScore(unsigned row) {
    // Only a running mission can be won: a score without its city would be made up.
    if (!m_pScene) throw std::logic_error("Game::recordScore: no mission is running");
    Profile::recordScore(m_vBestScores, row, m_iDifficulty, m_pScene->computeTotalScore(m_iDifficulty));
}

void Game::writeProfile() {
    if (!Profile::write(Paths::resolve("Profil/profil.xml"), m_vBestScores, m_iDifficulty))
        reportSaveProblem(getText("Menu", "ProfileFailed"));
}

void Game::readProfile() {
    Profile::read(Paths::resolve("Profil/profil.xml"), m_vBestScores, m_iDifficulty,
                  std::size_t(std::max(0, m_pLuaManager->getNbMissions())));
}
