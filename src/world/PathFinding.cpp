#include "world/PathFinding.h"

#include "object/Path.h"
#include "scene/Tile.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <iterator>

BlockerGrid::BlockerGrid(const std::vector<Tile*>& tiles, int2 size)
    : m_iSize(size), m_vCodes(tiles.size()), m_vDestructible(tiles.size()), m_iBlocksPerRow((size.x + 3) / 4) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        m_vCodes[i] = tiles[i]->getBlocker();
        m_vDestructible[i] = tiles[i]->isDestructibleBuilding();
    }
}

void BlockerGrid::update(const Tile& tile) { update(tile, tile.isDestructibleBuilding()); }

void BlockerGrid::update(const Tile& tile, bool destructible) {
    const int2 p = tile.getPosition();
    const size_t i = index(p);
    m_vCodes[i] = tile.getBlocker();
    m_vDestructible[i] = destructible;
    for (const auto& bits : m_vPassBits) write(*bits, p, passes(i, *bits));
}

void BlockerGrid::write(PassBits& bits, int2 p, bool passes) const {
    std::uint64_t& row = bits.rows[size_t(p.y) * size_t(bits.rowWords) + size_t(p.x >> 6)];
    std::uint64_t& column = bits.columns[size_t(p.x) * size_t(bits.columnWords) + size_t(p.y >> 6)];
    const std::uint64_t rowBit = std::uint64_t(1) << (p.x & 63), columnBit = std::uint64_t(1) << (p.y & 63);
    row = passes ? row | rowBit : row & ~rowBit;
    column = passes ? column | columnBit : column & ~columnBit;
}

const BlockerGrid::PassBits& BlockerGrid::passBits(int level, bool buildings) {
    for (const auto& bits : m_vPassBits)
        if (bits->level == level && bits->buildings == buildings) return *bits;
    auto bits = std::make_unique<PassBits>();
    bits->level = level;
    bits->buildings = buildings;
    bits->rowWords = (m_iSize.x + 63) / 64;
    bits->columnWords = (m_iSize.y + 63) / 64;
    bits->rows.assign(size_t(bits->rowWords) * size_t(m_iSize.y), 0);
    bits->columns.assign(size_t(bits->columnWords) * size_t(m_iSize.x), 0);
    for (int y = 0; y < m_iSize.y; ++y)
        for (int x = 0; x < m_iSize.x; ++x)
            if (passes(index({x, y}), *bits)) write(*bits, {x, y}, true);
    m_vPassBits.push_back(std::move(bits));
    return *m_vPassBits.back();
}

std::uint16_t BlockerGrid::beginSearch() {
    if (m_vParents.size() != m_vCodes.size()) {
        const size_t slots = size_t(m_iBlocksPerRow) * size_t((m_iSize.y + 3) / 4) * 16;
        m_vParents.assign(m_vCodes.size(), -1);
        m_vGenerations.assign(slots, 0);
        m_vLengths.assign(slots, 0);
    }
    if (++m_iGeneration == 0) {
        // Every 65535 searches the generations come round: forget them all once.
        std::fill(m_vGenerations.begin(), m_vGenerations.end(), std::uint16_t(0));
        m_iGeneration = 1;
    }
    m_vOpenOrders.clear();
    m_vOpenTiles.clear();
    return m_iGeneration;
}

