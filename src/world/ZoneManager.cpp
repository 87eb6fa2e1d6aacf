/*
 * Keeps one zone number per map cell, 0 where a flood from the spawn tile arrives and -1
 * elsewhere, and uses it to tell which tiles beside a building can be reached. loadSettings has to
 * run first: it sizes the zone list and records the bare ground that releaseFootprint later
 * restores. Footprint changes edit the tiles at once, but only updateZones works out reachability
 * anew. Answers asked for often are memoised in the objects and hold while the global change
 * counters stand still. Throughout, an object's position is the corner of its footprint with the
 * highest x and y.
 */
#include "world/ZoneManager.h"

#include "events/EventBus.h"
#include "events/Event_AskForTileOnClick.h"
#include "events/Event_SendTileOnClick.h"
#include "object/ObjectConstants.h"
#include "object/Object.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "script/ScriptReaders.h"
#include "util/SceneArena.h"
#include "util/Coordinates.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <span>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <unordered_set>

namespace {
// Negative codes and codes from 4 upwards stop the flood.
bool isPassable(int code) { return code >= 0 && code <= 3; }

bool isNetworkPiece(const std::string& type) {
    return type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_BridgeStart" ||
           type == "Building_BridgeTransi" || type == "Building_Pipeline";
}

bool isBridgePiece(const Object* object) {
    return object &&
           (object->getTypeName() == "Building_BridgeStart" || object->getTypeName() == "Building_BridgeTransi");
}

// Distance over edge steps from a tile to the footprint's rectangle.
int distanceToFootprint(int x, int y, int2 tile, int2 size) {
    // A footprint of 3 by 2 at (10, 10) covers x 8 to 10 and y 9 to 10. The tile (6, 11) is 2 away
    // in x and 1 in y, which gives 3; tiles inside give 0.
    const int lowX = tile.x - size.x + 1, lowY = tile.y - size.y + 1;
    const int dx = x < lowX ? lowX - x : x > tile.x ? x - tile.x : 0;
    const int dy = y < lowY ? lowY - y : y > tile.y ? y - tile.y : 0;
    return dx + dy;
}
} // namespace

ZoneManager::ZoneManager(ObjectManager* owner) : m_pOwner(owner) {
    m_subscriptions.add(g_eventBus.subscribe<Event_AskForTileOnClick>(this, &ZoneManager::onAskForTileOnClick));
}

std::vector<int2> ZoneManager::rectTileCoords(int2 tile, int2 size) {
    std::vector<int2> coords;
    rectTileCoords(tile, size, coords);
    return coords;
}

// Lists the footprint row by row from its lowest corner. The map is not consulted, so coordinates
// may lie outside it and callers have to check the tiles they get.
void ZoneManager::rectTileCoords(int2 tile, int2 size, std::vector<int2>& coords) {
    coords.clear();
    coords.reserve(size_t(std::max(0, size.x * size.y)));
    for (int y = tile.y - size.y + 1; y <= tile.y; ++y)
        for (int x = tile.x - size.x + 1; x <= tile.x; ++x) coords.emplace_back(x, y);
}

std::vector<int2> ZoneManager::ringTileCoords(int2 tile, int2 size, bool corners, bool cornerFirst) {
    std::vector<int2> ring;
    ringTileCoords(tile, size, corners, cornerFirst, ring);
    return ring;
}

