#pragma once
#include "util/int2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Building;
class NetworkGrids;
class Object;
class Tile;

using TileList = std::shared_ptr<std::vector<Tile*>>;

// What buildings and road pieces ask of the scene's object manager, its zones, networks and
// construction tool, and of the transition, minimap and construction-bar services. Each
// hook calls the running scene's service (g_objectManager and the game's scene and GUI);
// without a scene it answers as an empty world would (no tile, nothing placed, no effect).
// Tests replace hooks to run the rules on a small world of their own.
struct PlacementServices {
    PlacementServices();
    // Every hook back to its default.
    void reset();

    // The map tile, null outside the map. Default: the object manager's map.
    std::function<Tile*(int x, int y)> getTile;

    // Object manager.
    std::function<void(Object* object, bool ghost, bool keepToolSelection, int removalFlag)> deleteObject;
    std::function<void(int index)> replanUnitsAroundBuilding;
    std::function<int(const std::string& typeName)> countPlacedObjects;
    std::function<Object*(int index)> getObjectByIndex;
    // The first placed-type object in the type-table order; null when none of the type is placed.
    std::function<Object*(const std::string& typeName)> getFirstObjectOfType;
    std::function<void(Building* building)> addToCollapseList;
    // A building's maintenance has fallen to the warning level: the player is told.
    std::function<void(Building* building)> warnCollapse;
    // The maintenance switch (C_ActiveMaintenance); on by default.
    std::function<bool()> isMaintenanceOn;
    std::function<NetworkGrids*()> getNetworkGrids;

    // Zones.
    std::function<void(Object* object, int code)> setFootprintBlocker;
    std::function<void(int2 tile, int2 size)> releaseFootprint;
    std::function<void(Building* building, bool add, const std::shared_ptr<std::vector<int32_t>>& values)>
        applyInfluence;
    std::function<float(Object* object)> getAverageInfluence;
    std::function<int(Object* object)> getClearingCost;
    // The tile lies in the map and is reachable from the map's entry.
    std::function<bool(int2 tile)> isInZone;

    // Construction tool.
    std::function<int()> getToolMode;
    // The price shown, and the part of it that clears the ground.
    std::function<void(int cost, int clearing)> setToolCost;
    std::function<void(const std::string& refusal)> setToolRefusal;
    std::function<void(int direction, TileList tiles)> updateBridgeGhosts;
    // The map tile under the mouse cursor.
    std::function<int2()> getCursorTile;
    // The building rotation chosen with the rotate key.
    std::function<int()> getBuildingRotation;

    // Transitions, minimap, construction bar and statistics.
    std::function<void(TileList tiles)> clearBuildingTransitions;
    std::function<void(TileList tiles)> refreshTransitionsAroundRemoved;
    std::function<void()> rebuildTransitionSprites;
    std::function<void(TileList tiles)> updateMinimapTiles;
    std::function<void(bool active, const std::string& typeName)> setButtonActive;
    // Adds 1 to an integer statistic and stores the statistics, when they are ready.
    std::function<void(const std::string& name)> countStatistic;
};

extern PlacementServices g_placementServices;

// The tiles of an object's cached tile list (0 the footprint, 1 the ring without corners,
// 2 and 3 the ring with corners), looked up on the map; null entries outside the map.
TileList tilesOfList(const Object* object, int list);
// The footprint tiles of a rectangle (rows from the smallest y, each from the smallest x).
TileList rectTiles(int2 tile, int2 size);
Tile* tileAt(int2 position);
