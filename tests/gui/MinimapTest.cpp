// The minimap on the bottom bar, read back from the drawn frame: terrain and building
// colours, the view outline following the camera and the view's turn, and a click on the
// picture moving the camera there.
#include "PlayerTestSupport.h"

#include "gui/BotbarManager.h"
#include "gui/TopbarManager.h"
#include "scene/MiniMapManager.h"
#include "support/GameHarness.h"

#include <map>
#include <set>

namespace {
constexpr int kTutorial = 1;

class MinimapOnTheBar : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(harness->launchMission(kTutorial), nullptr);
        harness->frames(3);
    }
    MiniMapManager& minimap() { return *scene()->getMiniMapManager(); }
    CEGUI::Window* picture() { return window("BotBar", BotbarManager::ChildPaths::MinimapImage); }

    // The picture's pixel of a tile in the current view.
    int2 texelOfTile(int2 tile) {
        const int2 p = minimap().pointFromIndex(minimap().pixelOfTile(tile));
        return p + minimap().getImageOffset() - minimap().getWidgetPosition();
    }
    int2 screenOf(int2 texel) {
        const CEGUI::Rectf r = picture()->getUnclippedOuterRect().get();
        return int2(int(r.left()) + texel.x, int(r.top()) + texel.y);
    }
    std::uint32_t shown(int2 texel) {
        const int2 at = screenOf(texel);
        return harness->readPixel(at.x, at.y);
    }
    static std::uint32_t rgb(std::uint32_t word) {
        return (word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16 & 0xFFu);
    }
    // The screen pixels of the picture drawn in the outline's colour.
    std::vector<int2> outline() {
        std::vector<int2> at;
        const std::uint32_t colour = rgb(minimap().getCameraColour());
        for (int y = 0; y < MiniMapManager::kTextureHeight; ++y)
            for (int x = 0; x < MiniMapManager::kTextureWidth; ++x)
                if (shown({x, y}) == colour) at.push_back({x, y});
        return at;
    }
};

TEST_F(MinimapOnTheBar, ThePictureShowsTerrainABuildingAndTheViewOutlineWhichFollowsTheCameraAndTheTurn) {
    ASSERT_EQ(fromGui(picture()->getProperty("Image")), "MyImageName");
    // The picture shows its pixels one for one.
    EXPECT_EQ(picture()->getPixelSize(),
              CEGUI::Sizef(float(MiniMapManager::kTextureWidth), float(MiniMapManager::kTextureHeight)));
    // Below the diamond, the background.
    EXPECT_EQ(shown({MiniMapManager::kTextureWidth - 1, MiniMapManager::kTextureHeight - 1}),
              rgb(minimap().getBackgroundColour()));

    // A house built with the bar's tool shows in the houses' colour on its tiles.
    const int2 spot = findOpenArea({2, 2}, tileAtScreenCentre());
    ASSERT_NE(spot, int2(-1, -1));
    const int2 corner = spot + int2(1, 1);
    const Tile* ground = objects().getTile(spot.x, spot.y);
    EXPECT_EQ(shown(texelOfTile(spot)), rgb(minimap().getTileColour(ground)));
    EXPECT_EQ(rgb(minimap().getTileColour(ground)), rgb(MiniMapManager::word(minimap().getMapColours()[1])));
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    clickTile(corner);
    leaveTool(corner + int2(4, 4));
    ASSERT_NE(objects().getTile(corner.x, corner.y)->getObject(), nullptr);
    draw();
    const std::uint32_t house = rgb(MiniMapManager::word(minimap().getObjectColours()[1]));
    EXPECT_EQ(shown(texelOfTile(corner)), house);
    EXPECT_EQ(shown(texelOfTile(spot)), house);

    // The view outline moves right with the camera.
    const std::vector<int2> before = outline();
    ASSERT_GT(before.size(), 20u);
    harness->pushKey(SDL_SCANCODE_RIGHT, true);
    harness->frames(20);
    harness->pushKey(SDL_SCANCODE_RIGHT, false);
    draw();
    const std::vector<int2> after = outline();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_GT(after.front().x, before.front().x);
    EXPECT_EQ(after.front().y, before.front().y);

    // A turn of the view turns the picture: the house stands where the new view puts it,
    // and the outline stays on the view's middle.
    const int2 houseBefore = texelOfTile(corner);
    clickWindow("TopBar", TopbarManager::ChildPaths::RotateRight);
    draw();
    ASSERT_NE(g_viewRotation, 0);
    const int2 houseAfter = texelOfTile(corner);
    EXPECT_NE(houseAfter, houseBefore);
    EXPECT_EQ(shown(houseAfter), house);
    const std::vector<int2> turned = outline();
    ASSERT_FALSE(turned.empty());
    const int2 middle = texelOfTile(scene()->getCamera()->viewPointToTile(0.f, 0.f));
    EXPECT_LE(turned.front().x, middle.x);
    EXPECT_GE(turned.back().x, middle.x);
    EXPECT_LE(turned.front().y, middle.y);
    EXPECT_GE(turned.back().y, middle.y);
    harness->shot("minimap-turned");
}