// Walks once round the footprint: along the row at low y, down the side at high x, back along the
// row at high y and up the side at low x. With corners and without cornerFirst, a single tile at
// (5, 5) gives (5,4) (6,4) (6,5) (6,6) (5,6) (4,6) (4,5) (4,4); cornerFirst moves (4,4) to the
// front.
void ZoneManager::ringTileCoords(int2 tile, int2 size, bool corners, bool cornerFirst, std::vector<int2>& ring) {
    const int2 map = getMapSize();
    const int px = tile.x, py = tile.y, sx = size.x, sy = size.y, c = corners ? 1 : 0;
    ring.clear();
    ring.reserve(size_t(std::max(0, 2 * (sx + sy) + 4 * c)));
    bool heldBack = false;
    // Only the two columns beside the footprint can leave the map here; the columns of the
    // footprint itself are taken to lie inside.
    const auto cornerFits = [&](int x) { return (x != px - sx || x >= 0) && (x != px + 1 || x < map.x); };
    if (py - sy >= 0) {
        for (int x = px - sx + 1 - c; x <= px + c; ++x) {
            if (!cornerFits(x)) continue;
            // Holding this corner back makes the ring begin with a tile that shares an edge with
            // the footprint, which matters to callers that take the first match.
            if (c && x == px - sx && !cornerFirst) heldBack = true;
            else ring.emplace_back(x, py - sy);
        }
    }
    if (px + 1 < map.x)
        for (int y = py - sy + 1; y <= py; ++y) ring.emplace_back(px + 1, y);
    if (py + 1 < map.y)
        for (int x = px + c; x >= px - sx + 1 - c; --x)
            if (cornerFits(x)) ring.emplace_back(x, py + 1);
    if (px - sx >= 0)
        for (int y = py; y >= py - sy + 1; --y) ring.emplace_back(px - sx, y);
    // The corner was checked against the map before it was held back, so it needs no second test.
    if (heldBack) ring.emplace_back(px - sx, py - sy);
}

// Scans the rectangle widened by the margin and keeps the tiles within that many edge steps, which
// cuts the corners off. A single tile with margin 2 scans 25 cells and keeps 13, itself included.
template <class Visit>
void ZoneManager::forTilesAround(int2 tile, int2 size, int margin, Visit visit) const {
    for (int y = tile.y - size.y - margin + 1; y <= tile.y + margin; ++y)
        for (int x = tile.x - size.x - margin + 1; x <= tile.x + margin; ++x)
            if (distanceToFootprint(x, y, tile, size) <= margin)
                if (Tile* found = tileAt(x, y)) visit(found, int2(x, y));
}

Tile* ZoneManager::tileAt(int x, int y) const { return m_pOwner ? m_pOwner->getTile(x, y) : nullptr; }

// Without a map the size is (0, 0): loops over it do nothing and every tile counts as outside.
int2 ZoneManager::mapSize() const {
    const Map* map = m_pOwner ? m_pOwner->getMap() : nullptr;
    return map ? map->getSize() : int2(0, 0);
}

// Whatever code a tile has now is taken as its ground, so this must run before buildings occupy
// the map. Without a LuaManager the two constants keep their values.
void ZoneManager::loadSettings(LuaManager* lua, bool fillNow) {
    const int2 size = mapSize();
    ++g_groundChanges;
    m_vZones.assign(size_t(std::max(0, size.x * size.y)), -1);
    m_vTerrainBlockers.assign(m_vZones.size(), Blocker_Free);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (const Tile* tile = tileAt(x, y)) m_vTerrainBlockers[size_t(x + y * size.x)] = tile->getBlocker();
    if (lua) {
        m_iCostDestroyTile = getConstantInt(*lua, "costDestroyTile");
        m_iRandomDistSpawn = getConstantInt(*lua, "randomDistSpawn");
    }
    // Without fillNow the flood waits for the first question about zones.
    if (fillNow) updateZones();
    else m_bFillPending = true;
}

// Const readers come through here before they touch m_vZones, and the const_cast lets them trigger
// the delayed flood. updateZones clears the flag, so later reads cost one test.
void ZoneManager::fillIfPending() const {
    // Filled as at the scene's start: until the save's objects enter the map, which fill the
    // zones again once they stand, its ground is the bare map's.
    if (m_bFillPending) const_cast<ZoneManager*>(this)->updateZones();
}

const std::vector<int>& ZoneManager::getZones() const {
    fillIfPending();
    return m_vZones;
}

