/*
 * Checks service walkers from setHome to deletion: what they take from their home, how they move,
 * which gauges they fill and what a save keeps. Each test draws a road, places a home building,
 * spawns a walker on the road and gives it its home. Frames then run until the walker turns home
 * or is gone. The results are read from the buildings' maintenance gauges, from the walker's own
 * state or from the home's window. A walker deletes itself when its walk ends, so tests that
 * outlast it look it up by index.
 */
#include "WalkerTestSupport.h"

#include "object/Building.h"
#include "object/Gauge.h"
#include "world/units/GlobalRandomer.h"
#include "world/units/Randomer.h"

#include <tinyxml2.h>

namespace {
// A maintenance building at the west end of a road along row 5, buildings along the road.
struct ServiceRoad : WalkerTown {
    ServiceRoad() : WalkerTown(plainRows(24, 12)) {
        road({1, 5}, {16, 5});
        home = place("Building_Maintenance", {3, 4});
        for (int x : {7, 11, 15}) {
            auto* building = dynamic_cast<Building*>(place("Building_Well", {x, 4}));
            building->getGauges().emplace_back(0.f, Need_Maintenance, 100.f, 1.f);
            served.push_back(building);
        }
        // The road ends at (16, 5), four columns and five rows short of this well, so no walker on
        // it should fill the gauge.
        farAway = dynamic_cast<Building*>(place("Building_Well", {20, 10}));
        // A workplace comes with its maintenance gauge: it starts empty here.
        farAway->findGauge(Need_Maintenance)->actual = 0.f;
    }
    // Sent as a unit-producing building sends it.
    Randomer* send(const std::string& type) {
        Randomer* walker = spawn<Randomer>(type, objects().getRoadEntryTile(home)->getPosition());
        // The home comes before onAddedToMap: setHome already fills the need, the source and the
        // goods, and schedules the walker for deletion when the home does not exist.
        walker->setHome(home->getIndex());
        walker->onAddedToMap(false);
        return walker;
    }
    Object* home = nullptr;
    std::vector<Building*> served;
    Building* farAway = nullptr;
};
} // namespace

TEST(Randomer, ServesTheBuildingsAlongItsTourThenWalksHomeAndLeaves) {
    ServiceRoad town;
    Randomer* walker = town.send("Unit_RandomerMaintenance");
    const int index = walker->getIndex();
    EXPECT_EQ(walker->getInfos().needType, Need_Maintenance);
    const int tour = dynamic_cast<GlobalRandomer*>(walker->getDescriptor())->distance;
    // The road entry is (3, 5) and the road ends at column 16, 13 steps east, so a tour of 16 or
    // more is long enough to pass the last served well at column 15.
    ASSERT_GE(tour, 16);
    bool wentHome = false;
    ASSERT_TRUE(town.runUntil(
        [&] {
            // The lookup gives null once the walker is deleted, so wentHome has to be latched
            // while it still exists.
            if (Object* w = town.objects().getObjectByIndex(index)) {
                EXPECT_EQ(w->getPosition().y, 5);
                wentHome = wentHome || static_cast<Randomer*>(w)->isGoingHome();
            }
            return town.gone(index);
        },
        20000));
    EXPECT_TRUE(wentHome);
    // On a straight road with a dead end at each end the tour reaches the east end.
    for (Building* building : town.served) EXPECT_FLOAT_EQ(building->findGauge(Need_Maintenance)->actual, 100.f);
    EXPECT_FLOAT_EQ(town.farAway->findGauge(Need_Maintenance)->actual, 0.f);
}

TEST(Randomer, TakesOneRandomStepPerStageAndTurnsHomeWhenTheTourIsOver) {
    ServiceRoad town;
    Randomer* walker = town.send("Unit_RandomerWell");
    auto* descriptor = dynamic_cast<GlobalRandomer*>(walker->getDescriptor());
    // The distance belongs to the type's descriptor, not to this walker, so the shipped value is
    // kept here and put back at the end.
    const int32_t shipped = descriptor->distance;
    descriptor->distance = 5;
    const int2 start = walker->getPosition();
    walker->frameUpdate(); // stage 1: serves where it stands, steps to a neighbour
    EXPECT_EQ(walker->getStages(), 1);
    // The tile being left is remembered, because a random step goes back to it only at a dead end.
    EXPECT_EQ(walker->getCameFrom(), start);
    ASSERT_TRUE(walker->getPath());
    EXPECT_EQ(walker->getPath()->m_vCoords.size(), 1u);
    town.runUntil([&] { return walker->isGoingHome(); }, 2000);
    // The first frame made it stage 1; the count stands at the distance, 5, when the walker turns
    // home.
    EXPECT_EQ(walker->getStages(), 5);
    EXPECT_EQ(walker->getPath()->m_iTarget, town.home->getIndex());
    descriptor->distance = shipped;
}

