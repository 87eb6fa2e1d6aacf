/*
 * These tests cover the production cycle of workplaces: how each worked day fills a progress bar,
 * when a full bar turns input into stored output, and how carriers then bring goods in and out by
 * road. Apart from the plain arithmetic of wholeHundreds, each test builds its own town, staffs
 * the buildings, advances the cycle or asks for a carrier by hand, and reads back progress, stock,
 * history and walkers. Staff must be in place before a tick, because the workers present set the
 * day's step. Where a load travels, the town is run until its carriers are gone before the final
 * stocks are compared.
 */
#include "WorkplaceTown.h"

#include "building/GlobalResProdBuilding.h"
#include "building/ResProdBuilding.h"
#include "world/units/Carrier.h"

namespace {
constexpr int kWheat = 1, kBread = 13, kFlour = 20;

// A windmill and a granary on one road along row 6.
struct MillRoad : WorkplaceTown {
    // Only the two stores are staffed here. The tests staff the mill themselves, since the number
    // of workers is what some of them vary.
    MillRoad() {
        road({1, 6}, {26, 6});
        mill = placeAs<ResProdBuilding>("Building_Windmill", {4, 5});
        granary = place("Building_Granary", {12, 5});
        warehouse = place("Building_Warehouse", {20, 5});
        for (Object* store : {granary, warehouse}) staff(store);
    }
    ResProdBuilding* mill = nullptr;
    Object* granary = nullptr;
    Object* warehouse = nullptr;
};
} // namespace

