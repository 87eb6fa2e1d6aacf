// The world renderers together on a shipped map, under the game's real GL context.
#include "support/GameHarness.h"

#include "events/EventBus.h"
#include "events/Event_AskForCameraSettings.h"
#include "events/Event_AskForMapSize.h"
#include "events/Event_SceneLoading.h"
#include "render/BackgroundRenderer.h"
#include "render/FrameRenderer.h"
#include "render/GridRenderer.h"
#include "render/MapRenderer.h"
#include "render/ObjectRenderer.h"
#include "render/SeasonRenderer.h"
#include "render/ShaderManager.h"
#include "render/TextureManager.h"
#include "render/TransitionRenderer.h"
#include "scene/Map.h"
#include "scene/Tile.h"
#include "util/Coordinates.h"
#include "util/Paths.h"
#include "visual/AtlasInfo.h"
#include "visual/Camera.h"
#include "visual/ObjectTextureDataManager.h"
#include "visual/Sprite.h"
#include "visual/TransitionManager.h"

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <physfs.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
int red(std::uint32_t c) { return int(c >> 16 & 0xff); }
int green(std::uint32_t c) { return int(c >> 8 & 0xff); }
int blue(std::uint32_t c) { return int(c & 0xff); }
const std::uint32_t kClear = 0x122e38; // the frame's clear colour (0.07, 0.18, 0.22)

// A placed picture: an object image standing on a tile, its sprite repositioned whenever
// the view turns, as objects do.
struct Standing {
    int2 tile;
    Sprite sprite;
    void place() {
        const float2 p = tileToScreen(tile);
        // Centres the picture on the 128 wide tile, with its lower edge at the tile's lowest
        // point: a 256 wide image starts 64 left of the tile's box. The size must be set before
        // this runs, and the position goes stale when the view turns, because tileToScreen follows
        // the rotation.
        sprite.m_vPosition = float2(p.x + 64.f - sprite.m_vSize.x / 2.f, p.y);
    }
};

// The scene's renderers wired as the scene wires them, over the tutorial map.
class World : public testing::Test {
protected:
    void SetUp() override {
        // The harness comes first because the renderers' init and the GL calls below need a
        // current context.
        harness.init();
        if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
        PHYSFS_mount(GEARHAVEN_RUN_DIR "/Resources/Gameplay.a", nullptr, 1);
        g_viewRotation = 0;
        shaders = std::make_unique<ShaderManager>();
        camera = std::make_unique<Camera>();
        map = std::make_unique<Map>(camera.get());
        // The shader manager, camera and map are built above so that they exist when this event
        // names the map and the shader list; map->getSize() is read only after it.
        g_eventBus.dispatch(
            std::make_shared<Event_SceneLoading>("tutorial.tmx", "shaderList.xml", "", "", "", "", "", "", "", "", ""));
        g_eventBus.dispatch(std::make_shared<Event_AskForCameraSettings>());
        g_eventBus.dispatch(std::make_shared<Event_AskForMapSize>());
        transitions = std::make_unique<TransitionManager>(map.get());
        textureData = std::make_unique<ObjectTextureDataManager>(&g_textureManager->getNumbers());
        textureData->setTextureDataFile("texturesData.xml");
        textureData->loadTexturesData();
        transitions->setTransitionSprites(textureData->getTransitionSprites());

        mapRenderer.setCamera(camera.get());
        mapRenderer.setShaderManager(shaders.get());
        mapRenderer.setTextureManager(g_textureManager);
        mapRenderer.setMap(map.get());
        transitionRenderer.setCamera(camera.get());
        transitionRenderer.setShaderManager(shaders.get());
        transitionRenderer.setTextureManager(g_textureManager);
        transitionRenderer.setTransitionManager(transitions.get());
        objectRenderer.setCamera(camera.get());
        objectRenderer.setShaderManager(shaders.get());
        objectRenderer.setTextureManager(g_textureManager);
        // The renderer and the fixture share one list, so tests change what is drawn by assigning
        // to *drawList.
        objectRenderer.setSpriteList(drawList);
        backgroundRenderer.setCamera(camera.get());
        backgroundRenderer.setShaderManager(shaders.get());
        backgroundRenderer.setTextureManager(g_textureManager);
        gridRenderer.setCamera(camera.get());
        gridRenderer.setShaderManager(shaders.get());
        gridRenderer.setMapSize(map->getSize());
        mapRenderer.init();
        transitionRenderer.init();
        objectRenderer.init();
        backgroundRenderer.init();
        gridRenderer.init();

        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        w = viewport[2];
        h = viewport[3];
        overview();
    }
    void TearDown() override { g_viewRotation = 0; }

