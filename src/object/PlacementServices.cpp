/*
 * Fills the hooks of PlacementServices with defaults that forward to the running scene, and turns
 * tile coordinates into map tiles through them. Each default looks up the global it needs at the
 * moment of the call, so the hooks can be set before a scene exists and follow a change of scene.
 * The tile lists built here keep a null entry where getTile finds no tile; the transition and
 * minimap hooks drop such entries before passing a list on.
 */
#include "object/PlacementServices.h"

#include "object/Building.h"
#include "object/Object.h"
#include "scene/FrontEnd.h"
#include "scene/MiniMapManager.h"
#include "scene/Scene.h"
#include "scene/StoreStatistics.h"
#include "visual/TransitionManager.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <algorithm>

PlacementServices g_placementServices;

namespace {
ZoneManager* zones() { return g_objectManager ? g_objectManager->getZoneManager() : nullptr; }

TransitionManager* transitions() { return g_objectManager ? g_objectManager->getTransitionManager() : nullptr; }

// The tiles of the list that lie in the map.
TileList inMap(const TileList& tiles) {
    // A null list gives an empty one, never null, so updateMinimapTiles can dereference the result
    // directly.
    auto kept = std::make_shared<std::vector<Tile*>>();
    if (tiles) std::copy_if(tiles->begin(), tiles->end(), std::back_inserter(*kept), [](Tile* t) { return t; });
    return kept;
}
} // namespace

PlacementServices::PlacementServices() { reset(); }

// A hook added to the struct needs a default here too: calling an empty std::function throws
// std::bad_function_call. Running this again replaces whatever a test has put in.
void PlacementServices::reset() {
    getTile = [](int x, int y) -> Tile* { return g_objectManager ? g_objectManager->getTile(x, y) : nullptr; };
    deleteObject = [](Object* object, bool ghost, bool keepToolSelection, int removalFlag) {
        if (g_objectManager) g_objectManager->deleteObject(object, ghost, keepToolSelection, removalFlag);
    };
    replanUnitsAroundBuilding = [](int index) {
        if (g_objectManager) g_objectManager->replanUnitsAroundBuilding(index);
    };
    countPlacedObjects = [](const std::string& type) {
        return g_objectManager ? g_objectManager->countPlacedObjects(type) : 0;
    };
    getObjectByIndex = [](int index) { return g_objectManager ? g_objectManager->getObjectByIndex(index) : nullptr; };
    getFirstObjectOfType = [](const std::string& type) {
        return g_objectManager ? g_objectManager->getFirstObjectOfType(type) : nullptr;
    };
    addToCollapseList = [](Building* building) {
        if (g_objectManager) g_objectManager->addToCollapseList(building);
    };
    warnCollapse = [](Building* building) {
        if (g_objectManager) g_objectManager->noteCollapseRisk(building);
    };
    // Answers true without a manager, while the other yes-or-no hook, isInZone, then answers
    // false.
    isMaintenanceOn = [] { return !g_objectManager || g_objectManager->isMaintenance(); };
    getNetworkGrids = [] { return g_objectManager ? g_objectManager->getNetworkGrids() : nullptr; };
    setFootprintBlocker = [](Object* object, int code) {
        if (ZoneManager* z = zones()) z->setFootprintBlocker(object, code);
    };
    releaseFootprint = [](int2 tile, int2 size) {
        if (ZoneManager* z = zones()) z->releaseFootprint(tile, size);
    };
    applyInfluence = [](Building* building, bool add, const std::shared_ptr<std::vector<int32_t>>& values) {
        if (ZoneManager* z = zones()) z->applyInfluence(building, add, values);
    };
    getAverageInfluence = [](Object* object) { return zones() ? zones()->getAverageInfluence(object) : 0.f; };
    getClearingCost = [](Object* object) { return zones() ? zones()->getClearingCost(object) : 0; };
    isInZone = [](int2 tile) { return zones() && zones()->isInZone(tile); };
    getToolMode = [] {
        // A missing tool and an idle one give the same answer.
        return g_objectManager && g_objectManager->getConstructionTool()
                   ? g_objectManager->getConstructionTool()->getMode()
                   : int(ConstructionTool::Idle);
    };
    setToolCost = [](int cost, int clearing) {
        if (ConstructionTool* tool = g_objectManager ? g_objectManager->getConstructionTool() : nullptr)
            tool->setCurrentCost(cost, clearing);
    };
    setToolRefusal = [](const std::string& refusal) {
        if (ConstructionTool* tool = g_objectManager ? g_objectManager->getConstructionTool() : nullptr)
            tool->setRefusal(refusal);
    };
    updateBridgeGhosts = [](int direction, TileList tiles) {
        // The tiles go on as they came, null entries included, unlike in the transition and
        // minimap hooks.
        if (ConstructionTool* tool = g_objectManager ? g_objectManager->getConstructionTool() : nullptr)
            tool->updateBridgeGhosts(direction, tiles);
    };
    getCursorTile = [] {
        // No tile under the cursor and a missing front end both read as (0, 0), the same answer as
        // for the tile at that position.
        const std::optional<int2> tile = g_frontEnd ? g_frontEnd->getTileUnderCursor() : std::nullopt;
        return tile ? *tile : int2(0, 0);
    };
    getBuildingRotation = [] { return g_frontEnd ? g_frontEnd->getBuildingRotation() : 0; };
    clearBuildingTransitions = [](TileList tiles) {
        if (TransitionManager* t = transitions()) t->clearBuildingTransitions(inMap(tiles));
    };
    refreshTransitionsAroundRemoved = [](TileList tiles) {
        if (TransitionManager* t = transitions()) t->refreshTransitionsAroundRemoved(inMap(tiles));
    };
    rebuildTransitionSprites = [] {
        if (TransitionManager* t = transitions()) t->rebuildSprites();
    };
    updateMinimapTiles = [](TileList tiles) {
        Scene* scene = g_frontEnd ? g_frontEnd->getScene() : nullptr;
        if (scene && scene->getMiniMapManager()) scene->getMiniMapManager()->updateTiles(*inMap(tiles));
    };
    setButtonActive = [](bool active, const std::string& type) {
        if (g_frontEnd) g_frontEnd->setButtonActive(active, type);
    };
    countStatistic = [](const std::string& name) {
        if (g_storeStatistics) g_storeStatistics->countStatistic(name);
    };
}

// Goes through the hook rather than the object manager, so a replaced getTile also serves
// tilesOfList and rectTiles.
Tile* tileAt(int2 position) { return g_placementServices.getTile(position.x, position.y); }

TileList tilesOfList(const Object* object, int list) {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    // A null object or a list number outside 0 to 3 gives an empty list, not a null one, so the
    // result can be looped over without a test.
    if (!object || list < 0 || list > 3) return tiles;
    // Null tiles are kept, so the entry at index i belongs to the coordinate at index i.
    for (const int2& t : object->getTileCoords(list)) tiles->push_back(tileAt(t));
    return tiles;
}

TileList rectTiles(int2 tile, int2 size) {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    // The coordinates come from a static function of ZoneManager and need no scene; with the
    // default getTile the entries are then null, but the list keeps its length.
    for (const int2& t : ZoneManager::rectTileCoords(tile, size)) tiles->push_back(tileAt(t));
    return tiles;
}