// Floods in all eight directions from the spawn tile. If that tile is missing or blocked, every
// cell stays at -1.
void ZoneManager::updateZones() {
    // A direct call also settles a pending fill.
    m_bFillPending = false;
    ++g_groundChanges;
    const int2 size = mapSize();
    const size_t cells = size_t(std::max(0, size.x * size.y));
    m_vZones.assign(cells, -1);
    const Map* map = m_pOwner ? m_pOwner->getMap() : nullptr;
    Tile* entry = map ? tileAt(map->getSpawnTile().x, map->getSpawnTile().y) : nullptr;
    if (entry && isPassable(entry->getBlocker())) {
        // The tiles lie far apart in memory: their codes are read once, in order, and the
        // flood runs over the cells. The entry counts only once a neighbour reaches it back.
        const SceneArena::Outside kept;
        // Both buffers keep their storage for the next flood, so they must grow while kept is in
        // force.
        thread_local std::vector<std::uint8_t> passable;
        thread_local std::vector<int> queue;
        passable.assign(cells, 0);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (const Tile* tile = tileAt(x, y)) passable[size_t(x + y * size.x)] = isPassable(tile->getBlocker());
        queue.clear();
        queue.push_back(entry->getPosition().x + entry->getPosition().y * size.x);
        // The vector serves as a queue: head moves forward while new cells are added behind it.
        for (size_t head = 0; head < queue.size(); ++head) {
            // On a map 50 wide, cell 103 is x 3, y 2.
            const int x = queue[head] % size.x, y = queue[head] / size.x;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // The bounds are tested before the cell is computed, since an x of -1 would
                    // otherwise land at the end of the previous row.
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= size.x || ny >= size.y) continue;
                    const int cell = nx + ny * size.x;
                    int& zone = m_vZones[size_t(cell)];
                    if (zone != -1 || !passable[size_t(cell)]) continue;
                    // Marking a cell when it is queued, not when it is read, keeps a second
                    // neighbour from queuing it again.
                    zone = 0;
                    queue.push_back(cell);
                }
        }
    }
    std::cout << "UPDATE ZONE" << std::endl;
}

// Off the map the answer is -1, the same as for ground the flood did not reach. The index test
// covers a zone list that has not been sized yet.
int ZoneManager::getZone(int2 tile) const {
    fillIfPending();
    const int2 size = mapSize();
    if (tile.x < 0 || tile.y < 0 || tile.x >= size.x || tile.y >= size.y) return -1;
    const size_t index = size_t(tile.x + tile.y * size.x);
    return index < m_vZones.size() ? m_vZones[index] : -1;
}

// Two unreached tiles both give -1 and so compare equal; use isInZone to ask whether a tile is
// reached at all.
bool ZoneManager::sameZone(int ax, int ay, int bx, int by) const { return getZone({ax, ay}) == getZone({bx, by}); }

bool ZoneManager::isInZone(int2 tile) const { return getZone(tile) != -1; }

// One reached tile in the ring around the building is enough.
bool ZoneManager::hasZoneAccess(const Object* building) const {
    if (!building) return false;
    // Every house and workplace asks every day; zones and rings change with the ground.
    Object::ZoneAccessMemo& memo = building->zoneAccessMemo();
    // The counter is global, so the asker is compared too; another manager's answer would belong
    // to another map.
    if (memo.changes == g_groundChanges && memo.asker == this) return memo.access;
    const auto& ring = building->getTileCoords(1);
    const bool access = std::any_of(ring.begin(), ring.end(), [&](int2 t) { return isInZone(t); });
    memo = {g_groundChanges, this, access};
    return access;
}

void ZoneManager::setFootprintBlocker(Object* object, int code) {
    const int width = mapSize().x;
    // The footprint's tiles in the order of rectTileCoords, without listing them.
    const int2 corner = object->getPosition(), size = object->getSize();
    // Worked out once for the footprint, and only where it counts: on full tiles.
    const bool destructible = code == Blocker_Full && object && Tile::isDestructibleKind(object);
    for (int y = corner.y - size.y + 1; y <= corner.y; ++y)
        for (int x = corner.x - size.x + 1; x <= corner.x; ++x) {
            Tile* tile = tileAt(x, y);
            // Skipping tiles off the map also keeps the index below from wrapping into a
            // neighbouring row.
            if (!tile) continue;
            tile->occupy(BlockerType(code), object, destructible);
            const size_t index = size_t(x + y * width);
            // Only the covered cells lose their zone. Ground that this building cuts off keeps its
            // 0 until updateZones runs, and codes other than full leave the zones alone.
            if (code == Blocker_Full && index < m_vZones.size()) m_vZones[index] = -1;
            ++g_groundChanges;
        }
}

