/*
 * Runs one mission from construction to deletion. The constructor builds the managers and hands
 * them pointers to one another, start() loads the map and fills the city, update() carries each
 * frame and dayStep() each new game day, and the destructor takes everything down again. start()
 * must have run before update() or load(), since only it loads the map and the object types.
 * Script values land in the trade globals during construction and in m_scoreConstants at the end
 * of start(), where the score methods read them. The view's turn lives in the global
 * g_viewRotation, which start(), rotateView(), load() and the destructor all write.
 */
#include "scene/Scene.h"

#include "events/EventBus.h"
#include "events/Event_SendCamera.h"
#include "object/GlobalBuilding.h"
#include "object/House.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "scene/EmperorManager.h"
#include "scene/FrameTime.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MiniMapManager.h"
#include "scene/MoneyManager.h"
#include "scene/SceneDrawing.h"
#include "scene/SceneLoader.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "scene/StoreStatistics.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/ValueClasses.h"
#include "util/SceneArena.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "visual/ObjectTextureDataManager.h"
#include "visual/PartialAnimationManager.h"
#include "visual/RectangularManager.h"
#include "visual/SubSpritesManager.h"
#include "visual/TextureNumbers.h"
#include "visual/TotalAnimationManager.h"
#include "visual/TransitionManager.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

// Stays (-1, -1) until a first start() has loaded a map and copied its spawn tile here.
int2 g_mapEntryTile{-1, -1};
// These trade values are zero or empty without a script. The constructor fills them and the
// destructor puts them back.
float g_richRatios[2] = {0.f, 0.f};
int g_attitudeDefault = 0;
std::vector<float> g_attitudeRatio;
float g_minToSend = 0.f;
float g_maxToSend = 0.f;

namespace {
// Takes the pointer by reference so that the member itself becomes null, not a copy of it. A null
// pointer may be passed. T has to be a complete type here, or its destructor would not run, which
// is why the manager headers are included above.
template <class T>
void deleteAndClear(T*& pointer) {
    delete pointer;
    pointer = nullptr;
}

// The number of per-level entries of a house type's "levelNeed" table (indexed from 0).
int levelNeedEntries(LuaManager* lua, const std::string& typeName) {
    // The 0 given without a script or a table makes houseScore() count the houses of that type as
    // 0.
    if (!lua) return 0;
    const LuaRef table = lua->getObjConstants(typeName, "levelNeed");
    if (!table.isTable()) return 0;
    // Lua's length counts from index 1, so an entry at 0 is added by hand: entries 0 to 4 give a
    // length of 4 plus 1, that is 5.
    return table.length() + (table[0].isNil() ? 0 : 1);
}

// The people living in a house (its inhabitant operation); 0 for an object of a house
// type that is not a house.
int inhabitantsOf(const Object* object) {
    // "class": the GUI's building-window kinds name an enumerator House as well.
    const class House* house = dynamic_cast<const class House*>(object);
    // The cast gives null for a null object too, so both cases count 0.
    return house ? house->getInhabitants() : 0;
}

// divided / divisor, or 0 with a message when the divisor is 0.
float dividedOrZero(float divided, float divisor, const char* what) {
    // The check only reports; the next line still has to keep the division from running on 0.
    SOFT_CHECK(divisor != 0.f, (std::string(what) + " is 0: its score counts 0").c_str());
    return divisor != 0.f ? divided / divisor : 0.f;
}

} // namespace

