// The placement rules of buildings, on small maps drawn as pictures.
#include "TileWorld.h"

#include "object/BuildingPlacement.h"
#include "object/Direction.h"

#include <gtest/gtest.h>

namespace {

// Checks checkPlacement, checkBridgeTile and the preview of a building that is still a ghost, on
// worlds of a few tiles drawn as text. The usual path is to draw the world, fill the rule kind and
// its two lists on the type's descriptor, set down the objects in the way, then ask about a ghost.
// The first half reads the answer from the check itself, along with the turn or the bridge span it
// leaves behind. The later tests call frameUpdate and read the price, the refusal and the tint
// that come out of it.
struct RuleCase {
    const char* name;
    // Copied into the type's blockerKind, blockerFirst and blockerSecond. What the lists hold
    // depends on the kind: kinds 1 and 3 take tile types in the first, kind 2 takes terrain codes
    // there.
    PlacementRule rule;
    // The string's index is y and the character's index is x, so "..w....." as the third string
    // puts water on (2, 2). A picture may stop early: the tiles it leaves out are free land.
    std::vector<std::string> picture;
    // Objects standing on the map before the test: type and tile.
    std::vector<std::pair<std::string, int2>> objects;
    // The footprint's corner of largest x and y: {3, 3} with size {2, 2} covers (2, 2) to (3, 3),
    // so an object on (2, 2) lies under it.
    int2 position;
    int2 size;
    bool expected;
};

class PlacementRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PlacementRules, DecideWhereABuildingMayStand) {
    const RuleCase& c = GetParam();
    TileWorld world(8, 8, c.picture);
    for (const auto& [type, tile] : c.objects) {
        // Scenery keeps the terrain code when its type says so (water plants on water).
        auto& descriptor = world.building(type);
        // Trees and ore both get 5, yet the cases expect the tree to give way and the ore to
        // refuse the building: this code alone does not decide what can be cleared.
        descriptor.blockerType = type == "Building_AquaticPlant1x1" ? 4 : type == "Building_Invisible1x1" ? 2 : 5;
        world.place(type, tile);
    }
    GlobalBuilding& descriptor = world.building("Building_Test");
    descriptor.blockerKind = c.rule.kind;
    descriptor.blockerFirst = c.rule.first;
    descriptor.blockerSecond = c.rule.second;
    Building* ghost = world.ghost("Building_Test", c.position, c.size);
    EXPECT_EQ(checkPlacement(ghost), c.expected) << c.name;
}

// Both letters are sand, tile type 3, but only the capital one is free to build on. It lies on (3,
// 2), the other on (4, 4), far enough apart for a 2 x 2 footprint to cover either one alone.
const std::vector<std::string> kGrassWithSand = {
    "........", "........", "...S....", "........", "....s...", "........",
};