TEST_F(MinimapOnTheBar, AClickOnThePictureCentresTheViewOnThatTile) {
    EventRecorder events;
    for (int2 target : {int2(12, 40), int2(50, 20)}) {
        const int2 at = screenOf(texelOfTile(target));
        click(float2(float(at.x), float(at.y)));
        draw();
        const int2 middle = scene()->getCamera()->viewPointToTile(0.f, 0.f);
        EXPECT_LE(std::abs(middle.x - target.x), 1) << target.x << "," << target.y;
        EXPECT_LE(std::abs(middle.y - target.y), 1) << target.x << "," << target.y;
    }
    // The click stays on the bar: the map under the picture is not clicked.
    EXPECT_EQ(events.tileQuestions, 0);
}

// The map's entry, where its road comes in, carries a mark; each ore shows in its own colour,
// none of them a tree's.
TEST_F(MinimapOnTheBar, TheEntryAndTheOresAreMarked) {
    draw();
    const int2 entry = scene()->getMap()->getSpawnTile();
    ASSERT_EQ(minimap().entryMarkCentre(), texelOfTile(entry));
    const std::uint32_t mark = rgb(minimap().getEntryColour());
    EXPECT_EQ(shown(texelOfTile(entry)), mark);
    EXPECT_EQ(shown(texelOfTile(entry) + int2(MiniMapManager::kEntryMarkRadius, 0)), mark);

    const std::uint32_t tree = rgb(MiniMapManager::word(minimap().getObjectColours()[6]));
    std::map<std::string, std::uint32_t> oreColours;
    for (const Tile* tile : scene()->getMap()->getTiles()) {
        const Object* o = tile->getObject();
        if (!o || o->getTypeName().find("1x1") == std::string::npos || o->getTypeName().find("Building_Tree") == 0 ||
            std::abs(tile->getPosition().x - entry.x) + std::abs(tile->getPosition().y - entry.y) < 8)
            continue;
        const std::string type = o->getTypeName();
        if (type != "Building_Iron1x1" && type != "Building_Copper1x1" && type != "Building_Gold1x1") continue;
        const std::uint32_t at = shown(texelOfTile(tile->getPosition()));
        // The view's outline is drawn over the tiles it crosses.
        if (at == rgb(minimap().getCameraColour())) continue;
        EXPECT_EQ(at, rgb(minimap().getTileColour(tile))) << type;
        EXPECT_NE(at, tree) << type;
        oreColours[type] = at;
    }
    ASSERT_FALSE(oreColours.empty()) << "the map holds no ore";
    std::set<std::uint32_t> distinct;
    for (const auto& [type, colour] : oreColours) distinct.insert(colour);
    EXPECT_EQ(distinct.size(), oreColours.size());
}

// On a map larger than the picture, an entry beyond the part shown is marked at the picture's
// edge on its side; the camera brought there shows it in its place.
TEST(MinimapOfALargeMap, MarksTheEntryAtTheEdgeUntilItIsInView) {
    GameHarness harness;
    harness.init();
    Scene* scene = harness.launchMission(4);
    ASSERT_NE(scene, nullptr);
    harness.frames(3);
    MiniMapManager& minimap = *scene->getMiniMapManager();
    const int2 entry = scene->getMap()->getSpawnTile();
    const int2 own =
        minimap.pointFromIndex(minimap.pixelOfTile(entry)) + minimap.getImageOffset() - minimap.getWidgetPosition();
    const int2 mark = minimap.entryMarkCentre();
    const bool outside =
        own.x < 0 || own.y < 0 || own.x >= MiniMapManager::kTextureWidth || own.y >= MiniMapManager::kTextureHeight;
    ASSERT_TRUE(outside) << "the sandbox starts with its entry in the picture";
    const int edge = MiniMapManager::kEntryMarkRadius + 1;
    EXPECT_TRUE(mark.x == edge || mark.y == edge || mark.x == MiniMapManager::kTextureWidth - 1 - edge ||
                mark.y == MiniMapManager::kTextureHeight - 1 - edge)
        << mark.x << "," << mark.y;
    EXPECT_EQ(minimap.getTexture()[size_t(mark.y * MiniMapManager::kTextureWidth + mark.x)], minimap.getEntryColour());
    // Towards the entry: the mark's side is the entry's.
    EXPECT_EQ(own.x < 0, mark.x == edge);
    EXPECT_EQ(own.y < 0, mark.y == edge);
}
} // namespace
