/*
 * These tests cover workplaces that send walkers out: a well whose full bar releases a walker, a
 * market that sends getters to the stores for what it lacks, and a hut whose collector goes to a
 * target and brings a load home. The buildings share one rule, that a walker of a kind which is
 * out blocks another of that kind until the building is told it is back. The tests trigger the
 * departure by a tick, a daily update or a direct call to onProductionDone, and let the town run
 * only where the walker has to travel or vanish.
 */
#include "WorkplaceTown.h"

#include "building/CollectorBuilding.h"
#include "building/GlobalCollectorBuilding.h"
#include "building/Market.h"
#include "building/UnitProdBuilding.h"
#include "inventory/Slot.h"
#include "world/units/Getter.h"
#include "world/units/GlobalUnit.h"

namespace {
constexpr int kPotato = 0, kUtensils = 8, kBeer = 11, kFish = 14;

struct ServiceRoad : WorkplaceTown {
    ServiceRoad() { road({1, 6}, {26, 6}); }
};
} // namespace

TEST(UnitProduction, TheWalkerLeavesTheDayAfterTheBarFillsAndTheBarWaitsForItsReturn) {
    ServiceRoad town;
    auto* well = town.placeAs<UnitProdBuilding>("Building_Well", {5, 5});
    WorkplaceTown::staff(well);
    // Four days mean 25 a day at full staff, the step behind the 25.001 and 50.001 expected below.
    ASSERT_EQ(well->getWorkplaceDescriptor()->daysToProd, 4);
    for (int day = 0; day < 4; ++day) well->productionTick();
    EXPECT_NEAR(well->getProgress(), 100.f, 0.01f);
    EXPECT_TRUE(town.walkers("Unit_RandomerWell").empty());
    // The fifth tick releases the walker and also adds that day's 25 to the emptied bar.
    well->productionTick();
    ASSERT_EQ(town.walkers("Unit_RandomerWell").size(), 1u);
    EXPECT_FALSE(well->isUnitReady());
    EXPECT_NEAR(well->getProgress(), 25.001f, 0.01f);
    // While the walker is out the bar stands still, however long.
    for (int day = 0; day < 6; ++day) well->productionTick();
    EXPECT_NEAR(well->getProgress(), 25.001f, 0.01f);
    // The index is kept, not the pointer, because the walker is removed from the town during the
    // run below.
    const int walker = town.walkers("Unit_RandomerWell").front()->getIndex();
    // Another linked object's news does not free the building.
    well->onLinkedRemoved(walker + 1000);
    EXPECT_FALSE(well->isUnitReady());
    ASSERT_TRUE(town.runUntil([&] { return town.gone(walker); }, 20000));
    EXPECT_TRUE(well->isUnitReady());
    // The bar goes on from the 25.001 it was held at, so the waiting time costs no progress
    // already made.
    well->productionTick();
    EXPECT_NEAR(well->getProgress(), 50.001f, 0.01f);
}

TEST(UnitProduction, SwitchingOffRecallsTheWalkerWhichReportsBackWhenGone) {
    ServiceRoad town;
    auto* well = town.placeAs<UnitProdBuilding>("Building_Well", {5, 5});
    WorkplaceTown::staff(well);
    // Filling the bar by hand saves the four days; the next tick sends the walker out.
    well->setProgress(100.f);
    well->productionTick();
    ASSERT_FALSE(well->isUnitReady());
    well->setForcedActive(false);
    // The switch alone does not free the building. The walker must first be removed, which takes
    // the following frame, and only its removal makes the unit ready again. Freeing it at once
    // would allow a second walker beside the first.
    EXPECT_FALSE(well->isUnitReady());
    town.frame();
    EXPECT_TRUE(town.walkers("Unit_RandomerWell").empty());
    EXPECT_TRUE(well->isUnitReady());
}

TEST(UnitProduction, WithoutARoadTheBarStaysFullUntilOneIsBuilt) {
    WorkplaceTown town;
    auto* well = town.placeAs<UnitProdBuilding>("Building_Well", {5, 5});
    WorkplaceTown::staff(well, 1);
    // Set by hand because onProductionDone is called directly here, with no tick before it.
    well->setActive(true);
    well->setProgress(100.f);
    // A false result means nothing was sent, and the unit must still be ready so that a later try
    // can succeed.
    EXPECT_FALSE(well->onProductionDone());
    EXPECT_TRUE(well->isUnitReady());
    // The well was placed before any road existed; it must notice the new one without being placed
    // again.
    town.road({1, 6}, {10, 6});
    EXPECT_TRUE(well->onProductionDone());
    EXPECT_FALSE(well->isUnitReady());
}

