/*
 * Checks what the object manager reports about a town and what its bulk operations do to one. Each
 * test builds its own town, places buildings on chosen tiles and sets their state directly through
 * gauges, stocks or a reloaded level. It then compares the manager's answers with values worked
 * out by hand. Buildings stay in the town for the rest of their test, so later counts include
 * those placed earlier.
 */
#include "WalkerTestSupport.h"

#include "object/Building.h"
#include "object/GlobalHouse.h"
#include "object/House.h"
#include "object/ObjectConstants.h"
#include "object/WorkingPlace.h"

#include <tinyxml2.h>

namespace {
constexpr int kPotato = 0;

// A house takes its level as a save gives it.
void setHouseLevel(Object* house, int level) {
    // The house is saved whole first so that the load finds all its other values unchanged. The
    // level is overwritten between the two steps, since setting it before the save would leave the
    // house's own level in the element.
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    house->save(document, element);
    element->SetAttribute("level", level);
    house->load(document, element);
}

// An open map of 30 by 16 with one road along y = 6, so buildings placed at y = 5 stand right
// beside it. at() gives null when the placed object is no Building, and stock() needs an object
// that has an inventory system.
struct QueryTown : WalkerTown {
    QueryTown() : WalkerTown(plainRows(30, 16)) { road({1, 6}, {28, 6}); }
    Building* at(const std::string& type, int2 tile) { return dynamic_cast<Building*>(place(type, tile)); }
    Inventory& stock(Object* o) { return o->getInventorySystem()->getStock(); }
};
} // namespace

TEST(ObjectQueries, HouseLevelsCountAndTheTopLevelShare) {
    QueryTown town;
    for (const auto& [x, level] : {std::pair{3, 2}, std::pair{6, 5}, std::pair{9, 5}})
        setHouseLevel(town.at("Building_HousePoor", {x, 5}), level);
    // The level asked for is a lower bound: both houses at 5 count for 3, the one at 2 does not.
    // The top level is the highest one present, here 5, held by two of three houses.
    EXPECT_EQ(town.objects().countHousesAtLevel(3, "Building_HousePoor"), 2);
    EXPECT_NEAR(town.objects().getTopLevelHouseRatio(), 2.f / 3.f, 1e-5f);
    EXPECT_EQ(town.objects().countHousesAtLevel(0, "Building_HouseRich"), 0);
}

// The ratios read what each poor house told of itself: they follow a house whose level
// rises, one loaded at another level, one that eats in its day, and houses placed and removed.
TEST(ObjectQueries, TheHouseRatiosFollowEveryChangeOfThePoorHouses) {
    QueryTown town;
    ObjectManager& objects = town.objects();
    auto* a = dynamic_cast<House*>(town.at("Building_HousePoor", {3, 5}));
    Building* b = town.at("Building_HousePoor", {6, 5});
    ASSERT_TRUE(a && b);
    // Two new houses share one level, so both are at the top and the ratio is 1.
    EXPECT_FLOAT_EQ(objects.getHouseRatios().topLevel, 1.f);
    a->levelUp();
    EXPECT_FLOAT_EQ(objects.getHouseRatios().topLevel, 0.5f);
    // The house b now overtakes a, which rose by only one level. The share stays at one in two,
    // but a different house holds the top, as the count at level 2 shows.
    setHouseLevel(b, 2);
    EXPECT_FLOAT_EQ(objects.getHouseRatios().topLevel, 0.5f);
    EXPECT_EQ(objects.countHousesAtLevel(2, "Building_HousePoor"), 1);
    auto* c = dynamic_cast<House*>(town.at("Building_HousePoor", {9, 5}));
    EXPECT_NEAR(objects.getHouseRatios().topLevel, 1.f / 3.f, 1e-6f);
    // With b gone the top falls back to a's level: a holds it, c is still below, hence 1 of 2. The
    // pointer b must not be used after this.
    objects.deleteObject(b, false, false, 0);
    EXPECT_FLOAT_EQ(objects.getHouseRatios().topLevel, 0.5f);

    a->setInhabitants(a->getInhabitantMax());
    town.stock(a).add(100.f, kPotato);
    objects.dailyUpdate();
    ASSERT_GT(a->getFoodVar(), 0) << "the house ate in its day";
    // The variety is averaged over both houses, including c, which was given no food, and then
    // divided by the number of food resources.
    EXPECT_FLOAT_EQ(objects.getHouseRatios().foodVariety,
                    float(a->getFoodVar() + c->getFoodVar()) / 2.f / float(foodResources.size()));
}

