/*
 * Runs getters, the walkers that fetch goods for a market, in a small town with one market and two
 * granaries, and checks the amounts they reserve, carry and deliver. Starting a getter reserves
 * stock at its target; a visit turns that reservation into cargo, after which the getter picks
 * another storage or walks home to unload. One test computes the needs by hand over a table of
 * stock levels. The others send a getter and follow its reservation through a full tour, a lost
 * target, and a save and load.
 */
#include "WalkerTestSupport.h"

#include "inventory/Filter.h"
#include "object/WorkingPlace.h"
#include "world/units/Getter.h"

#include <tinyxml2.h>

namespace {
constexpr int kPotato = 0;

// A market between two granaries on a road along row 5. The market has room for 400
// potatoes and wants them below half of that.
struct MarketRoad : WalkerTown {
    // The base town has to exist before anything is placed on it. The near granary stands 5
    // columns from the market and the far one 10, which settles which of two stocked granaries is
    // the nearer.
    MarketRoad() : WalkerTown(plainRows(26, 12)) {
        road({1, 5}, {22, 5});
        near = place("Building_Granary", {4, 4});
        market = place("Building_Store", {9, 4});
        far = place("Building_Granary", {19, 4});
        // Getters only call at storages at work.
        for (Object* storage : {near, far}) {
            // The cast is unchecked, so only objects that derive from WorkingPlace may join this
            // list.
            auto* place = static_cast<WorkingPlace*>(storage);
            place->setWorkers(place->getNbWorkers());
            place->setActive(true);
        }
    }
    // Sent the way a market sends it: plan, create at the road entry, link, start.
    Getter* send(Object* storage) {
        EXPECT_TRUE(paths().planPathBetweenBuildings(market, storage));
        Getter* getter = spawn<Getter>("Unit_GetterFood", objects().getRoadEntryTile(market)->getPosition());
        // Home and target must be set before onAddedToMap, because the start already reserves at
        // the target: tests read the reservation straight after this call, with no frame run.
        // False marks a new getter; a loaded one passes true.
        getter->setHome(market->getIndex());
        getter->setTarget(storage->getIndex());
        getter->onAddedToMap(false);
        return getter;
    }
    Object* near = nullptr;
    Object* market = nullptr;
    Object* far = nullptr;
};
} // namespace

TEST(Getter, ReservesWholeHundredsOfWhatTheMarketLacksAndTheStorageCanSpare) {
    MarketRoad town;
    // Spawned without the start that send gives, so the needs are computed where the test asks for
    // them.
    Getter* getter = town.spawn<Getter>("Unit_GetterFood", {9, 5});
    getter->setHome(town.market->getIndex());
    getter->setTarget(town.far->getIndex());
    Inventory& store = town.far->getInventorySystem()->getStock();
    struct Case {
        // The expected amount is the lesser of what the storage holds and what the market lacks
        // (400 minus its stock and the getter's load), cut to whole hundreds. With 150 at the
        // market the lack is 250, which gives 200.
        float inStorage, carried, atMarket, expected;
    };
    const Case cases[] = {
        {800.f, 0.f, 0.f, 400.f},   // the market lacks 400
        {250.f, 0.f, 0.f, 200.f},   // the storage has less: its whole hundreds
        {80.f, 0.f, 0.f, 0.f},      // not a whole hundred
        {800.f, 100.f, 0.f, 300.f}, // it carries 100 already
        {800.f, 0.f, 150.f, 200.f}, // the market holds 150: lacks 250
        {800.f, 0.f, 250.f, 0.f},   // above half full: no need
    };
    for (const Case& c : cases) {
        // The rows share the same three stocks, so each is emptied before it is filled. Otherwise
        // the 800 of the first row would add to the 250 of the second.
        store.remove(store.getQuantity(kPotato), kPotato);
        store.add(c.inStorage, kPotato);
        Inventory& own = getter->getInventorySystem()->getStock();
        own.remove(own.getQuantity(kPotato), kPotato);
        own.add(c.carried, kPotato);
        Inventory& home = town.market->getInventorySystem()->getStock();
        home.remove(home.getQuantity(kPotato), kPotato);
        home.add(c.atMarket, kPotato);
        // Called once per row on the same getter: each result replaces the one before, so 400
        // followed by 200 reads 200, not 600.
        getter->computeNeeds();
        EXPECT_FLOAT_EQ(getter->getReservation(kPotato), c.expected)
            << c.inStorage << " " << c.carried << " " << c.atMarket;
    }

    // A storage keeping 300 back from getters spares 200 of its 500.
    store.remove(store.getQuantity(kPotato), kPotato);
    store.add(500.f, kPotato);
    Inventory& own = getter->getInventorySystem()->getStock();
    own.remove(own.getQuantity(kPotato), kPotato);
    // The last row left 250 here, which is above half full and would make the need 0 whatever the
    // storage spares.
    town.market->getInventorySystem()->getStock().remove(400.f, kPotato);
    town.far->getInventorySystem()->setFilterElement(kPotato, 300.f, FilterMode::Keep);
    getter->computeNeeds();
    EXPECT_FLOAT_EQ(getter->getReservation(kPotato), 200.f);
}

