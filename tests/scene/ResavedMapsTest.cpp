// Maps opened and saved again by Debian's Tiled (1.8), which writes the terrain as a corner
// wang set and keeps "tile" elements only for tiles with properties (fixtures re-made by
// tests/fixtures/maps/resave), read as the same tiles as the maps our tools write.
#include "scene/MapLoader.h"

#include "MapTestSupport.h"
#include "visual/AtlasInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {
struct LoadedMap {
    std::shared_ptr<std::vector<Tile*>> tiles;
    int2 size, entry;
    std::map<int2, std::string> objects;
};

// The turned images are drawn with rand(): the same seed before each load gives both forms
// the same draws when they hold the same tiles in the same order.
LoadedMap loadSeeded(const std::string& name) {
    LoadedMap map;
    MapLoader loader;
    std::srand(1851);
    map.tiles = loader.load(name, map.size, map.entry);
    map.objects = loader.getMapObjects();
    return map;
}

std::string imageText(const std::shared_ptr<AtlasInfo>& image) {
    if (!image) return "none";
    return std::to_string(image->m_fX) + "," + std::to_string(image->m_fY) + " layer " +
           std::to_string(image->m_fLayer) + " " + std::to_string(image->m_fW) + "x" + std::to_string(image->m_fH);
}
} // namespace

TEST(ResavedMaps, TheWangSetGivesEveryTileOfTheOriginal) {
    MountedMaps maps;
    // A map showing every tile of the terrain atlas, and the tutorial's map.
    for (const char* name : {"terrain", "tutorial"}) {
        SCOPED_TRACE(name);
        maps.write("original.tmx", mapsFixtureText(std::string(name) + ".tmx"));
        maps.write("resaved.tmx", mapsFixtureText(std::string(name) + ".resaved.tmx"));
        ASSERT_EQ(mapsFixtureText(std::string(name) + ".resaved.tmx").find("terrain=\""), std::string::npos);
        const LoadedMap original = loadSeeded("original.tmx");
        const LoadedMap resaved = loadSeeded("resaved.tmx");
        ASSERT_EQ(resaved.size, original.size);
        EXPECT_EQ(resaved.entry, original.entry);
        ASSERT_EQ(resaved.tiles->size(), original.tiles->size());
        std::set<std::string> groundImages;
        int overlays = 0;
        for (size_t i = 0; i < original.tiles->size(); ++i) {
            const Tile& a = *(*original.tiles)[i];
            const Tile& b = *(*resaved.tiles)[i];
            SCOPED_TRACE("cell " + std::to_string(a.getPosition().x) + "," + std::to_string(a.getPosition().y));
            ASSERT_EQ(b.getTerrainKey(), a.getTerrainKey());
            EXPECT_EQ(b.getBlocker(), a.getBlocker());
            EXPECT_EQ(b.getTileType(), a.getTileType());
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(imageText(b.getImage(r)), imageText(a.getImage(r))) << "rotation " << r;
            EXPECT_EQ(imageText(b.getOverlay()), imageText(a.getOverlay()));
            groundImages.insert(imageText(a.getImage(0)));
            overlays += a.getOverlay() != nullptr;
        }
        EXPECT_EQ(resaved.objects, original.objects);
        // The fixtures hold what is compared: many ground images, overlays and objects.
        EXPECT_GE(groundImages.size(), std::string(name) == "terrain" ? 72u : 30u);
        EXPECT_GT(overlays, 5);
        EXPECT_GE(original.objects.size(), 9u);
    }
}
