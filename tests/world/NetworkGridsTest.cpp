// Road and pipeline networks: link codes and sprites, network ids, joins and splits, pipes
// under roads, capacitor sides and the steam connection.
#include "object/TileWorld.h"

#include "object/ComponentPartialAnimation.h"
#include "visual/AtlasInfo.h"
#include "visual/PartialAnimation.h"

#include <gtest/gtest.h>

#include <deque>
#include <tinyxml2.h>

namespace {

// Places road and pipe pieces on a small map and checks the code, sprite and network number the
// grids give them. Placing a piece updates links at once, but numbers come only from a later
// refreshGrid or refreshAll, so tests that read ids call one first. A code has one letter per
// side: at view rotation 0 the second faces x + 1 and the fourth x - 1, with N for no link shown,
// R towards a road and P towards a pipe or a steam building. The fixture's sprites differ by their
// x, which lets a test read the shown image back as a number.
class Networks : public ::testing::Test {
protected:
    Networks() : world(14, 10) {
        world.road("Building_Pipeline").blockerType = 3;
        // One sprite per code used below; its x tells which sprite a piece shows.
        const char* codes[] = {"NNNN_Road", "NRNR_Road", "NRNN_Road", "NNNR_Road",
                               "RNRN_Road", "NNRN_Road", "RNNN_Road", "NNNP_Pipeline"};
        // The bound must match the length of codes. Sprite x is the index plus one, so NNNN_Road
        // shows 1, NRNR_Road shows 2 and NNNP_Pipeline shows 8.
        for (int i = 0; i < 8; ++i) {
            m_sprites.emplace_back(float(i + 1), 0.f, 0.f, 128.f, 64.f);
            m_names[std::string("Circuit_") + codes[i] + "_0_0"] = &m_sprites.back();
        }
        // The number after the kind is the level: this is the one level 1 sprite, and it exists
        // for the straight NRNR piece alone.
        m_names["Circuit_NRNR_Road_1_0"] = &m_level1;
        world.grids().loadSpriteNames(m_names);
    }
    // The rotation is a global, so a test that turned the view would otherwise change the codes
    // seen by the next one.
    ~Networks() override { g_viewRotation = 0; }

    Road* road(int2 tile) { return world.place<Road>("Building_Road", tile); }
    Road* pipe(int2 tile) { return world.place<Road>("Building_Pipeline", tile); }
    // The node is dereferenced unchecked, so the tile must already hold a piece in the grid that
    // kind names. The result refers into the node itself; it is not a copy.
    const std::string& code(int2 tile, const char* kind = "Building_Road") {
        return world.grids().getNode(tile, kind)->code;
    }
    // Gives -1 for a piece not numbered yet, for a tile without a piece of that kind and for a
    // tile off the map.
    int id(int2 tile, const char* kind = "Building_Road") { return world.grids().getNetworkId(tile, kind); }
    float shownSprite(Object* o) { return o->getImage().m_fX; }

