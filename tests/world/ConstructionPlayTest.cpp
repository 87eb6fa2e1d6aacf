// The player builds on a shipped map through the real window: bottom-bar selections, mouse
// moves, presses and releases at the screen position of map tiles.
#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "app/MouseManager.h"
#include "app/SoundManager.h"
#include "gui/GUIManager.h"
#include "gui/MapPixels.h"
#include "gui/WindowManager.h"
#include "object/BuildingPlacement.h"
#include "object/Object.h"
#include "object/PlacementServices.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "support/GameHarness.h"
#include "visual/Camera.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/NetworkNode.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Mission numbers for launchMission. Play starts kTutorial unless a fixture overrides mission().
constexpr int kTutorial = 1;
constexpr int kFirstCampaignMission = 2; // the tutorial holds the steam network back

// The near bank is kept in start and is not repeated in chain, so a river three tiles wide gives a
// chain of four: three spans and the far start. An empty chain means no site was found.
struct BridgeSite {
    int2 start{-1, -1};
    std::vector<int2> chain; // the span, the far start last
};

// Each test launches its mission afresh in SetUp and then acts through mouse events. The helpers
// hold ASSERT checks, which leave just the helper, so a test has to ask HasFatalFailure() itself
// before it relies on what a helper did.
class Play : public testing::Test {
protected:
    virtual int mission() const { return kTutorial; }
    void SetUp() override {
        harness.init();
        harness.frame();
        harness.game().launchMission(mission(), true);
        ASSERT_NE(scene(), nullptr);
        // The view rotation is a global, so a value left over from elsewhere would reach this
        // test. The set-up stops here unless it is 0.
        ASSERT_EQ(g_viewRotation, 0);
        // The listener captures this fixture but is stored statically, so TearDown has to clear it
        // before the fixture is destroyed.
        SoundManager::setPlayListener([this](const std::string& name) { sounds.push_back(name); });
        harness.frames(3);
    }
    void TearDown() override { SoundManager::setPlayListener({}); }

