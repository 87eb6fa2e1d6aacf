/*
 * Drives the construction tool on small drawn maps without a window and checks what it builds,
 * charges, records and plays. The tests move a cursor tile that the tool reads through the
 * placement services. A single building goes from createGhost to place or cancel; a drag begins at
 * the cursor, is updated by step() after each move and ends with a commit or a cancel. The fixture
 * lends its treasury, front end and hooks to the game's globals and takes them back afterwards.
 * Each test has to call start() before it touches the world, and treasury() before it relies on a
 * price being payable.
 */
#include "WorldTestSupport.h"

#include "object/GlobalBuilding.h"
#include "object/PlacementServices.h"
#include "scene/HeadlessFrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/MoneyManager.h"
#include "world/NetworkGrids.h"
#include "world/PathFinding.h"

#include <algorithm>
#include <set>

namespace {
// The front end's ear: the sounds the simulation asks for, by name.
class SoundEar : public HeadlessFrontEnd {
public:
    // Keeps a reference and not a copy, so the list must outlive the ear. Tests can then read and
    // clear the list directly.
    explicit SoundEar(std::vector<std::string>& sounds) : m_sounds(sounds) {}
    void playSound(const std::string& name) override { m_sounds.push_back(name); }

private:
    std::vector<std::string>& m_sounds;
};

// The shipped types on a drawn map, with a treasury, a cursor the test moves and an ear for
// the sounds the tool plays.
class Tool : public testing::Test {
protected:
    void SetUp() override {
        // The hooks capture this fixture and read cursor at the time of the call, so assigning
        // cursor is all a test needs to move the mouse.
        g_placementServices.getCursorTile = [this] { return cursor; };
        g_placementServices.setButtonActive = [this](bool active, const std::string& type) {
            buttons.emplace_back(type, active);
        };
        // The front end is a global shared with other tests, so the one in place is remembered for
        // TearDown.
        m_pPreviousFrontEnd = g_frontEnd;
        g_frontEnd = &ear;
        money.maxNegativeAuthorized = 0;
        g_moneyManager = &money;
    }
    // Takes back all that points into this fixture. The world is a member and is destroyed later,
    // together with the fixture, when these globals no longer lead to it.
    void TearDown() override {
        g_moneyManager = nullptr;
        g_frontEnd = m_pPreviousFrontEnd;
        g_placementServices.reset();
    }
    // May be called again within a test. The new world is then built before the old one is
    // destroyed, and pointers to objects of the old one are dead afterwards. Clearing or
    // demolishing costs 3 in these tests.
    void start(const std::vector<std::string>& rows, int2 spawn = {1, 1}) {
        world = std::make_unique<LoadedWorld>(rows, spawn);
        world->zones().setCostDestroyTile(3);
    }
    ObjectManager& objects() { return world->objects(); }
    ConstructionTool& tool() { return *objects().getConstructionTool(); }
    // The credit falls back to 0 whenever it is not given, so no case inherits the credit of the
    // one before.
    void treasury(int amount, int credit = 0) {
        money.money = amount;
        money.maxNegativeAuthorized = credit;
    }
    // Today's building costs in the history.
    float charged() {
        HistoricManager& history = world->history();
        return history.getSeries(Historic_ConstructionCosts)->valueAt(history.today());
    }
    // A drag from one tile to another, stepped as the frames step it.
    void drag(int kind, const std::string& type, int2 from, int2 to) {
        cursor = from;
        tool().beginDrag(kind, type);
        cursor = to;
        step();
    }
    // Nothing runs frames here, so a moved cursor has no effect on a drag until this is called.
    // The demolition rectangle is updated by updateBridgeDrag, just as beginBridgeDrag starts it;
    // neither has to do with building bridges.
    void step() {
        switch (tool().getMode()) {
        case ConstructionTool::PathDrag: tool().updatePathDrag(); break;
        case ConstructionTool::RectDrag: tool().updateRectDrag(); break;
        case ConstructionTool::DestructionDrag: tool().updateBridgeDrag(); break;
        default: break;
        }
    }
    // Returns a copy and turns a missing list into an empty one. A copy kept across a step still
    // names the same objects, which is how tests see that ghosts are reused, but its pointers must
    // not be followed once a commit or cancel has deleted them.
    std::vector<Object*> listed() { return tool().getObjectList() ? *tool().getObjectList() : std::vector<Object*>(); }
    // Changes the descriptor of the type's prototype, so the limit holds for the type and not for
    // one object. The test that sets it puts -1 back at its end.
    void setLimit(const std::string& type, int limit) {
        dynamic_cast<GlobalBuilding*>(objects().getLoader().getPrototype(type)->getDescriptor())->nbLimit = limit;
    }

