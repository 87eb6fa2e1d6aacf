#pragma once
#include "util/int2.h"

#include <cstdint>
#include <memory>
#include <vector>

class Path;
class Tile;

// A flat copy of the blocker codes of one map's tiles, which the path searches read instead of
// the tiles. linkTileNeighbours builds it when a map is linked and hands it to every tile; each
// tile rewrites its own entry when its code or its building changes, so the copy never lags.
//
// For each way of passing a search asks about (codes up to a level, with or without the
// destructible buildings of the wrecking level) it keeps one bit per tile, row by row and, for
// the vertical scans of the jump-point search, column by column. Such a table is made the first
// time it is asked for and then kept up to date with the codes: a tile's change costs one bit
// in each. The grid also holds the search records, reused from one search to the next: one
// search at a time, as the simulation runs on one thread.
class BlockerGrid {
public:
    // The tiles row by row (x + y * width).
    BlockerGrid(const std::vector<Tile*>& tiles, int2 size);
    BlockerGrid(const BlockerGrid&) = delete;
    BlockerGrid& operator=(const BlockerGrid&) = delete;

    int2 getSize() const { return m_iSize; }
    // The copied code and destructible flag (Tile::isDestructibleBuilding) of a tile inside.
    int getBlocker(int2 p) const { return m_vCodes[index(p)]; }
    bool isDestructibleBuilding(int2 p) const { return m_vDestructible[index(p)] != 0; }
    // Copies the tile's code and flag again; the tile belongs to this grid.
    void update(const Tile& tile);
    // The same with the flag worked out by the caller.
    void update(const Tile& tile, bool destructible);

    // One bit per tile, set where the tile passes: codes up to `level`, and also destructible
    // buildings when `buildings` is set. Bits past the map's edge are clear.
    struct PassBits {
        int level;
        bool buildings;
        int rowWords;                       // words per row
        int columnWords;                    // words per column
        std::vector<std::uint64_t> rows;    // row y starts at word y * rowWords, bit x % 64
        std::vector<std::uint64_t> columns; // column x starts at word x * columnWords, bit y % 64

        bool passes(int x, int y) const {
            return (rows[size_t(y) * size_t(rowWords) + size_t(x >> 6)] >> (x & 63)) & 1u;
        }
    };
    const PassBits& passBits(int level, bool buildings);

    // The search records: a tile's length from the start counts only while its generation is
    // the current search's, so a search starts without clearing what the one before left. The
    // generations and lengths lie in blocks of 4 x 4 tiles (recordSlot), so that a tile and the
    // tiles above and below it mostly share cache lines; the parents, read only to list the
    // path, lie apart, by tile index.
    int getRecordBlocksPerRow() const { return m_iBlocksPerRow; }
    static size_t recordSlot(int2 p, int blocksPerRow) {
        return (size_t(p.y >> 2) * size_t(blocksPerRow) + size_t(p.x >> 2)) << 4 | size_t(p.y & 3) << 2 |
               size_t(p.x & 3);
    }
    // The open list, a binary heap over two arrays in step: the order of each entry (f, the
    // estimated total length, high and the complement of g low: smallest first) and its tile.
    struct OpenTile {
        int tile;
        std::uint16_t x, y; // maps stay far below 65536 tiles a side
    };
    // Starts a search: a new generation, an empty open list. Answers the generation.
    std::uint16_t beginSearch();
    std::vector<std::uint16_t>& generations() { return m_vGenerations; }
    std::vector<int>& lengths() { return m_vLengths; }
    // The tile index of the tile each reached tile was reached from, -1 for the start.
    std::vector<int>& parents() { return m_vParents; }
    std::vector<std::uint64_t>& openOrders() { return m_vOpenOrders; }
    std::vector<OpenTile>& openTiles() { return m_vOpenTiles; }

private:
    size_t index(int2 p) const { return size_t(p.x) + size_t(p.y) * size_t(m_iSize.x); }
    bool passes(size_t index, const PassBits& bits) const {
        return m_vCodes[index] <= bits.level || (bits.buildings && m_vDestructible[index]);
    }
    void write(PassBits& bits, int2 p, bool passes) const;

    int2 m_iSize;
    std::vector<int> m_vCodes;
    std::vector<std::uint8_t> m_vDestructible;
    std::vector<std::unique_ptr<PassBits>> m_vPassBits;
    int m_iBlocksPerRow;
    std::vector<std::uint16_t> m_vGenerations;
    std::vector<int> m_vLengths;
    std::vector<int> m_vParents;
    std::vector<std::uint64_t> m_vOpenOrders;
    std::vector<OpenTile> m_vOpenTiles;
    std::uint16_t m_iGeneration = 0;
};

// Finds a route of map tiles between two tiles for a blocker level. Two searches: a best-first
// search over the four edge neighbours, and a jump-point search over all eight neighbours
// that skips across open ground. Both read the map's BlockerGrid, which the tiles get when
// they are linked (linkTileNeighbours); tiles never linked give no path.
//
// A tile passes for level L when its blocker code is at most L. Level 7 is the wrecking
// level: codes up to 3 pass, and so do destructible buildings (Tile::isDestructibleBuilding)
// in the best-first search only.
class PathFinding {
public:
    // tiles: the map's tiles row by row (x + y * width). avoid: a tile that costs one more step
    // once per search, NO_POSITION for none; the jump-point search ignores it. Returns the
    // route from `to` back to `from`, both included, or null when there is none (also when
    // an end lies outside the map).
    std::shared_ptr<Path> findPath(const std::vector<Tile*>& tiles, int level, bool diagonal, int2 avoid, int2 from,
                                   int2 to);
    std::shared_ptr<Path> findPathStepwise(const std::vector<Tile*>& tiles, int level, int2 avoid, int2 from, int2 to);
    std::shared_ptr<Path> findPathJumpPoint(const std::vector<Tile*>& tiles, int level, int2 from, int2 to);

    bool isInsideMap(int x, int y) const { return x >= 0 && y >= 0 && x < m_iMapSize.x && y < m_iMapSize.y; }

private:
    // The grid of the tiles, null when an end lies outside the map or the tiles have none.
    BlockerGrid* beginSearch(const std::vector<Tile*>& tiles, int2 from, int2 to);

    int2 m_iMapSize{0, 0};
};