    // The whole map in view, and one screen pixel per world pixel.
    void overview() {
        // A world unit covers (w + h) / (2 * zoom) pixels, so this zoom gives w / 12000: the view
        // is 12000 world units wide at any window size.
        camera->m_fCameraZoom = 12000.f * float(w + h) / (2.f * float(w));
        camera->m_fCameraPosition = camera->centredOn(map->getSize().half());
    }
    void closeUp(int2 tile) {
        camera->m_fCameraZoom = float(w + h) / 2.f;
        camera->m_fCameraPosition = camera->centredOn(tile);
    }

    // Order matters when the flags are given by position: background, map, transitions, grid,
    // objects. draw({}) leaves out only the grid.
    struct Layers {
        bool background = true, map = true, transitions = true, grid = false, objects = true;
    };
    void draw(Layers layers) {
        // Later layers paint over earlier ones, so the calls run from back to front and objects
        // end up above the grid lines.
        beginFrame();
        if (layers.background) backgroundRenderer.draw();
        if (layers.map) mapRenderer.draw();
        if (layers.transitions) transitionRenderer.draw();
        if (layers.grid) gridRenderer.draw();
        if (layers.objects) objectRenderer.draw();
    }
    std::vector<std::uint32_t> grab() {
        std::vector<std::uint32_t> pixels(size_t(w) * size_t(h));
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
        // GL_BGRA bytes read as a little-endian word are 0xAARRGGBB; dropping alpha leaves the
        // same form as kClear. Rows come bottom first, so the pixel (x, y) counted from the top is
        // at (h - 1 - y) * w + x.
        for (auto& p : pixels) p &= 0xffffff;
        return pixels;
    }
    // The screen pixel (top-left origin) of a world point.
    int2 toPixel(float2 p) const {
        // Both terms are divided by the zoom, which gives clip coordinates from -1 to 1 for points
        // in view. These map to 0..w and, with y flipped, to 0..h, so clip (0, 0) becomes (w / 2,
        // h / 2).
        const float fw = float(w), fh = float(h), z = camera->m_fCameraZoom;
        const float x = (fw + fh) / (fw * z) * p.x + camera->m_fCameraPosition.x / z;
        const float y = (fh + fw) / (fh * z) * p.y + camera->m_fCameraPosition.y / z;
        return {int((x + 1.f) * 0.5f * fw), int((1.f - y) * 0.5f * fh)};
    }
    std::uint32_t at(float2 world) {
        const int2 p = toPixel(world);
        return harness.readPixel(p.x, p.y);
    }
    // tileToScreen gives the lower left corner of the tile's 128 x 64 box: (0, -2048) for (32, 32)
    // in the unturned view, so the centre is (64, -2016).
    float2 tileCentre(int2 tile) const { return tileToScreen(tile) + float2(64.f, 32.f); }
    // Positions off the map are skipped. A margin of 1 around 3 x 3 gives 25 tiles, the footprint
    // included.
    std::vector<Tile*> tiles(int x0, int y0, int width, int height, int margin) {
        std::vector<Tile*> out;
        for (int y = y0 - margin; y < y0 + height + margin; ++y)
            for (int x = x0 - margin; x < x0 + width + margin; ++x)
                if (Tile* t = map->getTile(x, y)) out.push_back(t);
        return out;
    }
    Standing building(const std::string& name, int2 tile) {
        const AtlasInfo* image = textureData->getBuildingSprites().at(name);
        Standing s{tile, {}};
        image->getCell(s.sprite.m_vCell);
        s.sprite.m_vSize = float2(image->m_fW, image->m_fH);
        s.place();
        return s;
    }
    std::string logText() { return readTextFile(Paths::resolve("log.txt")); }