// Frees the tiles but does not flood: cells that were under a full footprint stay at -1 until
// updateZones runs.
void ZoneManager::releaseFootprint(int2 position, int2 size) {
    const int width = mapSize().x;
    for (const int2& t : rectTileCoords(position, size)) {
        Tile* tile = tileAt(t.x, t.y);
        if (!tile) continue;
        const int type = tile->getTileType();
        if (type >= 4 && type <= 6) {
            // The tile's object is what tells a bridge, so it must be read before it is cleared
            // below. On these tile types the blocker changes only when a bridge piece goes.
            if (isBridgePiece(tile->getObject())) tile->setBlocker(type == 6 ? Blocker_Full : Blocker_Water);
        } else {
            // The ground comes back as it was: sand stays sand after a building goes.
            const size_t index = size_t(t.x + t.y * width);
            tile->setBlocker(index < m_vTerrainBlockers.size() ? BlockerType(m_vTerrainBlockers[index]) : Blocker_Free);
        }
        tile->setObject(nullptr);
    }
}

// Estimates from the ring around the object whether it could close off ground, which spares a full
// flood for objects standing in the open. Bridge pieces always count, and at the map's border one
// full tile in the ring is enough.
bool ZoneManager::affectsZones(const Object* object) const {
    if (isBridgePiece(object)) return true;
    std::vector<int2> full;
    for (const int2& t : object->getTileCoords(1))
        if (const Tile* tile = tileAt(t.x, t.y); tile && tile->getBlocker() == Blocker_Full) full.push_back(t);
    if (full.empty()) return false;
    if (m_pOwner && m_pOwner->isAtMapBorder(object)) return true;
    // Each full tile is compared with the first: (4, 4) and (7, 4) share a row and do not count as
    // a barrier, (4, 4) and (7, 6) share neither row nor column and do.
    return std::any_of(full.begin(), full.end(), [&](int2 t) { return t.x != full[0].x && t.y != full[0].y; });
}

// Tiles that cannot be found stay in the list as null, so entry n still belongs to coordinate n of
// rectTileCoords. collectAreaTiles drops them instead.
TileList ZoneManager::getRectTiles(int2 tile, int2 size) const {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    for (const int2& t : rectTileCoords(tile, size)) tiles->push_back(tileAt(t.x, t.y));
    return tiles;
}

TileList ZoneManager::collectAreaTiles(int2 tile, int2 size, bool corners, bool cornerFirst) const {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    for (const int2& t : ringTileCoords(tile, size, corners, cornerFirst))
        if (Tile* found = tileAt(t.x, t.y)) tiles->push_back(found);
    return tiles;
}

// The contents depend on the arguments: margin 1 gives the ring alone, a larger margin without
// ringEnds gives the whole area with the footprint, and with ringEnds the rings in order without
// the footprint. The corner flags matter only where the first ring is built, and margin 1 leaves
// ringEnds untouched.
TileList ZoneManager::getTilesAround(int2 tile, int2 size, int margin, bool corners, bool cornerFirst,
                                     std::vector<Tile*>* ringEnds) const {
    if (margin == 1) return collectAreaTiles(tile, size, corners, cornerFirst);
    if (!ringEnds) {
        auto tiles = std::make_shared<std::vector<Tile*>>();
        forTilesAround(tile, size, margin, [&](Tile* found, int2) { tiles->push_back(found); });
        return tiles;
    }
    TileList tiles = collectAreaTiles(tile, size, corners, cornerFirst);
    std::unordered_set<const Tile*> seen(tiles->begin(), tiles->end());
    // With the footprint marked as seen, the growing rings cannot turn inwards.
    for (const int2& t : rectTileCoords(tile, size)) seen.insert(tileAt(t.x, t.y));
    // Each ring grows from the one before: earlier rings have no new neighbours left.
    size_t ringStart = 0;
    for (int k = 1; k < margin && !tiles->empty(); ++k) {
        // Notes the last tile of each ring but the outermost, which simply ends the list: margin 3
        // adds two entries.
        ringEnds->push_back(tiles->back());
        const size_t ringEnd = tiles->size();
        // Going by index is required, as push_back may move the list while it is being read.
        for (size_t i = ringStart; i < ringEnd; ++i)
            for (Tile* next : (*tiles)[i]->getNeighbours4())
                if (seen.insert(next).second) tiles->push_back(next);
        ringStart = ringEnd;
    }
    return tiles;
}