    MoneyManager money{nullptr};
    std::unique_ptr<LoadedWorld> world;
    int2 cursor{0, 0};
    // Declared before ear, which refers to it, so it is built first and destroyed last.
    std::vector<std::string> sounds;
    SoundEar ear{sounds};
    FrontEnd* m_pPreviousFrontEnd = nullptr;
    // Every call of setButtonActive in order, as type name and new state.
    std::vector<std::pair<std::string, bool>> buttons;
};

// A river from x = 4 to 6 between two banks cuts the map in two: a bridge from (3, 3) ends
// at (7, 3).
std::vector<std::string> riverRows() { return std::vector<std::string>(7, "...bwwwb...."); }

// The copy of the blocker codes that the path searches read, against the tiles: each tile's
// code and destructible flag, and its bit at every level by row and by column.
void expectBlockerGridInStep(const Map& map) {
    // The grid is reached through the first tile and then compared with all tiles of the map.
    BlockerGrid* grid = map.getTiles().front()->getBlockerGrid();
    ASSERT_NE(grid, nullptr);
    for (const Tile* tile : map.getTiles()) {
        const int2 p = tile->getPosition();
        const int code = tile->getBlocker();
        const bool destructible = tile->isDestructibleBuilding();
        const std::string where = std::to_string(p.x) + "," + std::to_string(p.y);
        ASSERT_EQ(grid->getBlocker(p), code) << where;
        ASSERT_EQ(grid->isDestructibleBuilding(p), destructible) << where;
        // A tile passes at a level when its code is no higher than the level, so each level has
        // its own table.
        for (int level = 0; level <= 7; ++level) {
            // The wrecking level's step-by-step search also crosses destructible buildings.
            const bool wrecking = level == 7;
            // Level 7 has no table of its own number: it is asked for as the sand level with the
            // wrecking flag set. A destructible building then passes although its code is above
            // sand.
            const BlockerGrid::PassBits& bits = grid->passBits(wrecking ? int(Blocker_Sand) : level, wrecking);
            const bool passes = wrecking ? code <= Blocker_Sand || destructible : code <= level;
            // Each column owns columnWords words of 64 bits, one bit for each row. Row 3 is bit 3
            // of the column's first word; row 70 would be bit 6 of its second.
            const std::uint64_t column = bits.columns[size_t(p.x * bits.columnWords + p.y / 64)];
            // Rows and columns are stored separately, so a change could reach one and miss the
            // other. Both are read for each tile and level.
            ASSERT_EQ(bits.passes(p.x, p.y), passes) << where << " level " << level;
            ASSERT_EQ(bool((column >> (p.y % 64)) & 1), passes) << where << " level " << level;
        }
    }
}
} // namespace

TEST_F(Tool, APlacementSpendsWithinTheCreditAndIsPaidHeardAndRecorded) {
    start(plainRows(10, 10));
    struct Case {
        int treasury, credit;
        bool placed;
        // A house costs 40. From 20 the treasury would fall to -20, which a credit of 20 just
        // allows and one of 19 does not; 40 without credit may be spent down to exactly 0.
        int left;
    } cases[] = {{20, 20, true, -20}, {20, 19, false, 20}, {40, 0, true, 0}};
    for (const Case& c : cases) {
        treasury(c.treasury, c.credit);
        sounds.clear();
        Object* ghost = tool().createGhost(-1, "Building_HousePoor", {5, 5});
        ASSERT_EQ(tool().getCurrentCost(), 40);
        EXPECT_EQ(tool().place(ghost, false), c.placed) << c.treasury << "+" << c.credit;
        EXPECT_EQ(money.money, c.left);
        if (c.placed) {
            EXPECT_EQ(ghost->getPlacementState(), PlacementState::Placed);
            // The house at (5, 5) covers 2 x 2 tiles that reach back to (4, 4), so this is its far
            // corner.
            EXPECT_EQ(world->tile(4, 4).getObject(), ghost);
            EXPECT_EQ(sounds, std::vector<std::string>{"PutSmallBuilding"});
            EXPECT_EQ(tool().getMode(), ConstructionTool::Idle);
            // Frees the ground for the next case, which uses the same tiles of the same world.
            objects().deleteObject(ghost, false, false, 0);
        } else {
            // A refusal is silent and changes nothing: the ghost stays on the mouse.
            EXPECT_EQ(ghost->getPlacementState(), PlacementState::Ghost);
            EXPECT_EQ(world->tile(4, 4).getObject(), nullptr);
            EXPECT_TRUE(sounds.empty());
            tool().cancel(ghost);
        }
    }
    // Two of the three cases were paid, 2 * 40; the refusal left no entry.
    EXPECT_EQ(charged(), 80.f);
}

