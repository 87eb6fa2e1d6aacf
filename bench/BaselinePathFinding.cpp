#include "BaselinePathFinding.h"

#include "object/Path.h"
#include "scene/Tile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory_resource>
#include <unordered_map>

namespace {

using Record = BaselinePathFinding::Record;

int manhattan(int2 a, int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
int sign(int v) { return (v > 0) - (v < 0); }
int2 signOf(int2 v) { return {sign(v.x), sign(v.y)}; }

// Heap order: the top holds the smallest f and, among equal f, the largest g.
struct OpenOrder {
    bool operator()(const Record& a, const Record& b) const { return a.f != b.f ? a.f > b.f : a.g < b.g; }
};

// The per-search storage: records by tile and the open list of record copies. Records are
// carved from one growing buffer that is released as a whole when the search ends; the map's
// nodes never move, so parent pointers stay valid while it grows.
class SearchState {
public:
    SearchState() : m_records(&m_resource) { m_open.reserve(256); }

    Record& addStart(Tile* start) {
        Record& record = m_records[start];
        record = Record{nullptr, start, 0, 0};
        push(record);
        return record;
    }

    Record& recordOf(Tile* tile) { return m_records.find(tile)->second; }

    // Records n reached from `from` with length g unless it already has a record at most as
    // long. A first record enters the open list; a shorter one only rewrites the record.
    void reach(Record& from, Tile* n, int g, int2 goal) {
        auto [it, inserted] = m_records.try_emplace(n);
        if (!inserted && it->second.g <= g) return;
        it->second = Record{&from, n, g + manhattan(goal, n->getPosition()), g};
        if (inserted) push(it->second);
    }

    bool empty() const { return m_open.empty(); }
    const Record& top() const { return m_open.front(); }
    Record pop() {
        std::pop_heap(m_open.begin(), m_open.end(), OpenOrder());
        Record record = m_open.back();
        m_open.pop_back();
        return record;
    }

private:
    void push(const Record& record) {
        m_open.push_back(record);
        std::push_heap(m_open.begin(), m_open.end(), OpenOrder());
    }

    std::array<std::byte, 16384> m_buffer;
    std::pmr::monotonic_buffer_resource m_resource{m_buffer.data(), m_buffer.size()};
    std::pmr::unordered_map<Tile*, Record> m_records;
    std::vector<Record> m_open;
};

// The route from the goal's entry back to the start. Consecutive records of a jump-point
// search may lie several tiles apart on a straight or diagonal line: the tiles between them
// are listed too, so a walker steps from tile to tile.
std::shared_ptr<Path> buildPath(const Record& goalEntry, int level, bool diagonal) {
    std::vector<int2> coords;
    int2 previous = goalEntry.tile->getPosition();
    coords.push_back(previous);
    for (const Record* record = goalEntry.parent; record; record = record->parent) {
        const int2 next = record->tile->getPosition();
        const int2 step = signOf(next - previous);
        for (int2 p = previous + step; p != next; p += step) coords.push_back(p);
        coords.push_back(next);
        previous = next;
    }
    return std::make_shared<Path>(std::move(coords), level, diagonal, -1);
}

bool passesStepwise(const Tile* tile, int level) {
    if (level == 7) return tile->getBlocker() <= Blocker_Sand || tile->isDestructibleBuilding();
    return tile->getBlocker() <= level;
}

// The jump-point search reads blocker codes only. At the wrecking level it keeps to ground a
// walker can cross (codes up to 3): it never plans through buildings, destructible or not,
// nor across water.
int jumpPointLevel(int level) { return level == 7 ? int(Blocker_Sand) : level; }

} // namespace

std::shared_ptr<Path> BaselinePathFinding::findPath(const std::vector<Tile*>& tiles, int level, bool diagonal,
                                                    int2 avoid, int2 from, int2 to) {
    return diagonal ? findPathJumpPoint(tiles, level, from, to) : findPathStepwise(tiles, level, avoid, from, to);
}

bool BaselinePathFinding::beginSearch(const std::vector<Tile*>& tiles, int2 from, int2 to) {
    m_pTiles = &tiles;
    m_iMapSize = {0, 0};
    if (tiles.empty()) return false;
    const int2 last = tiles.back()->getPosition();
    if (size_t(last.x + 1) * size_t(last.y + 1) != tiles.size()) return false;
    m_iMapSize = {last.x + 1, last.y + 1};
    return isInsideMap(from.x, from.y) && isInsideMap(to.x, to.y);
}

std::shared_ptr<Path> BaselinePathFinding::findPathStepwise(const std::vector<Tile*>& tiles, int level, int2 avoid,
                                                            int2 from, int2 to) {
    if (!beginSearch(tiles, from, to)) return nullptr;
    SearchState search;
    search.addStart(tileAt(from));
    bool avoidArmed = avoid != NO_POSITION;
    while (!search.empty()) {
        if (search.top().tile->getPosition() == to) return buildPath(search.top(), level, false);
        Tile* current = search.pop().tile;
        Record& currentRecord = search.recordOf(current);
        for (Tile* n : current->getNeighbours4()) {
            int g = currentRecord.g + 1;
            if (avoidArmed && n->getPosition() == avoid) {
                ++g;
                avoidArmed = false;
            }
            if (!passesStepwise(n, level)) continue;
            search.reach(currentRecord, n, g, to);
        }
    }
    return nullptr;
}

std::shared_ptr<Path> BaselinePathFinding::findPathJumpPoint(const std::vector<Tile*>& tiles, int level, int2 from,
                                                             int2 to) {
    if (!beginSearch(tiles, from, to)) return nullptr;
    const int openLevel = jumpPointLevel(level);
    Tile* goal = tileAt(to);
    SearchState search;
    search.addStart(tileAt(from));
    std::vector<Tile*> successors;
    successors.reserve(8);
    while (!search.empty()) {
        if (search.top().tile->getPosition() == to) return buildPath(search.top(), level, true);
        Tile* current = search.pop().tile;
        Record& currentRecord = search.recordOf(current);
        Tile* parent = currentRecord.parent ? currentRecord.parent->tile : nullptr;
        successors.clear();
        findSuccessors(current, parent, goal, openLevel, successors);
        const int2 here = current->getPosition();
        for (Tile* s : successors)
            search.reach(currentRecord, s, currentRecord.g + manhattan(s->getPosition(), here), to);
    }
    return nullptr;
}

void BaselinePathFinding::findSuccessors(Tile* current, Tile* parent, Tile* goal, int level,
                                         std::vector<Tile*>& successors) const {
    const int2 here = current->getPosition();
    const int2 p = parent ? signOf(here - parent->getPosition()) : int2{0, 0};
    auto kept = [&](int2 d) {
        if (!parent || d == p) return true;
        if (p.x == 0)
            return (d == int2{1, p.y} && hasForcedNeighbour(here, p, {1, 0}, level)) ||
                   (d == int2{-1, p.y} && hasForcedNeighbour(here, p, {-1, 0}, level));
        if (p.y == 0)
            return (d == int2{p.x, 1} && hasForcedNeighbour(here, p, {0, 1}, level)) ||
                   (d == int2{p.x, -1} && hasForcedNeighbour(here, p, {0, -1}, level));
        return d == int2{p.x, 0} || d == int2{0, p.y} ||
               (d == int2{-p.x, p.y} && hasForcedNeighbour(here, p, {-p.x, 0}, level)) ||
               (d == int2{p.x, -p.y} && hasForcedNeighbour(here, p, {0, -p.y}, level));
    };
    for (Tile* n : current->getNeighbours8()) {
        if (n->getBlocker() > level) continue;
        const int2 d = n->getPosition() - here;
        if (!kept(d)) continue;
        if (Tile* point = jump(here, d, goal, level)) successors.push_back(point);
    }
}

bool BaselinePathFinding::isOpen(int2 p, int level) const {
    return isInsideMap(p.x, p.y) && tileAt(p)->getBlocker() <= level;
}

bool BaselinePathFinding::hasForcedNeighbour(int2 position, int2 d, int2 side, int level) const {
    const int2 blocked = position + side;
    if (!isInsideMap(blocked.x, blocked.y) || tileAt(blocked)->getBlocker() <= level) return false;
    int2 ahead = d;
    if (d.x != 0 && d.y != 0) (side.x != 0 ? ahead.x : ahead.y) = 0;
    return isOpen(position + ahead + side, level);
}

// A straight jump: one tile at a time until the goal, a forced neighbour or a blocked tile.
Tile* BaselinePathFinding::jumpStraight(int2 position, int2 d, Tile* goal, int level) const {
    const int2 sideA = d.x == 0 ? int2{1, 0} : int2{0, 1};
    const int2 sideB = d.x == 0 ? int2{-1, 0} : int2{0, -1};
    for (int2 next = position + d;; next += d) {
        if (!isOpen(next, level)) return nullptr;
        Tile* tile = tileAt(next);
        if (tile == goal || hasForcedNeighbour(next, d, sideA, level) || hasForcedNeighbour(next, d, sideB, level))
            return tile;
    }
}

// Written as loops rather than one call per tile, so long jumps on large maps use no stack;
// the tiles visited and the point returned are those of the one-call-per-tile definition.
Tile* BaselinePathFinding::jump(int2 position, int2 d, Tile* goal, int level) const {
    if (d.x == 0 || d.y == 0) return jumpStraight(position, d, goal, level);
    for (int2 next = position + d;; next += d) {
        if (!isOpen(next, level)) return nullptr;
        Tile* tile = tileAt(next);
        if (tile == goal || hasForcedNeighbour(next, d, {-d.x, 0}, level) ||
            hasForcedNeighbour(next, d, {0, -d.y}, level) || jumpStraight(next, {d.x, 0}, goal, level) ||
            jumpStraight(next, {0, d.y}, goal, level))
            return tile;
    }
}
