/*
 * Stands up a whole mission in the process and takes it down again. The constructor swaps the
 * process-wide pointers for its own, mounts the archives, starts Lua and hands over to
 * startScene(), which reload() uses as well. From then on frame() and days() advance the one
 * scene, while save() and reload() carry it through an XML document. The destructor deletes the
 * scene first and then gives back what the constructor replaced.
 */
#include "support/core/HeadlessCity.h"

#include "events/EventBus.h"
#include "events/Event_AskForCameraSettings.h"
#include "events/Event_SendBackCameraSettings.h"
#include "scene/Map.h"
#include "scene/MiniMapManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "script/ScriptReaders.h"
#include "util/Checks.h"
#include "util/Paths.h"

#include <lua.hpp>
#include <physfs.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// mkdtemp writes the folder's name over the X's, so it needs a buffer it may change; the result
// points into that buffer and is copied into the returned string.
std::string makeHome() {
    std::string pattern = (fs::temp_directory_path() / "gearhaven-headless-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    FATAL_CHECK(made != nullptr, "mkdtemp(gearhaven-headless-XXXXXX)");
    return made;
}

// The last argument 1 appends to the search path, so an archive mounted earlier wins; mapFolder is
// mounted with 0, which puts it in front of them all.
void mount(const char* archive) { FATAL_CHECK(PHYSFS_mount(archive, nullptr, 1) != 0, archive); }
} // namespace

HeadlessCity::HeadlessCity(int missionIndex, unsigned frameMilliseconds, const std::string& mapFolder, unsigned seed)
    : m_sHome(makeHome()), m_homeVariable("GEARHAVEN_HOME", m_sHome), m_workingFolder(GEARHAVEN_RUN_DIR),
      m_previousResourceNames(g_resourceNames), m_pPreviousFrameTime(g_frameTime), m_pPreviousFrontEnd(g_frontEnd),
      m_pPreviousTextureNumbers(g_textureNumbers), m_iMissionIndex(missionIndex), m_frameTime(frameMilliseconds) {
    Paths::reset();
    // The archives the game mounts at start, and the image archive for the object image list.
    if (PHYSFS_isInit()) PHYSFS_deinit();
    FATAL_CHECK(PHYSFS_init(nullptr) != 0, "PHYSFS_init(nullptr)");
    mount("Resources/XML.a");
    mount("Resources/Gameplay.a");
    mount("Resources/Image.a");
    if (!mapFolder.empty()) FATAL_CHECK(PHYSFS_mount(mapFolder.c_str(), nullptr, 0) != 0, mapFolder.c_str());
    m_textureNumbers.loadList("objecttextures.xml");
    g_textureNumbers = &m_textureNumbers;
    // Seeded before Lua and the scene exist, so whatever they draw from rand() while starting is
    // repeatable too.
    std::srand(seed);
    g_frameTime = &m_frameTime;
    g_frontEnd = &m_frontEnd;
    // Subscribed ahead of startScene(), so a request for the settings raised while the scene
    // starts already finds its answer.
    m_cameraSettings = g_eventBus.subscribe<Event_AskForCameraSettings>(this, &HeadlessCity::onAskForCameraSettings);

    m_pState = luaL_newstate();
    luaL_openlibs(m_pState);
    registerScriptApi(m_pState);
    m_pLua = new LuaManager(m_pState);
    m_pLua->initGame("English");
    g_resourceNames = *getConstantStringVector(*m_pLua, "resName", false);
    m_sMapName = m_pLua->getMissionInfos(missionIndex, "map").toString("map");
    startScene(true);
}

// The order matters: the scene was built on the script host and the host on the Lua state, so they
// go in that sequence. The global pointers are put back after the scene is deleted, so its
// destructor still sees the city's own.
HeadlessCity::~HeadlessCity() {
    m_frontEnd.setScene(nullptr);
    delete m_pScene;
    m_pScene = nullptr;
    delete m_pLua;
    if (m_pState) lua_close(m_pState);
    m_cameraSettings.reset();
    g_frontEnd = m_pPreviousFrontEnd;
    g_frameTime = m_pPreviousFrameTime;
    g_textureNumbers = m_pPreviousTextureNumbers;
    g_resourceNames = m_previousResourceNames;
    PHYSFS_deinit();
    Paths::reset();
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which would end the
    // process from a destructor.
    fs::remove_all(m_sHome, ignored);
}

Scene* HeadlessCity::startScene(bool newGame, bool mapObjects) {
    // Game::launchScene without its GUI steps.
    // The game's difficulty before the player picks one, which is also every tutorial's.
    m_pLua->setDifficulty(1);
    m_pScene = new Scene(m_pLua, m_sMapName, m_drawing);
    m_frontEnd.setScene(m_pScene);
    m_pScene->setSceneLoaderFile("sceneloader.xml");
    m_pScene->start(m_pLua, mapObjects ? Scene::MapObjects::Placed : Scene::MapObjects::LeftToTheSave);
    m_pLua->initScene(m_iMissionIndex, newGame);
    if (newGame) m_pScene->initNewGame(m_pLua);
    m_pScene->getInhabitantManager()->updateTopBar(m_pScene->getObjectManager());
    return m_pScene;
}

void HeadlessCity::onAskForCameraSettings(const Event_AskForCameraSettings&) {
    // The shipped settings file's camera sensitivities and window size.
    g_eventBus.dispatch(std::make_shared<Event_SendBackCameraSettings>(1.f, 100.f, 1280, 720));
}

void HeadlessCity::frame() { m_pScene->update(m_pLua); }

int HeadlessCity::days(int count, int frameLimit) {
    // Progress is measured by the calendar, not by frames: a frame that crosses two days counts
    // both, so the result can exceed count, and it falls short when frameLimit runs out first.
    const long long start = dayNumberOf(m_pScene->getTimeManager()->getDate());
    long long passed = 0;
    for (int frame = 0; frame < frameLimit && passed < count; ++frame) {
        this->frame();
        passed = dayNumberOf(m_pScene->getTimeManager()->getDate()) - start;
    }
    return int(passed);
}

void HeadlessCity::save(tinyxml2::XMLDocument& document) {
    tinyxml2::XMLElement* game = document.NewElement("game");
    document.InsertEndChild(game);
    m_pScene->save(document, game);
}

void HeadlessCity::reload(tinyxml2::XMLDocument& document, bool withMapObjects,
                          const std::function<void(const char*)>& stepDone) {
    // Only one scene at a time: its managers answer the scene-wide events.
    m_frontEnd.setScene(nullptr);
    // References taken from scene() before a reload are dead from here on; callers must ask for
    // the scene again.
    delete m_pScene;
    m_pScene = nullptr;
    if (stepDone) stepDone("deleted");
    // The game restarts the mission as a new game, then reads the save over it.
    tinyxml2::XMLElement* game = document.FirstChildElement("game");
    const tinyxml2::XMLElement* scene = game ? game->FirstChildElement("scene") : nullptr;
    // A save with no scene element, or none for its objects, cannot supply the objects itself, so
    // the map's own are placed even when withMapObjects is false.
    startScene(true, withMapObjects || !scene || !scene->FirstChildElement("objManager"));
    if (stepDone) stepDone("started");
    m_pScene->load(document, game);
    // As the game's load does once the save is read.
    m_pScene->getMiniMapManager()->updateTiles(m_pScene->getMap()->getTiles());
}