TEST(ObjectQueries, ResourcesLeaveAndEnterTheStoragesOfTheirKind) {
    QueryTown town;
    Building* first = town.at("Building_Granary", {4, 5});
    Building* second = town.at("Building_Granary", {10, 5});
    town.stock(first).add(30.f, kPotato);
    first->getInventorySystem()->getReserved().add(10.f, kPotato);
    town.stock(second).add(40.f, kPotato);
    // Reserved goods stay put: the first granary can give only 30 - 10 = 20, so the second gives
    // the other 30 of its 40. Both end at 10.
    town.objects().removeResource(kPotato, 50.f);
    EXPECT_FLOAT_EQ(town.stock(first).getQuantity(kPotato), 10.f);
    EXPECT_FLOAT_EQ(town.stock(second).getQuantity(kPotato), 10.f);

    // Room for 60 in the first: the other 40 go on to the second, none is lost.
    town.stock(first).add(730.f, kPotato);
    // The return value is the amount that found no room. The first granary holds 10 + 730 = 740 of
    // at most 800.
    EXPECT_FLOAT_EQ(town.objects().addResource(kPotato, 100.f), 0.f);
    EXPECT_FLOAT_EQ(town.stock(first).getQuantity(kPotato), 800.f);
    EXPECT_FLOAT_EQ(town.stock(second).getQuantity(kPotato), 50.f);
    town.objects().fillResourceStorages(kPotato);
    EXPECT_FLOAT_EQ(town.stock(second).getQuantity(kPotato), 800.f);
    // Both granaries are full, so the whole 30 comes back.
    EXPECT_FLOAT_EQ(town.objects().addResource(kPotato, 30.f), 30.f);
}

TEST(ObjectQueries, CollapseListsHauntingAndCoverage) {
    QueryTown town;
    Building* a = town.at("Building_Bakery", {4, 5});
    Building* b = town.at("Building_Bakery", {8, 5});
    town.at("Building_Bakery", {12, 5});
    town.objects().addToCollapseList(a);
    // The bakery a is already listed, so asking for 2 leaves a and b in the list, and the third
    // bakery stays out.
    town.objects().forceCollapse(2, "Building_Bakery");
    ASSERT_EQ(town.objects().getCollapseList().size(), 2u);
    EXPECT_EQ(town.objects().getCollapseList()[1], b);
    EXPECT_EQ(town.objects().getCollapsePosition(), a->getPosition());

    // Maintenance: one bakery kept up, two not.
    a->findGauge(Need_Maintenance)->actual = 50.f;
    b->findGauge(Need_Maintenance)->actual = 0.f;
    // The third bakery's gauge is untouched since placing and counts as covered, like a's at 50.
    // Only b, at 0, does not: 3 counted, 2 covered.
    const auto [counted, covered] = town.objects().getMaintenanceCoverage();
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(covered, 2);

    // Haunting skips the low and the haunted, and stops after n.
    std::vector<House*> houses;
    for (int x : {16, 19, 22, 25}) houses.push_back(dynamic_cast<House*>(town.at("Building_HousePoor", {x, 5})));
    const int minimum = dynamic_cast<GlobalHouse*>(houses[0]->getDescriptor())->ghostTransLevelMin;
    setHouseLevel(houses[0], minimum - 1);
    setHouseLevel(houses[1], minimum);
    houses[1]->setHaunted(true);
    setHouseLevel(houses[2], minimum);
    setHouseLevel(houses[3], minimum + 1);
    // The haunted house does not use up the count of 1. If it did, houses[2] would stay free of
    // ghosts.
    town.objects().forceGhost(1, "Building_HousePoor");
    EXPECT_FALSE(houses[0]->isHaunted());
    EXPECT_TRUE(houses[2]->isHaunted());
    EXPECT_FALSE(houses[3]->isHaunted());
}