TEST_F(Tool, TheMapsObjectsAreFreeSilentAndKeepOffTheFirstRowAndColumn) {
    start(plainRows(10, 10));
    // With nothing in the treasury, a placement that charged anything would be refused.
    treasury(0);
    Object* house = tool().createGhost(-1, "Building_HousePoor", {3, 3});
    // The second argument marks an object that comes from the map and not from the player, which
    // is what lifts the price here.
    EXPECT_TRUE(tool().place(house, true));
    EXPECT_EQ(money.money, 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(charged(), 0.f);
    // A road piece from the map is still heard.
    EXPECT_TRUE(tool().place(tool().createGhost(-1, "Building_Road", {6, 6}), true));
    EXPECT_EQ(sounds, std::vector<std::string>{"PutRoad1"});

    // Free ground on column 0 is refused to any building but the map border.
    Object* edge = tool().createGhost(-1, "Building_Well", {0, 5});
    EXPECT_FALSE(tool().place(edge, true));
    tool().cancel(edge);
    EXPECT_TRUE(tool().place(tool().createGhost(-1, "Building_MapBorder", {0, 5}), true));
}

TEST_F(Tool, SoundsFollowTheFootprint) {
    EXPECT_STREQ(ConstructionTool::sizeSound({1, 1}), "PutSmallBuilding");
    EXPECT_STREQ(ConstructionTool::sizeSound({2, 2}), "PutSmallBuilding");
    EXPECT_STREQ(ConstructionTool::sizeSound({3, 3}), "PutMediumBuilding");
    EXPECT_STREQ(ConstructionTool::sizeSound({2, 4}), "PutMediumBuilding");
    EXPECT_STREQ(ConstructionTool::sizeSound({4, 2}), "PutMediumBuilding");
    // A footprint of 1 x 2 covers fewer tiles than one of 2 x 2 and still gets the big sound, so
    // the choice does not follow the area alone.
    EXPECT_STREQ(ConstructionTool::sizeSound({1, 2}), "PutBigBuilding");
    EXPECT_STREQ(ConstructionTool::sizeSound({5, 5}), "PutBigBuilding");
}

// The town hall has room for just one, so a single placement reaches its limit. An unknown type is
// answered with false and a null ghost, not with a crash.
TEST_F(Tool, LimitsCountPlacedObjectsOnlyAndNeverLineTypes) {
    start(plainRows(12, 12));
    treasury(5000);
    EXPECT_TRUE(tool().canBuildMore("Building_Townhall"));
    Object* ghost = tool().createGhost(-1, "Building_Townhall", {5, 5});
    EXPECT_TRUE(tool().canBuildMore("Building_Townhall")); // a ghost does not count
    ASSERT_TRUE(tool().place(ghost, false));
    EXPECT_FALSE(tool().canBuildMore("Building_Townhall"));
    EXPECT_TRUE(tool().canBuildMore("Building_Road"));
    EXPECT_TRUE(tool().canBuildMore("Building_RoadBlock"));
    EXPECT_FALSE(tool().canBuildMore("Building_NoSuchType"));
    // The unknown type is reported on stderr. Capturing keeps that out of the test's output, and
    // the text itself is not checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(tool().createGhost(-1, "Building_NoSuchType", {5, 5}), nullptr);
    testing::internal::GetCapturedStderr();
}

TEST_F(Tool, ClearableObjectsUnderAFootprintGoOnceAndArePaidFor) {
    start(plainRows(10, 10));
    treasury(100);
    ASSERT_NE(world->place("Building_Tree1x1", {4, 4}), nullptr);
    ASSERT_NE(world->place("Building_Bush1x1", {5, 5}), nullptr);
    Object* house = tool().createGhost(-1, "Building_HousePoor", {5, 5});
    // The footprint runs from (4, 4) to (5, 5), so the tree and the bush lie at its two opposite
    // corners.
    EXPECT_EQ(tool().getObjectsUnder(house)->size(), 2u);
    EXPECT_EQ(tool().getCurrentCost(), 40 + 2 * 3);
    ASSERT_TRUE(tool().place(house, false));
    // 100 less 40 for the house and 3 for each of the two cleared objects.
    EXPECT_EQ(money.money, 54);
    EXPECT_EQ(objects().countPlacedObjects("Building_Tree1x1"), 0);
    EXPECT_EQ(objects().countPlacedObjects("Building_Bush1x1"), 0);
    EXPECT_EQ(world->tile(4, 4).getObject(), house);
}

TEST_F(Tool, CancelDropsThePreviewAndNeverAPlacedObject) {
    start(plainRows(12, 12));
    treasury(1000);
    // Ghosts are counted here as well, so returning to this number proves that none was left
    // behind.
    const size_t before = objects().getObjectCount();
    Object* ghost = tool().createGhost(-1, "Building_Well", {5, 5});
    tool().cancel(ghost);
    EXPECT_EQ(objects().getObjectCount(), before);
    EXPECT_EQ(tool().getGhost(), nullptr);

    drag(1, "Building_HousePoor", {3, 3}, {7, 3});
    EXPECT_EQ(listed().size(), 3u);
    // A drag has no single ghost to hand over, so null is passed and the whole list is dropped.
    tool().cancel(nullptr);
    EXPECT_EQ(objects().getObjectCount(), before);
    EXPECT_EQ(tool().getObjectList(), nullptr);
    EXPECT_EQ(tool().getMode(), ConstructionTool::Idle);

    Object* well = world->place("Building_Well", {8, 8});
    // The well is placed and belongs to no preview, so cancel has to leave both the object and its
    // tile alone.
    tool().cancel(well);
    EXPECT_EQ(objects().getObjectByIndex(well->getIndex()), well);
    EXPECT_EQ(world->tile(8, 8).getObject(), well);
}

TEST_F(Tool, ARectangleDragLaysGhostsByFootprintAndKeepsThemAsItShrinks) {
    start(plainRows(14, 12));
    treasury(5000);
    drag(1, "Building_HousePoor", {3, 3}, {7, 5});
    std::set<int2> at;
    for (Object* ghost : listed()) {
        at.insert(ghost->getPosition());
        EXPECT_EQ(ghost->getPlacementState(), PlacementState::RectangleGhost);
        EXPECT_EQ(ghost->getShaderPair(), float2(1.f, 1.f));
    }
    // Houses are two tiles wide and deep, so the drag sets one at every second tile: columns 3, 5
    // and 7 in rows 3 and 5.
    EXPECT_EQ(at, (std::set<int2>{{3, 3}, {5, 3}, {7, 3}, {3, 5}, {5, 5}, {7, 5}}));
    EXPECT_EQ(tool().getCurrentCost(), 6 * 40);

    const std::vector<Object*> before = listed();
    cursor = {5, 3};
    step();
    // The list runs down each column before it goes on to the next, so the ghost at index 1 is (3,
    // 5) and index 2 is (5, 3). Comparing pointers shows that the ghosts were kept and not made
    // anew.
    EXPECT_EQ(listed(), (std::vector<Object*>{before[0], before[2]})); // (3, 3) and (5, 3)
    EXPECT_EQ(tool().getCurrentCost(), 80);
}

TEST_F(Tool, ARectangleDragTheTreasuryCannotPayPlacesNothing) {
    start(plainRows(16, 8));
    // Five houses cost 200, so the first round is one short and the second pays exactly. The first
    // leaves the ground empty for the second.
    for (int amount : {199, 200}) {
        treasury(amount);
        sounds.clear();
        const size_t before = objects().getObjectCount();
        drag(1, "Building_HousePoor", {3, 3}, {11, 3});
        ASSERT_EQ(listed().size(), 5u);
        // Read before the commit, which deletes the ghosts when they cannot be paid.
        const float2 tint = listed().front()->getShaderPair();
        tool().commitRectDrag("Building_HousePoor");
        EXPECT_EQ(tool().getMode(), ConstructionTool::Idle);
        EXPECT_EQ(tool().getObjectList(), nullptr);
        if (amount == 199) {
            EXPECT_EQ(tint, float2(-1.f, 1.f));
            EXPECT_EQ(money.money, 199);
            EXPECT_EQ(objects().getObjectCount(), before);
            EXPECT_EQ(objects().countPlacedObjects("Building_HousePoor"), 0);
            // Nothing was placed, so nothing sounds like a placement.
            EXPECT_TRUE(sounds.empty());
        } else {
            EXPECT_EQ(money.money, 0);
            EXPECT_EQ(charged(), 200.f);
            EXPECT_EQ(objects().countPlacedObjects("Building_HousePoor"), 5);
            // Five houses, yet one sound for the whole drag.
            EXPECT_EQ(sounds, std::vector<std::string>{"PutSmallBuilding"});
        }
    }
}

TEST_F(Tool, ARectangleDragStopsAtTheTypesLimit) {
    start(plainRows(16, 8));
    treasury(5000);
    setLimit("Building_HousePoor", 3);
    // One house stands already and counts toward the limit of 3.
    ASSERT_NE(world->place("Building_HousePoor", {13, 6}), nullptr);
    drag(1, "Building_HousePoor", {3, 3}, {11, 3});
    const std::vector<Object*> ghosts = listed();
    ASSERT_EQ(ghosts.size(), 5u);
    // Two more may stand: the first two in drag order show as allowed and are priced.
    EXPECT_EQ(ghosts[1]->getShaderPair(), float2(1.f, 1.f));
    EXPECT_EQ(ghosts[2]->getShaderPair(), float2(-1.f, 1.f));
    EXPECT_EQ(tool().getCurrentCost(), 80);
    tool().commitRectDrag("Building_HousePoor");
    EXPECT_EQ(objects().countPlacedObjects("Building_HousePoor"), 3);
    // objectsOfType counts ghosts as well, unlike countPlacedObjects, so equal numbers mean that
    // the three refused ghosts are gone.
    EXPECT_EQ(objects().objectsOfType("Building_HousePoor").size(), 3u); // no ghost is left
    EXPECT_EQ(money.money, 5000 - 80);
    EXPECT_FALSE(tool().canBuildMore("Building_HousePoor"));
    // The last allowed house switches the type's button off, and it does so once.
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, bool>>{{"Building_HousePoor", false}}));
    setLimit("Building_HousePoor", -1);
}

