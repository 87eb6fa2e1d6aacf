#include "scene/Scene.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "app/FpsManager.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/TimeManager.h"
#include "events/EventBus.h"
#include "events/Event_SendCamera.h"
#include "gui/GUIManager.h"
#include "gui/MiniMapManager.h"
#include "object/GlobalBuilding.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "render/BackgroundRenderer.h"
#include "render/Camera.h"
#include "render/GridRenderer.h"
#include "render/MapRenderer.h"
#include "render/ObjectRenderer.h"
#include "render/ObjectTextureDataManager.h"
#include "render/PartialAnimationManager.h"
#include "render/RectangularManager.h"
#include "render/SeasonRenderer.h"
#include "render/ShaderManager.h"
#include "render/SubSpritesManager.h"
#include "render/TextureManager.h"
#include "render/TotalAnimationManager.h"
#include "render/TransitionManager.h"
#include "render/TransitionRenderer.h"
#include "scene/EmperorManager.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/SceneLoader.h"
#include "scene/World.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/Coordinates.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <cstdlib>
#include <unordered_set>

int2 g_mapEntryTile{-1, -1};
float g_richRatios[2] = {0.f, 0.f};
int g_attitudeDefault = 0;
std::vector<float> g_attitudeRatio;
float g_minToSend = 0.f;
float g_maxToSend = 0.f;

namespace {
template <class T>
void deleteAndClear(T*& pointer) {
    delete pointer;
    pointer = nullptr;
}

bool joinsTransitions(const Object* object) {
    const std::string& type = object->getTypeName();
    if (type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_Pipeline") {
        // Road pieces keep their transition flag in their road descriptor, which comes with
        // the road class; until then they follow the building flag.
    }
    if (type.find("Building") == std::string::npos) return false;
    const auto* descriptor = dynamic_cast<const GlobalBuilding*>(const_cast<Object*>(object)->getDescriptor());
    return descriptor && descriptor->transition;
}
} // namespace

Scene::Scene(LuaManager* lua, const std::string& mapName)
    : m_pSceneLoader(new SceneLoader(mapName)),
      m_pMoneyManager(nullptr),
      m_pInhabitantManager(nullptr),
      m_pHistoricManager(nullptr),
      m_pWorld(nullptr),
      m_pMap(nullptr),
      m_pMapRenderer(new MapRenderer()),
      m_pObjectRenderer(new ObjectRenderer()),
      m_pTransitionRenderer(new TransitionRenderer()),
      m_pBackgroundRenderer(new BackgroundRenderer()),
      m_pSeasonRenderer(new SeasonRenderer()),
      m_pShaderManager(new ShaderManager()),
      m_pTimeManager(new TimeManager()),
      m_pTransitionManager(nullptr),
      m_pObjectManager(nullptr),
      m_pCamera(nullptr),
      m_pGridRenderer(new GridRenderer()),
      m_pAnimationManager(new TotalAnimationManager(g_textureManager)),
      m_pSubSpritesManager(new SubSpritesManager()),
      m_pRectangularManager(new RectangularManager()),
      m_pPartialAnimationManager(new PartialAnimationManager(g_textureManager)),
      m_pMiniMapManager(nullptr),
      m_pEmperorManager(nullptr),
      m_scoreConstants(),
      m_bActive(false) {
    m_pWorld = new World();
    m_pEmperorManager = new EmperorManager(lua);
    m_pMoneyManager = new MoneyManager(lua);
    m_pInhabitantManager = new InhabitantManager(lua);
    m_pHistoricManager = new HistoricManager(&m_pTimeManager->getDate());
    m_pCamera = new Camera();
    m_pMap = new Map(m_pCamera);
    m_pTransitionManager = new TransitionManager(m_pMap);
    m_pObjectManager = new ObjectManager(m_pMap, m_pTransitionManager, m_pTimeManager, m_pAnimationManager,
                                         m_pSubSpritesManager, m_pRectangularManager, m_pPartialAnimationManager, lua,
                                         m_pInhabitantManager, m_pHistoricManager, m_pWorld);
    m_pMiniMapManager = new MiniMapManager(m_pMap);

    g_moneyManager = m_pMoneyManager;
    if (lua) {
        g_richRatios[0] = getConstantFloat(*lua, "richRatioImport");
        g_richRatios[1] = getConstantFloat(*lua, "richRatioExport");
        g_attitudeDefault = getConstantInt(*lua, "attitudeDefault");
        g_attitudeRatio = *getConstantFloatVector(*lua, "attitudeRatio", true);
        g_minToSend = getConstantFloat(*lua, "minToSend");
        g_maxToSend = getConstantFloat(*lua, "maxToSend");
    }
    g_inhabitantManager = m_pInhabitantManager;
    // The store statistics' per-mission counters are reset here once they exist.
}