    // Members are destroyed in reverse order, so the harness, declared first, outlives the
    // renderers, which delete GL buffers when they go.
    GameHarness harness;
    std::unique_ptr<ShaderManager> shaders;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<Map> map;
    std::unique_ptr<TransitionManager> transitions;
    std::unique_ptr<ObjectTextureDataManager> textureData;
    std::shared_ptr<std::vector<Sprite*>> drawList = std::make_shared<std::vector<Sprite*>>();
    MapRenderer mapRenderer;
    TransitionRenderer transitionRenderer;
    ObjectRenderer objectRenderer;
    BackgroundRenderer backgroundRenderer;
    SeasonRenderer seasonRenderer;
    GridRenderer gridRenderer;
    int w = 0, h = 0;
};
} // namespace

TEST_F(World, TerrainTransitionsGridAndObjectsDrawInTheirLayers) {
    // Every renderer took the settings' resolution, the size of the frame.
    EXPECT_EQ(mapRenderer.getScreenSize(), int2(w, h));
    EXPECT_EQ(objectRenderer.getScreenSize(), int2(w, h));
    EXPECT_EQ(gridRenderer.getScreenSize(), int2(w, h));
    EXPECT_EQ(seasonRenderer.getScreenSize(), int2(w, h)); // answered for the renderers' ask

    // Terrain where the map is, the clear colour elsewhere.
    const float2 centre = tileCentre({32, 32});
    draw({false, true, false, false, false});
    EXPECT_NE(at(centre), kClear);
    EXPECT_EQ(harness.readPixel(8, 8), kClear);
    // The background fills the view around the map and lies under it.
    draw({true, false, false, false, false});
    const std::uint32_t water = harness.readPixel(8, 8), under = at(centre);
    EXPECT_NE(water, kClear);
    EXPECT_GT(blue(water), red(water));
    draw({});
    EXPECT_EQ(harness.readPixel(8, 8), water);
    EXPECT_NE(at(centre), under);
    const auto plain = grab();

    // The grid adds light lines over the map only: column line 32 crosses row 32 at (64, -1984).
    draw({true, true, true, true, true});
    const auto gridded = grab();
    // The crossing is the top corner of tile (32, 32): y = -2048 + 64.
    const int2 crossing = toPixel(float2(64.f, -1984.f));
    int brighter = 0;
    // A 5 x 5 window allows for the line landing a pixel or two off the truncated position. A
    // pixel counts when its three channels together gain more than 20.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const size_t i = size_t(h - 1 - (crossing.y + dy)) * size_t(w) + size_t(crossing.x + dx);
            if (red(gridded[i]) + green(gridded[i]) + blue(gridded[i]) >
                red(plain[i]) + green(plain[i]) + blue(plain[i]) + 20)
                ++brighter;
        }
    EXPECT_GT(brighter, 0);
    // Row h - 9 from the bottom is row 8 from the top, so this is pixel (8, 8), off the map, which
    // the grid must not touch.
    EXPECT_EQ(gridded[size_t(h - 9) * size_t(w) + 8], plain[size_t(h - 9) * size_t(w) + 8]);

    // A building's footprint is paved, its ring edged; both lie over the terrain.
    closeUp({31, 31});
    draw({});
    const std::uint32_t bare = at(tileCentre({31, 31}));
    transitions->setBuildingTransitions(tiles(30, 30, 3, 3, 0));
    transitions->refreshTransitionsAround(tiles(30, 30, 3, 3, 1));
    transitions->rebuildSprites();
    EXPECT_EQ(transitions->getSprites()->size(), 25u);
    draw({});
    const std::uint32_t paved = at(tileCentre({31, 31}));
    EXPECT_NE(paved, bare);
    EXPECT_GT(red(paved), 90);
    EXPECT_LT(std::abs(red(paved) - blue(paved)), 60);
    EXPECT_EQ(transitionRenderer.getInstanceCount(), 25u);

    // Objects: the list's order is the draw order, so the larger depth covers the smaller.
    Standing a = building("Building_Townhall_0_0_North", {33, 29});
    Standing b = building("Building_Theater_0_0_North", {33, 29});
    // Measured from a's corner with the smaller width and height, so the probe stays inside a's
    // rectangle. The three inequalities below confirm that each picture shows there and that the
    // two can be told apart.
    const float2 probe = a.sprite.m_vPosition + float2(std::min(a.sprite.m_vSize.x, b.sprite.m_vSize.x) * 0.5f,
                                                       std::min(a.sprite.m_vSize.y, b.sprite.m_vSize.y) * 0.3f);
    auto drawObjects = [&](std::vector<Sprite*> list) {
        std::sort(list.begin(), list.end(), compareByDepthThenIndex);
        *drawList = list;
        draw({});
        return at(probe);
    };
    const std::uint32_t ground = drawObjects({});
    const std::uint32_t onlyA = drawObjects({&a.sprite}), onlyB = drawObjects({&b.sprite});
    EXPECT_NE(onlyA, ground);
    EXPECT_NE(onlyB, ground);
    EXPECT_NE(onlyA, onlyB);
    // With depths 1 and 2, b sorts last and is drawn on top; raising a to 3 reverses the order.
    a.sprite.m_fDepth = 1.f;
    b.sprite.m_fDepth = 2.f;
    EXPECT_EQ(drawObjects({&a.sprite, &b.sprite}), onlyB);
    a.sprite.m_fDepth = 3.f;
    EXPECT_EQ(drawObjects({&a.sprite, &b.sprite}), onlyA);
    EXPECT_EQ(objectRenderer.getInstanceCount(), 2u);
    draw({true, true, true, true, true});
    harness.shot("world_close");
    overview();
    draw({true, true, true, true, true});
    harness.shot("world_overview");
    EXPECT_EQ(logText(), "") << "GL errors while drawing";
}