TEST_F(Tool, APathDragLaysAJoinedRoadAllOrNothing) {
    start(plainRows(16, 8));
    treasury(49);
    drag(0, "Building_Road", {2, 4}, {11, 4});
    ASSERT_EQ(listed().size(), 10u);
    EXPECT_EQ(tool().getCurrentCost(), 50);
    // One coin short of 50 refuses every piece, not just the tenth: a road with a gap is never
    // offered.
    for (Object* piece : listed()) EXPECT_EQ(piece->getShaderPair(), float2(-1.f, 1.f));
    tool().commitPathDrag("Building_Road");
    EXPECT_EQ(objects().countPlacedObjects("Building_Road"), 0);
    EXPECT_EQ(objects().objectsOfType("Building_Road").size(), 0u);
    EXPECT_EQ(money.money, 49);
    EXPECT_TRUE(sounds.empty());

    treasury(50);
    drag(0, "Building_Road", {2, 4}, {8, 4});
    // The first seven pieces, x = 2 to 8. Their pointers must lead the longer list after the next
    // step.
    const std::vector<Object*> first = listed();
    cursor = {11, 4};
    step();
    // The pieces already on the path are kept, in path order from the drag start.
    ASSERT_EQ(listed().size(), 10u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), listed().begin()));
    EXPECT_EQ(listed().front()->getPosition(), int2(2, 4));
    EXPECT_EQ(listed().back()->getPosition(), int2(11, 4));
    tool().commitPathDrag("Building_Road");
    EXPECT_EQ(objects().countPlacedObjects("Building_Road"), 10);
    EXPECT_EQ(money.money, 0);
    EXPECT_EQ(charged(), 50.f);
    EXPECT_EQ(sounds, std::vector<std::string>{"PutRoad1"});
    NetworkGrids& grids = *objects().getNetworkGrids();
    EXPECT_NE(grids.getNetworkId({2, 4}, "Building_Road"), -1);
    // Both ends in one network show that the pieces were joined to each other as they were placed.
    EXPECT_TRUE(grids.sameNetwork({2, 4}, {11, 4}, "Building_Road"));
    EXPECT_EQ(world->tile(5, 4).getBlocker(), Blocker_Road);
}