    TileWorld world;
    // A deque keeps its elements in place as it grows; m_names holds pointers to them, which a
    // growing vector would leave dangling.
    std::deque<AtlasInfo> m_sprites;
    AtlasInfo m_level1{42.f, 0.f, 0.f, 128.f, 64.f};
    std::map<std::string, AtlasInfo*> m_names;
};

TEST_F(Networks, RoadPiecesLinkToTheirNeighboursAndTurnWithTheView) {
    Road* west = road({2, 4});
    Road* middle = road({3, 4});
    Road* east = road({4, 4});
    EXPECT_EQ(code({2, 4}), "NRNN");
    EXPECT_EQ(code({3, 4}), "NRNR");
    EXPECT_EQ(code({4, 4}), "NNNR");
    EXPECT_EQ(shownSprite(middle), 2.f);
    EXPECT_EQ(shownSprite(west), 3.f);
    EXPECT_EQ(shownSprite(east), 4.f);

    g_viewRotation = 1;
    // A quarter turn moves each letter one place on: NRNN becomes NNRN, whose sprite is the sixth,
    // and NRNR becomes RNRN, the fifth.
    world.grids().refreshSprites(true, "Building_Road");
    EXPECT_EQ(code({3, 4}), "RNRN");
    EXPECT_EQ(code({2, 4}), "NNRN");
    EXPECT_EQ(shownSprite(middle), 5.f);
    EXPECT_EQ(shownSprite(west), 6.f);

    // The allure level picks the level's sprite.
    g_viewRotation = 0;
    // The view has to be back at 0 here, since the middle piece must read NRNR again to find the
    // level 1 sprite.
    world.grids().refreshSprites(true, "Building_Road");
    world.grids().setNodeLevel(middle, 1);
    EXPECT_EQ(shownSprite(middle), 42.f);
}

TEST_F(Networks, IdsJoinAndSplitWhenTheGridIsRenumbered) {
    for (int x : {1, 2, 3, 6, 7}) road({x, 1});
    EXPECT_EQ(id({1, 1}), -1);
    world.grids().refreshGrid("Building_Road");
    EXPECT_TRUE(world.grids().sameNetwork({1, 1}, {3, 1}, "Building_Road"));
    EXPECT_FALSE(world.grids().sameNetwork({1, 1}, {7, 1}, "Building_Road"));
    EXPECT_FALSE(world.grids().sameNetwork({1, 1}, {1, 2}, "Building_Road"));
    // A network's id is the position of its first piece among all pieces of the grid, counted from
    // 0 row by row. The roads at x 1, 2, 3, 6, 7 count as 0 to 4, so the second network, starting
    // at x = 6, is 3 rather than 1.
    EXPECT_EQ(id({1, 1}), 0);
    EXPECT_EQ(id({7, 1}), 3);

    Road* gap = road({4, 1});
    road({5, 1});
    // Pieces placed since the last renumbering have no id yet.
    EXPECT_EQ(id({4, 1}), -1);
    world.grids().refreshGrid("Building_Road");
    for (int x = 1; x <= 7; ++x) EXPECT_EQ(id({x, 1}), 0) << x;

    world.remove(gap);
    world.grids().refreshAll("Building_Road");
    // With x = 4 gone the pieces left count 0, 1, 2 for x 1 to 3, and x = 5 comes next, so the
    // right half is 3.
    EXPECT_EQ(id({3, 1}), 0);
    EXPECT_EQ(id({5, 1}), 3);
    EXPECT_EQ(id({4, 1}), -1);
    EXPECT_EQ(world.grids().getNetworkId({-1, 1}, "Building_Road"), -1);
    // Roads and pipelines are separate grids.
    EXPECT_EQ(id({3, 1}, "Building_Pipeline"), -1);
}

TEST_F(Networks, ANetworkTakesTheNumberOfItsFirstPieceInGridOrder) {
    // A road that winds back above and left of where it starts, an isolated piece met between
    // its pieces, and a pipe network joined across a road.
    for (const int2 t : std::initializer_list<int2>{
             {9, 1}, {9, 2}, {8, 2}, {7, 2}, {7, 3}, {7, 4}, {6, 4}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {4, 1}})
        road(t);
    road({1, 2});
    road({11, 6});
    pipe({10, 8});
    pipe({11, 8});
    // This road joins the pipes on its two sides but takes no number in their grid: the pipes of
    // row 8 count 0, 1, 2, which leaves 3 for the one at (3, 9).
    road({12, 8});
    pipe({13, 8});
    pipe({3, 9});
    world.grids().refreshGrid("Building_Road");
    world.grids().refreshGrid("Building_Pipeline");
    // By grid order, row by row: of the roads (4, 1) is 0, (1, 2) 3 and (11, 6) 13; of the pipes
    // (10, 8) is 0 and (3, 9) 3.
    for (const int2 t : {int2(9, 1), int2(7, 3), int2(5, 4), int2(5, 1)}) EXPECT_EQ(id(t), 0) << t.x << "," << t.y;
    EXPECT_EQ(id({1, 2}), 3);
    EXPECT_EQ(id({11, 6}), 13);
    EXPECT_EQ(id({13, 8}, "Building_Pipeline"), 0);
    EXPECT_EQ(id({3, 9}, "Building_Pipeline"), 3);
}

TEST_F(Networks, NewSpriteNamesReplaceTheOnesPiecesDrewFrom) {
    Road* lone = road({2, 2});
    EXPECT_EQ(shownSprite(lone), 1.f);
    AtlasInfo other(77.f, 0.f, 0.f, 128.f, 64.f);
    world.grids().loadSpriteNames({{"Circuit_NNNN_Road_0_0", &other}});
    world.grids().refreshSprites(true, "Building_Road");
    EXPECT_EQ(shownSprite(lone), 77.f);
    // The name table goes back to the fixture's sprites because other is a local and dies when
    // this test ends, before the world does.
    world.grids().loadSpriteNames(m_names);
}

TEST_F(Networks, APipeUnderARoadJoinsBothSidesWithoutShowingALink) {
    pipe({2, 3});
    Road* far = pipe({4, 3});
    // Made as a ghost so that its animation component and SteamFx part are there before
    // onAddedToMap links it; the steam state is expected right after that call.
    Road* crossing = world.ghost<Road>("Building_Road", {3, 3});
    crossing->createPartialAnimationComponent();
    auto* steam = new PartialAnimation(Sprite(), nullptr, {}, {}, 0, 0, 0, false, {}, false, 0, 0, {}, -1, -1, false);
    crossing->getPartialAnimationComponent()->insert("SteamFx", steam);
    crossing->onAddedToMap(false);

    // The link under the road counts for the network ids below but is left out of the code while
    // the road side is the pipe's only link.
    EXPECT_EQ(code({2, 3}, "Building_Pipeline"), "NNNN");
    EXPECT_EQ(code({4, 3}, "Building_Pipeline"), "NNNN");
    world.grids().refreshGrid("Building_Pipeline");
    EXPECT_NE(id({2, 3}, "Building_Pipeline"), -1);
    EXPECT_EQ(id({2, 3}, "Building_Pipeline"), id({4, 3}, "Building_Pipeline"));
    // Pipes on two sides of the road: the crossing steams; with one it stops.
    EXPECT_EQ(steam->currentState(), 3);
    // The steam stops as soon as the pipe goes, without a refresh; the ids do need the refreshAll
    // that follows.
    world.remove(far);
    EXPECT_EQ(steam->currentState(), 0);
    world.grids().refreshAll("Building_Pipeline");
    EXPECT_EQ(id({2, 3}, "Building_Pipeline"), 0);
    EXPECT_EQ(id({4, 3}, "Building_Pipeline"), -1);

    // A pipe that also links to another pipe shows the road side as a link.
    pipe({4, 3});
    pipe({1, 3});
    // The second letter is the road at (3, 3) and the fourth the pipe at (1, 3). Both far pipes
    // stood in the same places when this code was NNNN, so the new pipe at (1, 3) is what brings
    // out the R.
    EXPECT_EQ(code({2, 3}, "Building_Pipeline"), "NRNP");
}

TEST_F(Networks, PipesConnectToTheMiddleOfACapacitorEdge) {
    world.building("Building_Capacitor").blockerType = 5;
    // A building's tile is its corner with the largest x and y, so this one covers 3 to 7 on both
    // axes. The pipe at (8, 5) meets the middle of that edge and links; the one at (8, 7) touches
    // its end and does not.
    world.place("Building_Capacitor", {7, 7}, {5, 5});
    pipe({8, 5});
    pipe({8, 7});
    EXPECT_EQ(code({8, 5}, "Building_Pipeline"), "NNNP");
    EXPECT_EQ(code({8, 7}, "Building_Pipeline"), "NNNN");
    EXPECT_EQ(shownSprite(world.at({8, 5})->getObject()), 8.f);
}

TEST_F(Networks, APipelineCarriesSteamFromTheExtractorToTheCapacitor) {
    world.building("Building_Capacitor").blockerType = 5;
    world.building("Building_Extractor").blockerType = 5;
    Building* capacitor = world.place("Building_Capacitor", {7, 7}, {5, 5});
    pipe({8, 5});
    Road* middle = pipe({9, 5});
    pipe({10, 5});
    // Covers x 11 to 12 and y 4 to 5, so the pipe at (10, 5) touches it. The component is created
    // before onAddedToMap, and its active flag is what shows whether steam arrives.
    Building* extractor = world.ghost("Building_Extractor", {12, 5}, {2, 2});
    extractor->createPartialAnimationComponent();
    extractor->onAddedToMap(false);
    // An extractor accepts a pipe on every side.
    EXPECT_EQ(code({10, 5}, "Building_Pipeline"), "NPNP");
    world.grids().refreshGrid("Building_Pipeline");
    EXPECT_TRUE(world.grids().arePipeConnected(capacitor, extractor));
    extractor->dailyUpdate();
    EXPECT_TRUE(extractor->getPartialAnimationComponent()->isActive());

    world.remove(middle);
    world.grids().refreshAll("Building_Pipeline");
    EXPECT_FALSE(world.grids().arePipeConnected(capacitor, extractor));
    // The flag is read after another day has run, as the daily update is where the extractor is
    // expected to notice the broken line.
    extractor->dailyUpdate();
    EXPECT_FALSE(extractor->getPartialAnimationComponent()->isActive());
}

TEST_F(Networks, AGhostOverAPieceOfItsFamilyStaysOutOfTheGrid) {
    Road* placed = road({2, 2});
    road({3, 2});
    Road* ghost = world.ghost<Road>("Building_Road", {2, 2});
    world.grids().addNode(ghost);
    // The ghost shows the unlinked sprite although the piece below it is linked to (3, 2): its own
    // image is set, but the node stays with the placed road.
    EXPECT_EQ(shownSprite(ghost), 1.f);
    EXPECT_EQ(world.grids().getNode({2, 2}, "Building_Road")->object, placed);
    // Removing the ghost must not take away the node on its tile, which belongs to another object;
    // the link to (3, 2) has to survive too.
    world.remove(ghost, true);
    ASSERT_TRUE(world.grids().getNode({2, 2}, "Building_Road"));
    EXPECT_EQ(world.grids().getNode({2, 2}, "Building_Road")->object, placed);
    EXPECT_EQ(code({2, 2}), "NRNN");
}

TEST_F(Networks, TheRoadTileBesideABuildingMustJoinTheRoads) {
    Building* house = world.place("Building_House", {4, 4}, {2, 2});
    road({4, 5});
    // The house covers 3 to 4 on both axes, so (4, 5) lies beside it, but a road piece with no
    // other road next to it is not accepted. Adding (4, 6), which does not touch the house, makes
    // (4, 5) valid.
    EXPECT_EQ(world.grids().findAdjacentRoadTile(house), NO_POSITION);
    road({4, 6});
    EXPECT_EQ(world.grids().findAdjacentRoadTile(house), int2(4, 5));
}

} // namespace

