/*
 * Keeps a tile's blocker code and object in step with the flat BlockerGrid that its map shares,
 * and copies and links tiles. Until linkTileNeighbours has run over a map's tiles they have no
 * grid, and the setters change just the tile. Global counters are raised along the way, so that
 * readings taken earlier are known to be stale. The index functions at the end go by g_mapSize,
 * not by the size given for linking.
 */
#include "scene/Tile.h"

#include "object/GlobalBuilding.h"
#include "object/Object.h"
#include "util/Coordinates.h"
#include "visual/AtlasInfo.h"
#include "world/PathFinding.h"

#include <new>

// Turns the corners clockwise: {1, 2, 3, 4} becomes {3, 1, 4, 2}, and four turns give the first
// key again.
TerrainKey rotatedTerrainKey(const TerrainKey& k) { return {k[2], k[0], k[3], k[1]}; }

Tile::Tile() : Tile(std::make_shared<TileImages>(4)) {}

Tile::Tile(std::shared_ptr<TileImages> images) : m_vImages(std::move(images)) {
    // A tile in place of another may read differently: averages taken before are void.
    ++g_influenceChanges;
}

Tile* Tile::clone() const { return cloneAt(::operator new(sizeof(Tile))); }

// Position, object, units, influence, overlay, neighbours and grid are not copied; the new tile
// must be placed and linked by itself. The image list is shared, so setImage on one changes both.
Tile* Tile::cloneAt(void* storage) const {
    Tile* tile = new (storage) Tile(m_vImages);
    tile->m_eBlocker = m_eBlocker;
    ++g_groundChanges;
    tile->m_terrainKey = m_terrainKey;
    tile->m_iTileType = m_iTileType;
    return tile;
}

void Tile::setBlocker(BlockerType blocker) {
    m_eBlocker = blocker;
    ++g_groundChanges;
    if (m_pBlockerGrid) m_pBlockerGrid->update(*this);
}

void Tile::setObject(Object* object) {
    m_pObject = object;
    if (m_pBlockerGrid) m_pBlockerGrid->update(*this);
}

void Tile::occupy(BlockerType blocker, Object* object) {
    occupy(blocker, object, blocker == Blocker_Full && object && isDestructibleKind(object));
}

void Tile::occupy(BlockerType blocker, Object* object, bool destructibleKind) {
    m_eBlocker = blocker;
    m_pObject = object;
    ++g_groundChanges;
    if (m_pBlockerGrid) m_pBlockerGrid->update(*this, blocker == Blocker_Full && object && destructibleKind);
}

bool Tile::isDestructibleBuilding() const {
    return m_eBlocker == Blocker_Full && m_pObject && isDestructibleKind(m_pObject);
}

bool Tile::isDestructibleKind(Object* object) {
    const std::string& type = object->getTypeName();
    if (type.find("Building") == std::string::npos) return false;
    // These names contain "Building" too, so they are ruled out before the descriptor is asked.
    if (type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_BridgeStart" ||
        type == "Building_BridgeTransi")
        return false;
    if (type == "Building_Pipeline") return true;
    const auto* descriptor = dynamic_cast<const GlobalBuilding*>(object->getDescriptor());
    return descriptor && descriptor->destructible;
}

void linkTileNeighbours(const std::vector<Tile*>& tiles, int2 size) {
    const int W = size.x, H = size.y;
    auto at = [&](int x, int y) -> Tile* {
        return x >= 0 && y >= 0 && x < W && y < H ? tiles[size_t(x + y * W)] : nullptr;
    };
    static const int2 kEdges[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    static const int2 kAround[8] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Tile* tile = at(x, y);
            // Emptied first, so that linking a map again does not push past the eight places,
            // where push_back would throw.
            tile->getNeighbours4().clear();
            tile->getNeighbours8().clear();
            for (const int2& d : kEdges)
                if (Tile* n = at(x + d.x, y + d.y)) tile->getNeighbours4().push_back(n);
            for (const int2& d : kAround)
                if (Tile* n = at(x + d.x, y + d.y)) tile->getNeighbours8().push_back(n);
        }
    const auto grid = std::make_shared<BlockerGrid>(tiles, size);
    // One grid for the whole map, kept alive by its tiles; a grid from an earlier linking is let
    // go here.
    for (Tile* tile : tiles) tile->m_pBlockerGrid = grid;
}

// On a map 10 wide, (3, 2) gives 23, and tileFromIndex(23) gives (3, 2) back.
int getTileIndex(int2 t) {
    if (t.x < 0 || t.y < 0 || t.x >= g_mapSize.x || t.y >= g_mapSize.y) return -1;
    return t.x + t.y * g_mapSize.x;
}

int2 tileFromIndex(int index) {
    // Guards the division against a map without width; the index itself is not checked against the
    // map's end.
    if (g_mapSize.x <= 0) return NO_POSITION;
    return {index % g_mapSize.x, index / g_mapSize.x};
}