// A click presses and releases within one frame: no step of the drag runs between the two,
// and the release still builds the one piece or building under the pointer.
TEST_F(Tool, AClickWithoutADragBuildsTheOneTile) {
    struct Case {
        int kind;
        const char* type;
        int cost;
    } cases[] = {{0, "Building_Road", 5}, {0, "Building_Pipeline", 10}, {1, "Building_HousePoor", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new world for each type, so nothing built by the case before stands on the tile.
        start(plainRows(12, 8));
        treasury(500);
        cursor = {5, 4};
        tool().beginDrag(c.kind, c.type);
        // Called straight after beginDrag, with no step() between, so the commit has to lay out
        // the drag itself.
        if (c.kind == 0) tool().commitPathDrag(c.type);
        else tool().commitRectDrag(c.type);
        EXPECT_EQ(objects().countPlacedObjects(c.type), 1);
        const Object* built = world->tile(5, 4).getObject();
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->getTypeName(), c.type);
        EXPECT_EQ(money.money, 500 - c.cost);
        EXPECT_EQ(tool().getMode(), ConstructionTool::Idle);
    }
}

// The label shows a drag's price in its parts: the pieces at their price, the clearing, and
// the pieces that cannot be built.
TEST_F(Tool, ADragsPriceIsKeptInItsParts) {
    start(plainRows(16, 8));
    treasury(5000);
    ASSERT_NE(world->place("Building_Tree1x1", {5, 4}), nullptr);
    ASSERT_NE(world->place("Building_HousePoor", {9, 4}), nullptr);
    drag(0, "Building_Road", {2, 2}, {11, 2});
    ConstructionTool::CostParts road = tool().getCostParts();
    // The parts are the pieces and their price, the bridge ends and theirs, and the refused
    // pieces: ten road tiles at 5. Row 2 passes clear of the tree and the house.
    EXPECT_EQ(road, (ConstructionTool::CostParts{10, 5, 0, 0, 0}));
    tool().cancel(nullptr);

    // Across the tree and the house: the tree's clearing is counted, the house's tiles refused.
    drag(0, "Building_Road", {2, 4}, {11, 4});
    road = tool().getCostParts();
    EXPECT_EQ(road.pieces + road.refused, 10);
    // The house at (9, 4) covers (8, 4) and (9, 4) on this row. The other eight pieces are priced,
    // among them the one on the tree.
    EXPECT_EQ(road.refused, 2);
    const int clearing = tool().getClearingCost();
    EXPECT_GT(clearing, 0);
    EXPECT_EQ(tool().getCurrentCost(), road.pieces * road.price + clearing);
    tool().cancel(nullptr);

    // Houses over the tree and beside the house: the last one stands on it.
    drag(1, "Building_HousePoor", {3, 5}, {9, 5});
    // Ghosts stand at x = 3, 5, 7 and 9. The one at (5, 5) covers the tree at (5, 4); the one at
    // (9, 5) reaches up to row 4 and meets the house there.
    EXPECT_EQ(tool().getCostParts(), (ConstructionTool::CostParts{3, 40, 0, 0, 1}));
    EXPECT_EQ(tool().getClearingCost(), clearing);
    tool().commitRectDrag("Building_HousePoor");
    EXPECT_EQ(tool().getCostParts(), ConstructionTool::CostParts{});
}