namespace {

TEST(NetworksAfterLoading, PiecesReadBackFromASaveRebuildTheSameNetworks) {
    // Holds copies of the code and id, not node pointers, because the first world is destroyed
    // before the comparison.
    struct Saved {
        std::string type;
        int2 tile;
        std::string code;
        int id;
    };
    std::vector<Saved> pieces;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("objManager");
    document.InsertEndChild(root);
    {
        TileWorld world(10, 10);
        world.road("Building_Pipeline").blockerType = 3;
        *world.road("Building_Road").allureLevel = {0, 8};
        *world.road("Building_RoadBlock").allureLevel = {0, 8};
        for (int x = 1; x <= 5; ++x) world.place<Road>("Building_Road", {x, 4});
        world.place<Road>("Building_Road", {3, 5});
        // Takes over the tile of the road already at (5, 4). Level 1 is the last one the two-entry
        // allure table has, and differs from the default so that the load has something to
        // restore.
        world.place<RoadBlock>("Building_RoadBlock", {5, 4})->setAllureLevel(1);
        world.place<Road>("Building_Road", {8, 8});
        for (int y = 2; y <= 6; ++y)
            if (y != 4) world.place<Road>("Building_Pipeline", {2, y});
        world.grids().refreshAll("Building_Road");
        world.grids().refreshAll("Building_Pipeline");
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                Object* o = world.at({x, y})->getObject();
                if (!o) continue;
                // A road block is kept in the road grid, so every type but the pipeline is looked
                // up there.
                const char* kind = o->getTypeName() == "Building_Pipeline" ? "Building_Pipeline" : "Building_Road";
                const NetworkNode* node = world.grids().getNode({x, y}, kind);
                pieces.push_back({o->getTypeName(), {x, y}, node->code, node->networkId});
                tinyxml2::XMLElement* element = document.NewElement("obj");
                o->save(document, element);
                root->InsertEndChild(element);
            }
    }