Scene::~Scene() {
    // The reverse of the construction order: nothing outlives a manager it points to. The
    // objects go first, while the map, the calendar and the city managers they reach on
    // their way out still exist.
    deleteAndClear(m_pMiniMapManager);
    deleteAndClear(m_pObjectManager);
    deleteAndClear(m_pTransitionManager);
    deleteAndClear(m_pMap);
    g_eventBus.dispatch(std::make_shared<Event_SendCamera>(nullptr));
    deleteAndClear(m_pCamera);
    deleteAndClear(m_pHistoricManager);
    if (g_inhabitantManager == m_pInhabitantManager) g_inhabitantManager = nullptr;
    deleteAndClear(m_pInhabitantManager);
    if (g_moneyManager == m_pMoneyManager) g_moneyManager = nullptr;
    deleteAndClear(m_pMoneyManager);
    deleteAndClear(m_pEmperorManager);
    deleteAndClear(m_pWorld);
    deleteAndClear(m_pPartialAnimationManager);
    deleteAndClear(m_pRectangularManager);
    deleteAndClear(m_pSubSpritesManager);
    deleteAndClear(m_pAnimationManager);
    deleteAndClear(m_pGridRenderer);
    deleteAndClear(m_pTimeManager);
    deleteAndClear(m_pShaderManager);
    deleteAndClear(m_pSeasonRenderer);
    deleteAndClear(m_pBackgroundRenderer);
    deleteAndClear(m_pTransitionRenderer);
    deleteAndClear(m_pObjectRenderer);
    deleteAndClear(m_pMapRenderer);
    deleteAndClear(m_pSceneLoader);
    m_scoreConstants = ScoreConstants();
    m_sSceneLoaderFile.clear();
}

ConstructionTool* Scene::getConstructionTool() const {
    return m_pObjectManager ? m_pObjectManager->getConstructionTool() : nullptr;
}

void Scene::start(LuaManager* lua) {
    // 1. Every manager subscribed to Event_SceneLoading receives its file inside this post;
    //    the map loads the mission's map there.
    m_pSceneLoader->load(m_sSceneLoaderFile);
    m_bActive = true;
    m_pCamera->loadSettings();
    wireRenderers();
    m_pPartialAnimationManager->loadPartialAnimations();
    m_pAnimationManager->loadAnimations();
    g_mapEntryTile = m_pMap->getSpawnTile();
    m_pObjectManager->getLoader().LoadObjectType(m_pObjectManager, lua);
    m_pMapRenderer->init();
    m_pTransitionRenderer->init();
    m_pObjectRenderer->init();
    m_pBackgroundRenderer->init();
    m_pGridRenderer->init();
    m_pTimeManager->setFrameStepDivisor(1);
    m_pTimeManager->showDate(true);
    g_eventBus.dispatch(std::make_shared<Event_SendCamera>(m_pCamera));
    if (ObjectTextureDataManager* textures = m_pObjectManager->getLoader().getTextureData())
        m_pTransitionManager->setTransitionSprites(textures->getTransitionSprites());
    m_pObjectManager->init();
    // 13. The calendar's game time starts from zero with its first date: nothing to reset.
    m_pMiniMapManager->init();
    placeMapObjects();
    m_pMiniMapManager->updateTiles(m_pMap->getTiles());
    loadScoreConstants(lua);
}

