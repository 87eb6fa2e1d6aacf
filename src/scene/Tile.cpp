#include "scene/Tile.h"

#include "render/AtlasInfo.h"
#include "util/Coordinates.h"

TerrainKey rotatedTerrainKey(const TerrainKey& k) { return {k[2], k[0], k[3], k[1]}; }

Tile::Tile()
    : m_vScreenPositions(std::make_shared<std::vector<float2>>(4)),
      m_vImages(std::make_shared<TileImages>(4)) {
    m_vUnits.reserve(10);
}

Tile* Tile::clone() const {
    Tile* tile = new Tile();
    tile->m_eBlocker = m_eBlocker;
    tile->m_terrainKey = m_terrainKey;
    tile->m_iTileType = m_iTileType;
    tile->m_vImages = m_vImages;
    return tile;
}

int getTileIndex(int2 t) {
    if (t.x < 0 || t.y < 0 || t.x >= g_mapSize.x || t.y >= g_mapSize.y) return -1;
    return t.x + t.y * g_mapSize.x;
}

int2 tileFromIndex(int index) {
    if (g_mapSize.x <= 0) return NO_POSITION;
    return {index % g_mapSize.x, index / g_mapSize.x};
}
