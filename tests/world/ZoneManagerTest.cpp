#include "WorldTestSupport.h"
#include "events/Event_AskForTileOnClick.h"
#include "events/Event_SendTileOnClick.h"
#include "object/GlobalBuilding.h"

namespace {
std::vector<int2> positions(const TileList& tiles) {
    std::vector<int2> result;
    for (const Tile* tile : *tiles) result.push_back(tile ? tile->getPosition() : int2(-1, -1));
    return result;
}

class Clicks {
public:
    Clicks() { m_subscriptions.add(g_eventBus.subscribe<Event_SendTileOnClick>(this, &Clicks::on)); }
    void on(const Event_SendTileOnClick& e) { answers.push_back(e); }
    std::vector<Event_SendTileOnClick> answers;

private:
    EventSubscriptions m_subscriptions;
};
} // namespace

TEST(Zones, FootprintAndRingsWalkInTheirOrders) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ZoneManager& zones = world.zones();
    EXPECT_EQ(positions(zones.getRectTiles({5, 5}, {2, 2})), (std::vector<int2>{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));
    EXPECT_EQ(positions(zones.collectAreaTiles({5, 5}, {2, 2}, false, false)),
              (std::vector<int2>{{4, 3}, {5, 3}, {6, 4}, {6, 5}, {5, 6}, {4, 6}, {3, 5}, {3, 4}}));
    EXPECT_EQ(positions(zones.collectAreaTiles({5, 5}, {2, 2}, true, false)),
              (std::vector<int2>{
                  {4, 3}, {5, 3}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {3, 6}, {3, 5}, {3, 4}, {3, 3}}));
    // Outside the map: a null footprint entry, and no ring tile.
    EXPECT_EQ(positions(zones.getRectTiles({0, 0}, {2, 1})), (std::vector<int2>{{-1, -1}, {0, 0}}));
    EXPECT_EQ(positions(zones.collectAreaTiles({0, 0}, {1, 1}, true, true)),
              (std::vector<int2>{{1, 0}, {1, 1}, {0, 1}}));
    // The area form holds every tile within the margin once.
    EXPECT_EQ(zones.getTilesAround({5, 5}, {1, 1}, 2, false, false, nullptr)->size(), 13u);
}

TEST(Zones, TheFloodFillReachesWhatTheEntryReachesOverEightNeighbours) {
    LoadedWorld world(
        {"......#...", "......#...", "......#...", ".....#....", "######....", "ss...w....", "s....w...."}, {1, 1});
    ZoneManager& zones = world.zones();
    EXPECT_TRUE(zones.isInZone({1, 1}));
    EXPECT_TRUE(zones.isInZone({4, 3}));
    // The wall's diagonal step lets walkers through (eight neighbours), so all of the right
    // side is reached; below the full row nothing is.
    EXPECT_TRUE(zones.isInZone({9, 0}));
    EXPECT_FALSE(zones.isInZone({0, 5}));
    EXPECT_FALSE(zones.isInZone({6, 4}) && zones.isInZone({0, 6}));
    EXPECT_FALSE(zones.isInZone({-1, 0}));
    EXPECT_FALSE(zones.isInZone({3, 4})); // full
    EXPECT_TRUE(zones.sameZone(1, 1, 9, 0));
    EXPECT_TRUE(zones.sameZone(0, 5, 3, 4)); // both unreachable
    EXPECT_FALSE(zones.sameZone(1, 1, 0, 6));
}

// A scene started for a save's objects leaves the fill to them; a zone asked for before they
// stand is the bare map's, through either way of reading the zones.
TEST(Zones, ZonesLeftToASavesObjectsAreFilledWhenFirstRead) {
    LoadedWorld world(
        {"......#...", "......#...", "......#...", ".....#....", "######....", "ss...w....", "s....w...."}, {1, 1});
    ZoneManager& zones = world.zones();
    const std::vector<int> filled = zones.getZones();
    ASSERT_EQ(filled[9], 0);
    zones.loadSettings(nullptr, false);
    EXPECT_EQ(zones.getZones(), filled);
    zones.loadSettings(nullptr, false);
    EXPECT_TRUE(zones.sameZone(1, 1, 9, 0));
    EXPECT_FALSE(zones.isInZone({0, 5}));
    EXPECT_EQ(zones.getZones(), filled);
}