// With kind 1 and type 3, a 2 x 2 footprint at {4, 3} covers (3, 2) to (4, 3) and finds the free
// sand. At {4, 4} it covers (3, 3) to (4, 4): the type is there, but on a tile that is not free,
// so it fails. Kind 3 turns the first answer round. Kind 5 wants water or a bank under each tile,
// so one land tile at (2, 3) refuses it, unless a tree stands there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlacementRules,
    ::testing::Values(
        RuleCase{"default on free land", {0, {}, {}}, {}, {}, {3, 3}, {2, 2}, true},
        RuleCase{
            "default over a clearable tree", {0, {}, {}}, {}, {{"Building_Tree1x1", {2, 2}}}, {3, 3}, {2, 2}, true},
        RuleCase{"default over a water plant on water",
                 {0, {}, {}},
                 {"", "", "..w....."},
                 {{"Building_AquaticPlant1x1", {2, 2}}},
                 {3, 3},
                 {2, 2},
                 false},
        RuleCase{"default over an invisible blocker on free land",
                 {0, {}, {}},
                 {},
                 {{"Building_Invisible1x1", {2, 2}}},
                 {3, 3},
                 {2, 2},
                 true},
        RuleCase{"default over a rock of another building",
                 {0, {}, {}},
                 {},
                 {{"Building_Iron1x1", {3, 3}}},
                 {3, 3},
                 {2, 2},
                 false},
        RuleCase{"default on sand", {0, {}, {}}, kGrassWithSand, {}, {4, 4}, {1, 1}, false},
        RuleCase{"unknown kind asks for free land", {7, {}, {}}, kGrassWithSand, {}, {4, 4}, {1, 1}, false},
        RuleCase{"kind 1 finds its tile type", {1, {3}, {}}, kGrassWithSand, {}, {4, 3}, {2, 2}, true},
        RuleCase{"kind 1 without its tile type", {1, {3}, {}}, kGrassWithSand, {}, {2, 2}, {2, 2}, false},
        RuleCase{"kind 1 needs every tile free", {1, {3}, {}}, kGrassWithSand, {}, {4, 4}, {2, 2}, false},
        RuleCase{"kind 1 without its list", {1, {}, {}}, kGrassWithSand, {}, {4, 3}, {2, 2}, false},
        RuleCase{"kind 3 refuses its tile type", {3, {3}, {}}, kGrassWithSand, {}, {4, 3}, {2, 2}, false},
        RuleCase{"kind 3 elsewhere", {3, {3}, {}}, kGrassWithSand, {}, {2, 2}, {2, 2}, true},
        RuleCase{
            "kind 5 on water with code 4", {5, {}, {}}, {"", "", ".ww.....", ".wb....."}, {}, {2, 3}, {2, 2}, true},
        RuleCase{"kind 5 on land", {5, {}, {}}, {"", "", ".ww.....", ".w......"}, {}, {2, 3}, {2, 2}, false},
        RuleCase{"kind 5 over a tree on land",
                 {5, {}, {}},
                 {"", "", ".ww.....", ".w......"},
                 {{"Building_Tree1x1", {2, 3}}},
                 {2, 3},
                 {2, 2},
                 true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) {
        // The test framework takes only letters, digits and underscores in a case's name, so
        // "default on sand" becomes "default_on_sand".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A plain test, registered as PlacementRules, while the table above runs as Kinds/PlacementRules:
// a filter on PlacementRules.* picks this one and leaves the table out.
TEST(PlacementRules, AnOrientedPatternTurnsTheBuildingUntilItFits) {
    // Land at the top of a 1 x 3 footprint and water below does not fit facing North here;
    // a quarter turn lays it along x with the water to the west.
    TileWorld world(8, 8, {"", "", "", "", "", "..ww...."});
    GlobalBuilding& descriptor = world.building("Building_Dock");
    // Code 0 stands for land and 4 for water, so the pattern wants one land tile and two of water.
    // Facing North the dock covers (4, 3) to (4, 5), land throughout; turned, it covers (2, 5) to
    // (4, 5), with water on the first two.
    descriptor.blockerKind = 2;
    descriptor.blockerFirst = {0, 4, 4};
    descriptor.blockerSecond = {1, 2, 3};
    Building* dock = world.ghost("Building_Dock", {4, 5}, {1, 3});
    // The check changes the ghost it is given: on success the new direction and the swapped size
    // stay on it, and the anchor does not move. The expectations below therefore have to come
    // after this call.
    ASSERT_TRUE(checkPlacement(dock));
    EXPECT_EQ(dock->getDirection(), 1);
    EXPECT_EQ(dock->getSize(), int2(3, 1));
    EXPECT_EQ(dock->getPosition(), int2(4, 5));

    // Nowhere to fit: the direction comes back, size and position stay.
    Building* inland = world.ghost("Building_Dock", {6, 3}, {1, 3});
    EXPECT_FALSE(checkPlacement(inland));
    EXPECT_EQ(inland->getDirection(), 0);
    EXPECT_EQ(inland->getSize(), int2(1, 3));
    EXPECT_EQ(inland->getPosition(), int2(6, 3));

    // A pattern that does not cover the footprint refuses rather than reading past it.
    descriptor.blockerSecond = {1, 2, 9};
    // The same spot and size fitted above, so only the 9, a place that three tiles do not have,
    // explains the refusal.
    EXPECT_FALSE(checkPlacement(world.ghost("Building_Dock", {4, 5}, {1, 3})));
}

// The fixture is built anew for each test, so the pier or the bridge piece that one test sets down
// is not there for the next.
class Bridges : public ::testing::Test {
protected:
    // A river of three water tiles between two banks on row 3.
    Bridges() : world(10, 7, {"", "", "", "..bwwwb...", "", ""}) {
        GlobalBuilding& start = world.building("Building_BridgeStart");
        start.blockerKind = 4;
        // 6 is the tile type of a bank, where the bridge must start. The 5 below limits the water:
        // three tiles pass and five are already too many.
        start.blockerFirst = {6};
        start.blockerSecond = {5};
    }
    TileWorld world;
};

TEST_F(Bridges, ASpanFromBankToBankHandsTheToolItsTiles) {
    Building* start = world.ghost("Building_BridgeStart", {2, 3});
    ASSERT_TRUE(checkPlacement(start));
    EXPECT_EQ(start->getDirection(), East);
    ASSERT_EQ(world.m_vBridgeSpans.size(), 1u);
    EXPECT_EQ(world.m_vBridgeSpans[0].first, East);
    std::vector<int2> span;
    for (Tile* t : *world.m_vBridgeSpans[0].second) span.push_back(t->getPosition());
    // The chain leaves out the start's own tile, (2, 3), and ends with the far bank, (6, 3): three
    // water tiles give four entries.
    EXPECT_EQ(span, (std::vector<int2>{{3, 3}, {4, 3}, {5, 3}, {6, 3}}));
}

TEST_F(Bridges, RefusedSpansHandTheToolAnEmptyChain) {
    // Five water tiles reach the longest span.
    TileWorld wide(12, 7, {"", "", "", "..bwwwwwb...", "", ""});
    GlobalBuilding& start = wide.building("Building_BridgeStart");
    start.blockerKind = 4;
    start.blockerFirst = {6};
    start.blockerSecond = {5};
    EXPECT_FALSE(checkPlacement(wide.ghost("Building_BridgeStart", {2, 3})));
    ASSERT_EQ(wide.m_vBridgeSpans.size(), 1u);
    // A refusal still adds an entry, with an empty chain. Whoever reads the spans must look at the
    // chain, as the number of entries does not tell success from failure.
    EXPECT_TRUE(wide.m_vBridgeSpans[0].second->empty());
    // A start away from any bank fails.
    EXPECT_FALSE(checkPlacement(world.ghost("Building_BridgeStart", {8, 3})));
    // Water that holds a building that cannot be cleared blocks the span.
    world.building("Building_Pier").blockerType = 5;
    // The pier stands on the middle water tile of the river that the first bridge test crosses, so
    // nothing else can cause the refusal.
    world.place("Building_Pier", {4, 3});
    EXPECT_FALSE(checkPlacement(world.ghost("Building_BridgeStart", {2, 3})));
}

TEST_F(Bridges, BridgeTileFindsTheWaterSide) {
    // The answer is the direction from the bank towards its water, hence opposite for the two
    // banks; 8 means that there is none.
    EXPECT_EQ(checkBridgeTile(world.at({2, 3})), East);
    EXPECT_EQ(checkBridgeTile(world.at({6, 3})), West);
    // Land only, or water only, is no bank.
    EXPECT_EQ(checkBridgeTile(world.at({0, 0})), 8);
    world.place("Building_BridgeTransi", {3, 2});
    // The bridge piece is now the eastern neighbour of this land tile, and it must not be taken
    // for water.
    EXPECT_EQ(checkBridgeTile(world.at({2, 2})), 8);
    EXPECT_EQ(checkBridgeTile(world.at({3, 3})), 8);
}

TEST(PlacementPreview, TintFollowsTheRuleAndTheTreasury) {
    TileWorld world(8, 8);
    world.building("Building_House").cost = 100;
    world.building("Building_Tree1x1");
    world.place("Building_Tree1x1", {2, 2});
    // The tests that read the preview set this mode before they call frameUpdate; a new one should
    // do the same.
    world.m_iToolMode = 3;
    // 100 in the treasury and 7 of allowed debt meet the price of 107 exactly.
    world.money(100, 7);
    Building* house = world.ghost("Building_House", {3, 3}, {2, 2});
    house->frameUpdate();
    // The price shown is the type's cost and the clearing of the tree.
    EXPECT_EQ(world.m_iShownCost, 107);
    EXPECT_EQ(world.m_iShownClearing, 7);
    EXPECT_EQ(house->getShaderPair(), float2(1.f, 1.f));
    // With one less of debt only 106 can be spent. The ground has not changed, so the tint turns
    // on the money alone, and the next frameUpdate has to work it out again.
    g_moneyManager->maxNegativeAuthorized = 6;
    house->frameUpdate();
    EXPECT_EQ(house->getShaderPair(), float2(-1.f, 1.f));
}

// A mine over its ore, and why a ghost is refused: the reason its preview hands the price label.
struct RefusalCase {
    const char* name;
    PlacementRule rule;
    std::vector<std::string> picture;
    // A type with 2x2 in its name is set down on four tiles, any other on one, so the house of the
    // cases blocks a single tile.
    std::vector<std::pair<std::string, int2>> objects;
    int2 position;
    int2 size;
    // Empty when the ghost may stand. Otherwise a reason, followed by a colon and the type in the
    // way where one can be named.
    const char* refusal;
};

class PlacementRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PlacementRefusals, NameWhyAGhostMayNotStand) {
    const RefusalCase& c = GetParam();
    TileWorld world(8, 8, c.picture);
    // Twice the mine's cost, so that a lack of money cannot hide the reason a case is about.
    world.money(1000, 0);
    // The deposits mark their ground as the game's types do: 13 iron, 14 copper.
    world.building("Building_Iron1x1").tileType = 13;
    world.building("Building_Iron2x2").tileType = 13;
    world.building("Building_Copper1x1").tileType = 14;
    world.building("Building_Tree1x1");
    world.building("Building_MineIron").cost = 500;
    GlobalBuilding& other = world.building("Building_Test");
    other.blockerKind = c.rule.kind;
    other.blockerFirst = c.rule.first;
    other.blockerSecond = c.rule.second;
    GlobalBuilding& mine = world.building("Building_MineIron");
    mine.blockerKind = 6;
    mine.blockerFirst = {13};
    for (const auto& [type, tile] : c.objects) {
        const int2 size = type.find("2x2") != std::string::npos ? int2(2, 2) : int2(1, 1);
        world.place(type, tile, size);
    }
    // Kind 6 selects the mine, whose rule is fixed above; the case's own rule then sits on a type
    // that is not used. Changing the ore in the case's list alone would therefore change nothing.
    const std::string type = c.rule.kind == 6 ? "Building_MineIron" : "Building_Test";
    Building* ghost = world.ghost(type, c.position, c.size);
    world.m_iToolMode = 3;
    ghost->frameUpdate();
    EXPECT_EQ(world.m_sShownRefusal, c.refusal) << c.name;
    // An accepted ghost has 1 as its first value and a refused one -1, so the tint and the reason
    // must agree in every case.
    EXPECT_EQ(ghost->getShaderPair(), std::string(c.refusal).empty() ? float2(1.f, 1.f) : float2(-1.f, 1.f)) << c.name;
}

const PlacementRule kMine{6, {13}, {}};

// A 3 x 3 mine at {4, 4} covers (2, 2) to (4, 4). The order of the reasons shows here: copper or
// bare rock without iron gives NeedsIronOre, and only once the iron is found is the copper or the
// cliff beside it named. At {1, 1} a 2 x 2 footprint reaches tile (0, 0), which counts as the
// map's edge.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PlacementRefusals,
    ::testing::Values(
        RefusalCase{"mine over iron ore and a tree",
                    kMine,
                    {},
                    {{"Building_Iron1x1", {4, 4}}, {"Building_Tree1x1", {3, 3}}},
                    {4, 4},
                    {3, 3},
                    ""},
        RefusalCase{"mine over a 2x2 deposit", kMine, {}, {{"Building_Iron2x2", {5, 5}}}, {5, 5}, {3, 3}, ""},
        RefusalCase{"mine on plain grass", kMine, {}, {}, {4, 4}, {3, 3}, "NeedsIronOre"},
        RefusalCase{
            "iron mine over copper ore", kMine, {}, {{"Building_Copper1x1", {4, 4}}}, {4, 4}, {3, 3}, "NeedsIronOre"},
        // The ore crops out at a hill's foot: the mine cuts into the hill's bare rock.
        RefusalCase{"mine over ore cutting into the hill",
                    kMine,
                    {"", "", "", "..rr...."},
                    {{"Building_Iron1x1", {4, 4}}},
                    {4, 4},
                    {3, 3},
                    ""},
        RefusalCase{
            "mine on bare rock without ore", kMine, {"", "", "", "..rr...."}, {}, {4, 4}, {3, 3}, "NeedsIronOre"},
        RefusalCase{"mine over ore beside copper",
                    kMine,
                    {},
                    {{"Building_Iron1x1", {4, 4}}, {"Building_Copper1x1", {2, 2}}},
                    {4, 4},
                    {3, 3},
                    "Blocked:Building_Copper1x1"},
        RefusalCase{"default on water", {0, {}, {}}, {"", "", "", "...w...."}, {}, {3, 3}, {1, 1}, "NotOnWater"},
        RefusalCase{"default on sand", {0, {}, {}}, {"", "", "", "...s...."}, {}, {3, 3}, {1, 1}, "NotOnSand"},
        RefusalCase{"default on a bank", {0, {}, {}}, {"", "", "", "...b...."}, {}, {3, 3}, {1, 1}, "NotOnBank"},
        RefusalCase{"default over ore",
                    {0, {}, {}},
                    {},
                    {{"Building_Iron1x1", {3, 3}}},
                    {3, 3},
                    {2, 2},
                    "Blocked:Building_Iron1x1"},
        RefusalCase{"default beside a house",
                    {0, {}, {}},
                    {},
                    {{"Building_HousePoor", {3, 3}}},
                    {3, 3},
                    {2, 2},
                    "Blocked:Building_HousePoor"},
        // Ground blocked by nothing the map names is not rock, nor the frame at its edge.
        RefusalCase{"default on blocked grass", {0, {}, {}}, {"", "", "", "...x...."}, {}, {3, 3}, {1, 1}, "Blocked"},
        RefusalCase{
            "default on the map's frame", {0, {}, {}}, {}, {{"Building_MapBorder", {3, 3}}}, {3, 3}, {1, 1}, "MapEdge"},
        RefusalCase{"mine over ore beside a cliff",
                    kMine,
                    {},
                    {{"Building_Iron1x1", {4, 4}}, {"Building_MapCliff", {3, 3}}},
                    {4, 4},
                    {3, 3},
                    "NotOnRock"},
        RefusalCase{"default at the map's edge", {0, {}, {}}, {}, {}, {1, 1}, {2, 2}, "MapEdge"},
        RefusalCase{"kind 1 without its bank", {1, {6}, {}}, {}, {}, {3, 3}, {1, 1}, "NeedsBank"},
        RefusalCase{"kind 5 on land", {5, {}, {}}, {}, {}, {3, 3}, {1, 1}, "NeedsWater"},
        RefusalCase{"kind 4 off the bank", {4, {6}, {8}}, {}, {}, {3, 3}, {1, 1}, "NeedsBank"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
        // Case names must still differ once their punctuation is gone, since the framework refuses
        // two tests of the same name.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(PlacementRefusals, TheMoneyComesLastAndAMineLeavesItsOreBehind) {
    TileWorld world(8, 8);
    world.building("Building_Iron1x1").tileType = 13;
    GlobalBuilding& mine = world.building("Building_MineIron");
    mine.blockerKind = 6;
    mine.blockerFirst = {13};
    mine.cost = 500;
    // One short of the cost, with no debt allowed. The mine covers (3, 3) to (5, 5) and has its
    // ore on (4, 4), so the ground is in order and money is the only reason left.
    world.money(499, 0);
    Object* ore = world.place("Building_Iron1x1", {4, 4});
    world.m_iToolMode = 3;
    Building* ghost = world.ghost("Building_MineIron", {5, 5}, {3, 3});
    ghost->frameUpdate();
    EXPECT_EQ(world.m_sShownRefusal, "NoMoney");
    world.money(500, 0);
    ghost->frameUpdate();
    EXPECT_EQ(world.m_sShownRefusal, "");

    // Placed, the mine hides its ore; gone, it gives the ore its tile back.
    ghost->onAddedToMap(false);
    EXPECT_FALSE(ore->isVisible());
    EXPECT_EQ(world.at({4, 4})->getObject(), ghost);
    // The ore's object outlives the mine that hid it, and its tile must get back the object, the
    // ore's tile type and the blocker. Without the type no later mine would find ore here, and
    // without the blocker other buildings could cover it.
    world.remove(ghost);
    EXPECT_TRUE(ore->isVisible());
    EXPECT_EQ(world.at({4, 4})->getObject(), ore);
    EXPECT_EQ(world.at({4, 4})->getTileType(), 13);
    EXPECT_NE(world.at({4, 4})->getBlocker(), Blocker_Free);
    // And a new mine may stand there again.
    Building* again = world.ghost("Building_MineIron", {6, 6}, {3, 3});
    // This mine is anchored one tile further on and covers (4, 4) to (6, 6), with the ore in its
    // corner: one ore tile anywhere under the footprint is enough.
    again->frameUpdate();
    EXPECT_EQ(world.m_sShownRefusal, "");
}

} // namespace