namespace {
// The base constructor lays the road before this one places the buildings beside it.
struct MarketTown : ServiceRoad {
    MarketTown() {
        granary = place("Building_Granary", {4, 5});
        market = placeAs<Market>("Building_Store", {11, 5});
        warehouse = place("Building_Warehouse", {18, 5});
        // The cast gives all three list entries the same pointer type, which the braced list in a
        // range-for needs.
        for (Object* o : {granary, static_cast<Object*>(market), warehouse}) staff(o);
    }
    std::vector<Object*> gettersOf(const char* type) { return walkers(type); }
    Object* granary = nullptr;
    Market* market = nullptr;
    Object* warehouse = nullptr;
};
} // namespace

TEST(Market, TheFoodGetterGoesFirstThenTheOtherGoodsGetterTheNextDay) {
    MarketTown town;
    town.granary->getInventorySystem()->getStock().add(300.f, kPotato);
    town.warehouse->getInventorySystem()->getStock().add(300.f, kBeer);
    town.market->dailyUpdate();
    ASSERT_EQ(town.gettersOf("Unit_GetterFood").size(), 1u);
    // The target is a store's index: the granary for food, and the warehouse for the beer in the
    // second half.
    EXPECT_EQ(static_cast<Getter*>(town.gettersOf("Unit_GetterFood").front())->getTarget(), town.granary->getIndex());
    EXPECT_FALSE(town.market->isGetterFoodDispo());
    EXPECT_TRUE(town.gettersOf("Unit_GetterOther").empty());
    // One getter a day; with the food getter out, the warehouse's beer is fetched next.
    town.market->dailyUpdate();
    ASSERT_EQ(town.gettersOf("Unit_GetterOther").size(), 1u);
    EXPECT_EQ(static_cast<Getter*>(town.gettersOf("Unit_GetterOther").front())->getTarget(),
              town.warehouse->getIndex());
    // No store holds utensils, so this kind of getter has no reason to leave although it is free.
    EXPECT_TRUE(town.gettersOf("Unit_GetterUtensil").empty());
    // A getter coming back frees its kind.
    town.market->setGetterAvailable("Unit_GetterFood");
    EXPECT_TRUE(town.market->isGetterFoodDispo());
}

TEST(Market, NoTripIsWorthItBelowTheCityMinimumOrForAFullMarket) {
    MarketTown town;
    // The market does lack potatoes, as the need flag shows, but 80 in the whole city is too
    // little for a trip.
    town.granary->getInventorySystem()->getStock().add(80.f, kPotato);
    town.market->dailyUpdate();
    EXPECT_TRUE(town.market->getNeedRes()[kPotato]);
    EXPECT_TRUE(town.gettersOf("Unit_GetterFood").empty());
    // Every slot at half or more: nothing is short.
    town.granary->getInventorySystem()->getStock().add(300.f, kPotato);
    // The granary now holds 380, so the city minimum no longer explains a getter staying home.
    // Each slot gets 200 of its own type, and only the full market is left as the reason.
    for (const Slot* slot : town.market->getInventorySystem()->getStock().getSlots())
        town.market->getInventorySystem()->getStock().add(200.f, slot->m_iType);
    town.market->dailyUpdate();
    EXPECT_TRUE(town.gettersOf("Unit_GetterFood").empty());
    EXPECT_TRUE(town.market->canProduce());
}

TEST(Market, OnlyUtensilsSendTheUtensilGetterAndASwitchedOffStoreIsPassedOver) {
    MarketTown town;
    Object* farWarehouse = town.place("Building_Warehouse", {24, 5});
    WorkplaceTown::staff(farWarehouse);
    // Only utensils are held anywhere, and only in the far warehouse: the near one is off.
    farWarehouse->getInventorySystem()->getStock().add(300.f, kUtensils);
    // The near warehouse holds the same 300 utensils and would be the closer choice, so only its
    // switch can send the getter to the far one.
    town.warehouse->getInventorySystem()->getStock().add(300.f, kUtensils);
    static_cast<WorkingPlace*>(town.warehouse)->setForcedActive(false);
    // An empty market has nothing to hand out and cannot produce; the test above shows the
    // opposite once it is stocked.
    EXPECT_FALSE(town.market->canProduce());
    town.market->dailyUpdate();
    EXPECT_TRUE(town.gettersOf("Unit_GetterFood").empty());
    EXPECT_TRUE(town.gettersOf("Unit_GetterOther").empty());
    ASSERT_EQ(town.gettersOf("Unit_GetterUtensil").size(), 1u);
    EXPECT_EQ(static_cast<Getter*>(town.gettersOf("Unit_GetterUtensil").front())->getTarget(),
              farWarehouse->getIndex());
}