TEST_F(World, FourQuarterTurnsBringBackTheSameView) {
    Standing a = building("Building_Townhall_0_0_North", {20, 40});
    Standing b = building("Building_HouseRich_0_0_North", {44, 22});
    *drawList = {&a.sprite, &b.sprite};
    // Halving the zoom value doubles the scale. The view stays centred, because the camera
    // position is divided by the same zoom.
    camera->m_fCameraZoom *= 0.5f;
    const Layers all{true, true, false, true, true};
    draw(all);
    const auto before = grab();
    for (int turn = 1; turn <= 4; ++turn) {
        // As the scene turns the view: keep the centre tile, re-pick overlays, move objects.
        const int2 centreTile = camera->viewPointToTile(0.f, 0.f);
        g_viewRotation = (g_viewRotation + 1) % 4;
        transitions->refreshAll();
        camera->m_fCameraPosition = camera->centredOn(centreTile);
        a.place();
        b.place();
        draw(all);
        if (turn == 1) {
            EXPECT_NE(grab(), before) << "a quarter turn changes the view";
            harness.shot("world_turned");
        }
    }
    EXPECT_EQ(g_viewRotation, 0);
    EXPECT_TRUE(grab() == before);
    EXPECT_EQ(logText(), "");
}

TEST_F(World, OnlyTheTilesUnderTheCameraAreDrawn) {
    draw({});
    const size_t whole = mapRenderer.getInstanceCount();
    EXPECT_GE(whole, map->getTiles().size());
    closeUp({32, 32});
    draw({});
    const size_t near = mapRenderer.getInstanceCount();
    EXPECT_GT(near, 0u);
    EXPECT_LT(near * 4, whole);
    // Far off the map: nothing of the terrain, the background alone.
    camera->m_fCameraPosition = camera->centredOn({-400, -400});
    draw({});
    // The count must fall back to 0 instead of keeping the last frame's value.
    EXPECT_EQ(mapRenderer.getInstanceCount(), 0u);
    // The default draw must equal the background alone, so no other layer may leave a pixel.
    const auto nothing = grab();
    draw({true, false, false, false, false});
    EXPECT_TRUE(grab() == nothing);
    EXPECT_EQ(logText(), "");
}

