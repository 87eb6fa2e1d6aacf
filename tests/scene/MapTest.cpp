#include "scene/Map.h"

#include "MapTestSupport.h"
#include "support/TestMaps.h"
#include "events/EventBus.h"
#include "events/Event_AskForMapSize.h"
#include "events/Event_MapLoading.h"
#include "events/Event_SceneLoading.h"
#include "events/Event_SendBackCameraSettings.h"
#include "events/Event_SendBackMapSize.h"
#include "util/Coordinates.h"
#include "visual/AtlasInfo.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {
// Records what the map posts.
class Listener {
public:
    Listener() {
        m_subscriptions.add(g_eventBus.subscribe<Event_MapLoading>(this, &Listener::onMapLoading));
        m_subscriptions.add(g_eventBus.subscribe<Event_SendBackMapSize>(this, &Listener::onMapSize));
    }
    void onMapLoading(const Event_MapLoading& e) { extents.push_back(e.m_fExtent); }
    void onMapSize(const Event_SendBackMapSize& answer) { sizes.push_back({answer.m_iWidth, answer.m_iHeight}); }
    std::vector<float> extents;
    std::vector<int2> sizes;

private:
    EventSubscriptions m_subscriptions;
};

// A map with its camera, loaded the way the scene loads it.
struct LoadedMap {
    explicit LoadedMap(const std::string& file) {
        mountMapFolders();
        g_viewRotation = 0;
        g_eventBus.dispatch(std::make_shared<Event_SceneLoading>(file, "", "", "", "", "", "", "", "", "", ""));
        g_eventBus.dispatch(std::make_shared<Event_SendBackCameraSettings>(0.5f, 100.f, 1280, 720));
    }
    ~LoadedMap() { g_viewRotation = 0; }
    // Centres the view on a tile at a zoom.
    void look(int2 tile, float zoom) {
        camera.m_fCameraZoom = zoom;
        camera.m_fCameraPosition = camera.centredOn(tile);
    }
    // The device point of a world point, as the renderers compute it.
    float2 toDevice(float2 p) const {
        const float w = 1280.f, h = 720.f, z = camera.m_fCameraZoom;
        return float2((w + h) / (w * z) * p.x + camera.m_fCameraPosition.x / z,
                      (w + h) / (h * z) * p.y + camera.m_fCameraPosition.y / z);
    }
    Camera camera;
    Map map{&camera};
};

std::vector<int2> positions(const TileNeighbours& tiles) {
    std::vector<int2> out;
    for (const Tile* t : tiles) out.push_back(t->getPosition());
    return out;
}
} // namespace

TEST(Map, LoadsOnSceneLoadingAndAnswersItsSize) {
    Listener listener;
    LoadedMap loaded("small.tmx");
    Map& map = loaded.map;
    EXPECT_EQ(map.getSize(), int2(4, 3));
    EXPECT_EQ(map.getSpawnTile(), int2(1, 2));
    EXPECT_EQ(map.getMapName(), "small.tmx");
    EXPECT_EQ(map.getTiles().size(), 12u);
    EXPECT_EQ(map.getMapObjects().size(), 4u);
    // The diagonal: width x tile width x sqrt(2).
    ASSERT_EQ(listener.extents.size(), 1u);
    EXPECT_FLOAT_EQ(listener.extents[0], 4.f * 128.f * std::sqrt(2.f));
    g_eventBus.dispatch(std::make_shared<Event_AskForMapSize>());
    EXPECT_EQ(listener.sizes, (std::vector<int2>{{4, 3}}));
}

TEST(Map, TilesAndIndicesOutsideTheMapAreNone) {
    LoadedMap loaded("small.tmx");
    const Map& map = loaded.map;
    EXPECT_EQ(map.getTile(2, 1)->getPosition(), int2(2, 1));
    for (int2 outside : {int2(4, 0), int2(-1, 1), int2(0, 3), int2(-1, 5)}) {
        EXPECT_EQ(map.getTile(outside), nullptr);
        EXPECT_EQ(getTileIndex(outside), -1);
    }
    EXPECT_EQ(getTileIndex({3, 2}), 11);
    EXPECT_EQ(tileFromIndex(4 + 2), int2(2, 1));
}