// Members are initialised in the order the class declares them, and m_drawing comes after the
// renderers, so this list must use the parameter "drawing": the member is not bound yet. Managers
// that need others start as null and are built in the body, where their order can be seen.
Scene::Scene(LuaManager* lua, const std::string& mapName, const SceneDrawing& drawing)
    : m_pArena(std::make_unique<SceneArena>()), m_pSceneLoader(new SceneLoader(mapName)), m_pMoneyManager(nullptr),
      m_pInhabitantManager(nullptr), m_pHistoricManager(nullptr), m_pWorld(nullptr), m_pMap(nullptr),
      m_pMapRenderer(drawing.createMapRenderer()), m_pObjectRenderer(drawing.createObjectRenderer()),
      m_pTransitionRenderer(drawing.createTransitionRenderer()),
      m_pBackgroundRenderer(drawing.createBackgroundRenderer()), m_pSeasonRenderer(drawing.createSeasonRenderer()),
      m_pShaderManager(drawing.createShaderManager()), m_pTimeManager(new TimeManager()), m_pTransitionManager(nullptr),
      m_pObjectManager(nullptr), m_pCamera(nullptr), m_pGridRenderer(drawing.createGridRenderer()),
      m_pAnimationManager(new TotalAnimationManager(g_textureNumbers)), m_pSubSpritesManager(new SubSpritesManager()),
      m_pRectangularManager(new RectangularManager()),
      m_pPartialAnimationManager(new PartialAnimationManager(g_textureNumbers)), m_pMiniMapManager(nullptr),
      m_pEmperorManager(nullptr), m_scoreConstants(), m_bActive(false), m_pLua(lua), m_drawing(drawing) {
    m_pWorld = new World();
    m_pEmperorManager = new EmperorManager(lua);
    m_pMoneyManager = new MoneyManager(lua);
    m_pInhabitantManager = new InhabitantManager(lua);
    // Keeps the address of the calendar's own date rather than a copy, so the time manager must be
    // deleted after this one.
    m_pHistoricManager = new HistoricManager(&m_pTimeManager->getDate());
    m_pMoneyManager->setHistory(m_pHistoricManager);
    // From here each object is built on the one before: the map takes the camera, the transitions
    // take the map, and the object manager takes almost everything built so far. Moving one of
    // these lines up would hand a null pointer on.
    m_pCamera = new Camera();
    m_pMap = new Map(m_pCamera);
    m_pTransitionManager = new TransitionManager(m_pMap);
    m_pObjectManager = new ObjectManager(m_pMap, m_pTransitionManager, m_pTimeManager, m_pAnimationManager,
                                         m_pSubSpritesManager, m_pRectangularManager, m_pPartialAnimationManager, lua,
                                         m_pInhabitantManager, m_pHistoricManager, m_pWorld);
    // Set before start() places the first objects, whose records go into the arena.
    m_pObjectManager->setArena(m_pArena.get());
    m_pMiniMapManager = new MiniMapManager(m_pMap);

    // The globals follow the scene built last. The destructor clears one only if it still points
    // to its own manager, so deleting an older scene leaves a newer one's pointers alone.
    g_moneyManager = m_pMoneyManager;
    if (lua) {
        // The indexes match TradeDirection: TradeImport is 0 and TradeExport is 1.
        g_richRatios[0] = getConstantFloat(*lua, "richRatioImport");
        g_richRatios[1] = getConstantFloat(*lua, "richRatioExport");
        g_attitudeDefault = getConstantInt(*lua, "attitudeDefault");
        g_attitudeRatio = *getConstantFloatVector(*lua, "attitudeRatio", true);
        g_minToSend = getConstantFloat(*lua, "minToSend");
        g_maxToSend = getConstantFloat(*lua, "maxToSend");
    }
    g_inhabitantManager = m_pInhabitantManager;
    g_unsavedProgress = &m_unsavedProgress;
    if (g_storeStatistics) g_storeStatistics->resetSceneCounters();
}

