// The placement rules of buildings, on small maps drawn as pictures.
#include "TileWorld.h"

#include "object/BuildingPlacement.h"
#include "object/Direction.h"

#include <gtest/gtest.h>

namespace {

struct RuleCase {
    const char* name;
    PlacementRule rule;
    std::vector<std::string> picture;
    // Objects standing on the map before the test: type and tile.
    std::vector<std::pair<std::string, int2>> objects;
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

const std::vector<std::string> kGrassWithSand = {
    "........", "........", "...S....", "........", "....s...", "........",
};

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
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(PlacementRules, AnOrientedPatternTurnsTheBuildingUntilItFits) {
    // Land at the top of a 1 x 3 footprint and water below does not fit facing North here;
    // a quarter turn lays it along x with the water to the west.
    TileWorld world(8, 8, {"", "", "", "", "", "..ww...."});
    GlobalBuilding& descriptor = world.building("Building_Dock");
    descriptor.blockerKind = 2;
    descriptor.blockerFirst = {0, 4, 4};
    descriptor.blockerSecond = {1, 2, 3};
    Building* dock = world.ghost("Building_Dock", {4, 5}, {1, 3});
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
    EXPECT_FALSE(checkPlacement(world.ghost("Building_Dock", {4, 5}, {1, 3})));
}

class Bridges : public ::testing::Test {
protected:
    // A river of three water tiles between two banks on row 3.
    Bridges() : world(10, 7, {"", "", "", "..bwwwb...", "", ""}) {
        GlobalBuilding& start = world.building("Building_BridgeStart");
        start.blockerKind = 4;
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
    EXPECT_TRUE(wide.m_vBridgeSpans[0].second->empty());
    // A start away from any bank fails.
    EXPECT_FALSE(checkPlacement(world.ghost("Building_BridgeStart", {8, 3})));
    // Water that holds a building that cannot be cleared blocks the span.
    world.building("Building_Pier").blockerType = 5;
    world.place("Building_Pier", {4, 3});
    EXPECT_FALSE(checkPlacement(world.ghost("Building_BridgeStart", {2, 3})));
}

TEST_F(Bridges, BridgeTileFindsTheWaterSide) {
    EXPECT_EQ(checkBridgeTile(world.at({2, 3})), East);
    EXPECT_EQ(checkBridgeTile(world.at({6, 3})), West);
    // Land only, or water only, is no bank.
    EXPECT_EQ(checkBridgeTile(world.at({0, 0})), 8);
    world.place("Building_BridgeTransi", {3, 2});
    EXPECT_EQ(checkBridgeTile(world.at({2, 2})), 8);
    EXPECT_EQ(checkBridgeTile(world.at({3, 3})), 8);
}

TEST(PlacementPreview, TintFollowsTheRuleAndTheTreasury) {
    TileWorld world(8, 8);
    world.building("Building_House").cost = 100;
    world.building("Building_Tree1x1");
    world.place("Building_Tree1x1", {2, 2});
    world.m_iToolMode = 3;
    world.money(100, 7);
    Building* house = world.ghost("Building_House", {3, 3}, {2, 2});
    house->frameUpdate();
    // The price shown is the type's cost and the clearing of the tree.
    EXPECT_EQ(world.m_iShownCost, 107);
    EXPECT_EQ(house->getShaderPair(), float2(1.f, 1.f));
    g_moneyManager->maxNegativeAuthorized = 6;
    house->frameUpdate();
    EXPECT_EQ(house->getShaderPair(), float2(-1.f, 1.f));
}

} // namespace