// The flag vectors hold one entry per map cell and are carried from call to call, so areas that
// overlap are merged without duplicates. Cells beyond their size are ignored.
void ZoneManager::appendFootprintAndAround(int2 tile, int2 size, int margin, std::vector<bool>& inFootprints,
                                           std::vector<int2>& footprints, std::vector<bool>& inAround,
                                           std::vector<int2>& around) const {
    const int width = mapSize().x;
    const auto add = [](std::vector<bool>& listed, std::vector<int2>& into, size_t cell, int2 at) {
        if (cell < listed.size() && !listed[cell]) {
            listed[cell] = true;
            into.push_back(at);
        }
    };
    // The area's walk meets the footprint's tiles row by row, as rectTileCoords lists them.
    forTilesAround(tile, size, margin, [&](Tile*, int2 at) {
        const size_t cell = size_t(at.y) * size_t(width) + size_t(at.x);
        // A footprint tile goes into both lists.
        if (distanceToFootprint(at.x, at.y, tile, size) == 0) add(inFootprints, footprints, cell, at);
        add(inAround, around, cell, at);
    });
}

// "Building" stands for every object of the building kind except roads, bridges and pipelines; any
// other name must match the type exactly. Objects come in the order in which their first tile is
// met.
std::vector<Object*> ZoneManager::findObjectsInArea(int2 tile, int2 size, int margin,
                                                    const std::string& typeName) const {
    // Walkers ask at every step, and on their way home every frame: the area's tiles are
    // taken in the order of getTilesAround without listing them anew, asked for all at once,
    // then their objects, before any is read. The objects found are few, so one met again is
    // told by a look through them.
    // The scratch lists outlive the scene.
    const SceneArena::Outside kept;
    // One list serves all calls, so they must not overlap, whether nested or on several threads.
    static std::vector<const Tile*> area;
    area.clear();
    const auto take = [&](int x, int y) {
        if (const Tile* at = tileAt(x, y)) {
            __builtin_prefetch(at);
            area.push_back(at);
        }
    };
    // Margin 1 looks only at the ring without corners and leaves out what stands on the footprint
    // itself; the other margins include it.
    if (margin == 1) {
        static std::vector<int2> ring;
        ringTileCoords(tile, size, false, false, ring);
        for (const int2& t : ring) take(t.x, t.y);
    } else {
        for (int y = tile.y - size.y - margin + 1; y <= tile.y + margin; ++y)
            for (int x = tile.x - size.x - margin + 1; x <= tile.x + margin; ++x)
                if (distanceToFootprint(x, y, tile, size) <= margin) take(x, y);
    }
    for (const Tile* t : area)
        if (const Object* object = t->getObject()) __builtin_prefetch(&object->getTypeName());
    std::vector<Object*> found;
    const bool anyBuilding = typeName == "Building";
    for (const Tile* t : area) {
        Object* object = t->getObject();
        // An object covering several tiles is met once for each, but may be listed only once.
        if (!object || std::find(found.begin(), found.end(), object) != found.end()) continue;
        // Most of a walker's area is road: its type tells it before its kind is read.
        const bool matches = anyBuilding ? !isNetworkPiece(object->getTypeName()) && object->getKind() == KindBuilding
                                         : object->getTypeName() == typeName;
        if (matches) found.push_back(object);
    }
    return found;
}

// Joins the objects' tile lists in order of first appearance; a tile shared by neighbours appears
// once.
TileList ZoneManager::collectObjectTiles(const std::vector<Object*>& objects, int list) {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    std::unordered_set<const Tile*> seen;
    for (const Object* object : objects) {
        const TileList own = object->getTileList(list);
        if (!own) continue;
        for (Tile* tile : *own)
            if (tile && seen.insert(tile).second) tiles->push_back(tile);
    }
    return tiles;
}

