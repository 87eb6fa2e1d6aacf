#include "world/ZoneManager.h"

#include "util/Coordinates.h"
#include "world/ObjectManager.h"

std::vector<int2> ZoneManager::rectTileCoords(int2 tile, int2 size) {
    std::vector<int2> coords;
    for (int y = tile.y - size.y + 1; y <= tile.y; ++y)
        for (int x = tile.x - size.x + 1; x <= tile.x; ++x) coords.emplace_back(x, y);
    return coords;
}

std::vector<int2> ZoneManager::ringTileCoords(int2 tile, int2 size, bool corners, bool cornerFirst) {
    const int2 map = getMapSize();
    const int px = tile.x, py = tile.y, sx = size.x, sy = size.y, c = corners ? 1 : 0;
    std::vector<int2> ring;
    bool heldBack = false;
    const auto cornerFits = [&](int x) { return (x != px - sx || x >= 0) && (x != px + 1 || x < map.x); };
    if (py - sy >= 0) {
        for (int x = px - sx + 1 - c; x <= px + c; ++x) {
            if (!cornerFits(x)) continue;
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
    if (heldBack) ring.emplace_back(px - sx, py - sy);
    return ring;
}

namespace {
std::shared_ptr<std::vector<Tile*>> toTiles(const std::vector<int2>& coords) {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    for (const int2& t : coords) tiles->push_back(g_objectManager ? g_objectManager->getTile(t.x, t.y) : nullptr);
    return tiles;
}
} // namespace

std::shared_ptr<std::vector<Tile*>> ZoneManager::getRectTiles(int2 tile, int2 size) const {
    return toTiles(rectTileCoords(tile, size));
}

std::shared_ptr<std::vector<Tile*>> ZoneManager::getTilesAround(int2 tile, int2 size, int, bool corners,
                                                                bool cornerFirst, std::vector<Tile*>*) const {
    return toTiles(ringTileCoords(tile, size, corners, cornerFirst));
}

bool ZoneManager::isInZone(int2) const { return false; }
