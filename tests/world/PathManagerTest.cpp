#include "WalkerTestSupport.h"

#include "object/Building.h"
#include "visual/Sprite.h"
#include "world/units/Unit.h"

#include <set>

namespace {
// A road along row 5 from column 1 to 18; storages of 3 x 3 above it.
struct RoadTown : WalkerTown {
    RoadTown() : WalkerTown(plainRows(24, 14)) { road({1, 5}, {18, 5}); }
};
} // namespace

TEST(PathManager, ReachableBuildingsComeNearestFirstAndOnlyWhenPlacedAndOnTheRoad) {
    RoadTown town;
    Object* market = town.place("Building_Store", {9, 4});
    Object* far = town.place("Building_Granary", {17, 4});
    Object* near = town.place("Building_Granary", {4, 4});
    Object* offRoad = town.place("Building_Granary", {12, 12});
    Object* preview = town.objects().createObject(-1, "Building_Granary", {13, 4}, {3, 3});
    ASSERT_TRUE(market && far && near && offRoad && preview);
    EXPECT_EQ(town.paths().findReachableBuildings(nullptr, "Building_Granary"), nullptr);
    EXPECT_TRUE(town.paths().findReachableBuildings(market, "Building_Warehouse")->empty());

    const auto found = town.paths().findReachableBuildings(market, "Building_Granary");
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0], near);
    EXPECT_EQ((*found)[1], far);
    EXPECT_TRUE(town.paths().areConnectedByRoad(market, far));
    EXPECT_FALSE(town.paths().areConnectedByRoad(market, offRoad));
}

TEST(PathManager, APlannedPathIsHandedToOneUnitOnly) {
    RoadTown town;
    Object* from = town.place("Building_Granary", {4, 4});
    Object* to = town.place("Building_Granary", {14, 4});
    ASSERT_TRUE(town.paths().planPathBetweenBuildings(from, to));
    const std::shared_ptr<Path> planned = town.paths().getLastPath();
    ASSERT_TRUE(planned);
    EXPECT_EQ(planned->m_iTarget, to->getIndex());
    EXPECT_EQ(planned->m_iBlocker, 1);
    EXPECT_EQ(planned->back(), int2(5, 5));             // first road tile beside the source
    EXPECT_EQ(planned->m_vCoords.front(), int2(15, 5)); // first road tile beside the destination

    Object* first = town.objects().createObject(-1, "Unit_Carrier", {5, 5}, {1, 1});
    Object* second = town.objects().createObject(-1, "Unit_Carrier", {5, 5}, {1, 1});
    EXPECT_EQ(town.paths().giveLastPathTo(first), int2(5, 5));
    EXPECT_EQ(first->getPath(), planned);
    // A unit created without a plan of its own gets nothing, not the other's route.
    EXPECT_EQ(town.paths().giveLastPathTo(second), NO_POSITION);
    EXPECT_EQ(second->getPath(), nullptr);
}

TEST(PathManager, AWalkerOnTheRoadFindsItsWayBackToABuildingBesideTheRoad) {
    RoadTown town;
    Object* home = town.place("Building_Granary", {4, 4});
    Object* unit = town.objects().createObject(-1, "Unit_RandomerMaintenance", {12, 5}, {1, 1});
    // Level 0, corner order set, as a random walker goes home: the border includes corners.
    ASSERT_TRUE(town.paths().planPathToObject(unit, home, 0, false, true, {11, 5}));
    EXPECT_EQ(unit->getPath()->m_iTarget, home->getIndex());
    EXPECT_EQ(unit->getPath()->back(), int2(12, 5));
    const int2 end = unit->getPath()->m_vCoords.front();
    EXPECT_TRUE(end.y == 5 && end.x >= 1 && end.x <= 5) << end.x << "," << end.y;
    // Standing beside the target already: no path, the old one stays.
    const auto before = unit->getPath();
    unit->setPosition({5, 5}, false);
    EXPECT_FALSE(town.paths().planPathToObject(unit, home, 0, false, true, NO_POSITION));
    EXPECT_EQ(unit->getPath(), before);
}

TEST(PathManager, TilePathsStayInsideAZoneButLevelsSixAndSevenCrossZones) {
    std::vector<std::string> rows = plainRows(12, 8);
    for (std::string& row : rows) row[6] = 'w';
    WalkerTown town(rows);
    EXPECT_TRUE(town.paths().planPathToTile(3, true, {1, 1}, {4, 6}));
    EXPECT_FALSE(town.paths().planPathToTile(3, true, {1, 1}, {9, 6}));
    EXPECT_TRUE(town.paths().planPathToTile(6, true, {1, 1}, {9, 6}));
    EXPECT_EQ(town.paths().getLastPath()->m_vCoords.front(), int2(9, 6));
}

TEST(PathManager, RandomStepsTurnBackOnlyAtDeadEnds) {
    WalkerTown town(plainRows(16, 12));
    town.road({2, 5}, {10, 5}); // a dead end at each end
    town.road({6, 2}, {6, 9});  // a crossing at (6, 5)
    Object* unit = town.objects().createObject(-1, "Unit_RandomerMaintenance", {10, 5}, {1, 1});
    const Tile* came = &town.tile(9, 5);
    EXPECT_EQ(town.paths().startRandomStep(unit, came), &town.tile(10, 5));
    EXPECT_EQ(unit->getPath()->back(), int2(9, 5)); // the dead end sends it back

    std::set<std::pair<int, int>> chosen;
    for (int i = 0; i < 200; ++i) {
        unit->setPosition({6, 5}, false);
        town.paths().startRandomStep(unit, &town.tile(5, 5));
        chosen.insert({unit->getPath()->back().x, unit->getPath()->back().y});
    }
    EXPECT_EQ(chosen, (std::set<std::pair<int, int>>{{6, 4}, {7, 5}, {6, 6}}));

    unit->setPosition({12, 10}, false);
    const auto kept = unit->getPath();
    EXPECT_EQ(town.paths().startRandomStep(unit, nullptr), nullptr);
    EXPECT_EQ(unit->getPath(), kept);
}

