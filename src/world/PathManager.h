#pragma once
#include "util/int2.h"

#include <memory>
#include <vector>

class Object;
class ObjectManager;
class Path;
class PathFinding;
class Tile;

// The route questions of buildings and walkers about the road network: which buildings of a
// type are reachable by road and in which order, whether two buildings share a network, a
// road path between buildings, a path from a unit to the roads beside an object or to a
// tile, one random road step, and the road pieces a service walker can cover.
//
// A planned path is handed to exactly one unit: the hand-over gives the unit the path and
// empties the slot, so no two walkers ever shorten the same route.
class PathManager {
public:
    explicit PathManager(ObjectManager* owner);
    PathManager(const PathManager&) = delete;
    PathManager& operator=(const PathManager&) = delete;

    static std::shared_ptr<PathFinding> makePathFinding();

    // Placed objects of the type joined to the start object's road, nearest first (by the
    // Manhattan distance of the middle tiles); null when the start object is missing.
    std::shared_ptr<std::vector<Object*>> findReachableBuildings(const Object* start, const std::string& type) const;
    bool areConnectedByRoad(const Object* a, const Object* b) const;
    // A road path from beside a to beside b; it becomes the last planned path, leading to b.
    bool planPathBetweenBuildings(const Object* a, const Object* b);
    // Gives the unit a path of at least two steps to a tile beside the target. The border
    // always includes the corner tiles; cornerFirst keeps the ring's natural order.
    bool planPathToObject(Object* unit, const Object* target, int level, bool diagonal, bool cornerFirst, int2 avoid);
    // Levels 6 and 7 search across zones; the others only within one.
    bool planPathToTile(int level, bool diagonal, int2 from, int2 to);
    // Gives the unit a one-step path to a road tile beside it, away from cameFrom unless it
    // is the only way; answers the unit's tile, or null when no road borders the unit.
    Tile* startRandomStep(Object* unit, const Tile* cameFrom);
    // Hands the last planned path over to the unit and forgets it; answers its first step,
    // or (-1, -1) when there is no planned path (the unit is then left without one).
    int2 giveLastPathTo(Object* unit);
    // Tints the road pieces the building's random walker can reach and lists them.
    void computeWalkerRange(Object* building, int distance);

    // The round of a walker that keeps to a fixed route: from the road tile root, out along
    // every branch of the roads' shortest-path tree up to reach steps and back, so that it
    // passes each road tile within reach and ends where it began; of a larger network only the
    // maxTiles nearest tiles (no cap when maxTiles is 0). The tiles in walking order, root first and last; empty when root
    // is no road.
    std::vector<int2> roundFrom(int2 root, int reach, int maxTiles) const;
    // Tints the road pieces of the building's round at full strength and lists them.
    void showRound(Object* building, int reach, int maxTiles);

    const std::shared_ptr<Path>& getLastPath() const { return m_pLastPath; }
    void setLastPath(std::shared_ptr<Path> path) { m_pLastPath = std::move(path); }
    // The road pieces tinted by walker-range searches this frame.
    std::vector<Object*>& getHighlighted() { return m_vHighlighted; }

    // An object's tile position minus half its footprint, rounded toward zero.
    static int2 middleTile(const Object* object);

private:
    const std::vector<Tile*>* mapTiles() const;
    std::shared_ptr<std::vector<Tile*>> tilesBeside(const Object* object, int limit, bool corners,
                                                    bool cornerFirst) const;

    ObjectManager* m_pOwner;
    std::shared_ptr<Path> m_pLastPath;
    std::vector<Object*> m_vHighlighted;
};