Scene::~Scene() {
    // The reverse of the construction order: nothing outlives a manager it points to. The
    // objects go first, while the map, the calendar and the city managers they reach on
    // their way out still exist. What they lose on the way is no longer the player's.
    if (g_unsavedProgress == &m_unsavedProgress) g_unsavedProgress = nullptr;
    // The objects' records all go with the arena, after the managers.
    m_pArena->abandon();
    // The minimap was built on the map and the object manager on nearly every other manager, so
    // these two go before what they point to.
    deleteAndClear(m_pMiniMapManager);
    deleteAndClear(m_pObjectManager);
    deleteAndClear(m_pTransitionManager);
    deleteAndClear(m_pMap);
    // start() sent this camera out with the same event. Sending null while the camera still exists
    // lets the receivers drop their pointer before the delete.
    g_eventBus.dispatch(std::make_shared<Event_SendCamera>(nullptr));
    deleteAndClear(m_pCamera);
    deleteAndClear(m_pHistoricManager);
    if (g_inhabitantManager == m_pInhabitantManager) g_inhabitantManager = nullptr;
    deleteAndClear(m_pInhabitantManager);
    if (g_moneyManager == m_pMoneyManager) g_moneyManager = nullptr;
    deleteAndClear(m_pMoneyManager);
    // The trade figures came from this scene's script: the next scene, or a test without one,
    // must not trade by them.
    g_richRatios[0] = g_richRatios[1] = 0.f;
    g_attitudeDefault = 0;
    g_attitudeRatio.clear();
    g_minToSend = g_maxToSend = 0.f;
    deleteAndClear(m_pEmperorManager);
    deleteAndClear(m_pWorld);
    // The view's turn was this scene's: the next city starts facing north.
    g_viewRotation = 0;
    // These four were handed to the object manager, so they may go only after it.
    deleteAndClear(m_pPartialAnimationManager);
    deleteAndClear(m_pRectangularManager);
    deleteAndClear(m_pSubSpritesManager);
    deleteAndClear(m_pAnimationManager);
    // What the drawing created goes back through the drawing instead of a plain delete, so each
    // pointer is cleared by hand.
    m_drawing.destroy(m_pGridRenderer);
    m_pGridRenderer = nullptr;
    // Goes after the history, which holds the address of this calendar's date.
    deleteAndClear(m_pTimeManager);
    m_drawing.destroy(m_pShaderManager);
    m_pShaderManager = nullptr;
    m_drawing.destroy(m_pSeasonRenderer);
    m_pSeasonRenderer = nullptr;
    m_drawing.destroy(m_pBackgroundRenderer);
    m_pBackgroundRenderer = nullptr;
    m_drawing.destroy(m_pTransitionRenderer);
    m_pTransitionRenderer = nullptr;
    m_drawing.destroy(m_pObjectRenderer);
    m_pObjectRenderer = nullptr;
    m_drawing.destroy(m_pMapRenderer);
    m_pMapRenderer = nullptr;
    deleteAndClear(m_pSceneLoader);
    m_scoreConstants = ScoreConstants();
    m_sSceneLoaderFile.clear();
}

// Null while the constructor has not yet built the object manager and once the destructor has
// deleted it.
ConstructionTool* Scene::getConstructionTool() const {
    return m_pObjectManager ? m_pObjectManager->getConstructionTool() : nullptr;
}

// The steps depend on one another: the map has to be loaded before its spawn tile is read, the
// object types before their transition sprites are passed on, and the object manager initialised
// before the map's objects are placed. The scene-loader file name must be set beforehand.
void Scene::start(LuaManager* lua, MapObjects mapObjects) {
    // 1. Every manager subscribed to Event_SceneLoading receives its file inside this post;
    //    the map loads the mission's map there.
    m_pSceneLoader->load(m_sSceneLoaderFile);
    m_bActive = true;
    // Every city starts facing north, and the compass says so.
    g_viewRotation = 0;
    if (g_frontEnd) g_frontEnd->setDirection(0);
    m_pCamera->loadSettings();
    wireRenderers();
    m_pPartialAnimationManager->loadPartialAnimations();
    m_pAnimationManager->loadAnimations();
    // Valid only now that the load above has brought in the map.
    g_mapEntryTile = m_pMap->getSpawnTile();
    m_pObjectManager->getLoader().LoadObjectType(m_pObjectManager, lua);
    m_drawing.init(*this);
    m_pTimeManager->setFrameStepDivisor(1);
    m_pTimeManager->showDate(true);
    g_eventBus.dispatch(std::make_shared<Event_SendCamera>(m_pCamera));
    // Asked for only after the object types are loaded. Without texture data the transition
    // manager keeps what it has.
    if (ObjectTextureDataManager* textures = m_pObjectManager->getLoader().getTextureData())
        m_pTransitionManager->setTransitionSprites(textures->getTransitionSprites());
    // The flag is true when a save will bring the objects, false when they are placed below.
    m_pObjectManager->init(mapObjects == MapObjects::LeftToTheSave);
    // 13. The calendar's game time starts from zero with its first date: nothing to reset.
    m_pMiniMapManager->init();
    // The minimap is painted again only over what was placed: a save's objects come later and
    // repaint it themselves.
    if (mapObjects == MapObjects::Placed) {
        placeMapObjects();
        m_pMiniMapManager->updateTiles(m_pMap->getTiles());
    }
    loadScoreConstants(lua);
}