TEST(Production, AmountsAreWholeHundreds) {
    struct Case {
        float progress, size, amount;
    };
    // The amount is the finished share of size, cut down to a multiple of 100: 100.001 % of 250 is
    // about 250 and gives 200. A tiny shortfall is forgiven, so 99.95 % of 600, which is 599.7,
    // still counts as 600. Negative progress gives 0 and not a negative amount.
    const Case cases[] = {
        {100.001f, 400.f, 400.f}, {100.001f, 250.f, 200.f}, {99.95f, 600.f, 600.f},
        {50.f, 600.f, 300.f},     {100.f, 0.f, 0.f},        {-50.f, 600.f, 0.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ResProdBuilding::wholeHundreds(c.progress, 100.f, c.size), c.amount)
            << c.progress << " " << c.size;
}

TEST(Production, ACycleConsumesItsInputsOnceAndStoresItsProductAfterDaysToProd) {
    MillRoad town;
    WorkingPlace* mill = WorkplaceTown::staff(town.mill);
    auto* descriptor = town.mill->getProdDescriptor();
    // The loop counts below rest on this length, so a change in the game data stops the test here
    // and not in a confusing later check.
    ASSERT_EQ(descriptor->daysToProd, 10);
    Inventory& stock = mill->getInventorySystem()->getStock();
    stock.add(200.f, kWheat);
    // Full staff: 10 a day; the tenth day brings it to 100, the eleventh delivers.
    for (int day = 0; day < 10; ++day) mill->productionTick();
    EXPECT_NEAR(mill->getProgress(), 100.f, 0.01f);
    EXPECT_FLOAT_EQ(stock.getQuantity(kFlour), 0.f);
    mill->productionTick();
    EXPECT_FLOAT_EQ(stock.getQuantity(kFlour), 200.f);
    EXPECT_FLOAT_EQ(stock.getQuantity(kWheat), 0.f);
    // The delivering day also counts towards the next cycle: the bar ends at a day's 10 plus a
    // remainder of 0.001, not at zero.
    EXPECT_NEAR(mill->getProgress(), 10.001f, 0.001f);
    // Both sides of the cycle are recorded once, 200 flour made and 200 wheat used.
    EXPECT_FLOAT_EQ((town.history[{100, kFlour}]), 200.f);
    EXPECT_FLOAT_EQ((town.history[{101, kWheat}]), 200.f);
    // Without wheat the next cycle does not start.
    for (int day = 0; day < 20; ++day) mill->productionTick();
    // The progress already made is kept while the wheat is missing; it is neither reset nor
    // advanced.
    EXPECT_NEAR(mill->getProgress(), 10.001f, 0.001f);
}

TEST(Production, HalfTheStaffHalvesTheSpeedAndTooFewStopIt) {
    MillRoad town;
    town.mill->getInventorySystem()->getStock().add(400.f, kWheat);
    struct Case {
        int workers;
        bool working;
        float perDay;
    };
    // nbWorkers 3, minWorkerToBeActive 50 %: 2 work, 1 does not.
    for (const Case& c : {Case{3, true, 10.f}, Case{2, true, 10.f * 2.f / 3.f}, Case{1, false, 0.f}}) {
        WorkingPlace* mill = WorkplaceTown::staff(town.mill, c.workers);
        // The same mill serves all three cases, so the bar is cleared to make the next reading
        // exactly one day's step, for example 10 x 2 / 3 = 6.667 with two workers.
        mill->setProgress(0.f);
        EXPECT_EQ(mill->isWorking(), c.working) << c.workers;
        mill->productionTick();
        EXPECT_NEAR(mill->getProgress(), c.perDay, 0.001f) << c.workers;
    }
    // Switched off: neither hires nor progresses.
    WorkingPlace* mill = WorkplaceTown::staff(town.mill, 2);
    mill->setForcedActive(false);
    mill->setProgress(0.f);
    mill->productionTick();
    EXPECT_FLOAT_EQ(mill->getProgress(), 0.f);
    EXPECT_FALSE(mill->needsWorkers());
}

TEST(Production, AFullStockHoldsTheCycleUntilThereIsRoom) {
    MillRoad town;
    WorkingPlace* mill = WorkplaceTown::staff(town.mill);
    Inventory& stock = mill->getInventorySystem()->getStock();
    // Two slots of 200 for the wheat and one for the flour: a full flour slot leaves no room for
    // another 200.
    stock.add(200.f, kWheat);
    // add returns what it could store: of the 400 offered only 200 fit, which proves the flour
    // slot is full before the cycle ends.
    EXPECT_FLOAT_EQ(stock.add(400.f, kFlour), 200.f);
    mill->setProgress(100.f);
    mill->productionTick();
    EXPECT_FLOAT_EQ(mill->getProgress(), 100.f);
    // The wheat must still be there. Taking the input before checking for room would use it up
    // with no flour to show for it.
    EXPECT_FLOAT_EQ(stock.getQuantity(kWheat), 200.f);
    stock.remove(200.f, kFlour);
    // The bar stayed at 100 while it waited, so one tick after the room appears is enough to
    // deliver.
    mill->productionTick();
    EXPECT_FLOAT_EQ(stock.getQuantity(kFlour), 200.f);
    EXPECT_FLOAT_EQ(stock.getQuantity(kWheat), 0.f);
}

TEST(Production, ATypeWithoutACycleLengthNeverProduces) {
    MillRoad town;
    auto* descriptor = town.mill->getProdDescriptor();
    // At full staff a day adds 100 / daysToProd, so a length of zero has no valid step and the bar
    // must simply stay at 0. The old value is kept and put back below, so that whatever reads this
    // descriptor later finds the real length.
    const int days = descriptor->daysToProd;
    descriptor->daysToProd = 0;
    WorkingPlace* mill = WorkplaceTown::staff(town.mill);
    mill->getInventorySystem()->getStock().add(200.f, kWheat);
    for (int day = 0; day < 5; ++day) mill->productionTick();
    descriptor->daysToProd = days;
    EXPECT_FLOAT_EQ(mill->getProgress(), 0.f);
    EXPECT_FLOAT_EQ(mill->getInventorySystem()->getStock().getQuantity(kFlour), 0.f);
}

TEST(Production, OutputLeavesInFullThenHalfLoadsForTheFirstReceiverThatTakesIt) {
    struct Case {
        float inStock, sent;
    };
    // A load is 100 if the stock allows it, otherwise 50, otherwise nothing: 150 sends 100, 70
    // sends 50, and 40 stays where it is.
    for (const Case& c : {Case{150.f, 100.f}, Case{70.f, 50.f}, Case{40.f, 0.f}}) {
        MillRoad town;
        // The city's stock must show room for the flour: the warehouse is the mill's second receiver.
        WorkingPlace* mill = WorkplaceTown::staff(town.mill);
        mill->getInventorySystem()->getStock().add(c.inStock, kFlour);
        // Called directly, without a production tick, so the only flour in play is what the case
        // put in stock.
        mill->sendOutResource(kFlour);
        const auto carriers = town.walkers("Unit_Carrier");
        if (c.sent == 0.f) {
            EXPECT_TRUE(carriers.empty()) << c.inStock;
            continue;
        }
        ASSERT_EQ(carriers.size(), 1u) << c.inStock;
        auto* carrier = static_cast<Carrier*>(carriers.front());
        // The granary stands nearer to the mill, yet the flour must pass it by and go to the
        // warehouse.
        EXPECT_EQ(carrier->getTo(), town.warehouse->getIndex());
        EXPECT_FLOAT_EQ(carrier->getQuantity(), c.sent);
        // The load leaves the mill's stock when the carrier sets out, not when it arrives, so the
        // same flour cannot be sent twice.
        EXPECT_FLOAT_EQ(stockOf(mill, kFlour), c.inStock - c.sent);
        EXPECT_FALSE(mill->isCarrierDispo());
        ASSERT_TRUE(town.runUntil([&] { return town.walkers("Unit_Carrier").empty(); }));
        EXPECT_FLOAT_EQ(stockOf(town.warehouse, kFlour), c.sent);
    }
}

TEST(Production, InputsAreFetchedFromTheNearestStoreThatHoldsThem) {
    MillRoad town;
    WorkingPlace* mill = WorkplaceTown::staff(town.mill);
    // The whole city holds less than a load: no store is even searched.
    town.granary->getInventorySystem()->getStock().add(40.f, kWheat);
    mill->requestResource(kWheat);
    EXPECT_TRUE(town.walkers("Unit_Carrier").empty());
    // This raises the granary to 300, enough for a full load, so the same request now succeeds.
    town.granary->getInventorySystem()->getStock().add(260.f, kWheat);
    mill->requestResource(kWheat);
    ASSERT_EQ(town.walkers("Unit_Carrier").size(), 1u);
    // The load is booked as incoming while the carrier is still on its way; it becomes stock only
    // on arrival, checked below.
    EXPECT_FLOAT_EQ(incomingOf(mill, kWheat), 100.f);
    ASSERT_TRUE(town.runUntil([&] { return town.walkers("Unit_Carrier").empty(); }));
    EXPECT_FLOAT_EQ(stockOf(mill, kWheat), 100.f);
    EXPECT_FLOAT_EQ(stockOf(town.granary, kWheat), 200.f);
}

TEST(Production, AWorkplaceWithoutARoadNeverWorksNorHires) {
    WorkplaceTown town;
    // The windmill is fully staffed, so the missing road is what keeps it from working.
    WorkingPlace* lone = WorkplaceTown::staff(town.place("Building_Windmill", {10, 10}));
    EXPECT_FALSE(lone->isWorking());
    // With no workers every post is vacant, and the building must still not ask for any.
    lone->setWorkers(0);
    EXPECT_FALSE(lone->needsWorkers());
}

TEST(Production, OutputWithNowhereToGoWaitsInItsBuildingWhosePageSaysSoUntilAStoreTakesIt) {
    constexpr int kIron = 7;
    WorkplaceTown town;
    town.road({1, 6}, {26, 6});
    // A mine stands over its ore.
    for (int x : {3, 8}) ASSERT_TRUE(town.place("Building_Iron1x1", {x, 4}));
    const std::vector<ResProdBuilding*> mines = {town.placeAs<ResProdBuilding>("Building_MineIron", {4, 5}),
                                                 town.placeAs<ResProdBuilding>("Building_MineIron", {9, 5})};
    // Stops the test before the day lambda would use a null mine.
    ASSERT_TRUE(mines[0] && mines[1]);
    // One day: both mines are staffed again and updated, then the town runs until no carrier is
    // left, so stocks are read with nothing in transit.
    const auto day = [&] {
        for (ResProdBuilding* mine : mines) WorkplaceTown::staff(mine)->dailyUpdate();
        ASSERT_TRUE(town.runUntil([&] { return town.walkers("Unit_Carrier").empty(); }));
    };
    const std::string note = "Iron waits here, nowhere to go: build a Warehouse";
    // The notes are read from entry 5 of the info panel, so this index must follow if the panel's
    // entries are reordered.
    const auto notes = [](ResProdBuilding* mine) { return (*mine->fillInfoPanel())[5]; };
    // Three cycles' time without a warehouse: each mine's one cycle fills its stock and no more.
    for (int d = 0; d < 60; ++d) day();
    // Two mines with one cycle of 200 each make 400. A second cycle would show here as a larger
    // total.
    EXPECT_FLOAT_EQ((town.history[{100, kIron}]), 400.f);
    for (ResProdBuilding* mine : mines) {
        EXPECT_FLOAT_EQ(stockOf(mine, kIron), 200.f);
        EXPECT_NE(notes(mine).find(note), std::string::npos) << notes(mine);
    }
    // The city's stock is that of its stores.
    EXPECT_FLOAT_EQ(town.objects().getCityStock(kIron), 0.f);

    // A warehouse on the road: the carriers take the waiting iron there and the note goes.
    Object* warehouse = town.place("Building_Warehouse", {20, 5});
    WorkplaceTown::staff(warehouse);
    day();
    for (ResProdBuilding* mine : mines) {
        // Each mine sends one carrier with 100 a day, so 200 falls to 100 on the first day and the
        // second day takes the rest: 2 x 2 x 100 = 400 in the warehouse.
        EXPECT_FLOAT_EQ(stockOf(mine, kIron), 100.f);
        EXPECT_EQ(notes(mine).find(note), std::string::npos) << notes(mine);
    }
    day();
    EXPECT_FLOAT_EQ(stockOf(warehouse, kIron), 400.f);
    EXPECT_FLOAT_EQ(town.objects().getCityStock(kIron), 400.f);
}