TEST(Zones, AnEntryOnWaterLeavesEveryTileOutside) {
    LoadedWorld world({"w...", "....", "...."}, {0, 0});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_FALSE(world.zones().isInZone({x, y}));
    EXPECT_EQ(world.objects().getRoadEntryTile(world.place("Building_Well", {2, 2})), nullptr);
}

TEST(Zones, InfluenceSpreadsRingByRingAndIsTakenBackWhole) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    Object* house = world.place("Building_HousePoor", {5, 5});
    ASSERT_NE(house, nullptr);
    std::vector<std::vector<int>> before(12, std::vector<int>(12));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) before[size_t(y)][size_t(x)] = world.tile(x, y).getInfluence();
    const auto allure = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{10, 5, 2});
    world.zones().applyInfluence(house, true, allure);
    const auto added = [&](int x, int y) { return world.tile(x, y).getInfluence() - before[size_t(y)][size_t(x)]; };
    EXPECT_EQ(added(4, 4), 10);
    EXPECT_EQ(added(5, 5), 10);
    EXPECT_EQ(added(6, 5), 5);
    EXPECT_EQ(added(4, 3), 5);
    EXPECT_EQ(added(6, 6), 2); // a ring's corner is two edge steps away
    EXPECT_EQ(added(7, 5), 2);
    EXPECT_EQ(added(5, 2), 2);
    EXPECT_EQ(added(8, 5), 0);
    EXPECT_EQ(added(7, 7), 0);
    EXPECT_FLOAT_EQ(world.zones().getAverageInfluence(house) - float(before[5][5]), 10.f);

    world.zones().applyInfluence(house, false, allure);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(added(x, y), 0);
    world.zones().applyInfluence(house, true, std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{10}));
    EXPECT_EQ(added(5, 5), 0);
}

TEST(Zones, InfluenceRingsCutByTheMapsEdgeKeepTheirSteps) {
    LoadedWorld world(plainRows(8, 8), {7, 7});
    // The footprint (1, 1) .. (2, 2), one tile from the map's corner: its outer rings are cut.
    Object* house = world.place("Building_HousePoor", {2, 2});
    ASSERT_NE(house, nullptr);
    std::vector<int> before(64);
    for (int i = 0; i < 64; ++i) before[size_t(i)] = world.tile(i % 8, i / 8).getInfluence();
    world.zones().applyInfluence(house, true,
                                 std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{10, 5, 2, 1}));
    const struct {
        int2 at;
        int added;
    } cases[] = {{{1, 1}, 10}, {{2, 2}, 10}, {{0, 1}, 5}, {{3, 2}, 5}, {{0, 0}, 2}, {{3, 0}, 2}, {{4, 0}, 1},
                 {{0, 4}, 1},  {{2, 5}, 1},  {{4, 3}, 1}, {{5, 0}, 0}, {{0, 5}, 0}, {{2, 6}, 0}, {{4, 4}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(world.tile(c.at.x, c.at.y).getInfluence() - before[size_t(c.at.x + c.at.y * 8)], c.added)
            << c.at.x << ", " << c.at.y;
}

// The average is remembered between days: every way its tiles' influence or the footprint
// can change must be seen at the next reading.
TEST(Zones, TheRememberedAverageInfluenceFollowsEveryChange) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    Object* house = world.place("Building_HousePoor", {5, 5});
    Object* well = world.place("Building_Well", {7, 4});
    ASSERT_NE(house, nullptr);
    ASSERT_NE(well, nullptr);
    const auto fresh = [&] {
        int sum = 0;
        for (const int2& t : house->getTileCoords(0)) sum += world.tile(t.x, t.y).getInfluence();
        return float(sum) / float(house->getTileCoords(0).size());
    };
    const float first = world.zones().getAverageInfluence(house);
    EXPECT_EQ(first, fresh());
    EXPECT_EQ(world.zones().getAverageInfluence(house), first);

    const auto allure = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{7, 3, 1, 1, 1});
    world.zones().applyInfluence(well, true, allure);
    EXPECT_EQ(world.zones().getAverageInfluence(house), fresh());
    EXPECT_NE(world.zones().getAverageInfluence(house), first);

    world.tile(5, 5).setInfluence(world.tile(5, 5).getInfluence() + 6);
    EXPECT_EQ(world.zones().getAverageInfluence(house), fresh());

    world.zones().applyInfluence(well, false, allure);
    world.tile(5, 5).setInfluence(world.tile(5, 5).getInfluence() - 6);
    EXPECT_EQ(world.zones().getAverageInfluence(house), first);

    // A footprint elsewhere reads its new tiles.
    world.tile(9, 2).setInfluence(40);
    house->setPosition({9, 2}, false);
    house->updateTileLists();
    EXPECT_EQ(world.zones().getAverageInfluence(house), fresh());
    EXPECT_GE(world.zones().getAverageInfluence(house), 10.f);
}