TEST(Map, NeighbourListsKeepTheirOrderAndSkipTheOutside) {
    LoadedMap loaded("small.tmx");
    const Map& map = loaded.map;
    const Tile& corner = *map.getTile(0, 0);
    EXPECT_EQ(positions(corner.getNeighbours4()), (std::vector<int2>{{1, 0}, {0, 1}}));
    EXPECT_EQ(positions(corner.getNeighbours8()), (std::vector<int2>{{1, 0}, {1, 1}, {0, 1}}));
    const Tile& inner = *map.getTile(1, 1);
    EXPECT_EQ(positions(inner.getNeighbours4()), (std::vector<int2>{{0, 1}, {1, 0}, {2, 1}, {1, 2}}));
    EXPECT_EQ(positions(inner.getNeighbours8()),
              (std::vector<int2>{{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
    const Tile& edge = *map.getTile(3, 1);
    EXPECT_EQ(positions(edge.getNeighbours4()), (std::vector<int2>{{2, 1}, {3, 0}, {3, 2}}));
    EXPECT_EQ(positions(edge.getNeighbours8()), (std::vector<int2>{{2, 1}, {2, 0}, {3, 0}, {3, 2}, {2, 2}}));
}

TEST(Map, SpriteLayersHoldGroundThenOverlaysForEveryRotation) {
    LoadedMap loaded("small.tmx");
    const Map& map = loaded.map;
    // Tile (1, 0) has the key (0,1,2,3): rotation r shows the image of the r-th quarter turn
    // (atlas tiles 1, 2, 3, 4 of the fixture).
    const float3 cells[4] = {{131, -133, 0}, {1, -67, 0}, {131, -67, 0}, {1, -1, 2}};
    const float2 screen[4] = {{64, -32}, {64, -96}, {0, -128}, {-128, -64}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const auto& layer = map.getSpriteLayer(r);
        ASSERT_EQ(layer.size(), 24u);
        const Sprite& ground = *layer[1];
        EXPECT_EQ(ground.m_vPosition, screen[r]);
        EXPECT_EQ(ground.m_vCell, cells[r]);
        EXPECT_EQ(ground.m_vSize, float2(128, 64));
        EXPECT_EQ(ground.m_fDepth, 0.f);
        for (int i = 0; i < 12; ++i) {
            const Sprite* overlay = layer[size_t(12 + i)];
            if (i == 1 || i == 6) {
                ASSERT_NE(overlay, nullptr);
                EXPECT_EQ(overlay->m_vPosition, layer[size_t(i)]->m_vPosition);
                EXPECT_EQ(overlay->m_vCell.z, 1.f);
            } else {
                EXPECT_EQ(overlay, nullptr) << i;
            }
        }
    }
}

TEST(Map, VisibleTilesOfASmallMapAreSortedGroundThenOverlays) {
    LoadedMap loaded("small.tmx");
    loaded.look({2, 1}, 3000.f);
    const auto sprites = loaded.map.collectVisibleTiles();
    ASSERT_EQ(sprites->size(), 14u);
    for (size_t i = 1; i < 12; ++i) {
        const Sprite &a = (*sprites)[i - 1], &b = (*sprites)[i];
        EXPECT_GE(a.m_vPosition.y, b.m_vPosition.y);
        // Equal heights keep the scan order: columns of growing x, so growing screen x.
        if (a.m_vPosition.y == b.m_vPosition.y) {
            EXPECT_LT(a.m_vPosition.x, b.m_vPosition.x);
        }
    }
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ((*sprites)[i].m_vCell.z == 1.f, false);
    EXPECT_EQ((*sprites)[12].m_vCell, float3(0, 0, 1));
    EXPECT_EQ((*sprites)[13].m_vCell, float3(128, 0, 1));
}

TEST(Map, VisibleTilesCoverTheViewInEveryRotation) {
    LoadedMap loaded("tutorial.tmx");
    const Map& map = loaded.map;
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        g_viewRotation = rotation;
        loaded.look({20, 40}, 1500.f);
        const auto sprites = map.collectVisibleTiles();
        std::set<std::pair<float, float>> drawn;
        for (const Sprite& s : *sprites)
            if (s.m_vCell.z == 0.f) drawn.insert({s.m_vPosition.x, s.m_vPosition.y});
        int inside = 0;
        for (const Tile* tile : map.getTiles()) {
            const float2 p = tile->getScreenPosition(rotation);
            const float2 centre = loaded.toDevice(float2(p.x + 64.f, p.y + 32.f));
            const bool shown = drawn.count({p.x, p.y}) > 0;
            // Every tile on screen is drawn; tiles far beyond the widened corners are not.
            if (std::fabs(centre.x) <= 1.f && std::fabs(centre.y) <= 1.f) {
                ++inside;
                EXPECT_TRUE(shown) << tile->getPosition().x << "," << tile->getPosition().y;
            }
            if (std::fabs(centre.x) > 2.f || std::fabs(centre.y) > 2.f) {
                EXPECT_FALSE(shown) << tile->getPosition().x << "," << tile->getPosition().y;
            }
        }
        EXPECT_GT(inside, 100);
        // Only the view's share of the map is handed over.
        EXPECT_LT(drawn.size(), map.getTiles().size() / 2);
    }
}

TEST(Map, AViewOutsideTheMapCollectsNothing) {
    LoadedMap loaded("tutorial.tmx");
    loaded.look({-200, -200}, 1500.f);
    EXPECT_TRUE(loaded.map.collectVisibleTiles()->empty());
}

// The ground sprites of a view turn are made when first shown: a map installed in place of one
// already shown shows its own ground in every turn, none of the former's.
TEST(Map, AMapInstalledInPlaceOfAShownOneShowsItsOwnGround) {
    LoadedMap loaded("small.tmx");
    loaded.look({2, 1}, 3000.f);
    ASSERT_FALSE(loaded.map.collectVisibleTiles()->empty());
    ASSERT_EQ(loaded.map.getSpriteLayer(1).size(), 24u);
    MountedMaps maps;
    maps.write("next.tmx", testMapText(plainRows(6, 5), 2, 3));
    g_eventBus.dispatch(std::make_shared<Event_SceneLoading>("next.tmx", "", "", "", "", "", "", "", "", "", ""));
    const std::vector<Tile*>& tiles = loaded.map.getTiles();
    ASSERT_EQ(tiles.size(), 30u);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const auto& layer = loaded.map.getSpriteLayer(r);
        ASSERT_EQ(layer.size(), 60u);
        for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(layer[i]->m_vPosition, tiles[i]->getScreenPosition(r)) << i;
    }
}

// A map read again from its kept document keeps every tile's ground; a file that changed is
// read anew.
TEST(Map, AMapReadAgainKeepsItsGroundAndAChangedFileIsReadAnew) {
    LoadedMap loaded("small.tmx");
    MountedMaps maps;
    const auto blockers = [](const MapFile& file) {
        std::string codes;
        for (const Tile* tile : *file.tiles) codes += char('0' + tile->getBlocker());
        return codes;
    };
    maps.write("again.tmx", testMapText({".sw#", "#ws.", "...."}, 0, 2));
    const std::string first = blockers(*Map::read("again.tmx"));
    EXPECT_EQ(first,
              "2345"
              "5432"
              "2222");
    EXPECT_EQ(blockers(*Map::read("again.tmx")), first);
    maps.write("again.tmx", testMapText({"....", "wwww", "s#s#"}, 0, 0));
    EXPECT_EQ(blockers(*Map::read("again.tmx")),
              "2222"
              "4444"
              "3535");
}

// A map read before its scene is built leaves the running map's size alone, whether it reads or
// not; the scene's map then takes that reading, not the file as it is by then.
TEST(Map, AMapReadAsideTouchesNothingUntilTheSceneTakesIt) {
    LoadedMap loaded("small.tmx");
    MountedMaps maps;
    maps.write("next.tmx", testMapText(plainRows(6, 5), 2, 3));
    // Broken after its size is read: its last cell is missing.
    maps.write("broken.tmx", replaced(testMapText(plainRows(6, 5), 2, 3), "<tile gid=\"1\"/>\n</data>", "\n</data>"));
    EXPECT_THROW(Map::read("broken.tmx"), MapLoadError);
    EXPECT_EQ(g_mapSize, int2(4, 3));
    std::unique_ptr<MapFile> next = Map::read("next.tmx");
    EXPECT_EQ(g_mapSize, int2(4, 3));
    EXPECT_EQ(loaded.map.getTile(3, 2)->getPosition(), int2(3, 2));

    maps.write("next.tmx", "broken since");
    loaded.map.setReadFile(std::move(next));
    g_eventBus.dispatch(std::make_shared<Event_SceneLoading>("next.tmx", "", "", "", "", "", "", "", "", "", ""));
    EXPECT_EQ(loaded.map.getSize(), int2(6, 5));
    EXPECT_EQ(g_mapSize, int2(6, 5));
    EXPECT_EQ(loaded.map.getSpawnTile(), int2(2, 3));
    EXPECT_EQ(loaded.map.getMapName(), "next.tmx");
}
