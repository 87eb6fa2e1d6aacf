#include "object/PlacementServices.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "object/Object.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

PlacementServices g_placementServices;

PlacementServices::PlacementServices() { reset(); }

void PlacementServices::reset() {
    getTile = [](int x, int y) -> Tile* { return g_objectManager ? g_objectManager->getTile(x, y) : nullptr; };
    deleteObject = [](Object*, bool, bool, int) {};
    replanUnitsAroundBuilding = [](int) {};
    countPlacedObjects = [](const std::string&) { return 0; };
    getObjectByIndex = [](int) -> Object* { return nullptr; };
    getFirstObjectOfType = [](const std::string&) -> Object* { return nullptr; };
    addToCollapseList = [](Building*) {};
    isMaintenanceOn = [] { return true; };
    getNetworkGrids = []() -> NetworkGrids* { return nullptr; };
    setFootprintBlocker = [](Object*, int) {};
    releaseFootprint = [](int2, int2) {};
    applyInfluence = [](Building*, bool, const std::shared_ptr<std::vector<int32_t>>&) {};
    getAverageInfluence = [](Object*) { return 0.f; };
    getClearingCost = [](Object*) { return 0; };
    isInZone = [](int2 tile) {
        return g_objectManager && g_objectManager->getZoneManager() && g_objectManager->getZoneManager()->isInZone(tile);
    };
    getToolMode = [] { return 5; };
    setToolCost = [](int) {};
    updateBridgeGhosts = [](int, TileList) {};
    getBuildingRotation = [] {
        return g_game && g_game->getButtonStateManager() ? g_game->getButtonStateManager()->getRotation() : 0;
    };
    clearBuildingTransitions = [](TileList) {};
    refreshTransitionsAroundRemoved = [](TileList) {};
    rebuildTransitionSprites = [] {};
    updateMinimapTiles = [](TileList) {};
    setButtonActive = [](bool, const std::string&) {};
    countStatistic = [](const std::string&) {};
}

Tile* tileAt(int2 position) { return g_placementServices.getTile(position.x, position.y); }

TileList tilesOfList(const Object* object, int list) {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    if (!object || list < 0 || list > 3) return tiles;
    for (const int2& t : object->getTileCoords(list)) tiles->push_back(tileAt(t));
    return tiles;
}

TileList rectTiles(int2 tile, int2 size) {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    for (const int2& t : ZoneManager::rectTileCoords(tile, size)) tiles->push_back(tileAt(t));
    return tiles;
}