// Keeps the order of the border, on which callers that take the first usable tile depend. The zone
// test drops roads that cannot be reached from the spawn tile.
TileList ZoneManager::getAdjacentRoadTiles(const Object* building, int maxBlocker, bool corners,
                                           bool cornerFirst) const {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    if (!building) return tiles;
    for (Tile* tile : building->borderTiles(corners, cornerFirst))
        if (tile && int(tile->getBlocker()) <= maxBlocker && isInZone(tile->getPosition())) tiles->push_back(tile);
    return tiles;
}

Tile* ZoneManager::firstAdjacentRoadTile(const Object* building, int maxBlocker, bool corners, bool cornerFirst) const {
    if (!building) return nullptr;
    // Houses and workplaces ask many times a day, the hiring once per round: the answer
    // stands until the ground changes.
    Object::GroundMemo& memo = building->groundMemo();
    // Packs the three arguments into one number: a limit of 1 with corners and without cornerFirst
    // gives 4 + 2 = 6. Each building remembers only its latest question, so alternating questions
    // search again each time.
    const int question = maxBlocker * 4 + (corners ? 2 : 0) + (cornerFirst ? 1 : 0);
    // A null answer is remembered too, which spares buildings without a road the repeated search.
    if (memo.changes == g_groundChanges && memo.asker == this && memo.question == question) return memo.answer;
    Tile* answer = nullptr;
    for (Tile* tile : building->borderTiles(corners, cornerFirst))
        if (tile && int(tile->getBlocker()) <= maxBlocker && isInZone(tile->getPosition())) {
            answer = tile;
            break;
        }
    memo = {g_groundChanges, this, question, answer, answer ? answer->getPosition() : int2(-1, -1)};
    return answer;
}

bool ZoneManager::roadBesideOutOfReach(const Object* building) const {
    // Once no bordering road is found in a zone, any road the next test meets must be one that
    // cannot be reached.
    if (!building || firstAdjacentRoadTile(building, 1, false, false)) return false;
    return std::ranges::any_of(building->borderTiles(false, false),
                               [](const Tile* tile) { return tile && int(tile->getBlocker()) <= 1; });
}

int2 ZoneManager::firstAdjacentRoadPosition(const Object* building, int maxBlocker, bool corners,
                                            bool cornerFirst) const {
    if (!building) return int2(-1, -1);
    // Called for its effect on the memo: whether it was still valid or has just been refilled, it
    // now answers exactly this question.
    firstAdjacentRoadTile(building, maxBlocker, corners, cornerFirst);
    return building->groundMemo().position;
}

// With values 10, 6, 3 the footprint gets 10, tiles one step away 6 and tiles two steps away 3.
// Removal subtracts the same amounts, so it cancels out only with the position, size and values
// used when adding. Fewer than two values have no effect.
void ZoneManager::applyInfluence(const Object* building, bool add,
                                 const std::shared_ptr<std::vector<int32_t>>& values) {
    if (!building || !values || values->size() < 2) return;
    const int s = add ? 1 : -1;
    const int2 tile = building->getPosition(), size = building->getSize();
    // The footprint takes the first value, a tile n edge steps from it the nth; the rings end
    // with the values. Each tile is reached once, in no list of its own: a city's load gives
    // every building its influence.
    const int rings = int(values->size()) - 1;
    forTilesAround(tile, size, rings, [&](Tile* t, int2 at) {
        t->addInfluence((*values)[size_t(distanceToFootprint(at.x, at.y, tile, size))] * s);
    });
}

