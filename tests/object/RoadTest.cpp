// Road and roadblock pieces: placement tests, the pipe crossing, replacing, allure levels and
// the save form.
#include "TileWorld.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {

class Roads : public ::testing::Test {
protected:
    Roads() : world(10, 10, {"", "", "", "", "", "", "", "", "...rw....", ""}) {
        world.road("Building_Road").cost = 5;
        world.road("Building_RoadBlock").blockerType = 1;
        world.road("Building_Pipeline").blockerType = 3;
        world.building("Building_Tree1x1").blockerType = 5;
        world.building("Building_Invisible1x1").blockerType = 2;
        world.building("Building_AquaticPlant1x1").blockerType = 4;
    }
    Road* roadGhost(int2 tile) { return world.ghost<Road>("Building_Road", tile); }
    // A straight pipeline on row y from x0 to x1.
    void pipeline(int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x) world.place<Road>("Building_Pipeline", {x, y});
    }
    TileWorld world;
};

TEST_F(Roads, RoadTestAcceptsFreeLandAndClearableObjects) {
    EXPECT_TRUE(roadGhost({2, 2})->canBePlaced(nullptr, false));
    // An invisible blocker on free land does not stop a road; on other land it does.
    world.place("Building_Invisible1x1", {3, 3});
    EXPECT_TRUE(roadGhost({3, 3})->canBePlaced(nullptr, false));
    world.building("Building_Invisible1x1").blockerType = 5;
    world.place("Building_Invisible1x1", {3, 4});
    EXPECT_FALSE(roadGhost({3, 4})->canBePlaced(nullptr, false));
    world.place("Building_AquaticPlant1x1", {4, 8});
    EXPECT_FALSE(roadGhost({4, 8})->canBePlaced(nullptr, false));
    EXPECT_FALSE(roadGhost({3, 8})->canBePlaced(nullptr, false));
    Building* tree = world.place("Building_Tree1x1", {5, 5});
    EXPECT_TRUE(roadGhost({5, 5})->canBePlaced(nullptr, false));
    // Laying the road clears the tree.
    const int treeIndex = tree->getIndex();
    Road* road = roadGhost({5, 5});
    road->onAddedToMap(false);
    EXPECT_FALSE(world.exists(treeIndex));
    EXPECT_EQ(world.at({5, 5})->getObject(), road);
    EXPECT_EQ(world.at({5, 5})->getBlocker(), Blocker_Road);
    EXPECT_EQ(road->getPlacementState(), PlacementState::Placed);
}

TEST_F(Roads, ARoadCrossesAPipelineOnlyWhereThePipeGoesOnBothWays) {
    pipeline(5, 1, 5);
    EXPECT_TRUE(roadGhost({3, 5})->canBePlaced(nullptr, false));
    // The end of the pipe, and a tile whose one pipe neighbour ends there, are refused.
    EXPECT_FALSE(roadGhost({5, 5})->canBePlaced(nullptr, false));
    EXPECT_FALSE(roadGhost({4, 5})->canBePlaced(nullptr, false));
    // Positions of the list count as without pipes.
    auto skipped = std::make_shared<std::vector<int2>>(std::vector<int2>{{1, 5}});
    EXPECT_FALSE(roadGhost({3, 5})->canBePlaced(skipped, false));

    // Crossing replaces the pipeline piece under the road; both sides stay pipes.
    Road* crossing = roadGhost({3, 5});
    crossing->onAddedToMap(false);
    EXPECT_EQ(world.at({3, 5})->getObject(), crossing);
    EXPECT_EQ(world.grids().getNode({3, 5}, "Building_Pipeline"), nullptr);
    EXPECT_EQ(world.at({2, 5})->getObject()->getTypeName(), "Building_Pipeline");
}

TEST_F(Roads, OtherPiecesNeedFreeLandAndRoadblocksNeedARoad) {
    world.place<Road>("Building_Road", {2, 2});
    Road* pipe = world.ghost<Road>("Building_Pipeline", {2, 2});
    EXPECT_FALSE(pipe->canBePlaced(nullptr, false));
    EXPECT_TRUE(world.ghost<Road>("Building_Pipeline", {2, 3})->canBePlaced(nullptr, false));

    // The roadblock's tint asks only for a road, whatever the treasury holds.
    world.money(-5000, 0);
    RoadBlock* block = world.ghost<RoadBlock>("Building_RoadBlock", {2, 2});
    block->frameUpdate();
    EXPECT_EQ(block->getShaderPair(), float2(1.f, 1.f));
    EXPECT_TRUE(block->canBePlaced(nullptr, false));
    EXPECT_FALSE(block->canBePlaced(nullptr, true));
    RoadBlock* offRoad = world.ghost<RoadBlock>("Building_RoadBlock", {4, 4});
    offRoad->frameUpdate();
    EXPECT_EQ(offRoad->getShaderPair(), float2(-1.f, 1.f));

    const int roadIndex = world.at({2, 2})->getObject()->getIndex();
    block->onAddedToMap(false);
    EXPECT_FALSE(world.exists(roadIndex));
    EXPECT_EQ(world.at({2, 2})->getObject(), block);
    EXPECT_EQ(world.at({2, 2})->getBlocker(), BlockerType(1));
    EXPECT_EQ(world.grids().getNode({2, 2}, "Building_Road")->object, block);

    // A roadblock over anything but a road deletes nothing.
    Building* tree = world.place("Building_Tree1x1", {6, 6});
    world.ghost<RoadBlock>("Building_RoadBlock", {6, 6})->onAddedToMap(false);
    EXPECT_TRUE(world.exists(tree->getIndex()));
}