TEST(Zones, APlacementRefillsZonesOnlyWhenItCanCutThem) {
    LoadedWorld world(plainRows(10, 6), {9, 5});
    ObjectManager& objects = world.objects();
    Object* beside = objects.createObject(-1, "Building_Well", {3, 2}, {1, 1});
    EXPECT_FALSE(world.zones().affectsZones(beside));
    // Full neighbours in one column: nothing can be cut.
    world.tile(3, 1).setBlocker(Blocker_Full);
    world.tile(3, 3).setBlocker(Blocker_Full);
    EXPECT_FALSE(world.zones().affectsZones(beside));
    // Full neighbours on two sides: a passage may close.
    world.tile(2, 2).setBlocker(Blocker_Full);
    EXPECT_TRUE(world.zones().affectsZones(beside));
    Object* edge = objects.createObject(-1, "Building_Well", {1, 1}, {1, 1});
    EXPECT_FALSE(world.zones().affectsZones(edge));
    world.tile(0, 1).setBlocker(Blocker_Full);
    EXPECT_TRUE(world.zones().affectsZones(edge)); // at the border
}

TEST(Zones, AFootprintTakesItsCodeAndGivesBackTheGroundItFound) {
    LoadedWorld world({"......", ".ss...", ".ss...", "......", "..ww.."}, {5, 0});
    Object* house = world.standAnywhere("Building_HousePoor", {2, 2});
    ASSERT_NE(house, nullptr);
    const int code = dynamic_cast<GlobalBuilding*>(house->getDescriptor())->blockerType;
    EXPECT_EQ(int(world.tile(1, 1).getBlocker()), code);
    EXPECT_EQ(world.tile(1, 1).getObject(), house);
    world.zones().releaseFootprint(house->getPosition(), house->getSize());
    EXPECT_EQ(world.tile(1, 1).getBlocker(), Blocker_Sand); // sand stays sand
    EXPECT_EQ(world.tile(2, 2).getObject(), nullptr);

    // Water keeps its code under anything but a bridge piece.
    Object* well = world.standAnywhere("Building_Well", {2, 4});
    ASSERT_NE(well, nullptr);
    world.zones().releaseFootprint({2, 4}, {1, 1});
    EXPECT_EQ(int(world.tile(2, 4).getBlocker()), dynamic_cast<GlobalBuilding*>(well->getDescriptor())->blockerType);
}