TEST_F(Tool, ABridgeShowsItsChainAndIsBuiltWholeOrNotAtAll) {
    start(riverRows());
    treasury(1000);
    EXPECT_FALSE(world->zones().isInZone({9, 3}));
    // Without a span the start shows its own price and no chain.
    Object* dry = tool().createGhost(-1, "Building_BridgeStart", {2, 2});
    // createGhost alone shows no chain. The update that the game would run each frame looks for
    // the span, so a test without frames has to call it.
    dry->frameUpdate();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(tool().getCurrentCost(), 60);
    tool().cancel(dry);

    // Five pieces at 60 make 300, so the first round falls one short.
    for (int amount : {299, 300}) {
        treasury(amount);
        sounds.clear();
        Object* start = tool().createGhost(-1, "Building_BridgeStart", {3, 3});
        start->frameUpdate();
        EXPECT_EQ(tool().getMode(), ConstructionTool::Bridge);
        const std::vector<Object*> chain = listed();
        // The start is not in the list: three spans at x = 4 to 6 and the far start at x = 7.
        ASSERT_EQ(chain.size(), 4u);
        EXPECT_EQ(chain.back()->getTypeName(), "Building_BridgeStart");
        EXPECT_EQ(chain.back()->getPosition(), int2(7, 3));
        EXPECT_EQ(chain.front()->getTypeName(), "Building_BridgeTransi");
        EXPECT_EQ(tool().getCurrentCost(), 300);
        // Its price in parts: two ends and three spans at 60 each.
        EXPECT_EQ(tool().getCostParts(), (ConstructionTool::CostParts{3, 60, 2, 60, 0}));
        const float expected = amount == 300 ? 1.f : -1.f;
        for (Object* piece : chain) {
            EXPECT_EQ(piece->getPlacementState(), PlacementState::BridgeGhost);
            EXPECT_EQ(piece->getShaderPair(), float2(expected, 1.f));
        }
        const bool placed = tool().place(start, false);
        EXPECT_EQ(placed, amount == 300);
        if (!placed) {
            // Not a single piece stands, nothing is paid; the preview stays as it was.
            EXPECT_EQ(money.money, 299);
            EXPECT_EQ(objects().countPlacedObjects("Building_BridgeTransi"), 0);
            // The same pointers as before the attempt, so a refusal does not rebuild the preview.
            EXPECT_EQ(listed(), chain);
            tool().cancel(start);
            EXPECT_EQ(objects().objectsOfType("Building_BridgeTransi").size(), 0u);
            // The checks below are for the round that was paid.
            continue;
        }
        EXPECT_EQ(money.money, 0);
        EXPECT_EQ(charged(), 300.f);
        EXPECT_EQ(objects().countPlacedObjects("Building_BridgeStart"), 2);
        EXPECT_EQ(objects().countPlacedObjects("Building_BridgeTransi"), 3);
        EXPECT_EQ(sounds, std::vector<std::string>{"PutSmallBuilding"});
        EXPECT_TRUE(listed().empty());
        for (int x = 3; x <= 7; ++x) EXPECT_EQ(world->tile(x, 3).getBlocker(), Blocker_Road) << x;
        // The bridge carries walkers across: the far side joins the zone.
        EXPECT_TRUE(world->zones().isInZone({9, 3}));
    }
}