// Unlike the random walker above, this one plans its whole walk in its first frame, out and back,
// so two walkers sent from the same building must get identical paths.
TEST(Randomer, AnArchitectWalksTheSameRoundEveryTimeAndRepairsWhatStandsWithinReachOfIt) {
    WalkerTown town(plainRows(40, 16));
    town.road({1, 5}, {36, 5});
    town.road({10, 6}, {10, 14});
    Object* home = town.place("Building_Maintenance", {3, 4});
    // Worn buildings by the street's far reach, down the side street, and past the round.
    std::vector<std::pair<Building*, bool>> worn;
    // The round reaches column 23 on the street, 20 steps from (3, 5). The well at column 20 is
    // therefore beside it, while the one at column 33 is ten columns past its end. The two at row
    // 13 flank the side street in column 10.
    for (const auto& [at, reached] :
         std::vector<std::pair<int2, bool>>{{{20, 4}, true}, {{12, 13}, true}, {{9, 13}, true}, {{33, 4}, false}}) {
        auto* building = dynamic_cast<Building*>(town.place("Building_Well", at));
        ASSERT_TRUE(building) << at.x << "," << at.y;
        worn.push_back({building, reached});
    }
    std::vector<std::vector<int2>> rounds;
    for (int sent = 0; sent < 2; ++sent) {
        // Worn again before each walker, so that the second one has to do the repairs itself; the
        // well out of reach must still show exactly 10.
        for (auto& [building, reached] : worn) building->findGauge(Need_Maintenance)->actual = 10.f;
        Randomer* walker =
            town.spawn<Randomer>("Unit_RandomerMaintenance", town.objects().getRoadEntryTile(home)->getPosition());
        walker->setHome(home->getIndex());
        walker->onAddedToMap(false);
        const int index = walker->getIndex();
        walker->frameUpdate();
        ASSERT_TRUE(walker->getPath());
        EXPECT_TRUE(walker->isGoingHome()) << "a round ends beside its building";
        // The steps are copied now, before walking uses up the path and the walker is deleted.
        rounds.push_back(walker->getPath()->m_vCoords);
        ASSERT_TRUE(town.runUntil([&] { return town.gone(index); }, 40000));
        for (auto& [building, reached] : worn)
            EXPECT_FLOAT_EQ(building->findGauge(Need_Maintenance)->actual, reached ? 100.f : 10.f)
                << building->getPosition().x << "," << building->getPosition().y;
    }
    EXPECT_EQ(rounds[0], rounds[1]);

    // His window tells the round: every road tile within 20 steps of (3, 5), 23 of the street
    // and 9 of the side street, out and back at about 2.7 tiles a day.
    const BuildingWindowInfo info = home->fillInfoPanel();
    ASSERT_TRUE(info);
    // The entries are joined so that the search does not depend on which of them holds the
    // sentence.
    std::string page;
    for (const std::string& entry : *info) page += entry + "\n";
    EXPECT_NE(page.find("His round: 32 road tiles, walked in about 24 days. Every building within 2 tiles of it "
                        "stands."),
              std::string::npos)
        << page;
}

TEST(Randomer, AMarketWalkerCarriesTheGoodsItsMarketHeldWhenItLeft) {
    WalkerTown town(plainRows(12, 10));
    town.road({1, 5}, {10, 5});
    Object* market = town.place("Building_Store", {4, 4});
    market->getInventorySystem()->getStock().add(200.f, 13);
    Randomer* walker = town.spawn<Randomer>("Unit_RandomerMarket", {5, 5});
    walker->setHome(market->getIndex());
    // Added after setHome, so it must not show up in the walker's limit: the goods are a copy
    // taken when the home is set, not a view of the market's stock.
    market->getInventorySystem()->getStock().add(100.f, 14);
    EXPECT_EQ(walker->getInfos().needType, Need_Distribution);
    EXPECT_EQ(walker->getInfos().objFrom, market->getIndex());
    ASSERT_TRUE(walker->getInfos().limit);
    EXPECT_FLOAT_EQ(walker->getInfos().limit->getStock().getQuantity(13), 200.f);
    EXPECT_FLOAT_EQ(walker->getInfos().limit->getStock().getQuantity(14), 0.f);

    // No object has index 9999, so setHome itself schedules the walker for deletion, without
    // waiting for a frame.
    Randomer* orphan = town.spawn<Randomer>("Unit_RandomerMarket", {5, 5});
    orphan->setHome(9999);
    EXPECT_TRUE(town.objects().isScheduledForDeletion(orphan));
}

TEST(Randomer, ItsTourAndGoodsSurviveSaveAndLoad) {
    WalkerTown town(plainRows(12, 10));
    town.road({1, 5}, {10, 5});
    Object* market = town.place("Building_Store", {4, 4});
    market->getInventorySystem()->getStock().add(200.f, 13);
    Randomer* walker = town.spawn<Randomer>("Unit_RandomerMarket", {5, 5});
    walker->setHome(market->getIndex());
    walker->onAddedToMap(false);
    // Lets the walker get under way, so that the save holds a tour in progress rather than its
    // starting values.
    for (int i = 0; i < 200; ++i) town.frame();

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    walker->save(document, element);
    // Created where the save puts it, as the object manager's load does.
    const int2 at(element->IntAttribute("x"), element->IntAttribute("y"));
    auto* loaded = dynamic_cast<Randomer*>(town.objects().createObject(-1, "Unit_RandomerMarket", at, {1, 1}));
    // The test gives the new walker no home itself: its home, need, goods and remaining steps must
    // all come back through load.
    loaded->load(document, element);
    EXPECT_EQ(loaded->getPosition(), walker->getPosition());
    EXPECT_EQ(loaded->getStages(), walker->getStages());
    EXPECT_EQ(loaded->getCameFrom(), walker->getCameFrom());
    EXPECT_EQ(loaded->getHome(), market->getIndex());
    EXPECT_EQ(loaded->getInfos().needType, 8);
    EXPECT_EQ(loaded->getInfos().objFrom, market->getIndex());
    ASSERT_TRUE(loaded->getInfos().limit);
    EXPECT_FLOAT_EQ(loaded->getInfos().limit->getStock().getQuantity(13), 200.f);
    ASSERT_TRUE(loaded->getPath());
    EXPECT_EQ(loaded->getPath()->m_vCoords, walker->getPath()->m_vCoords);
}