// Turns each entry of the map file into a ghost, sets its variant and direction, then places it
// through the construction tool. An entry that cannot be created or placed is skipped and the rest
// go on.
void Scene::placeMapObjects() {
    ConstructionTool* tool = m_pObjectManager->getConstructionTool();
    const int2 mapSize = m_pMap->getSize();
    // Collected here and treated together after the loop, when all the neighbours already stand.
    std::vector<Object*> transitions;
    for (const auto& [tile, name] : m_pMap->getMapObjects()) {
        std::string type = name;
        int variant = -1;
        // The last underscore separates type and variant: "Building_MapCliff_2" gives
        // "Building_MapCliff" and 2. Since atoi reads a tail without digits as 0, an entry whose
        // type name has an underscore needs its number too, as in "Building_Road_0". A name
        // without an underscore keeps variant -1.
        if (const size_t cut = name.rfind('_'); cut != std::string::npos) {
            type = name.substr(0, cut);
            variant = std::atoi(name.c_str() + cut + 1);
        }
        Object* object = tool->createGhost(-1, type, tile);
        if (!object) continue;
        // With variant -1 the object keeps the level and variant createGhost() gave it.
        if (variant >= 0) object->setLevelAndVariant(int2(0, variant));
        // The direction is set before updateImage(), so that the image is chosen with both variant
        // and direction final.
        object->setDirectionRaw(orientMapEdgeObject(type, variant, tile, mapSize, object->getDirection()));
        object->updateImage();
        if (!tool->place(object, true)) {
            // A refused ghost is given back to the tool, so that none stays behind from the
            // loading.
            tool->cancel(object);
            continue;
        }
        if (ObjectManager::joinsTransitions(object)) transitions.push_back(object);
    }
    m_pObjectManager->applyBuildingTransitions(transitions);
    // The map's own road pieces (the stub at the entry) form one network, as a dragged road does.
    m_pObjectManager->getNetworkGrids()->refreshGrid("Building_Road");
}

void Scene::wireRenderers() { m_drawing.wire(*this); }

// Works on its arguments alone. Directions run 0 for the edge y = 0, 1 for x = W - 1, 2 for y = H
// - 1 and 3 for x = 0. On a 10 x 10 map a cliff at (0, 5) gets 3 and one at (5, 0) gets 0.
int Scene::orientMapEdgeObject(const std::string& typeName, int variant, int2 tile, int2 mapSize, int direction) {
    const int W = mapSize.x, H = mapSize.y;
    // Variant 1 of the border is treated as a corner piece: three corners are tested, and any
    // other tile gets the direction of the corner (W - 1, H - 1).
    if (typeName == "Building_MapBorder" && variant == 1) {
        if (tile == int2(0, 0)) return 0;
        if (tile == int2(W - 1, 0)) return 1;
        if (tile == int2(0, H - 1)) return 3;
        return 2;
    }
    if (typeName == "Building_MapCliff" || typeName == "Building_MapBorder") {
        // The order of the tests decides on corners: a cliff at (0, 0) lies on two edges and gets
        // 3, because x is tested first.
        if (tile.x == 0) return 3;
        if (tile.y == 0) return 0;
        if (tile.x == W - 1) return 1;
        return 2;
    }
    return direction;
}