float ZoneManager::getAverageInfluence(const Object* object) const {
    if (!object) return 0.f;
    // Houses and roads ask every day; the tiles they read are spread over the map, and their
    // influence changes only when a building comes or goes.
    Object::InfluenceMemo& memo = object->influenceMemo();
    // Influence and ground have separate counters, and a change in either makes the average stale.
    if (memo.influenceChanges == g_influenceChanges && memo.groundChanges == g_groundChanges && memo.asker == this)
        return memo.average;
    const auto& footprint = object->getTileCoords(0);
    float average = 0.f;
    if (!footprint.empty()) {
        int sum = 0;
        for (const int2& t : footprint)
            if (const Tile* tile = tileAt(t.x, t.y)) sum += tile->getInfluence();
        // Divides by the whole footprint, so a tile that cannot be found counts as 0: values 4, 4,
        // 0 and 2 give 2.5.
        average = float(sum) / float(footprint.size());
    }
    memo = {g_influenceChanges, g_groundChanges, this, average};
    return average;
}

// Charges by the tile, not by the object: one destructible object under four tiles of the
// footprint costs four times the constant.
int ZoneManager::getClearingCost(const Object* object) const {
    if (!object) return 0;
    int cost = 0;
    for (const int2& t : rectTileCoords(object->getPosition(), object->getSize())) {
        const Tile* tile = tileAt(t.x, t.y);
        const Object* standing = tile ? tile->getObject() : nullptr;
        if (standing && std::find(destructableTypes.begin(), destructableTypes.end(), standing->getTypeName()) !=
                            destructableTypes.end())
            cost += m_iCostDestroyTile;
    }
    return cost;
}

// Lists a line of up to 2n + 1 tiles through the map entry, parallel to the border it lies beside.
// On a 50 by 50 map with entry (1, 2) and n = 4, y would run from -2 to 6: two positions are cut
// off, 0 to 6 are kept, and (2, 0) and (3, 0) replace the missing ones.
std::vector<int2> ZoneManager::spawnCandidates() const {
    const int2 map = mapSize();
    const int2 e = g_mapEntryTile;
    const int n = std::max(0, m_iRandomDistSpawn);
    std::vector<int2> candidates;
    if (map.x <= 0 || map.y <= 0) return candidates;
    // An entry one tile in from a side at low or high x means the line runs along y; otherwise it
    // runs along x.
    const bool alongY = e.x == 1 || e.x == map.x - 2;
    const int2 step = alongY ? int2(0, 1) : int2(1, 0);
    const int2 inward = alongY ? int2(e.x == 1 ? 1 : -1, 0) : int2(0, e.y == 1 ? 1 : -1);
    const int length = alongY ? map.y : map.x;
    const int centre = alongY ? e.y : e.x;
    const auto inMap = [&](int2 t) { return t.x >= 0 && t.y >= 0 && t.x < map.x && t.y < map.y; };

    int cutLow = 0, cutHigh = 0;
    for (int d = -n; d <= n; ++d) {
        const int along = centre + d;
        if (along < 0) ++cutLow;
        else if (along >= length) ++cutHigh;
        else if (const int2 t = e + step * d; inMap(t)) candidates.push_back(t);
    }
    // Without this return, front and back below would read an empty list.
    if (candidates.empty()) return candidates;
    // Positions cut off at an end of the line fold inward from its last kept position; those
    // that would leave the map are dropped.
    const int2 first = candidates.front(), last = candidates.back();
    for (int k = 1; k <= cutLow; ++k)
        if (const int2 t = first + inward * k; inMap(t)) candidates.push_back(t);
    for (int k = 1; k <= cutHigh; ++k)
        if (const int2 t = last + inward * k; inMap(t)) candidates.push_back(t);
    return candidates;
}

// Each candidate comes from one random draw; the check for an empty list also keeps the modulo
// from dividing by zero.
int2 ZoneManager::pickSpawnTiles() const {
    const std::vector<int2> candidates = spawnCandidates();
    if (candidates.empty()) return int2(-1, -1);
    return candidates[size_t(std::rand()) % candidates.size()];
}

// A click off the map gets no reply. For empty ground the reply carries a null object along with
// the tile.
void ZoneManager::onAskForTileOnClick(const Event_AskForTileOnClick& ask) {
    Tile* tile = tileAt(ask.m_vTile.x, ask.m_vTile.y);
    if (!tile) return;
    g_eventBus.dispatch(
        std::make_shared<Event_SendTileOnClick>(tile->getObject(), tile, ask.m_vDevicePosition, ask.m_vWindowPixel));
}
