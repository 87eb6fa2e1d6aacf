/*
 * These tests cover the orders a store keeps for each resource and the carriers that follow from
 * them. An order in the store's filter says whether a resource is accepted, refused, requested up
 * to a quantity or emptied, and dailyUpdate acts on it by moving loads between two granaries on
 * one road. The carriers are inspected right after the update, before they walk, so a load under
 * way counts as incoming and not yet as stock.
 */
#include "WorkplaceTown.h"

#include "building/Storage.h"
#include "inventory/Filter.h"
#include "object/ObjectConstants.h"
#include "world/units/Carrier.h"

namespace {
constexpr int kPotato = 0, kIron = 7;

struct StoreRoad : WorkplaceTown {
    StoreRoad() {
        road({1, 6}, {26, 6});
        first = placeAs<Storage>("Building_Granary", {4, 5});
        second = placeAs<Storage>("Building_Granary", {14, 5});
        for (Object* store : {first, second}) staff(store);
    }
    // The mode comes before the quantity here but after it in setFilterElement. Both are plain
    // numbers that convert silently, so a swapped call would still compile.
    void order(Storage* store, int type, int mode, float qty) {
        store->getInventorySystem()->setFilterElement(type, qty, mode);
    }
    Storage* first = nullptr;
    Storage* second = nullptr;
};
} // namespace

TEST(Storage, AStoreAcceptsExactlyTheResourcesOfItsKind) {
    StoreRoad town;
    const auto& elements = town.first->getInventorySystem()->getFilter()->m_vElements;
    // The loop uses one index for both tables, so their sizes must match before any element is
    // read.
    ASSERT_EQ(elements.size(), resLocation.size());
    for (size_t i = 0; i < resLocation.size(); ++i) {
        // resLocation names the kind of store for each resource, and a new store must accept
        // exactly the entries that name its own kind.
        const bool ours = resLocation[i] == "Building_Granary";
        EXPECT_EQ(elements[i].m_iType, ours ? FilterMode::Accept : FilterMode::Refuse) << i;
    }
    EXPECT_TRUE(town.first->getInventorySystem()->canReceive(100.f, kPotato));
    EXPECT_FALSE(town.first->getInventorySystem()->canReceive(100.f, kIron));
}

TEST(Storage, ARequestOrderAsksAnotherStoreUntilStockAndIncomingReachIt) {
    StoreRoad town;
    town.second->getInventorySystem()->getStock().add(500.f, kPotato);
    town.first->getInventorySystem()->getStock().add(250.f, kPotato);
    town.order(town.first, kPotato, FilterMode::Request, 400.f);
    town.first->dailyUpdate();
    ASSERT_EQ(town.walkers("Unit_Carrier").size(), 1u);
    EXPECT_FLOAT_EQ(incomingOf(town.first, kPotato), 100.f);
    // 250 + 100 + 100 would pass 400 only after this one: stock plus incoming 350 still asks.
    town.first->dailyUpdate();
    EXPECT_EQ(town.walkers("Unit_Carrier").size(), 2u);
    // Stock 250 plus incoming 200 makes 450, past the ordered 400, so nobody is sent. Counting
    // stock alone would ask again every day until the first load arrived.
    town.first->dailyUpdate();
    EXPECT_EQ(town.walkers("Unit_Carrier").size(), 2u);
}

TEST(Storage, AnEmptyOrderSendsLoadsAwayButNothingBelowHalfALoad) {
    struct Case {
        float inStock, sent;
    };
    // 30 is below half a load and stays, 60 sends a half load of 50, and 250 sends one full load
    // of 100.
    for (const Case& c : {Case{30.f, 0.f}, Case{60.f, 50.f}, Case{250.f, 100.f}}) {
        StoreRoad town;
        town.first->getInventorySystem()->getStock().add(c.inStock, kPotato);
        town.order(town.first, kPotato, FilterMode::Empty, 0.f);
        town.first->dailyUpdate();
        const auto carriers = town.walkers("Unit_Carrier");
        ASSERT_EQ(carriers.size(), c.sent > 0.f ? 1u : 0u) << c.inStock;
        if (c.sent == 0.f) continue;
        EXPECT_EQ(static_cast<Carrier*>(carriers.front())->getTo(), town.second->getIndex());
        EXPECT_FLOAT_EQ(static_cast<Carrier*>(carriers.front())->getQuantity(), c.sent);
    }
}

TEST(Storage, ASwitchedOffStoreNeitherAsksNorServes) {
    StoreRoad town;
    town.second->getInventorySystem()->getStock().add(500.f, kPotato);
    town.order(town.first, kPotato, FilterMode::Request, 400.f);
    // The order stays in the filter; only the switch keeps the store from acting on it.
    town.first->setForcedActive(false);
    town.first->dailyUpdate();
    EXPECT_TRUE(town.walkers("Unit_Carrier").empty());
    // Nor does a switched-off store serve: the first asks, the second is off.
    town.first->setForcedActive(true);
    town.second->setForcedActive(false);
    town.first->dailyUpdate();
    EXPECT_TRUE(town.walkers("Unit_Carrier").empty());
}

TEST(Storage, FillStagesAndLeavingTheCityStock) {
    // The stage is a text, and the fuller store has the lower number: full gives 1, 40 of 100
    // gives 2, and empty gives -1.
    EXPECT_EQ(Storage::fillStage(100.f, 100.f), "1");
    EXPECT_EQ(Storage::fillStage(40.f, 100.f), "2");
    EXPECT_EQ(Storage::fillStage(0.f, 100.f), "-1");
    StoreRoad town;
    town.first->getInventorySystem()->getStock().add(300.f, kPotato);
    town.second->getInventorySystem()->getStock().add(100.f, kPotato);
    EXPECT_TRUE(town.first->showsResource(kPotato));
    EXPECT_FALSE(town.first->showsResource(kIron));
    EXPECT_FLOAT_EQ(town.objects().getCityStock(kPotato), 400.f);
    // Removing a store must take its 300 out of the city's total of 400, leaving the other
    // granary's 100.
    town.objects().deleteObject(town.first, false, false, 0);
    EXPECT_FLOAT_EQ(town.objects().getCityStock(kPotato), 100.f);
}