void Scene::update(LuaManager* lua) {
    // The camera moves first, so that the objects are updated for the view of this frame.
    m_pCamera->update();
    m_pObjectManager->update(m_pCamera, m_pTimeManager->getDayFraction());
    // One call of advance() leads to one day step at the most. The progress is marked before the
    // step runs, so a passed day counts as unsaved whatever the step does.
    if (m_pTimeManager->advance()) {
        m_unsavedProgress.mark();
        dayStep(lua);
    }
    // Milliseconds to seconds: 16 gives 0.016. Without a frame clock the script's update gets 0.
    const double frameSeconds = g_frameTime ? double(g_frameTime->getFrameTime()) / 1000.0 : 0.0;
    if (g_storeStatistics) g_storeStatistics->addPlayTime(float(frameSeconds));
    // The script's frame update follows the day step, so on a day's first frame it sees the city
    // as that day left it.
    if (lua) lua->update(frameSeconds);
    m_pMiniMapManager->update(m_pCamera);
}

void Scene::dayStep(LuaManager* lua) {
    // A copy, so all the steps below work with the same date. Each step is announced just before
    // it runs, and an observer relies on both the names and their order.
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
    // Index of today counted from the season's date. Values of 90 and more are not stored, a
    // season being three months of 30 days.
    const int labourDay = m_pTimeManager->getSeasonDate().daysUntil(today);
    if (labourDay < 90) m_pMoneyManager->setDailyLabour(labourDay, m_pInhabitantManager->getEmployedWorkers());

    // True on day 1 of months 1, 4, 7 and 10: for month 4, (4 - 1) % 3 is 0, for month 5 it is 1.
    const bool seasonStart = today.m_iDay == 1 && (today.m_iMonth - 1) % 3 == 0;
    if (seasonStart) {
        notifyDayStep("taxes");
        // Taxes come in before the wages go out, and both are booked before the season's date
        // display and the autosave.
        m_pMoneyManager->collectTaxes(m_pObjectManager, m_pHistoricManager);
        notifyDayStep("pay");
        m_pMoneyManager->payWorkers(m_pHistoricManager);
        notifyDayStep("season");
        m_pTimeManager->showDate(false);
    }
    // Once a year, on the first day of month 1. The step is announced even when there is no front
    // end to save.
    if (seasonStart && today.m_iMonth == 1) {
        // The autosave holds the new season's treasury.
        notifyDayStep("autosave");
        if (g_frontEnd) {
            g_frontEnd->autosave("autosave");
            g_frontEnd->playSound("NewYear");
        }
    }
    notifyDayStep("inhabitants");
    m_pInhabitantManager->dailyUpdate(m_pObjectManager, m_pHistoricManager, m_pMoneyManager, m_pWorld);
    notifyDayStep("buildingWindows");
    // Comes near the end so that open windows show the figures the day's steps have produced.
    if (g_frontEnd) g_frontEnd->refreshBuildingWindows();
    if (g_storeStatistics) g_storeStatistics->checkBuildingAchievements(*m_pObjectManager, *m_pHistoricManager);
}

void Scene::render(bool grid) { m_drawing.draw(*this, grid); }

// Reads the tile in the centre under the old rotation, turns everything, then moves the camera so
// that the same tile is in the centre again. load() and the saved "iDir" field also turn the view
// through this method.
void Scene::rotateView(int direction) {
    const int2 centre = m_pCamera->viewPointToTile(0.f, 0.f);
    // Adding 3 is a step back modulo 4 that never goes negative: from 0 it gives 3, where 0 - 1
    // would give -1.
    const int rotation = direction >= 1 ? (g_viewRotation + 1) % 4 : (g_viewRotation + 3) % 4;
    m_pMiniMapManager->rotate(direction);
    g_viewRotation = rotation;
    if (g_frontEnd) g_frontEnd->setDirection(rotation);
    // The refreshes follow the write to g_viewRotation, so that sprites are picked for the new
    // rotation and not the old one.
    m_pTransitionManager->refreshAll();
    m_pObjectManager->refreshAfterRotation();
    m_pObjectManager->getNetworkGrids()->refreshSprites("Building_Road", true);
    m_pObjectManager->getNetworkGrids()->refreshSprites("Building_Pipeline", true);
    // Must stay last, since centredOn() has to work out the position under the new rotation.
    m_pCamera->m_fCameraPosition = m_pCamera->centredOn(centre);
}