TEST(ObjectQueries, RoadFacingActiveWorkplacesAndRebels) {
    QueryTown town;
    // A 2 x 2 building at (5, 9) covers x 4..5, y 8..9; the road runs along y = 6, not beside it.
    Building* hall = town.at("Building_Bakery", {5, 9});
    // With no road touching the hall, the answer falls back to 1.
    EXPECT_EQ(town.objects().findRoadFacingDirection(hall), 1);
    town.road({4, 7}, {5, 7}); // the row y = py - sy
    EXPECT_EQ(town.objects().findRoadFacingDirection(hall), 0);
    // Since 1 is also the fallback, the road on the row above must already be there: only then
    // does a 1 prove that the column takes precedence.
    town.road({6, 8}, {6, 9}); // the column x = px + 1 wins
    EXPECT_EQ(town.objects().findRoadFacingDirection(hall), 1);

    auto* bakery = static_cast<WorkingPlace*>(town.at("Building_Bakery", {10, 5}));
    // The hall is a bakery too, so a count of 0 covers both buildings.
    EXPECT_EQ(town.objects().countActiveWorkingPlaces("Building_Bakery"), 0);
    bakery->setActive(true);
    EXPECT_EQ(town.objects().countActiveWorkingPlaces("Building_Bakery"), 1);
    bakery->setForcedActive(false);
    EXPECT_EQ(town.objects().countActiveWorkingPlaces("Building_Bakery"), 0);

    // No rebel target stands in the town: no rebel rises.
    town.at("Building_HousePoor", {16, 5});
    // The test rests on this premise: a target type placed in the town would make the expected
    // (-1, -1) meaningless.
    for (const std::string& type : town.objects().getRebelTargets())
        ASSERT_EQ(town.objects().countPlacedObjects(type), 0);
    const size_t before = town.objects().getObjectCount();
    EXPECT_EQ(town.objects().spawnRebel(), int2(-1, -1));
    EXPECT_EQ(town.objects().getObjectCount(), before);
}

TEST(ObjectQueries, SearchesForTargetsByDistanceAndZone) {
    QueryTown town;
    Building* centre = town.at("Building_Bakery", {5, 5});
    Building* near = town.at("Building_Bush1x1", {5, 9});
    Building* far = town.at("Building_Bush1x1", {20, 9});
    const auto within = town.objects().findObjectsNear(centre, "Bush", 5, false);
    ASSERT_EQ(within.size(), 1u);
    EXPECT_EQ(within.front(), near);
    // The near bush lies four rows below the centre's tile: a distance of 5 reaches it, 4 does
    // not.
    EXPECT_TRUE(town.objects().findObjectsNear(centre, "Bush", 4, false).empty());
    EXPECT_EQ(town.objects().findNearestObject(centre, "Bush", false), near);
    town.objects().deleteObject(near, false, false, 0);
    // This search takes no distance limit, so the bush 15 columns away is found once the nearer
    // one is deleted.
    EXPECT_EQ(town.objects().findNearestObject(centre, "Bush", false), far);
    EXPECT_EQ(town.objects().findNearestObject(centre, "Nothing", false), nullptr);
}

TEST(ObjectQueries, HousesHighEnoughCountInTheCoverageAndMaintenanceBuildingsDoomTheirNeighbours) {
    QueryTown town;
    Building* kept = town.at("Building_Bakery", {4, 5});
    Building* neglected = town.at("Building_Bakery", {8, 5});
    kept->findGauge(Need_Maintenance)->actual = 50.f;
    neglected->findGauge(Need_Maintenance)->actual = 0.f;
    auto* low = dynamic_cast<House*>(town.at("Building_HousePoor", {12, 5}));
    auto* high = dynamic_cast<House*>(town.at("Building_HousePoor", {15, 5}));
    const int minimum = dynamic_cast<GlobalHouse*>(high->getDescriptor())->collapseLevelMin;
    // The two levels sit on either side of the limit, which itself counts as high enough.
    setHouseLevel(low, minimum - 1);
    setHouseLevel(high, minimum);
    ASSERT_TRUE(high->findGauge(Need_Maintenance));
    high->findGauge(Need_Maintenance)->actual = 0.f;
    // The pairs run in opposite orders. This one gives covered before counted, 0 of 1, as the low
    // house is left out. The next gives counted before covered: two bakeries and the high house,
    // with only the bakery at 50 covered.
    EXPECT_EQ(town.objects().getHouseGaugeCoverage("Building_HousePoor", Need_Maintenance), std::make_pair(0, 1));
    EXPECT_EQ(town.objects().getMaintenanceCoverage(), std::make_pair(3, 1));

    // A maintenance building dooms the buildings touching it that leave ruins; roads stay.
    town.at("Building_Maintenance", {6, 9});
    // A bakery covers two tiles each way, ending at its position, so this one spans x 7..8 and
    // touches the maintenance building at x = 6.
    Building* beside = town.at("Building_Bakery", {8, 9});
    ASSERT_TRUE(beside);
    town.objects().collapseNearMaintenance();
    const auto& list = town.objects().getCollapseList();
    EXPECT_NE(std::find(list.begin(), list.end(), beside), list.end());
    for (const Building* doomed : list) EXPECT_NE(doomed->getTypeName(), "Building_Road");
}