namespace {
// A poacher's hut by the road with water plants on the open ground to the south.
struct PoacherTown : ServiceRoad {
    PoacherTown() {
        hut = placeAs<CollectorBuilding>("Building_Poacher", {5, 5});
        staff(hut);
    }
    // Creates the plant directly instead of through place, so onAddedToMap has to be called here
    // as well.
    Object* plant(int2 tile) {
        Object* p = objects().createObject(-1, "Building_AquaticPlant1x1", tile, {1, 1});
        p->onAddedToMap(true);
        return p;
    }
    CollectorBuilding* hut = nullptr;
};
} // namespace

TEST(Collector, TheRadiusFollowsTheCycleAndSpeedAndTheNearestTargetStandsInBeyondIt) {
    PoacherTown town;
    auto* descriptor = town.hut->getCollectorDescriptor();
    // Cycle length and walking speed are both fixed by the test, so the expected radius of 7 does
    // not depend on the values in the game data.
    descriptor->daysToProd = 10;
    auto* unit = dynamic_cast<GlobalUnit*>(town.objects().getLoader().getPrototype("Unit_Poacher")->getDescriptor());
    // The cast gives null if the prototype has another kind of descriptor; the test must stop
    // before writing the speed.
    ASSERT_TRUE(unit);
    unit->speed = 1.5f;
    EXPECT_EQ(town.hut->searchRadius(), 7);
    Object* near = town.plant({8, 9});   // distance 3 + 4 = 7: not below the radius
    Object* nearer = town.plant({7, 9}); // distance 6
    auto targets = town.hut->findTargets();
    ASSERT_EQ(targets.size(), 1u);
    // Distance is counted as columns plus rows from the hut at (5, 5). The plant at (7, 9) is 2 +
    // 4 = 6 away and inside; the one at exactly 7 is left out because the limit itself does not
    // count.
    EXPECT_EQ(targets.front(), nearer);
    // With the inner plant gone nothing lies within the radius, and the search falls back to the
    // single nearest target beyond it.
    town.objects().deleteObject(nearer, false, false, 0);
    targets = town.hut->findTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front(), near);
}

TEST(Collector, TheCollectorLeavesWithItsOwnPathAndComesBackWithItsLoad) {
    PoacherTown town;
    town.plant({6, 10});
    ASSERT_TRUE(town.hut->onProductionDone());
    EXPECT_FALSE(town.hut->isCollectorDispo());
    ASSERT_EQ(town.walkers("Unit_Poacher").size(), 1u);
    // The path is set at departure, so the walker is not left standing until some later step finds
    // one.
    EXPECT_TRUE(static_cast<Unit*>(town.walkers("Unit_Poacher").front())->hasPath());
    // Only one collector at a time.
    EXPECT_FALSE(town.hut->onProductionDone());
    ASSERT_TRUE(town.runUntil([&] { return town.walkers("Unit_Poacher").empty(); }, 20000));
    EXPECT_TRUE(town.hut->isCollectorDispo());
    // The load enters the stock and the history when the collector is home, not when it leaves.
    EXPECT_FLOAT_EQ(stockOf(town.hut, kFish), 100.f);
    EXPECT_FLOAT_EQ((town.history[{100, kFish}]), 100.f);
}

TEST(Collector, NoTargetNoRoomOrNoWayKeepTheCollectorHome) {
    PoacherTown town;
    EXPECT_FALSE(town.hut->onProductionDone()); // nothing to fish
    Object* walled = town.plant({20, 11});
    // Fenced in by ore on every side: no standing tile can be reached.
    for (int2 t : {int2{19, 10}, int2{20, 10}, int2{21, 10}, int2{19, 11}, int2{21, 11}, int2{19, 12}, int2{20, 12},
                   int2{21, 12}})
        if (Object* ore = town.objects().createObject(-1, "Building_Iron1x1", t, {1, 1})) ore->onAddedToMap(true);
    (void)walled;
    // A target exists this time, so the refusal comes from the missing way, and no walker may have
    // been created for the failed attempt.
    EXPECT_FALSE(town.hut->onProductionDone());
    EXPECT_TRUE(town.walkers("Unit_Poacher").empty());
    // A plant within reach again, so that the full stock is the only reason left for the last
    // refusal.
    town.plant({6, 10});
    town.hut->getInventorySystem()->getStock().add(200.f, kPotato);
    town.hut->getInventorySystem()->getStock().add(200.f, kPotato);
    EXPECT_FALSE(town.hut->onProductionDone()); // no room for a load
    // None of the refused attempts may leave the collector marked as out, or the hut would wait
    // for a return that never comes.
    EXPECT_TRUE(town.hut->isCollectorDispo());
}
