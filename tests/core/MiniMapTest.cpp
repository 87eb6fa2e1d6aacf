// The minimap's pixels, headless: the diamond of tile colours, its repaint, its turn with the
// view, and the fixed-size picture cut around the camera, on square maps and others.
#include "object/Building.h"
#include "object/Object.h"
#include "scene/Map.h"
#include "scene/MiniMapManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "support/TestMaps.h"
#include "support/core/HeadlessCity.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
constexpr int kTutorial = 1;
constexpr int kTexW = MiniMapManager::kTextureWidth, kTexH = MiniMapManager::kTextureHeight;

// A folder holding files that stand in for the shipped ones of the same name.
class DataFolder {
public:
    DataFolder() : m_path(fs::temp_directory_path() / ("minimap-" + std::to_string(::getpid()))) {
        fs::create_directories(m_path);
    }
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(m_path / name) << text; }
    std::string path() const { return m_path.string(); }

private:
    fs::path m_path;
};

// Every tile's pixel holds the tile's colour, in the current view rotation.
void expectEveryTileInPlace(const MiniMapManager& minimap, const Map& map) {
    int wrong = 0;
    for (const Tile* tile : map.getTiles()) {
        const int pixel = minimap.pixelOfTile(tile->getPosition());
        ASSERT_GE(pixel, 0) << tile->getPosition().x << "," << tile->getPosition().y;
        if (minimap.getImage()[std::size_t(pixel)] != minimap.getTileColour(tile)) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "rotation " << g_viewRotation;
}

// The picture outside the view outline and the entry's mark: the image window at the origin,
// or the image at the offset on the background, axis by axis.
void expectPictureCutFromImage(const MiniMapManager& minimap) {
    const std::vector<std::uint32_t>& texture = minimap.getTexture();
    const std::vector<std::uint32_t>& image = minimap.getImage();
    const int side = minimap.getImageSize();
    const int2 origin = minimap.getWidgetPosition(), offset = minimap.getImageOffset();
    const int2 mark = minimap.entryMarkCentre();
    int wrong = 0;
    for (int y = 0; y < kTexH; ++y)
        for (int x = 0; x < kTexW; ++x) {
            const std::uint32_t shown = texture[std::size_t(y * kTexW + x)];
            if (shown == minimap.getCameraColour()) continue;
            if (std::abs(x - mark.x) + std::abs(y - mark.y) <= MiniMapManager::kEntryMarkRadius + 1) continue;
            const int ix = x - offset.x + origin.x, iy = y - offset.y + origin.y;
            const bool inside = ix >= 0 && iy >= 0 && ix < side && iy < side;
            const std::uint32_t expected = inside ? image[std::size_t(iy * side + ix)] : minimap.getBackgroundColour();
            if (shown != expected) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

class MiniMapOfTheTutorial : public testing::Test {
protected:
    MiniMapOfTheTutorial() : city(kTutorial) {}
    MiniMapManager& minimap() { return *city.scene().getMiniMapManager(); }
    Map& map() { return *city.scene().getMap(); }
    void TearDown() override { g_viewRotation = 0; }
    HeadlessCity city;
};

TEST_F(MiniMapOfTheTutorial, TheDiamondHoldsTerrainAndObjectColoursAndThePictureIsCentredOnTheBackground) {
    ASSERT_EQ(map().getSize(), int2(64, 64));
    EXPECT_EQ(minimap().getImageSize(), 128);
    EXPECT_EQ(minimap().getImageOffset(), int2((kTexW - 128) / 2, (kTexH - 128) / 2));
    expectEveryTileInPlace(minimap(), map());

    // The tile colour rule: an object's colour by its minimap type, the terrain's otherwise,
    // opaque black without either.
    Tile* grass = nullptr;
    for (Tile* tile : map().getTiles())
        if (!tile->getObject() && tile->getTileType() == 1) grass = tile;
    ASSERT_NE(grass, nullptr);
    const auto& terrain = minimap().getMapColours();
    EXPECT_EQ(minimap().getTileColour(grass), MiniMapManager::word(terrain[1]));
    grass->setTileType(int(terrain.size()));
    EXPECT_EQ(minimap().getTileColour(grass), 0xFF000000u);
    grass->setTileType(-1);
    EXPECT_EQ(minimap().getTileColour(grass), 0xFF000000u);
    grass->setTileType(1);

    // A house placed by the construction tool repaints its tiles.
    ConstructionTool& tool = *city.scene().getConstructionTool();
    Object* house = tool.createGhost(-1, "Building_HousePoor", grass->getPosition());
    ASSERT_NE(house, nullptr);
    ASSERT_TRUE(tool.place(house, false));
    ASSERT_EQ(grass->getObject(), house);
    const std::uint32_t houseColour = MiniMapManager::word(minimap().getObjectColours()[1]);
    EXPECT_EQ(minimap().getImage()[std::size_t(minimap().pixelOfTile(grass->getPosition()))], houseColour);

    // Its collapse leaves ruins, which show as soon as they stand.
    city.scene().getObjectManager()->addToCollapseList(static_cast<Building*>(house));
    city.scene().getObjectManager()->processCollapses();
    ASSERT_NE(grass->getObject(), nullptr);
    EXPECT_EQ(grass->getObject()->getTypeName(), "Building_Remains");
    EXPECT_NE(minimap().getTileColour(grass), MiniMapManager::word(terrain[1]));
    EXPECT_EQ(minimap().getImage()[std::size_t(minimap().pixelOfTile(grass->getPosition()))],
              minimap().getTileColour(grass));

    city.frame();
    EXPECT_EQ(city.frontEnd().getMiniMapSize(), int2(kTexW, kTexH));
    EXPECT_EQ(city.frontEnd().getMiniMap(), minimap().getTexture());
    EXPECT_EQ(minimap().getWidgetPosition(), int2(0, 0));
    expectPictureCutFromImage(minimap());
    // The corner of the picture is the background.
    EXPECT_EQ(minimap().getTexture()[0], minimap().getBackgroundColour());
}

// A pixel between tiles takes from each of its neighbours in the image the truncated float
// 1/n share of every channel, at the edges (two or three neighbours) as inside.
TEST_F(MiniMapOfTheTutorial, APixelBetweenTilesTakesATruncatedShareOfEachNeighbour) {
    const std::vector<std::uint32_t>& image = minimap().getImage();
    const int width = minimap().getImageSize(), count = int(image.size());
    int wrong = 0;
    for (int pixel = 0; pixel < count; ++pixel) {
        std::vector<std::uint32_t> words;
        for (int neighbour : {pixel - 1, pixel + 1, pixel - width, pixel + width})
            if (neighbour >= 0 && neighbour < count) words.push_back(image[std::size_t(neighbour)]);
        const float share = 1.f / float(words.size());
        std::uint32_t expected = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (std::uint32_t word : words) sum += int(float((word >> (8 * c)) & 0xFFu) * share);
            expected |= std::uint32_t(sum) << (8 * c);
        }
        wrong += minimap().averageNeighbours(pixel) != expected;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(MiniMapOfTheTutorial, TheOutlineFollowsTheCameraAndThePictureIsRebuiltOnlyWhenSomethingChanged) {
    Camera& camera = *city.scene().getCamera();
    auto outline = [&] {
        std::vector<int> at;
        for (int i = 0; i < kTexW * kTexH; ++i)
            if (minimap().getTexture()[std::size_t(i)] == minimap().getCameraColour()) at.push_back(i);
        return at;
    };
    camera.m_fCameraPosition = camera.centredOn({20, 20});
    city.frame();
    const std::vector<int> before = outline();
    ASSERT_FALSE(before.empty());
    const int uploads = minimap().getUploadCount();
    city.frame();
    EXPECT_EQ(minimap().getUploadCount(), uploads);

    camera.m_fCameraPosition = camera.centredOn({30, 20});
    city.frame();
    EXPECT_EQ(minimap().getUploadCount(), uploads + 1);
    const std::vector<int> after = outline();
    ASSERT_EQ(after.size(), before.size());
    // Ten tiles along the map's x axis: ten pixels right and ten down in the diamond.
    EXPECT_EQ(after.front() - before.front(), 10 * kTexW + 10);

    // A repaint shows at the next frame even with the camera still.
    minimap().updateTiles({map().getTile(5, 5)});
    city.frame();
    EXPECT_EQ(minimap().getUploadCount(), uploads + 2);
}

TEST_F(MiniMapOfTheTutorial, TurningTheViewPaintsEveryTileWhereTheNewViewPutsItAndFourTurnsRestoreTheImage) {
    std::vector<std::uint32_t> start;
    for (int direction : {1, -1, 1}) {
        for (int turn = 0; turn < 4; ++turn) {
            city.scene().rotateView(direction);
            expectEveryTileInPlace(minimap(), map());
        }
        // The scene's start paints twice, the turns once: the pixels between tiles at the
        // image's edge may differ after the first round, never after.
        if (!start.empty()) {
            EXPECT_EQ(minimap().getImage(), start) << direction;
        }
        start = minimap().getImage();
    }
}

// Maps of every shape: every tile has its pixel inside the image in every view, and the
// picture is cut without reading or writing outside either buffer, whichever axes of the
// image are larger than the picture.
TEST(MiniMapShapes, EveryTileOfAnyMapHasItsPixelInEveryViewAndThePictureIsCutPerAxis) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{30, 12}, Case{12, 30}, Case{118, 20}, Case{150, 150}, Case{150, 60}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        DataFolder folder;
        folder.write("tutorial.tmx", testMapText(plainRows(c.width, c.height), 1, 1));
        HeadlessCity city(kTutorial, 16, folder.path());
        MiniMapManager& minimap = *city.scene().getMiniMapManager();
        Map& map = *city.scene().getMap();
        ASSERT_EQ(map.getSize(), int2(c.width, c.height));
        EXPECT_EQ(minimap.getImageSize(), 2 * std::max(c.width, c.height));
        Camera& camera = *city.scene().getCamera();
        for (int turn = 0; turn < 4; ++turn) {
            expectEveryTileInPlace(minimap, map);
            for (int2 corner : {int2(0, 0), int2(c.width - 1, c.height - 1), int2(c.width - 1, 0)}) {
                camera.m_fCameraPosition = camera.centredOn(corner);
                city.frame();
                expectPictureCutFromImage(minimap);
                const int2 origin = minimap.getWidgetPosition();
                EXPECT_LE(origin.x, std::max(0, minimap.getImageSize() - kTexW));
                EXPECT_LE(origin.y, std::max(0, minimap.getImageSize() - kTexH));
            }
            city.scene().rotateView(1);
        }
        g_viewRotation = 0;
    }
}

// A game loaded facing another way repaints every tile: nothing of the first view stays.
TEST(MiniMapShapes, TilesRepaintedInAnotherViewLeaveNothingOfTheFormerOne) {
    DataFolder folder;
    folder.write("tutorial.tmx", testMapText(plainRows(30, 12), 1, 1));
    HeadlessCity city(kTutorial, 16, folder.path());
    MiniMapManager& minimap = *city.scene().getMiniMapManager();
    g_viewRotation = 1;
    minimap.updateTiles(city.scene().getMap()->getTiles());
    const std::vector<std::uint32_t> loaded = minimap.getImage();
    g_viewRotation = 0;
    city.scene().rotateView(1);
    EXPECT_EQ(loaded, minimap.getImage());
    g_viewRotation = 0;
}

TEST(MiniMapColours, IndexesOutOfOrderAreReportedAndTakeTheNextPlaceAndAMissingCategoryIsNamed) {
    DataFolder folder;
    folder.write("colours.xml", R"(<minimap><camera r="1" g="2" b="3"/>
        <Obj><id index="0" r="10"/><id index="2" g="20"/><id index="3" b="30"/><other index="9"/></Obj>
        <Map><id index="0" r="300"/></Map></minimap>)");
    folder.write("noObj.xml", R"(<minimap><Map><id index="0"/></Map></minimap>)");
    HeadlessCity city(kTutorial, 16, folder.path());
    MiniMapManager minimap(city.scene().getMap());

    testing::internal::CaptureStderr();
    minimap.loadColours("colours.xml");
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_EQ(minimap.getObjectColours().size(), 3u);
    EXPECT_EQ(minimap.getObjectColours()[1].g, 20);
    EXPECT_EQ(minimap.getObjectColours()[2].b, 30);
    // 0 to 255: a value beyond is held at the end of the range.
    EXPECT_EQ(minimap.getMapColours()[0].r, 255);
    std::size_t reports = 0;
    for (std::size_t at = messages.find("Assertion `m_vColorObj.size() == index` failed in "); at != std::string::npos;
         at = messages.find("Assertion `m_vColorObj.size() == index` failed in ", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2u) << messages;
    EXPECT_NE(messages.find("Index in minimap.xml are not in order..."), std::string::npos);
    // Written blue first: b shows as red.
    EXPECT_EQ(minimap.getCameraColour(), 0xFF000000u | 1u << 16 | 2u << 8 | 3u);

    // Without object colours the minimap cannot paint: the missing category is named first.
    EXPECT_DEATH(minimap.loadColours("noObj.xml"), "Missing in minimap.xml, Obj category");
}
} // namespace