    TileWorld loaded(10, 10);
    loaded.road("Building_Pipeline").blockerType = 3;
    *loaded.road("Building_Road").allureLevel = {0, 8};
    *loaded.road("Building_RoadBlock").allureLevel = {0, 8};
    size_t i = 0;
    // Elements were saved in the order pieces was filled, so i pairs each with its record. That is
    // row order, not the order of placing: the road at (2, 4) now arrives between the pipes above
    // and below it.
    for (tinyxml2::XMLElement* element = root->FirstChildElement("obj"); element;
         element = element->NextSiblingElement("obj"), ++i) {
        Road* piece = pieces[i].type == "Building_RoadBlock" ? loaded.ghost<RoadBlock>(pieces[i].type, pieces[i].tile)
                                                             : loaded.ghost<Road>(pieces[i].type, pieces[i].tile);
        // The saved state is read before the piece joins the map. Ids are compared only after both
        // grids are renumbered, once all pieces are in.
        piece->load(document, element);
        piece->onAddedToMap(true);
    }
    loaded.grids().refreshAll("Building_Road");
    loaded.grids().refreshAll("Building_Pipeline");
    for (const Saved& saved : pieces) {
        const char* kind = saved.type == "Building_Pipeline" ? "Building_Pipeline" : "Building_Road";
        const NetworkNode* node = loaded.grids().getNode(saved.tile, kind);
        ASSERT_TRUE(node) << saved.type;
        EXPECT_EQ(node->object->getTypeName(), saved.type);
        EXPECT_EQ(node->code, saved.code) << saved.type << " " << saved.tile.x << "," << saved.tile.y;
        EXPECT_EQ(node->networkId, saved.id) << saved.type << " " << saved.tile.x << "," << saved.tile.y;
    }
    // The level must reach the node from the save, as nothing sets it in this world.
    EXPECT_EQ(loaded.grids().getNode({5, 4}, "Building_Road")->level, 1);
    EXPECT_EQ(loaded.at({5, 4})->getBlocker(), BlockerType(0));
}

} // namespace
