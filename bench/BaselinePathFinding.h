#pragma once
#include "util/int2.h"

#include <memory>
#include <vector>

class Path;
class Tile;

// The path search as it stood before the blocker grid, kept unchanged as the reference that
// the path benchmark and the equivalence test measure the game's search against.
//
// Finds a route of map tiles between two tiles for a blocker level. Two searches: a best-first
// search over the four edge neighbours, and a jump-point search over all eight neighbours
// that skips across open ground. Each request uses a fresh object; nothing but the returned
// Path outlives a search.
//
// A tile passes for level L when its blocker code is at most L. Level 7 is the wrecking
// level: codes up to 3 pass, and so do destructible buildings (Tile::isDestructibleBuilding)
// in the best-first search only.
class BaselinePathFinding {
public:
    // The search record of one reached tile.
    struct Record {
        Record* parent = nullptr;
        Tile* tile = nullptr;
        int f = 0; // estimated total length
        int g = 0; // length from the start
    };

    // tiles: the map's tiles row by row (x + y * width). avoid: a tile that costs one more step
    // once per search, NO_POSITION for none; the jump-point search ignores it. Returns the
    // route from `to` back to `from`, both included, or null when there is none (also when
    // an end lies outside the map).
    std::shared_ptr<Path> findPath(const std::vector<Tile*>& tiles, int level, bool diagonal, int2 avoid, int2 from,
                                   int2 to);
    std::shared_ptr<Path> findPathStepwise(const std::vector<Tile*>& tiles, int level, int2 avoid, int2 from, int2 to);
    std::shared_ptr<Path> findPathJumpPoint(const std::vector<Tile*>& tiles, int level, int2 from, int2 to);

    bool isInsideMap(int x, int y) const { return x >= 0 && y >= 0 && x < m_iMapSize.x && y < m_iMapSize.y; }

    // Jump-point steps; they read the tiles of the search in progress.
    // The jump points reached from `current`, which was entered from `parent` (null at the start).
    void findSuccessors(Tile* current, Tile* parent, Tile* goal, int level, std::vector<Tile*>& successors) const;
    // The next jump point from `position` in direction d, or null.
    Tile* jump(int2 position, int2 d, Tile* goal, int level) const;
    bool hasForcedNeighbour(int2 position, int2 d, int2 side, int level) const;

private:
    // Takes the map geometry from the tiles; false when an end lies outside it.
    bool beginSearch(const std::vector<Tile*>& tiles, int2 from, int2 to);
    Tile* tileAt(int2 p) const { return (*m_pTiles)[size_t(p.x) + size_t(p.y) * size_t(m_iMapSize.x)]; }
    bool isOpen(int2 p, int level) const;
    Tile* jumpStraight(int2 position, int2 d, Tile* goal, int level) const;

    const std::vector<Tile*>* m_pTiles = nullptr;
    int2 m_iMapSize{0, 0};
};