// Save and load.

const SaveFields<Scene>& Scene::saveFields() {
    using F = SaveFields<Scene>;
    // The managers are saved in their own elements; the scene's own value is the view.
    static const F fields("scene",
                          "The city: its view, then the calendar, people, treasury, objects, history, world, camera "
                          "and emperor in their own elements.",
                          [](F& f) {
                              // A computed field: it has no member behind it, reading the global
                              // on save and turning the view on load.
                              f.computed<int>(
                                  "iDir", [](Scene&) { return g_viewRotation; },
                                  [](Scene& scene, int direction) {
                                      // Turns step by step instead of writing the number, so that
                                      // minimap, transitions and sprites follow. It adds to the
                                      // present rotation, so the view must face north first, as
                                      // load() ensures: a saved 3 then makes three turns and ends
                                      // at 3.
                                      for (int turn = direction; turn > 0; --turn) scene.rotateView(1);
                                  },
                                  0, 3, "the view's rotation, 0 facing north");
                          });
    return fields;
}

// The parent must exist, unlike in load(). The document owns the new element, so nothing is freed
// here. Each manager writes its own element, which is why load() can read them in a different
// order.
bool Scene::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xScene = document.NewElement("scene");
    parent->InsertEndChild(xScene);
    saveFields().save(*this, xScene);
    m_pTimeManager->save(document, xScene);
    m_pInhabitantManager->save(document, xScene);
    m_pMoneyManager->save(document, xScene);
    m_pObjectManager->save(document, xScene);
    m_pHistoricManager->save(document, xScene);
    m_pWorld->save(document, xScene);
    m_pCamera->save(document, xScene);
    m_pEmperorManager->save(document, xScene);
    return true;
}

// The view is first turned to north; from rotation 2 that takes two turns, through 3 to 0. Then
// the managers are read and the saved view and camera applied. The scene must have been started,
// since every manager is used without a check.
bool Scene::load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    if (tinyxml2::XMLElement* xScene = parent ? parent->FirstChildElement("scene") : nullptr) {
        // The objects are read facing north. The view turns back the way the player turns it,
        // so that the terrain transitions and the minimap follow.
        for (int turn = 0; turn < 4 && g_viewRotation != 0; ++turn) rotateView(1);
        g_viewRotation = 0;
        if (g_frontEnd) g_frontEnd->setDirection(0);

        // The calendar is read first, so that the saved date already stands while the objects and
        // the city's figures come back.
        m_pTimeManager->load(document, xScene);
        m_pObjectManager->load(document, xScene);
        m_pInhabitantManager->load(document, xScene);
        m_pMoneyManager->load(document, xScene);
        m_pHistoricManager->load(document, xScene);
        m_pWorld->load(document, xScene);
        // The trading posts came back before the world: their plans are checked against it now.
        m_pWorld->leaveOutUnknownPlans(*m_pObjectManager);
        m_pEmperorManager->load(document, xScene);

        // The saved view turns the city once everything is back.
        saveFields().load(*this, xScene);
        // The saved view replaces the re-centred one.
        m_pCamera->load(document, xScene);
    }
    // Runs without a "scene" element too, when the calendar still has the date it started with.
    m_pTimeManager->showDate(true);
    return true;
}

// New game.