void Scene::placeMapObjects() {
    ConstructionTool* tool = m_pObjectManager->getConstructionTool();
    const int2 mapSize = m_pMap->getSize();
    std::vector<Object*> transitions;
    for (const auto& [tile, name] : m_pMap->getMapObjects()) {
        std::string type = name;
        int variant = -1;
        if (const size_t cut = name.rfind('_'); cut != std::string::npos) {
            type = name.substr(0, cut);
            variant = std::atoi(name.c_str() + cut + 1);
        }
        Object* object = tool->createGhost(-1, type, tile);
        if (!object) continue;
        if (variant >= 0) object->setLevelAndVariant(int2(0, variant));
        object->setDirectionRaw(orientMapEdgeObject(type, variant, tile, mapSize, object->getDirection()));
        object->updateImage();
        if (!tool->place(object, true)) {
            tool->cancel(object);
            continue;
        }
        if (joinsTransitions(object)) transitions.push_back(object);
    }
    if (transitions.empty()) return;
    // The footprints get the building transition, the ground within two tiles of them
    // follows.
    const ZoneManager* zones = m_pObjectManager->getZoneManager();
    TransitionTiles around;
    std::unordered_set<Tile*> seen;
    for (const Object* object : transitions) {
        const TileList area = zones->getTilesAround(object->getPosition(), object->getSize(), 2, true, false, nullptr);
        if (!area) continue;
        for (Tile* tile : *area)
            if (tile && seen.insert(tile).second) around.push_back(tile);
    }
    m_pTransitionManager->setBuildingTransitions(ZoneManager::collectObjectTiles(transitions, 0));
    m_pTransitionManager->refreshTransitionsAround(around);
    m_pTransitionManager->rebuildSprites();
}

void Scene::wireRenderers() {
    const TextureManager* textures = g_textureManager;
    m_pMapRenderer->setCamera(m_pCamera);
    m_pMapRenderer->setShaderManager(m_pShaderManager);
    m_pMapRenderer->setTextureManager(textures);
    m_pMapRenderer->setMap(m_pMap);
    m_pTransitionRenderer->setCamera(m_pCamera);
    m_pTransitionRenderer->setShaderManager(m_pShaderManager);
    m_pTransitionRenderer->setTextureManager(textures);
    m_pTransitionRenderer->setTransitionManager(m_pTransitionManager);
    m_pObjectRenderer->setCamera(m_pCamera);
    m_pObjectRenderer->setShaderManager(m_pShaderManager);
    m_pObjectRenderer->setTextureManager(textures);
    m_pObjectRenderer->setSpriteList(m_pObjectManager->getSpriteList());
    m_pObjectRenderer->setTimeManager(m_pTimeManager);
    m_pBackgroundRenderer->setCamera(m_pCamera);
    m_pBackgroundRenderer->setShaderManager(m_pShaderManager);
    m_pBackgroundRenderer->setTextureManager(textures);
    m_pBackgroundRenderer->setTimeManager(m_pTimeManager);
    m_pSeasonRenderer->setCamera(m_pCamera);
    m_pSeasonRenderer->setShaderManager(m_pShaderManager);
    m_pSeasonRenderer->setTextureManager(textures);
    m_pGridRenderer->setCamera(m_pCamera);
    m_pGridRenderer->setShaderManager(m_pShaderManager);
    m_pGridRenderer->setMapSize(m_pMap->getSize());
}

int Scene::orientMapEdgeObject(const std::string& typeName, int variant, int2 tile, int2 mapSize, int direction) {
    const int W = mapSize.x, H = mapSize.y;
    if (typeName == "Building_MapBorder" && variant == 1) {
        if (tile == int2(0, 0)) return 0;
        if (tile == int2(W - 1, 0)) return 1;
        if (tile == int2(0, H - 1)) return 3;
        return 2;
    }
    if (typeName == "Building_MapCliff" || typeName == "Building_MapBorder") {
        if (tile.x == 0) return 3;
        if (tile.y == 0) return 0;
        if (tile.x == W - 1) return 1;
        return 2;
    }
    return direction;
}