TEST_F(World, RenderersFreeTheirBuffersAndSkipAMissingProgram) {
    unsigned buffer = 0;
    {
        MapRenderer renderer;
        renderer.setShaderManager(shaders.get());
        renderer.setCamera(camera.get());
        renderer.init();
        // Only the buffer's name is kept past the scope, to ask GL whether the destructor deleted
        // it. That needs the context to be still current.
        buffer = renderer.getBatch().getInstanceBuffer();
        EXPECT_EQ(glIsBuffer(buffer), GL_TRUE);
    }
    EXPECT_EQ(glIsBuffer(buffer), GL_FALSE);

    ShaderManager empty; // no program built
    ObjectRenderer renderer;
    renderer.setShaderManager(&empty);
    renderer.setCamera(camera.get());
    testing::internal::CaptureStderr();
    // init reports the missing program and creates no batch. draw must return early, since this
    // renderer was given no texture manager or sprite list either.
    renderer.init();
    renderer.draw();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("basic program"), std::string::npos);
    EXPECT_FALSE(renderer.getBatch().isCreated());
    EXPECT_EQ(logText(), "");
}

TEST(GridLines, OneLinePerTileEdgeOfTheView) {
    g_mapSize = {3, 2};
    GridRenderer grid;
    grid.setMapSize({3, 2});
    grid.buildLines(0);
    // 4 column lines and 3 row lines, two vertices each.
    ASSERT_EQ(grid.getVertices().size(), 28u);
    // 7 lines * 2 vertices * 2 floats = 28, and one index per vertex makes 14, numbered 0 to 13.
    ASSERT_EQ(grid.getIndices().size(), 14u);
    EXPECT_EQ(grid.getIndices().back(), 13u);
    auto vertex = [&](size_t i) { return float2(grid.getVertices()[2 * i], grid.getVertices()[2 * i + 1]); };
    // Lines run through the tiles' top corners: tile (0, 0) has its box at (0, 0), so its top
    // corner is (64, 64). Tile (0, 2) gives x = -2 * 64 + 64 = -64 and y = -2 * 32 + 64 = 0. Row
    // lines start at vertex 8, after 4 column lines of 2 vertices.
    EXPECT_EQ(vertex(0), float2(64.f, 64.f));   // column 0 from tile (0, 0)
    EXPECT_EQ(vertex(1), float2(-64.f, 0.f));   // to (0, 2)
    EXPECT_EQ(vertex(8), float2(64.f, 64.f));   // row 0 from (0, 0)
    EXPECT_EQ(vertex(9), float2(256.f, -32.f)); // to (3, 0)
    // A quarter turn shows the map 2 tiles wide and 3 deep: 3 column lines and 4 row lines,
    // still on the edges of the drawn tiles.
    grid.buildLines(1);
    ASSERT_EQ(grid.getVertices().size(), 28u);
    // 3 + 4 lines still make 7, but the rows now start at vertex 6, after 3 column lines.
    EXPECT_EQ(vertex(1), float2(-128.f, -32.f)); // column 0 ends at view tile (0, 3)
    EXPECT_EQ(vertex(6), float2(64.f, 64.f));    // row 0 from view tile (0, 0)
    EXPECT_EQ(vertex(7), float2(192.f, 0.f));    // to (2, 0)
    g_mapSize = {0, 0};
}