void Scene::initNewGame(LuaManager* lua) {
    // Without a script the calendar, treasury and world stay as they are.
    if (!lua) return;
    const LuaRef startDate = lua->getMissionInfos(-1, "startDate");
    if (startDate.is<Date>()) {
        // The calendar's game time follows the date (setDate), then the display.
        m_pTimeManager->setDate(startDate.as<Date>());
    } else {
        // The condition is already known to be false in this branch, so the check serves only to
        // give the message.
        SOFT_CHECK(startDate.is<Date>(), "the mission has no startDate: the calendar keeps its date");
    }

    const LuaRef money = lua->getMissionInfos(-1, "money");
    int treasury = 0;
    // A missing amount, or one that is infinite or not a number, gives a treasury of 0. Others are
    // clamped before the cast, because converting a double outside the range of int is undefined:
    // 3e9 becomes 2147483647.
    if (money.isNumber()) {
        const double value = money.toDouble();
        treasury = std::isfinite(value) ? int(std::clamp(value, double(std::numeric_limits<int>::min()),
                                                         double(std::numeric_limits<int>::max())))
                                        : 0;
    }
    m_pMoneyManager->money = treasury;
    // The amount is written straight into the field above, so the display has to be told.
    m_pMoneyManager->showMoney();

    const LuaRef area = lua->getMissionInfos(-1, "area");
    // A missing area becomes 0 and a missing city an empty name, whereas a missing start date
    // leaves the old one in place.
    m_pWorld->setArea(area.isNumber() ? area.toInt("area") : 0);
    const LuaRef city = lua->getMissionInfos(-1, "actualCity");
    m_pWorld->setActualCity(city.isString() ? city.toString("actualCity") : std::string());
    m_pWorld->setCommerceRoadCost(getConstantInt(*lua, "CommerceRoad"));
}

// Scores.

void Scene::loadScoreConstants(LuaManager* lua) {
    // Without a script the constants keep the values they were built with.
    if (!lua) return;
    ScoreConstants& c = m_scoreConstants;
    c.dailyBonus = getConstantFloat(*lua, "dailyBonus");
    c.scoreTimeMin = getConstantFloat(*lua, "scoreTimeMin");
    c.scoreTimeMax = getConstantFloat(*lua, "scoreTimeMax");
    c.scoreTimePerfect = getConstantFloat(*lua, "scoreTimePerfect");
    c.scoreHousePoorMax = getConstantFloat(*lua, "scoreHousePoorMax");
    c.scoreHouseRichMax = getConstantFloat(*lua, "scoreHouseRichMax");
    c.scoreMoneyDivisor = getConstantFloat(*lua, "scoreMoneyDivisor");
    c.scoreBuildingDivisor = getConstantFloat(*lua, "scoreBuildingDivisor");
    c.scoreDifficultyMulti = *getConstantFloatVector(*lua, "scoreDifficultyMulti", true);
}

// Pure arithmetic on 30-day months and 12-month years. With the end on day 1 of month 1, year 10,
// and today day 16 of month 12, year 9, the months come to 12 - 12 - 1 = -1 and the days to 16 -
// 30 - 1 = -15.
float Scene::timeScore(const Date& today, const Date& endDate, const ScoreConstants& c) {
    // Days from the end date to today in the 360-day calendar; negative before it.
    const long long days =
        (today.m_iDay + 30LL * (today.m_iMonth + 12LL * (today.m_iYear - endDate.m_iYear) - endDate.m_iMonth)) -
        endDate.m_iDay;
    // On the end date itself days is 0 and the score is scoreTimePerfect. With a dailyBonus of -2
    // and a perfect score of 100, finishing 15 days early gives 130 before the bounds.
    float score = float(days) * c.dailyBonus + c.scoreTimePerfect;
    // The upper bound is applied first, so if the two bounds ever crossed, the lower one would
    // win.
    if (score >= c.scoreTimeMax) score = c.scoreTimeMax;
    if (score <= c.scoreTimeMin) score = c.scoreTimeMin;
    return score;
}

// Takes today from the calendar and the end from the mission. The 0 returned without a script or
// an end date is not put through the score bounds.
float Scene::computeTimeScore(LuaManager* lua) const {
    if (!lua) return 0.f;
    const LuaRef endDate = lua->getMissionInfos(-1, "endDate");
    SOFT_CHECK(endDate.is<Date>(), "the mission has no endDate: the time score counts 0");
    if (!endDate.is<Date>()) return 0.f;
    return timeScore(m_pTimeManager->getDate(), endDate.as<Date>(), m_scoreConstants);
}