    Scene* scene() { return harness.game().getScene(); }
    ButtonStateManager& buttons() { return *harness.game().getButtonStateManager(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    ConstructionTool& tool() { return *objects().getConstructionTool(); }
    NetworkGrids& grids() { return *objects().getNetworkGrids(); }
    int money() { return scene()->getMoneyManager()->money; }
    Tile* tile(int2 t) { return objects().getTile(t.x, t.y); }

    // Free, empty ground that walkers reach.
    bool isOpen(int2 t) {
        // The null check comes first because a position off the map may be asked for. Being free
        // is not enough: the tile must also lie in the walkers' zone, or ground cut off by water
        // would count as open.
        const Tile* at = tile(t);
        return at && at->getBlocker() == Blocker_Free && !at->getObject() && objects().getZoneManager()->isInZone(t);
    }
    // The open rectangle of that size nearest the map's middle.
    int2 findOpenArea(int2 size) {
        // Tries every top left corner that keeps the rectangle three tiles or more from the map's
        // edges, and returns (-1, -1) when none is open.
        const int2 map = scene()->getMap()->getSize();
        int2 best(-1, -1);
        float bestDistance = 1e9f;
        for (int y = 3; y + size.y < map.y - 3; ++y)
            for (int x = 3; x + size.x < map.x - 3; ++x) {
                // The distance is measured from the rectangle's top left corner, not from its
                // centre.
                const float d = std::hypot(float(x - map.x / 2), float(y - map.y / 2));
                // Corners no nearer than the best so far are dropped before their tiles are read,
                // which spares most of the tile checks. On a tie the corner found first stays.
                if (d >= bestDistance) continue;
                bool open = true;
                for (int j = 0; j < size.y && open; ++j)
                    for (int i = 0; i < size.x && open; ++i) open = isOpen({x + i, y + j});
                if (open) {
                    best = {x, y};
                    bestDistance = d;
                }
            }
        return best;
    }
    // The shortest bridge the placement rules allow from a reachable bank over empty water.
    BridgeSite findBridgeSite() {
        // Stands a probe on each bank tile and lets checkPlacement judge it. The span is learned
        // through the updateBridgeGhosts hook, which is swapped for the length of the search.
        BridgeSite best;
        // The hook is shared by the whole game, so the original is kept here and put back before
        // returning. Without that, the bridge preview on the mouse would never show its chain, and
        // the lambda would refer to dead locals.
        const auto shown = g_placementServices.updateBridgeGhosts;
        std::vector<int2> span;
        g_placementServices.updateBridgeGhosts = [&](int, TileList tiles) {
            span.clear();
            for (Tile* t : *tiles) span.push_back(t->getPosition());
        };
        const int2 map = scene()->getMap()->getSize();
        for (int y = 2; y < map.y - 2; ++y)
            for (int x = 2; x < map.x - 2; ++x) {
                const Tile* bank = tile({x, y});
                if (bank->getTileType() != 6 || bank->getObject()) continue;
                // One neighbour in the walkers' zone is enough, since the bank tile itself need
                // not belong to it.
                bool reachable = false;
                for (const Tile* n : bank->getNeighbours4())
                    reachable = reachable || objects().getZoneManager()->isInZone(n->getPosition());
                if (!reachable) continue;
                Object* probe = objects().createObject(-1, "Building_BridgeStart", {x, y}, {1, 1});
                // Cleared for each probe, so that a bank for which the hook is not called leaves
                // an empty span and not the one of the bank before.
                span.clear();
                const bool fits = checkPlacement(probe);
                // The probe is a real object in the manager and has to go before the next one is
                // made, or the search would leave objects on the map.
                objects().deleteObject(probe, true, true, 0);
                const bool empty = std::all_of(span.begin(), span.end(), [&](int2 t) { return !tile(t)->getObject(); });
                // A usable chain has at least one span and the far start, hence two. The strict
                // comparison keeps the first of several equally short sites.
                if (fits && empty && span.size() >= 2 && (best.chain.empty() || span.size() < best.chain.size())) {
                    best.start = {x, y};
                    best.chain = span;
                }
            }
        g_placementServices.updateBridgeGhosts = shown;
        return best;
    }

    // The window pixel over the middle of a tile, through the camera's view transform.
    int2 pixelOf(int2 t) { return pixelOfTile(*scene()->getCamera(), t); }
    // Sets the camera position at once and runs a frame, so the pixels asked for afterwards belong
    // to the new view.
    void lookAt(int2 t) {
        Camera& camera = *scene()->getCamera();
        camera.m_fCameraPosition = camera.centredOn(t);
        harness.frame();
    }
    // The check at the end proves that the pixel leads back to the same tile. It fails when the
    // tile is off the screen, so lookAt has to come first for distant tiles.
    void moveTo(int2 t) {
        const int2 p = pixelOf(t);
        harness.pushMouseMotion(p.x, p.y);
        harness.frames(2);
        ASSERT_EQ(g_mouseManager->getTileUnderCursor(), t) << "pixel " << p.x << ", " << p.y;
    }
    // Frames run after each event, so a press and its release never fall into the same frame here.
    void button(int2 t, bool down) {
        const int2 p = pixelOf(t);
        harness.pushMouseButton(p.x, p.y, SDL_BUTTON_LEFT, down);
        harness.frames(2);
    }
    void clickAt(int2 t) {
        moveTo(t);
        button(t, true);
        button(t, false);
    }
    // The press comes before the second move, because the tile under the pointer at the press is
    // where the drag starts.
    void dragFromTo(int2 from, int2 to) {
        moveTo(from);
        button(from, true);
        moveTo(to);
        button(to, false);
    }
    // The bottom bar's button pressed with the mouse, its category opened first when it has one.
    void chooseOnBar(const std::string& category, const std::string& name) {
        CEGUI::Window* bar = harness.game().getGUIManager()->getWindow("BotBar")->getRoot();
        if (!category.empty()) pressOnScreen(bar->getChildRecursive("Category_" + category));
        pressOnScreen(bar->getChildRecursive(name));
    }
    // Checks that the button can really be pressed before clicking its middle. A hidden or
    // disabled button would swallow the click and the test would fail much later, far from the
    // cause.
    void pressOnScreen(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isEffectiveVisible()) << w->getNamePath();
        ASSERT_FALSE(w->isEffectiveDisabled()) << w->getNamePath();
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        harness.click(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));
        harness.frame();
    }
    // Counts the sides on which the node is joined: each character of its code other than 'N' is
    // one link. A tile without a node gives -1, which sets it apart from a lone piece with 0
    // links.
    int linksOf(int2 t, const std::string& kind) {
        const NetworkNode* node = grids().getNode(t, kind);
        return node ? int(std::count_if(node->code.begin(), node->code.end(), [](char c) { return c != 'N'; })) : -1;
    }

    GameHarness harness;
    std::vector<std::string> sounds;
};

class PlayWithSteam : public Play {
protected:
    // SetUp calls mission() after the object is fully built, so this override decides which
    // mission is launched.
    int mission() const override { return kFirstCampaignMission; }
};
} // namespace