TEST(Zones, ArrivalsSpawnOnTheBorderNearTheEntryOrNowhere) {
    LoadedWorld world(plainRows(40, 10), {2, 1});
    ZoneManager& zones = world.zones();
    zones.setRandomDistSpawn(3);
    EXPECT_EQ(zones.spawnCandidates(), (std::vector<int2>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {0, 2}}));
    for (int i = 0; i < 20; ++i) {
        const int2 t = zones.pickSpawnTiles();
        EXPECT_TRUE(t.x >= 0 && t.x <= 5 && t.y >= 1 && t.y <= 2);
    }
    // A reach larger than the map folds no candidate off the map.
    zones.setRandomDistSpawn(60);
    for (const int2& t : zones.spawnCandidates()) EXPECT_TRUE(t.x >= 0 && t.x < 40 && t.y >= 0 && t.y < 10);
    // An entry off the map leaves no candidate: no tile rather than a division by zero.
    g_mapEntryTile = int2(-50, 1);
    zones.setRandomDistSpawn(3);
    EXPECT_TRUE(zones.spawnCandidates().empty());
    EXPECT_EQ(zones.pickSpawnTiles(), int2(-1, -1));
}

TEST(Zones, AClickInTheMapIsAnsweredWithTheObjectOnItsTile) {
    LoadedWorld world(plainRows(8, 8), {1, 1});
    Object* well = world.place("Building_Well", {3, 4});
    Clicks clicks;
    g_eventBus.dispatch(
        std::make_shared<Event_AskForTileOnClick>(float2(0.1f, 0.2f), int2(3, 4), float2(), float2(7, 9)));
    g_eventBus.dispatch(std::make_shared<Event_AskForTileOnClick>(float2(), int2(2, 2), float2(), float2()));
    g_eventBus.dispatch(std::make_shared<Event_AskForTileOnClick>(float2(), int2(8, 2), float2(), float2()));
    ASSERT_EQ(clicks.answers.size(), 2u);
    EXPECT_EQ(clicks.answers[0].m_pObject, well);
    EXPECT_EQ(clicks.answers[0].m_pTile, &world.tile(3, 4));
    EXPECT_EQ(clicks.answers[0].m_vWindowPixel.x, 7.f);
    EXPECT_EQ(clicks.answers[1].m_pObject, nullptr);
}