// Ten inhabitants at level 3 of a type with 8 entries count 10 x 3 / 6 = 5, times the weight. The
// level is converted to float before dividing, since 3 / 6 in integers would be 0.
float Scene::houseScore(int inhabitants, int level, int levelEntries, float weight) {
    SOFT_CHECK(levelEntries > 2, "a house type has fewer than three levelNeed entries: its houses count 0");
    // Two entries would divide by 0 and fewer would turn the score negative.
    if (levelEntries <= 2) return 0.f;
    return float(inhabitants) * (float(level) / float(levelEntries - 2)) * weight;
}

float Scene::computeHouseScore() const {
    // Pairs each house type with its weight; a further house type counts in the score only with a
    // row here.
    const struct {
        const char* type;
        float weight;
    } kinds[] = {{"Building_HousePoor", m_scoreConstants.scoreHousePoorMax},
                 {"Building_HouseRich", m_scoreConstants.scoreHouseRichMax}};
    float score = 0.f;
    for (const auto& kind : kinds) {
        const ObjectManager::TypeTable& houses = m_pObjectManager->objectsOfType(kind.type);
        // A type without houses is left out before its table is read, so it raises no message
        // about missing entries.
        if (houses.empty()) continue;
        // Read once per type, as all houses of a type share the table.
        const int entries = levelNeedEntries(m_pLua, kind.type);
        for (const auto& [index, house] : houses) {
            // A house still under the mouse is no one's home.
            if (house->getPlacementState() != PlacementState::Placed) continue;
            score += houseScore(inhabitantsOf(house), house->getLevel(), entries, kind.weight);
        }
    }
    return score;
}

float Scene::computeBuildingScore() const {
    float cost = 0.f;
    // What stands on the map: a ghost under the mouse is not the city's yet.
    for (Object* object : m_pObjectManager->getRegistry())
        if (object->getPlacementState() == PlacementState::Placed) cost += object->getCost();
    // A cost of 5000 with a divisor of 100 scores 50.
    return dividedOrZero(cost, m_scoreConstants.scoreBuildingDivisor, "scoreBuildingDivisor");
}

int Scene::getTreasury() const { return m_pMoneyManager->money; }

// Adds the inhabitant manager's records of the two house kinds instead of walking the houses as
// computeHouseScore() does.
int Scene::getPopulation() const {
    return m_pInhabitantManager->getRecord(HouseKind_Poor).inhabitant +
           m_pInhabitantManager->getRecord(HouseKind_Rich).inhabitant;
}

// A treasury in debt gives a negative part, which lowers the total.
float Scene::computeMoneyScore() const {
    return dividedOrZero(float(getTreasury()), m_scoreConstants.scoreMoneyDivisor, "scoreMoneyDivisor");
}

// With {0.5, 1, 2}, difficulty 1 gives 1 and difficulty 7 gives 2. A negative difficulty also
// falls through to the last entry, 2.
float Scene::difficultyMultiplier(const std::vector<float>& multipliers, int difficulty) {
    SOFT_CHECK(!multipliers.empty(), "scoreDifficultyMulti is empty: the score is not multiplied");
    // Must come before back(), which is undefined on an empty vector.
    if (multipliers.empty()) return 1.f;
    if (difficulty >= 0 && difficulty < int(multipliers.size())) return multipliers[size_t(difficulty)];
    return multipliers.back();
}

// A part whose data is missing counts 0, so the others still make a total. The multiplier applies
// to the whole sum: (100 + 40 + 10 + 50) x 1.5 gives 300.
float Scene::computeTotalScore(int difficulty) const {
    return (computeTimeScore() + computeHouseScore() + computeMoneyScore() + computeBuildingScore()) *
           getDifficultyMultiplier(difficulty);
}