// One long session in which each step builds on the one before. Before each purchase, cash holds
// the money at that moment, so every check sees the price of its own step alone.
TEST_F(PlayWithSteam, APlayerBuildsAHouseARoadAPipelineAndABridgeAndDemolishes) {
    // Rows: y road, y + 1 and y + 2 the house, y + 4 the pipeline.
    const int2 area = findOpenArea({10, 6});
    ASSERT_NE(area, int2(-1, -1));
    const BridgeSite bridge = findBridgeSite();
    ASSERT_FALSE(bridge.chain.empty()) << "no river to bridge on the map";
    lookAt(area + int2(5, 3));
    int cash = money();
    // The map's own road stub at the entry is there from the start.
    const int mapRoads = objects().countPlacedObjects("Building_Road");

    // A house: chosen on the bar, it follows the mouse and stands where the player clicks.
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(buttons().getMode(), BuildMode_Placing);
    // A house covers its own position and the tiles one column west and one row north of it. At
    // (1, 2) in the area it fills columns 0 and 1 of rows 1 and 2, which leaves row 0 to the road.
    const int2 housePosition = area + int2(1, 2);
    moveTo(housePosition);
    Object* ghost = buttons().getPreview();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getPosition(), housePosition);
    // The first value is 1 for a ghost that may be built and -1 for a refused one.
    EXPECT_EQ(ghost->getShaderPair(), float2(1.f, 1.f));
    EXPECT_EQ(tool().getCurrentCost(), 40);
    sounds.clear();
    clickAt(housePosition);
    Object* house = tile(housePosition)->getObject();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->getTypeName(), "Building_HousePoor");
    EXPECT_EQ(house->getPlacementState(), PlacementState::Placed);
    EXPECT_EQ(tile(area + int2(0, 1))->getObject(), house);
    EXPECT_EQ(money(), cash - 40);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PutSmallBuilding"), 1);
    cash = money();

    // A road of ten tiles, dragged.
    chooseOnBar("", "Building_Road");
    ASSERT_FALSE(HasFatalFailure());
    sounds.clear();
    dragFromTo(area, area + int2(9, 0));
    EXPECT_EQ(objects().countPlacedObjects("Building_Road"), mapRoads + 10);
    // Ten tiles at 5 each.
    EXPECT_EQ(money(), cash - 50);
    // The whole drag is heard once, not once for each tile.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PutRoad1"), 1);
    const int roadNetwork = grids().getNetworkId(area, "Building_Road");
    EXPECT_NE(roadNetwork, -1);
    EXPECT_EQ(grids().getNetworkId(area + int2(9, 0), "Building_Road"), roadNetwork);
    EXPECT_EQ(linksOf(area, "Building_Road"), 1);              // an end
    EXPECT_EQ(linksOf(area + int2(4, 0), "Building_Road"), 2); // a straight middle piece
    EXPECT_EQ(linksOf(area + int2(9, 0), "Building_Road"), 1);
    cash = money();

    // A pipeline of six tiles beside it.
    chooseOnBar("CategorySteam", "Building_Pipeline");
    ASSERT_FALSE(HasFatalFailure());
    dragFromTo(area + int2(0, 4), area + int2(5, 4));
    EXPECT_EQ(objects().countPlacedObjects("Building_Pipeline"), 6);
    // Six tiles at 10 each.
    EXPECT_EQ(money(), cash - 60);
    EXPECT_NE(grids().getNetworkId(area + int2(0, 4), "Building_Pipeline"), -1);
    EXPECT_TRUE(grids().sameNetwork(area + int2(0, 4), area + int2(5, 4), "Building_Pipeline"));
    EXPECT_EQ(linksOf(area + int2(2, 4), "Building_Pipeline"), 2);
    cash = money();
    harness.frames(2);
    harness.shot("construction_area");

    // A bridge: its start follows the mouse to a bank and shows its chain across the river.
    chooseOnBar("", "Building_BridgeStart");
    ASSERT_FALSE(HasFatalFailure());
    // The river may be off the screen, so the camera goes there before the mouse does.
    lookAt(bridge.start);
    moveTo(bridge.start);
    ASSERT_EQ(tool().getMode(), ConstructionTool::Bridge);
    // The preview must show the same chain that the probe found in findBridgeSite.
    ASSERT_EQ(tool().getObjectList()->size(), bridge.chain.size());
    const int span = int(bridge.chain.size());
    // The near start, the spans and the far start cost 60 each. A chain of four makes 60 + 3 * 60
    // + 60 = 300.
    const int price = 60 + (span - 1) * 60 + 60;
    EXPECT_EQ(tool().getCurrentCost(), price);
    harness.shot("construction_bridge_preview");
    sounds.clear();
    clickAt(bridge.start);
    EXPECT_EQ(objects().countPlacedObjects("Building_BridgeStart"), 2);
    EXPECT_EQ(objects().countPlacedObjects("Building_BridgeTransi"), span - 1);
    EXPECT_EQ(money(), cash - price);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PutSmallBuilding"), 1);
    EXPECT_NE(grids().getNetworkId(bridge.start, "Building_Road"), -1);
    EXPECT_TRUE(grids().sameNetwork(bridge.start, bridge.chain.back(), "Building_Road"));
    for (const int2& t : bridge.chain) EXPECT_EQ(tile(t)->getBlocker(), Blocker_Road);
    cash = money();
    harness.frames(2);
    harness.shot("construction_bridge");

    // Demolition of the house: one tile's price, and the ground is free again.
    chooseOnBar("", "Button_Delete");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(buttons().getMode(), BuildMode_Deleting);
    // The bridge step moved the camera, so it returns to the house before the mouse is used there.
    lookAt(area + int2(5, 3));
    sounds.clear();
    // Press and release on one tile make a rectangle of a single tile, which is enough to take the
    // whole house.
    dragFromTo(housePosition, housePosition);
    EXPECT_EQ(objects().countPlacedObjects("Building_HousePoor"), 0);
    EXPECT_EQ(tile(housePosition)->getObject(), nullptr);
    EXPECT_EQ(tile(housePosition)->getBlocker(), Blocker_Free);
    EXPECT_EQ(objects().getZoneManager()->getCostDestroyTile(), 5);
    EXPECT_EQ(money(), cash - 5);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Destruction"), 1);
    // The road beside it stays.
    EXPECT_EQ(objects().countPlacedObjects("Building_Road"), mapRoads + 10);
    harness.frames(2);
    harness.shot("construction_after_demolition");
}