// The market lacks 400. The near granary gives its 100, the far one 300 of its 500, so 200 stay
// there and 400 come home.
TEST(Getter, FetchesFromOneStorageAfterAnotherWithReservationsAndUnloadsAtHome) {
    MarketRoad town;
    town.near->getInventorySystem()->getStock().add(100.f, kPotato);
    town.far->getInventorySystem()->getStock().add(500.f, kPotato);
    Getter* getter = town.send(town.near);
    // Kept because the getter is gone after unloading; from then on it can only be asked for by
    // index.
    const int index = getter->getIndex();
    EXPECT_EQ(getter->getOrigin(), int2(10, 5));
    EXPECT_FLOAT_EQ(reservedOf(town.near, kPotato), 100.f);
    EXPECT_FLOAT_EQ(town.near->getInventorySystem()->getAvailable(kPotato), 0.f);

    // The visit, the pick-up and the choice of the next target fall in the same frame, so all of
    // them can be checked as soon as the visit is recorded.
    ASSERT_TRUE(town.runUntil([&] { return getter->getVisited().size() == 1; }));
    EXPECT_FLOAT_EQ(stockOf(town.near, kPotato), 0.f);
    EXPECT_FLOAT_EQ(reservedOf(town.near, kPotato), 0.f);
    EXPECT_FLOAT_EQ(stockOf(getter, kPotato), 100.f);
    // On to the far granary for the rest: 300.
    EXPECT_EQ(getter->getTarget(), town.far->getIndex());
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 300.f);
    EXPECT_FALSE(getter->isGoingHome());

    ASSERT_TRUE(town.runUntil([&] { return getter->isGoingHome(); }));
    EXPECT_FLOAT_EQ(stockOf(town.far, kPotato), 200.f);
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 0.f);
    EXPECT_FLOAT_EQ(stockOf(getter, kPotato), 400.f);
    ASSERT_TRUE(town.runUntil([&] { return town.gone(index); }));
    EXPECT_FLOAT_EQ(stockOf(town.market, kPotato), 400.f);
}

TEST(Getter, AVisitedOrRemovedStorageIsNeverChosenAgainAndATourHasItsDays) {
    MarketRoad town;
    town.near->getInventorySystem()->getStock().add(300.f, kPotato);
    town.far->getInventorySystem()->getStock().add(300.f, kPotato);
    Getter* getter = town.send(town.near);
    // Its target goes away: it turns to the other granary.
    town.objects().notifyLinkedRemoved(town.near->getIndex(), "Unit_GetterFood");
    // The near granary still stands with its 300 potatoes; being listed as visited is what rules
    // it out.
    EXPECT_EQ(getter->getVisited(), std::vector<int>{town.near->getIndex()});
    EXPECT_EQ(getter->getTarget(), town.far->getIndex());
    EXPECT_FLOAT_EQ(reservedOf(town.near, kPotato), 0.f);
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 300.f);
    // The near one is skipped though nearest and well stocked.
    EXPECT_TRUE(getter->chooseSource());
    EXPECT_EQ(getter->getTarget(), town.far->getIndex());
    // Choosing the same target again must not reserve on top of the 300 already held.
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 300.f);

    // After its days a tour chooses no further storage.
    for (int day = 0; day < 10; ++day) town.objects().dailyUpdate();
    // Each daily update adds one day to the tour. The far granary still has its 300, so the
    // refusal below comes from the time spent and not from a lack of stock.
    EXPECT_FLOAT_EQ(getter->getTime(), 10.f);
    EXPECT_FALSE(getter->chooseSource());
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 0.f);
}

TEST(Getter, ReservationsComeBackOnceAfterSaveAndLoadAndGoWithTheGetter) {
    MarketRoad town;
    town.far->getInventorySystem()->getStock().add(500.f, kPotato);
    Getter* getter = town.send(town.far);
    for (int i = 0; i < 60; ++i) town.frame();
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 400.f);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    getter->save(document, element);
    EXPECT_EQ(element->IntAttribute("target"), town.far->getIndex());
    EXPECT_EQ(element->IntAttribute("from"), town.market->getIndex());
    ASSERT_TRUE(element->FirstChildElement("origin"));
    EXPECT_EQ(element->FirstChildElement("origin")->IntAttribute("x"), 10);
    // Copied now, since the getter cannot be asked after its deletion.
    const int2 at = getter->getPosition();
    // The old getter goes first: its index is reused below, and its reservation must fall to 0 so
    // that the 400 seen later can only come from the loaded one.
    town.objects().deleteObject(getter, false, false, 0);
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 0.f);

    auto* loaded = dynamic_cast<Getter*>(
        town.objects().createObject(element->IntAttribute("index"), "Unit_GetterFood", at, {1, 1}));
    ASSERT_TRUE(loaded);
    loaded->load(document, element);
    // Called after load, so that home, target and needs are known when the reservation is made
    // again.
    loaded->onAddedToMap(true);
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 400.f);
    EXPECT_EQ(loaded->getOrigin(), int2(10, 5));
    // A further frame shows that the running getter does not reserve a second time.
    town.frame();
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 400.f);
    const int loadedIndex = loaded->getIndex();
    ASSERT_TRUE(town.runUntil([&] { return town.gone(loadedIndex); }));
    EXPECT_FLOAT_EQ(reservedOf(town.far, kPotato), 0.f);
    EXPECT_FLOAT_EQ(stockOf(town.market, kPotato), 400.f);
    EXPECT_FLOAT_EQ(stockOf(town.far, kPotato), 100.f);
}
