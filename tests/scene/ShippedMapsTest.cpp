// The maps the build generates for the missions of the game script.
#include "scene/MapLoader.h"

#include "MapTestSupport.h"
#include "visual/AtlasInfo.h"

#include <cstddef>

#include "../../tools/images/TerrainLayout.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace {
struct Shipped {
    const char* file;
    int size;
};
const Shipped kMaps[] = {{"tutorial.tmx", 64}, {"campaign_1.tmx", 96}, {"campaign_2.tmx", 128}, {"sandbox.tmx", 256}};

bool onOuterRing(int2 p, int n) { return p.x == 0 || p.y == 0 || p.x == n - 1 || p.y == n - 1; }

// Tiles reachable from the entry over walkable ground (blocker codes 0 to 3), as settlers
// and caravans move.
int reachable(const std::vector<Tile*>& tiles, int n, int2 entry) {
    std::vector<char> seen(tiles.size(), 0);
    std::deque<int2> queue{entry};
    seen[size_t(entry.x + entry.y * n)] = 1;
    int count = 1;
    while (!queue.empty()) {
        const int2 p = queue.front();
        queue.pop_front();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int2 q(p.x + dx, p.y + dy);
                if (q.x < 0 || q.y < 0 || q.x >= n || q.y >= n) continue;
                const size_t i = size_t(q.x + q.y * n);
                if (seen[i] || tiles[i]->getBlocker() > Blocker_Sand) continue;
                seen[i] = 1;
                ++count;
                queue.push_back(q);
            }
    }
    return count;
}
} // namespace

TEST(ShippedMaps, EveryMissionMapLoadsWithItsSizeEntryAndObjects) {
    mountMapFolders();
    for (const Shipped& shipped : kMaps) {
        SCOPED_TRACE(shipped.file);
        const int n = shipped.size;
        MapLoader loader;
        int2 size, entry;
        const auto tiles = loader.load(shipped.file, size, entry);
        ASSERT_EQ(size, int2(n, n));
        ASSERT_EQ(tiles->size(), size_t(n * n));

        // The entry is free land one tile inside the border, where arrivals step in.
        const Tile& entryTile = *(*tiles)[size_t(entry.x + entry.y * n)];
        EXPECT_TRUE(entry.x == 1 || entry.y == 1 || entry.x == n - 2 || entry.y == n - 2);
        EXPECT_EQ(entryTile.getBlocker(), Blocker_Free);
        EXPECT_EQ(entryTile.getTileType(), 1);

        // Border pieces on the land of the outer ring, corner pieces in the corners, nature
        // and ore inside, never on the entry, which holds the first tile of the road stub.
        const auto objects = loader.getMapObjects();
        int border = 0;
        std::set<std::string> kinds;
        for (const auto& [tile, name] : objects) {
            kinds.insert(name);
            const Tile& t = *(*tiles)[size_t(tile.x + tile.y * n)];
            const bool isBorder = name.rfind("Building_MapBorder_", 0) == 0 || name == "Building_MapCliff_0";
            EXPECT_EQ(isBorder, onOuterRing(tile, n)) << name << " at " << tile.x << "," << tile.y;
            EXPECT_FALSE(t.getBlocker() == Blocker_Water || t.getTileType() == 6) << name;
            border += isBorder;
        }
        EXPECT_EQ(objects.count(entry) ? objects.at(entry) : "", "Building_Road_0");
        for (int2 corner : {int2(0, 0), int2(n - 1, 0), int2(0, n - 1), int2(n - 1, n - 1)})
            if ((*tiles)[size_t(corner.x + corner.y * n)]->getTileType() == 1) {
                EXPECT_EQ(objects.at(corner), "Building_MapBorder_1");
            }
        EXPECT_GT(border, 2 * n);
        EXPECT_TRUE(kinds.count("Building_MapBorder_0") && kinds.count("Building_Tree1x1_0"));

        // Varied ground: water with banks and rocky hills everywhere, and most of the map
        // reachable from the entry.
        std::set<int> types;
        for (const Tile* t : *tiles) types.insert(t->getTileType());
        for (int type : {1, 4, 6, 10, 11, 12}) EXPECT_TRUE(types.count(type)) << "tile type " << type;
        EXPECT_GT(reachable(*tiles, n, entry), n * n / 2);
    }
}

TEST(ShippedMaps, TheCoastsHaveBeachesAndDeepWater) {
    mountMapFolders();
    for (const char* file : {"campaign_2.tmx", "sandbox.tmx"}) {
        SCOPED_TRACE(file);
        MapLoader loader;
        int2 size, entry;
        const auto tiles = loader.load(file, size, entry);
        int sand = 0, deep = 0;
        for (const Tile* t : *tiles) {
            sand += t->getBlocker() == Blocker_Sand && t->getTileType() == 3;
            deep += t->getTileType() == 5;
        }
        EXPECT_GT(sand, size.x);
        EXPECT_GT(deep, size.x * 4);
    }
}

TEST(ShippedMaps, GroundImagesComeFromTheTerrainAtlas) {
    mountMapFolders();
    MapLoader loader;
    int2 size, entry;
    const auto tiles = loader.load("campaign_1.tmx", size, entry);
    // Every rotation shows the atlas cell that the terrain atlas painted for the turned key:
    // the cells are whole 128 x 64 cells of layer 0, y counted from the atlas's 1024 rows.
    int overlays = 0;
    for (const Tile* t : *tiles) {
        TerrainKey key = t->getTerrainKey();
        for (int r = 0; r < 4; ++r) {
            const AtlasInfo& image = *t->getImage(r);
            EXPECT_EQ(image.m_fLayer, 0.f);
            const int column = int(image.m_fX) / 128, row = (int(image.m_fY) + 1024) / 64 - 1;
            ASSERT_EQ(float(column * 128), image.m_fX);
            ASSERT_EQ(float((row + 1) * 64 - 1024), image.m_fY);
            const auto painted = terrain::keyOf(row * terrain::Columns + column);
            ASSERT_EQ(TerrainKey({painted[0], painted[1], painted[2], painted[3]}), key) << "rotation " << r;
            key = rotatedTerrainKey(key);
        }
        if (t->getOverlay()) {
            ++overlays;
            EXPECT_EQ(t->getOverlay()->m_fLayer, 1.f);
            EXPECT_LT(t->getOverlay()->m_fY + 1024.f, 129.f); // decorations fill the first two rows
        }
    }
    EXPECT_GT(overlays, 100);
}