TEST_F(Play, TheTutorialOffersNoSteamNetwork) {
    CEGUI::Window* bar = harness.game().getGUIManager()->getWindow("BotBar")->getRoot();
    CEGUI::Window* steam = bar->getChildRecursive("Category_CategorySteam");
    ASSERT_TRUE(steam->isEffectiveDisabled());
    const CEGUI::Rectf r = steam->getUnclippedOuterRect().get();
    // Clicked directly and not through pressOnScreen, which would fail on a disabled button. The
    // click has to leave the category closed and the mode idle.
    harness.click(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));
    harness.frame();
    EXPECT_FALSE(bar->getChildRecursive("Building_Pipeline")->isEffectiveVisible());
    EXPECT_EQ(buttons().getMode(), BuildMode_Idle);
}

TEST_F(Play, EveryObjectOfTheMapFileStandsWhenTheMissionStarts) {
    // Trees, bushes and ore pass the placement rules; the border and cliff pieces of the
    // map's frame stand on whatever ground its outermost ring has.
    const size_t named = scene()->getMap()->getMapObjects().size();
    EXPECT_GT(objects().countPlacedObjects("Building_MapCliff"), 0);
    // A preview on the mouse is an object of the manager too, so it is added to the number the map
    // file names.
    EXPECT_EQ(objects().getObjectCount(), named + (buttons().getPreview() ? 1 : 0));
}

TEST_F(PlayWithSteam, APipelineDraggedFromABuildingIsLaidFromTheTileBesideIt) {
    const int2 area = findOpenArea({10, 4});
    ASSERT_NE(area, int2(-1, -1));
    lookAt(area + int2(5, 2));
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    ASSERT_FALSE(HasFatalFailure());
    const int2 house = area + int2(1, 2);
    clickAt(house);
    ASSERT_NE(tile(house)->getObject(), nullptr);

    // Pressed on the house, released five tiles east of it: every piece of the path shows,
    // the one on the house refused, the others allowed and joined.
    chooseOnBar("CategorySteam", "Building_Pipeline");
    ASSERT_FALSE(HasFatalFailure());
    // Read after the house is paid, so that the difference below is the pipeline's price alone.
    const int cash = money();
    moveTo(house);
    button(house, true);
    moveTo(house + int2(5, 0));
    ASSERT_EQ(tool().getMode(), ConstructionTool::PathDrag);
    ASSERT_TRUE(tool().getObjectList());
    ASSERT_EQ(tool().getObjectList()->size(), 6u);
    for (Object* piece : *tool().getObjectList()) {
        // The house's position is its south-east corner, so the path leaves the house with its
        // first step east and just the piece at 0 lies on it.
        const int along = piece->getPosition().x - house.x;
        EXPECT_TRUE(piece->isShown()) << along;
        EXPECT_EQ(piece->getShaderPair().x, along == 0 ? -1.f : 1.f) << along;
    }
    // Five allowed pieces at 10 each; the refused one is not priced.
    EXPECT_EQ(tool().getCurrentCost(), 50);
    button(house + int2(5, 0), false);
    EXPECT_EQ(objects().countPlacedObjects("Building_Pipeline"), 5);
    EXPECT_EQ(money(), cash - 50);
    EXPECT_EQ(tile(house)->getObject()->getTypeName(), "Building_HousePoor");
    EXPECT_TRUE(grids().sameNetwork(house + int2(1, 0), house + int2(5, 0), "Building_Pipeline"));
}