TEST_F(Tool, DemolitionChargesPerObjectAndGivesTheGroundBack) {
    start({"..........", "..........", "..........", "...ss.....", "..........", "..........", ".........."});
    treasury(100);
    // The house covers (3, 2) to (4, 3), with its upper row on plain ground and its lower one on
    // sand, so the demolition has to give back two different codes.
    Object* house = world->standAnywhere("Building_HousePoor", {4, 3}); // on sand and ground
    Object* road = world->place("Building_Road", {6, 4});
    Object* roadblock = world->place("Building_Road", {7, 4});
    ASSERT_TRUE(house && road && roadblock);
    // A roadblock stands on a road, so the plain road laid at (7, 4) above comes first and the
    // variable then takes the roadblock.
    roadblock = world->place("Building_RoadBlock", {7, 4});
    ASSERT_NE(roadblock, nullptr);

    cursor = {3, 2};
    tool().beginBridgeDrag();
    cursor = {9, 4};
    step();
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(house->getShaderPair(), float2(-1.f, 1.f));
    EXPECT_EQ(tool().getCurrentCost(), 9); // one tile's price per object, whatever its size
    // Shrinking the rectangle lets go of what it left.
    cursor = {5, 3};
    step();
    EXPECT_EQ(listed(), std::vector<Object*>{house});
    // (0, 0) is the plain look, without the refused tint that a listed object wears.
    EXPECT_EQ(road->getShaderPair(), float2(0.f, 0.f));
    cursor = {9, 4};
    step();

    sounds.clear();
    tool().commitDestruction();
    EXPECT_EQ(money.money, 91);
    EXPECT_EQ(charged(), 9.f);
    EXPECT_EQ(sounds, std::vector<std::string>{"Destruction"});
    EXPECT_EQ(objects().countPlacedObjects("Building_HousePoor"), 0);
    // Each tile gets back the code of its own ground: sand below, free ground above.
    EXPECT_EQ(world->tile(3, 3).getBlocker(), Blocker_Sand);
    EXPECT_EQ(world->tile(4, 2).getBlocker(), Blocker_Free);
    EXPECT_EQ(world->tile(6, 4).getBlocker(), Blocker_Free);
    // The roadblock leaves the road it stood on.
    ASSERT_NE(world->tile(7, 4).getObject(), nullptr);
    EXPECT_EQ(world->tile(7, 4).getObject()->getTypeName(), "Building_Road");
    EXPECT_EQ(tool().getMode(), ConstructionTool::Idle);
    EXPECT_EQ(tool().getObjectList(), nullptr);

    // An empty rectangle costs and sounds nothing.
    sounds.clear();
    cursor = {1, 6};
    tool().beginBridgeDrag();
    step();
    tool().commitDestruction();
    EXPECT_EQ(money.money, 91);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Tool, ADemolitionTheTreasuryCannotPayDestroysNothing) {
    start(plainRows(10, 10));
    // Stands in for the game's pop-up function and keeps its text in a global, which the test
    // reads after the commit.
    world->runScript("function C_PopUp(name) lastPopUp = name end");
    treasury(5);
    Object* a = world->place("Building_Well", {4, 4});
    Object* b = world->place("Building_Well", {5, 4});
    cursor = {4, 4};
    tool().beginBridgeDrag();
    cursor = {5, 4};
    step();
    // Two wells at 3 each against a treasury of 5. One could be paid, but neither is demolished.
    ASSERT_EQ(tool().getCurrentCost(), 6);
    tool().commitDestruction();
    EXPECT_EQ(money.money, 5);
    EXPECT_EQ(objects().countPlacedObjects("Building_Well"), 2);
    EXPECT_EQ(a->getShaderPair(), float2(0.f, 0.f));
    EXPECT_EQ(b->getShaderPair(), float2(0.f, 0.f));
    // The script's pop-up tells the player why.
    EXPECT_EQ(LuaRef::global(world->lua().getState(), "lastPopUp").toString(), "Not enough money.");
    EXPECT_EQ(tool().getMode(), ConstructionTool::Idle);
}