TEST(PathManager, AWalkerRangeTintsTheRoadItsWalkerCanReach) {
    WalkerTown town(plainRows(20, 10));
    town.road({1, 5}, {15, 5});
    Object* well = town.place("Building_Well", {3, 4});
    ASSERT_TRUE(well);
    const auto tinted = [&] {
        std::set<int> columns;
        for (Object* road : town.paths().getHighlighted()) {
            EXPECT_EQ(road->getShaderPair().y, 2.f);
            columns.insert(road->getPosition().x);
        }
        return columns;
    };
    // Root (3, 5): a dead end at 1, a road to the east. Distance 4: three steps each way.
    town.paths().computeWalkerRange(well, 4);
    EXPECT_EQ(tinted(), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(town.tile(3, 5).getObject()->getShaderPair().x, 1.f);
    EXPECT_FLOAT_EQ(town.tile(6, 5).getObject()->getShaderPair().x, 0.5f);

    // The next frame clears the tints; a distance of 1 covers the root alone.
    town.frame();
    EXPECT_TRUE(town.paths().getHighlighted().empty());
    EXPECT_EQ(town.tile(6, 5).getObject()->getShaderPair(), float2(0.f, 0.f));
    town.paths().computeWalkerRange(well, 1);
    EXPECT_EQ(tinted(), (std::set<int>{3}));
}

// The wells' filter tints their walkers' roads until the filter bar closes; a preview that
// comes and goes there (its ghost deleted as the mouse moves on) leaves the roads untinted.
TEST(PathManager, AGhostDeletedDoesNotBringBackTheRangesOfAClosedFilterBar) {
    WalkerTown town(plainRows(20, 10));
    town.road({1, 5}, {15, 5});
    ASSERT_TRUE(town.place("Building_Well", {3, 4}));
    ObjectManager& objects = town.objects();
    objects.setMapFilter("Well");
    town.frame();
    EXPECT_FALSE(town.paths().getHighlighted().empty());

    objects.clearFilterSelection();
    ConstructionTool& tool = *objects.getConstructionTool();
    for (int x : {8, 10}) {
        tool.cancel(tool.createGhost(-1, "Building_Well", {x, 4}));
        town.frame();
    }
    // The frame after the last preview: the filter's own types, none now.
    town.frame();
    EXPECT_TRUE(town.paths().getHighlighted().empty());
    EXPECT_EQ(town.tile(4, 5).getObject()->getShaderPair(), float2(0.f, 0.f));
}

TEST(PathManager, ARoundWalksEveryRoadTileWithinReachOnceOutAndOnceBackAndEndsWhereItBegan) {
    WalkerTown town(plainRows(30, 14));
    town.road({1, 5}, {26, 5});  // the main street
    town.road({8, 1}, {8, 12});  // a cross street
    town.road({20, 6}, {20, 9}); // a lane off it
    const int2 root(4, 5);
    struct Case {
        int reach, maxTiles;
        size_t tiles;
    };
    // Reach 10: x 1..14 of the street and y 1..11 of the cross street (its far end is 11 steps
    // away). Reach 30: everything. A cap keeps the nearest tiles; no cap (0) keeps them all.
    for (const Case& c :
         {Case{10, 1000, 14 + 10}, Case{30, 1000, 26 + 11 + 4}, Case{30, 12, 12}, Case{10, 0, 14 + 10}}) {
        const std::vector<int2> walk = town.paths().roundFrom(root, c.reach, c.maxTiles);
        ASSERT_FALSE(walk.empty());
        EXPECT_EQ(walk.front(), root);
        EXPECT_EQ(walk.back(), root);
        std::set<std::pair<int, int>> tiles;
        for (size_t i = 0; i < walk.size(); ++i) {
            tiles.insert({walk[i].x, walk[i].y});
            EXPECT_EQ(town.tile(walk[i].x, walk[i].y).getBlocker(), Blocker_Road);
            if (i == 0) continue;
            EXPECT_EQ(std::abs(walk[i].x - walk[i - 1].x) + std::abs(walk[i].y - walk[i - 1].y), 1);
        }
        EXPECT_EQ(tiles.size(), c.tiles) << "reach " << c.reach << ", at most " << c.maxTiles;
        // Out along each branch and back: every tile but the root twice.
        EXPECT_EQ(walk.size(), 2 * tiles.size() - 1);
        if (c.reach == 10) {
            EXPECT_TRUE(tiles.count({14, 5}));
            EXPECT_FALSE(tiles.count({15, 5}));
            EXPECT_TRUE(tiles.count({8, 11}));
            EXPECT_FALSE(tiles.count({8, 12}));
        }
    }
    EXPECT_TRUE(town.paths().roundFrom({4, 8}, 10, 1000).empty()) << "a round starts on a road";
}