void Scene::update(LuaManager* lua) {
    m_pCamera->update();
    m_pObjectManager->update(m_pCamera, m_pTimeManager->getDayFraction());
    if (m_pTimeManager->advance()) dayStep(lua);
    const double frameSeconds = g_fpsManager ? double(g_fpsManager->getFrameTime()) / 1000.0 : 0.0;
    // The store statistics count the play time here, minute by minute, once they exist.
    if (lua) lua->update(frameSeconds);
    m_pMiniMapManager->update(m_pCamera);
}

void Scene::dayStep(LuaManager* lua) {
    const Date today = m_pTimeManager->getDate();
    notifyDayStep("emperor");
    m_pEmperorManager->dailyUpdate(lua);
    notifyDayStep("history");
    m_pHistoricManager->dailyUpdate();
    notifyDayStep("world");
    m_pWorld->dailyUpdate(today, m_pObjectManager, m_pMoneyManager, m_pHistoricManager);
    notifyDayStep("script");
    if (lua) lua->dailyUpdate(today);
    notifyDayStep("objects");
    m_pObjectManager->dailyUpdate();
    notifyDayStep("money");
    m_pMoneyManager->dailyUpdate(lua, m_pEmperorManager);

    // The labour sample of the season's first day is taken before the season moves on.
    notifyDayStep("labour");
    const int labourDay = m_pTimeManager->getSeasonDate().daysUntil(today);
    if (labourDay < 90) m_pMoneyManager->setDailyLabour(labourDay, m_pInhabitantManager->getEmployedWorkers());

    const bool seasonStart = today.m_iDay == 1 && (today.m_iMonth - 1) % 3 == 0;
    if (seasonStart) {
        notifyDayStep("taxes");
        m_pMoneyManager->collectTaxes(m_pObjectManager, m_pHistoricManager);
        notifyDayStep("pay");
        m_pMoneyManager->payWorkers(m_pHistoricManager);
        notifyDayStep("season");
        m_pTimeManager->showDate(false);
    }
    if (seasonStart && today.m_iMonth == 1) {
        // The autosave holds the new season's treasury.
        notifyDayStep("autosave");
        if (g_game) {
            g_game->save("autosave");
            const int2 resolution = g_game->getSettings() ? g_game->getSettings()->getResolution() : int2(0, 0);
            g_game->saveThumbnail("autosave", resolution.x, resolution.y);
        }
        SoundManager::play("NewYear");
    }
    notifyDayStep("inhabitants");
    m_pInhabitantManager->dailyUpdate(m_pObjectManager, m_pHistoricManager, m_pMoneyManager, m_pWorld);
    notifyDayStep("buildingWindows");
    if (g_guiManager) g_guiManager->refreshBuildingWindows();
    // The store statistics check the building achievements here once they exist.
}

void Scene::render(ButtonStateManager* buttons) {
    const bool grid = buttons && buttons->isGridShown();
    m_pBackgroundRenderer->draw();
    m_pMapRenderer->draw();
    m_pTransitionRenderer->draw();
    if (grid) m_pGridRenderer->draw();
    m_pObjectRenderer->draw();
}

void Scene::rotateView(int direction) {
    const int2 centre = m_pCamera->viewPointToTile(0.f, 0.f);
    const int rotation = direction >= 1 ? (g_viewRotation + 1) % 4 : (g_viewRotation + 3) % 4;
    m_pMiniMapManager->rotate(direction);
    g_viewRotation = rotation;
    if (g_guiManager) g_guiManager->setDirection(rotation);
    m_pTransitionManager->refreshAll();
    m_pObjectManager->refreshAfterRotation();
    m_pObjectManager->getNetworkGrids()->refreshSprites("Building_Road", true);
    m_pObjectManager->getNetworkGrids()->refreshSprites("Building_Pipeline", true);
    m_pCamera->m_fCameraPosition = m_pCamera->centredOn(centre);
}