TEST_F(Tool, ThePathSearchesCopyOfTheBlockersFollowsBuildingAndDemolition) {
    start(riverRows());
    treasury(100000);
    // Every table of the copy is made before the map changes, so each change has to reach it.
    expectBlockerGridInStep(world->map());
    ASSERT_TRUE(world->place("Building_HousePoor", {2, 2}));
    ASSERT_TRUE(world->place("Building_Well", {10, 2}));
    ASSERT_TRUE(world->place("Building_Road", {2, 5}));
    // On the far bank, which walkers cannot reach before the bridge stands.
    ASSERT_TRUE(world->standAnywhere("Building_HousePoor", {10, 5}));
    Object* bridge = tool().createGhost(-1, "Building_BridgeStart", {3, 3});
    bridge->frameUpdate();
    ASSERT_TRUE(tool().place(bridge, false));
    // These two make sure that the comparison below really meets a destructible building and a
    // bridge tile over water.
    ASSERT_TRUE(world->tile(2, 2).isDestructibleBuilding());
    ASSERT_EQ(world->tile(5, 3).getBlocker(), Blocker_Road);
    expectBlockerGridInStep(world->map());

    cursor = {1, 1};
    tool().beginBridgeDrag();
    // The rectangle from (1, 1) reaches the map's last column and row and so takes in all that was
    // built.
    cursor = {11, 6};
    step();
    tool().commitDestruction();
    ASSERT_EQ(objects().countPlacedObjects("Building_HousePoor"), 0);
    ASSERT_EQ(world->tile(5, 3).getBlocker(), Blocker_Water);
    expectBlockerGridInStep(world->map());
}

TEST_F(Tool, TouchingOnePieceOfABridgeDemolishesTheWholeBridge) {
    start(riverRows());
    treasury(1000);
    Object* start = tool().createGhost(-1, "Building_BridgeStart", {3, 3});
    start->frameUpdate();
    ASSERT_TRUE(tool().place(start, false));
    ASSERT_EQ(objects().countPlacedObjects("Building_BridgeTransi"), 3);
    const int afterBuilding = money.money;

    cursor = {5, 2};
    tool().beginBridgeDrag();
    cursor = {5, 3};
    step();
    // The rectangle holds (5, 2) and (5, 3) and so touches a single span, yet the list has all
    // five pieces: both ends and three spans.
    EXPECT_EQ(listed().size(), 5u);
    EXPECT_EQ(tool().getCurrentCost(), 3); // the price counts what the rectangle covers
    tool().commitDestruction();
    EXPECT_EQ(money.money, afterBuilding - 3);
    EXPECT_EQ(objects().countPlacedObjects("Building_BridgeTransi"), 0);
    EXPECT_EQ(objects().countPlacedObjects("Building_BridgeStart"), 0);
    // Water is water again and the banks are full ground.
    for (int x = 4; x <= 6; ++x) EXPECT_EQ(world->tile(x, 3).getBlocker(), Blocker_Water) << x;
    // The banks were road while the bridge stood and go back to blocking walkers.
    EXPECT_EQ(world->tile(3, 3).getBlocker(), Blocker_Full);
    EXPECT_EQ(world->tile(7, 3).getBlocker(), Blocker_Full);
    // The road network must forget the span too, or routes would still lead over the water.
    EXPECT_EQ(objects().getNetworkGrids()->getNetworkId({5, 3}, "Building_Road"), -1);
}