// The first road beside a building and whether its ring touches the entry's zone are
// remembered between questions; every change of the ground they were read from makes the next
// question read it again.
TEST(Zones, TheRoadAndZoneBesideABuildingFollowEveryChangeOfTheGround) {
    LoadedWorld world(plainRows(10, 8), {9, 7});
    ZoneManager& zones = world.zones();
    Object* well = world.standAnywhere("Building_Well", {4, 4});
    ASSERT_NE(well, nullptr);
    const auto roadBeside = [&] {
        const Tile* tile = zones.firstAdjacentRoadTile(well, 1, false, false);
        const int2 position = tile ? tile->getPosition() : int2(-1, -1);
        EXPECT_EQ(zones.firstAdjacentRoadPosition(well, 1, false, false), position);
        return position;
    };
    EXPECT_EQ(roadBeside(), int2(-1, -1));
    EXPECT_TRUE(zones.hasZoneAccess(well));
    Object* road = world.standAnywhere("Building_Road", {5, 4});
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(roadBeside(), int2(5, 4));
    // A question of another shape is answered for itself, and the first again after it.
    EXPECT_EQ(zones.firstAdjacentRoadTile(well, -1, true, false), nullptr);
    EXPECT_EQ(roadBeside(), int2(5, 4));

    // The road's tile closed to walkers: out of every zone, so no longer an entry.
    world.tile(5, 3).setBlocker(Blocker_Full);
    world.tile(6, 4).setBlocker(Blocker_Full);
    world.tile(5, 5).setBlocker(Blocker_Full);
    world.tile(6, 3).setBlocker(Blocker_Full);
    world.tile(6, 5).setBlocker(Blocker_Full);
    world.tile(4, 3).setBlocker(Blocker_Full);
    world.tile(4, 5).setBlocker(Blocker_Full);
    world.tile(3, 4).setBlocker(Blocker_Full);
    world.tile(3, 3).setBlocker(Blocker_Full);
    world.tile(3, 5).setBlocker(Blocker_Full);
    EXPECT_EQ(roadBeside(), int2(5, 4)); // the zones are as they were until they are filled again
    EXPECT_TRUE(zones.hasZoneAccess(well));
    zones.updateZones();
    EXPECT_EQ(roadBeside(), int2(-1, -1));
    EXPECT_FALSE(zones.hasZoneAccess(well));

    // The road removed and laid on the other side of the building, whose ring is read anew.
    world.objects().deleteObject(road, false, false, 0);
    for (const int2 t : {int2(5, 3), int2(6, 4), int2(5, 5), int2(6, 3), int2(6, 5), int2(4, 3), int2(4, 5), int2(3, 4),
                         int2(3, 3), int2(3, 5)})
        world.tile(t.x, t.y).setBlocker(Blocker_Free);
    zones.updateZones();
    EXPECT_EQ(roadBeside(), int2(-1, -1));
    EXPECT_TRUE(zones.hasZoneAccess(well));
    ASSERT_NE(world.standAnywhere("Building_Road", {3, 4}), nullptr);
    EXPECT_EQ(roadBeside(), int2(3, 4));
    well->setPosition({1, 1}, false);
    well->updateTileLists();
    EXPECT_EQ(roadBeside(), int2(-1, -1));
}

TEST(Zones, TheObjectsOfAnAreaComeOnceEachInTheOrderItsTilesMeetThem) {
    LoadedWorld world(plainRows(16, 16), {1, 1});
    ZoneManager& zones = world.zones();
    for (int x = 1; x < 15; ++x) world.standAnywhere("Building_Road", {x, 7});
    for (const int2 tile : {int2(3, 6), int2(6, 6), int2(9, 5), int2(4, 9), int2(8, 8), int2(12, 9), int2(7, 3)})
        ASSERT_NE(world.standAnywhere("Building_Well", tile), nullptr);
    Object* house = world.standAnywhere("Building_HousePoor", {6, 10});
    ASSERT_NE(house, nullptr);
    ASSERT_GT(house->getSize().x * house->getSize().y, 1);
    // What the area's tiles hold, each object once at its first tile, of the type asked for
    // ("Building": every building but the network pieces).
    const auto expected = [&](int2 tile, int2 size, int margin, const std::string& type) {
        std::vector<Object*> found;
        const TileList area = zones.getTilesAround(tile, size, margin, false, false, nullptr);
        for (const Tile* t : *area) {
            Object* object = t->getObject();
            if (!object || std::find(found.begin(), found.end(), object) != found.end()) continue;
            const bool matches = type == "Building"
                                     ? object->getKind() == KindBuilding && object->getTypeName() != "Building_Road"
                                     : object->getTypeName() == type;
            if (matches) found.push_back(object);
        }
        return found;
    };
    int nonEmpty = 0;
    for (const int2 size : {int2(1, 1), int2(2, 2)})
        for (int margin = 0; margin <= 4; ++margin)
            for (const std::string type : {"Building", "Building_Well", "Building_Road", "Building_HousePoor"})
                for (int y = 0; y < 16; y += 3)
                    for (int x = 0; x < 16; x += 2) {
                        const std::vector<Object*> found = zones.findObjectsInArea({x, y}, size, margin, type);
                        EXPECT_EQ(found, expected({x, y}, size, margin, type))
                            << x << "," << y << " size " << size.x << " margin " << margin << " " << type;
                        nonEmpty += found.size() > 1;
                    }
    EXPECT_GT(nonEmpty, 50);
}