TEST_F(Roads, RoadPreviewShowsItsPriceAndAsksTheTreasury) {
    world.place("Building_Tree1x1", {4, 4});
    world.m_iToolMode = 3;
    world.money(11, 0);
    Road* road = roadGhost({4, 4});
    road->frameUpdate();
    EXPECT_EQ(world.m_iShownCost, 12);
    EXPECT_EQ(road->getShaderPair(), float2(-1.f, 1.f));
    g_moneyManager->money = 12;
    road->frameUpdate();
    EXPECT_EQ(road->getShaderPair(), float2(1.f, 1.f));
}

TEST_F(Roads, LoadingDeletesNothingAndRemovingGivesTheTerrainBack) {
    // A road of a save lands on a tile where something was loaded first: both stay.
    Building* marker = world.place("Building_Tree1x1", {2, 2});
    Road* loaded = roadGhost({2, 2});
    loaded->onAddedToMap(true);
    EXPECT_TRUE(world.exists(marker->getIndex()));

    // A road laid over a tree on sand gives the sand back when it goes.
    TileWorld beach(6, 6, {"", "", "..s..."});
    beach.building("Building_Tree1x1").blockerType = 5;
    beach.place("Building_Tree1x1", {2, 2});
    Road* road = beach.ghost<Road>("Building_Road", {2, 2});
    road->onAddedToMap(false);
    EXPECT_EQ(beach.at({2, 2})->getBlocker(), Blocker_Road);
    beach.remove(road);
    EXPECT_EQ(beach.at({2, 2})->getBlocker(), Blocker_Sand);
    EXPECT_EQ(beach.at({2, 2})->getObject(), nullptr);
    EXPECT_EQ(beach.grids().getNode({2, 2}, "Building_Road"), nullptr);
}

TEST_F(Roads, AllureLevelMovesOneStepADayWithTheDecoration) {
    *world.road("Building_Road").allureLevel = {0, 10, 20, 30};
    Road* road = world.place<Road>("Building_Road", {4, 4});
    const auto days = [&](int decoration, std::vector<int> expected) {
        world.at({4, 4})->setInfluence(decoration);
        std::vector<int> levels;
        for (size_t day = 0; day < expected.size(); ++day) {
            road->dailyUpdate();
            levels.push_back(road->getAllureLevel());
        }
        EXPECT_EQ(levels, expected) << "decoration " << decoration;
    };
    days(25, {1, 2, 2});
    days(40, {3, 3});
    days(29, {2});
    days(15, {1});
    days(-5, {0, 0});
    EXPECT_EQ(world.grids().getNode({4, 4}, "Building_Road")->level, 0);
    days(10, {1});
    EXPECT_EQ(world.grids().getNode({4, 4}, "Building_Road")->level, 1);

    // Pipelines have no allure; an empty threshold list keeps roads at level 0.
    Road* pipe = world.place<Road>("Building_Pipeline", {7, 7});
    world.at({7, 7})->setInfluence(50);
    *world.road("Building_Pipeline").allureLevel = {0, 10};
    pipe->dailyUpdate();
    EXPECT_EQ(pipe->getAllureLevel(), 0);
    world.road("Building_Road").allureLevel->clear();
    road->dailyUpdate();
    EXPECT_EQ(road->getAllureLevel(), 0);
}

TEST_F(Roads, SaveAndLoadKeepTheAllureLevel) {
    *world.road("Building_Road").allureLevel = {0, 10, 20};
    Road* road = world.place<Road>("Building_Road", {3, 3});
    road->setAllureLevel(2);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    road->save(document, element);
    EXPECT_EQ(element->IntAttribute("allure", -1), 2);
    world.remove(road);

    Road* loaded = roadGhost({3, 3});
    loaded->load(document, element);
    loaded->onAddedToMap(true);
    EXPECT_EQ(loaded->getAllureLevel(), 2);
    EXPECT_EQ(world.grids().getNode({3, 3}, "Building_Road")->level, 2);

    // No level, or a level without a threshold, refuses the save.
    element->SetAttribute("allure", 7);
    EXPECT_THROW(roadGhost({6, 6})->load(document, element), SaveError);
    element->DeleteAttribute("allure");
    EXPECT_THROW(roadGhost({5, 5})->load(document, element), SaveError);
}

} // namespace