namespace {

using OpenTile = BlockerGrid::OpenTile;
using PassBits = BlockerGrid::PassBits;

int manhattan(int2 a, int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
int sign(int v) { return (v > 0) - (v < 0); }
int2 signOf(int2 v) { return {sign(v.x), sign(v.y)}; }

// Heap order: the top holds the smallest f and, among equal f, the largest g; one key orders
// both. Entries that tie on both leave the heap in the order its sift steps give them, so these
// are exactly the standard library's (push_heap, pop_heap), which the open list always went
// through: the paths stay the same.
std::uint64_t openOrder(int f, int g) { return std::uint64_t(std::uint32_t(f)) << 32 | ~std::uint32_t(g); }

// One search over a grid, with tiles named by index. A tile's record holds its best length so
// far and the tile it came from; the open list holds each reached tile once, as first reached.
class Search {
public:
    Search(BlockerGrid& grid, int2 goal)
        : m_blocksPerRow(grid.getRecordBlocksPerRow()), m_generation(grid.beginSearch()),
          m_generations(grid.generations().data()), m_lengths(grid.lengths().data()), m_parents(grid.parents().data()),
          m_orders(grid.openOrders()), m_tiles(grid.openTiles()), m_width(grid.getSize().x), m_goal(goal),
          m_goalTile(indexOf(goal)) {}

    int indexOf(int2 p) const { return p.x + p.y * m_width; }
    int2 positionOf(int tile) const { return {tile % m_width, tile / m_width}; }
    int goalTile() const { return m_goalTile; }

    void addStart(int2 start) {
        const int tile = indexOf(start);
        const size_t slot = BlockerGrid::recordSlot(start, m_blocksPerRow);
        m_generations[slot] = m_generation;
        m_lengths[slot] = 0;
        m_parents[size_t(tile)] = -1;
        push(openOrder(0, 0), OpenTile{tile, std::uint16_t(start.x), std::uint16_t(start.y)});
    }
    int lengthTo(int2 p) const { return m_lengths[BlockerGrid::recordSlot(p, m_blocksPerRow)]; }
    int parentOf(int tile) const { return m_parents[size_t(tile)]; }

    // Records n (at position p) reached from `from` with length g unless it already has a
    // record at most as long. A first record enters the open list; a shorter one only rewrites
    // the record.
    void reach(int from, int n, int2 p, int g) {
        const size_t slot = BlockerGrid::recordSlot(p, m_blocksPerRow);
        const bool first = m_generations[slot] != m_generation;
        if (!first && m_lengths[slot] <= g) return;
        m_generations[slot] = m_generation;
        m_lengths[slot] = g;
        m_parents[size_t(n)] = from;
        if (!first) return;
        if (n == m_goalTile) m_goalFirstParent = from;
        push(openOrder(g + manhattan(m_goal, p), g), OpenTile{n, std::uint16_t(p.x), std::uint16_t(p.y)});
    }

    bool empty() const { return m_orders.empty(); }
    int topTile() const { return m_tiles.front().tile; }
    // pop_heap: the last entry is sifted down from the top's place along the smaller children
    // to the bottom, then up again.
    OpenTile pop() {
        const OpenTile top = m_tiles.front();
        const size_t length = m_orders.size() - 1;
        if (length > 0) {
            const std::uint64_t order = m_orders[length];
            const OpenTile tile = m_tiles[length];
            size_t hole = 0, child = 0;
            while (child < (length - 1) / 2) {
                child = 2 * (child + 1);
                if (m_orders[child] > m_orders[child - 1]) --child;
                move(child, hole);
                hole = child;
            }
            if ((length & 1) == 0 && child == (length - 2) / 2) {
                child = 2 * (child + 1);
                move(child - 1, hole);
                hole = child - 1;
            }
            siftUp(hole, order, tile);
        }
        m_orders.pop_back();
        m_tiles.pop_back();
        return top;
    }

    // The route from the goal back to the start: the goal's parent as it was when the goal was
    // first reached (the open list's copy), then the records' parents. Consecutive records of a
    // jump-point search may lie several tiles apart on a straight or diagonal line: the tiles
    // between them are listed too, so a walker steps from tile to tile.
    // The goal must be the top of the open list: its length as first reached bounds the tiles.
    std::shared_ptr<Path> buildPath(int level, bool diagonal) const {
        std::vector<int2> coords;
        coords.reserve(size_t(~std::uint32_t(m_orders.front())) + 1);
        int2 previous = m_goal;
        coords.push_back(previous);
        for (int tile = m_goalFirstParent; tile >= 0; tile = m_parents[size_t(tile)]) {
            const int2 next = positionOf(tile);
            const int2 step = signOf(next - previous);
            for (int2 p = previous + step; p != next; p += step) coords.push_back(p);
            coords.push_back(next);
            previous = next;
        }
        return std::make_shared<Path>(std::move(coords), level, diagonal, -1);
    }

private:
    // push_heap: the new entry rises while its parent orders after it.
    void push(std::uint64_t order, OpenTile tile) {
        m_orders.push_back(order);
        m_tiles.push_back(tile);
        siftUp(m_orders.size() - 1, order, tile);
    }
    void siftUp(size_t hole, std::uint64_t order, OpenTile tile) {
        while (hole > 0) {
            const size_t parent = (hole - 1) / 2;
            if (!(m_orders[parent] > order)) break;
            move(parent, hole);
            hole = parent;
        }
        m_orders[hole] = order;
        m_tiles[hole] = tile;
    }
    void move(size_t from, size_t to) {
        m_orders[to] = m_orders[from];
        m_tiles[to] = m_tiles[from];
    }

    const int m_blocksPerRow;
    const std::uint16_t m_generation;
    std::uint16_t* const m_generations;
    int* const m_lengths;
    int* const m_parents;
    std::vector<std::uint64_t>& m_orders;
    std::vector<OpenTile>& m_tiles;
    const int m_width;
    const int2 m_goal;
    const int m_goalTile;
    int m_goalFirstParent = -1;
};

// The jump-point steps over the pass bits of one level. A jump answers the jump point it
// reached, or NO_POSITION.
class JumpScan {
public:
    JumpScan(const PassBits& open, int2 size, int2 goal) : m_open(open), m_size(size), m_goal(goal) {}

    bool isOpen(int2 p) const {
        return p.x >= 0 && p.y >= 0 && p.x < m_size.x && p.y < m_size.y && m_open.passes(p.x, p.y);
    }

    // The jump points reached from `here`, entered from `parent` (NO_POSITION at the start),
    // in the order of the tile's eight neighbours.
    int successors(int2 here, int2 parent, int2 (&points)[8]) const {
        static const int2 kAround[8] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
        const bool started = parent != NO_POSITION;
        const int2 p = started ? signOf(here - parent) : int2{0, 0};
        auto kept = [&](int2 d) {
            if (!started || d == p) return true;
            if (p.x == 0)
                return (d == int2{1, p.y} && hasForcedNeighbour(here, p, {1, 0})) ||
                       (d == int2{-1, p.y} && hasForcedNeighbour(here, p, {-1, 0}));
            if (p.y == 0)
                return (d == int2{p.x, 1} && hasForcedNeighbour(here, p, {0, 1})) ||
                       (d == int2{p.x, -1} && hasForcedNeighbour(here, p, {0, -1}));
            return d == int2{p.x, 0} || d == int2{0, p.y} ||
                   (d == int2{-p.x, p.y} && hasForcedNeighbour(here, p, {-p.x, 0})) ||
                   (d == int2{p.x, -p.y} && hasForcedNeighbour(here, p, {0, -p.y}));
        };
        int count = 0;
        for (const int2& d : kAround) {
            if (!isOpen(here + d) || !kept(d)) continue;
            const int2 point = jump(here, d);
            if (point != NO_POSITION) points[count++] = point;
        }
        return count;
    }

private:
    bool hasForcedNeighbour(int2 position, int2 d, int2 side) const {
        const int2 blocked = position + side;
        if (!isInside(blocked) || m_open.passes(blocked.x, blocked.y)) return false;
        int2 ahead = d;
        if (d.x != 0 && d.y != 0) (side.x != 0 ? ahead.x : ahead.y) = 0;
        return isOpen(position + ahead + side);
    }

    bool isInside(int2 p) const { return p.x >= 0 && p.y >= 0 && p.x < m_size.x && p.y < m_size.y; }

    // A straight jump: on until the goal, a tile with a forced neighbour or a blocked tile, read
    // a word of 64 tiles at a time from the rows, or for vertical jumps from the columns.
    int2 jumpStraight(int2 position, int2 d) const {
        if (d.y == 0) {
            const int x = scanLine(m_open.rows.data(), m_open.rowWords, m_size.y, position.y, position.x, d.x,
                                   m_goal.y == position.y ? m_goal.x : -1);
            return x < 0 ? NO_POSITION : int2{x, position.y};
        }
        const int y = scanLine(m_open.columns.data(), m_open.columnWords, m_size.x, position.x, position.y, d.y,
                               m_goal.x == position.x ? m_goal.y : -1);
        return y < 0 ? NO_POSITION : int2{position.x, y};
    }

    // The straight jump along line `line` of `lines` (`words` words each, `count` lines) from
    // position `from`, upwards (dir 1) or downwards (dir -1). It stops at the first tile that is
    // blocked or past the edge (-1), the goal's position `goalAt` (-1 when the goal is not on
    // the line), or a tile with a forced neighbour on the line beside: that tile blocked and
    // the one after it along the line open. Bits past the edge are clear, so the edge stops the
    // scan and never makes a forced neighbour.
    static int scanLine(const std::uint64_t* lines, int words, int count, int line, int from, int dir, int goalAt) {
        const std::uint64_t* here = lines + size_t(line) * size_t(words);
        const std::uint64_t* before = line > 0 ? here - words : nullptr;
        const std::uint64_t* after = line + 1 < count ? here + words : nullptr;
        auto side = [&](const std::uint64_t* beside, int k) -> std::uint64_t {
            if (!beside) return 0;
            const std::uint64_t open = beside[k];
            const std::uint64_t next = dir > 0 ? open >> 1 | (k + 1 < words ? beside[k + 1] << 63 : 0)
                                               : open << 1 | (k > 0 ? beside[k - 1] >> 63 : 0);
            return ~open & next;
        };
        auto stopsIn = [&](int k) {
            std::uint64_t stops = ~here[k] | side(before, k) | side(after, k);
            if (goalAt >= 0 && goalAt >> 6 == k) stops |= std::uint64_t(1) << (goalAt & 63);
            return stops;
        };
        auto answer = [&](int k, int bit) { return (here[k] >> bit) & 1 ? k * 64 + bit : -1; };
        if (dir > 0) {
            const int start = from + 1;
            int k = start >> 6;
            if (k >= words) return -1;
            std::uint64_t stops = stopsIn(k) & (~std::uint64_t(0) << (start & 63));
            while (!stops) {
                if (++k >= words) return -1;
                stops = stopsIn(k);
            }
            return answer(k, std::countr_zero(stops));
        }
        const int start = from - 1;
        if (start < 0) return -1;
        int k = start >> 6;
        std::uint64_t stops = stopsIn(k) & (~std::uint64_t(0) >> (63 - (start & 63)));
        while (!stops) {
            if (--k < 0) return -1;
            stops = stopsIn(k);
        }
        return answer(k, 63 - std::countl_zero(stops));
    }

    // Written as loops rather than one call per tile, so long jumps on large maps use no stack;
    // the tiles visited and the point returned are those of the one-call-per-tile definition.
    int2 jump(int2 position, int2 d) const {
        if (d.x == 0 || d.y == 0) return jumpStraight(position, d);
        for (int2 next = position + d;; next += d) {
            if (!isOpen(next)) return NO_POSITION;
            if (next == m_goal || hasForcedNeighbour(next, d, {-d.x, 0}) || hasForcedNeighbour(next, d, {0, -d.y}) ||
                jumpStraight(next, {d.x, 0}) != NO_POSITION || jumpStraight(next, {0, d.y}) != NO_POSITION)
                return next;
        }
    }

    const PassBits& m_open;
    const int2 m_size;
    const int2 m_goal;
};

} // namespace

std::shared_ptr<Path> PathFinding::findPath(const std::vector<Tile*>& tiles, int level, bool diagonal, int2 avoid,
                                            int2 from, int2 to) {
    return diagonal ? findPathJumpPoint(tiles, level, from, to) : findPathStepwise(tiles, level, avoid, from, to);
}

BlockerGrid* PathFinding::beginSearch(const std::vector<Tile*>& tiles, int2 from, int2 to) {
    m_iMapSize = {0, 0};
    if (tiles.empty()) return nullptr;
    const int2 last = tiles.back()->getPosition();
    if (size_t(last.x + 1) * size_t(last.y + 1) != tiles.size()) return nullptr;
    m_iMapSize = {last.x + 1, last.y + 1};
    BlockerGrid* grid = tiles.front()->getBlockerGrid();
    if (!grid || grid->getSize() != m_iMapSize) return nullptr;
    return isInsideMap(from.x, from.y) && isInsideMap(to.x, to.y) ? grid : nullptr;
}

std::shared_ptr<Path> PathFinding::findPathStepwise(const std::vector<Tile*>& tiles, int level, int2 avoid, int2 from,
                                                    int2 to) {
    BlockerGrid* grid = beginSearch(tiles, from, to);
    if (!grid) return nullptr;
    const PassBits& open = level == 7 ? grid->passBits(Blocker_Sand, true) : grid->passBits(level, false);
    Search search(*grid, to);
    // The tile to avoid costs one more step the first time it is looked at, passable or not.
    bool avoidArmed = avoid != NO_POSITION && isInsideMap(avoid.x, avoid.y);
    search.addStart(from);
    // The edge neighbours in the order of Tile::getNeighbours4.
    static const int2 kEdges[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    const int width = m_iMapSize.x, height = m_iMapSize.y;
    const int offsets[4] = {-1, -width, 1, width};
    const std::uint64_t* const rows = open.rows.data();
    const int rowWords = open.rowWords;
    auto passes = [&](int x, int y) { return unsigned(rows[y * rowWords + (x >> 6)] >> (x & 63)) & 1u; };
    while (!search.empty()) {
        if (search.topTile() == search.goalTile()) return search.buildPath(level, false);
        const OpenTile entry = search.pop();
        const int current = entry.tile;
        const int2 here(entry.x, entry.y);
        const int g = search.lengthTo(here) + 1;
        // The neighbours that pass, bit i for kEdges[i]: read without a branch on each tile,
        // whose answer a maze makes unpredictable.
        unsigned passing = 0;
        if (here.x > 0) passing |= passes(here.x - 1, here.y);
        if (here.y > 0) passing |= passes(here.x, here.y - 1) << 1;
        if (here.x + 1 < width) passing |= passes(here.x + 1, here.y) << 2;
        if (here.y + 1 < height) passing |= passes(here.x, here.y + 1) << 3;
        int avoidEdge = -1;
        if (avoidArmed && manhattan(here, avoid) == 1) {
            avoidEdge = int(std::find(std::begin(kEdges), std::end(kEdges), avoid - here) - std::begin(kEdges));
            avoidArmed = false;
        }
        while (passing) {
            const int i = std::countr_zero(passing);
            passing &= passing - 1;
            search.reach(current, current + offsets[i], here + kEdges[i], g + (i == avoidEdge));
        }
    }
    return nullptr;
}

std::shared_ptr<Path> PathFinding::findPathJumpPoint(const std::vector<Tile*>& tiles, int level, int2 from, int2 to) {
    BlockerGrid* grid = beginSearch(tiles, from, to);
    if (!grid) return nullptr;
    // At the wrecking level the jump-point search keeps to ground a walker can cross (codes up
    // to 3): it never plans through buildings, destructible or not, nor across water.
    const PassBits& open = grid->passBits(level == 7 ? int(Blocker_Sand) : level, false);
    Search search(*grid, to);
    const JumpScan scan(open, m_iMapSize, to);
    search.addStart(from);
    int2 points[8];
    while (!search.empty()) {
        if (search.topTile() == search.goalTile()) return search.buildPath(level, true);
        const OpenTile entry = search.pop();
        const int current = entry.tile;
        const int2 here(entry.x, entry.y);
        const int g = search.lengthTo(here);
        const int parentTile = search.parentOf(current);
        const int2 parent = parentTile >= 0 ? search.positionOf(parentTile) : NO_POSITION;
        const int count = scan.successors(here, parent, points);
        for (int i = 0; i < count; ++i)
            search.reach(current, search.indexOf(points[i]), points[i], g + manhattan(points[i], here));
    }
    return nullptr;
}
