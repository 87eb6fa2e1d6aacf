#include "WorkplaceTown.h"

#include "building/AutomatonFactory.h"
#include "building/Capacitor.h"
#include "building/GlobalResProdBuilding.h"
#include "scene/InhabitantManager.h"
#include "world/ConstructionTool.h"
#include "world/units/Carrier.h"

namespace {
constexpr int kSteam = 18;

// A capacitor with two extractors joined to it by pipeline and a third one apart, and an
// automaton factory joined to the capacitor; roads along row 2 and columns 2 and 14.
//
//   capacitor 3..7 x 3..7, its east pipe side (7, 5), its south side (5, 7)
//   extractors 12..13 x 5..6 and 12..13 x 8..9, the pipe along column 11 and row 5
//   factory 3..6 x 10..13, its north pipe side (5, 10), joined by (5, 8) and (5, 9)
struct SteamSite : WorkplaceTown {
    SteamSite() : WorkplaceTown(30, 16) {
        road({2, 2}, {20, 2});
        road({2, 3}, {2, 14});
        road({14, 3}, {14, 10});
        capacitor = placeAs<Capacitor>("Building_Capacitor", {7, 7});
        extractors = {place("Building_Extractor", {13, 6}), place("Building_Extractor", {13, 9}),
                      place("Building_Extractor", {19, 6})};
        factory = placeAs<AutomatonFactory>("Building_AutomatonFactory", {6, 13});
        for (int x = 8; x <= 11; ++x) pipe({x, 5});
        for (int y = 6; y <= 8; ++y) pipe({11, y});
        for (int y = 8; y <= 9; ++y) pipe({5, y});
        objects().getNetworkGrids()->refreshGrid("Building_Pipeline");
        staff(capacitor);
        staff(factory);
    }
    Object* pipe(int2 t) {
        Object* piece = objects().createObject(-1, "Building_Pipeline", t, {1, 1});
        piece->onAddedToMap(true);
        pipes.push_back(piece);
        return piece;
    }
    void cut(Object* piece) {
        objects().deleteObject(piece, false, false, 1);
        objects().getNetworkGrids()->refreshAll("Building_Pipeline");
    }
    float steamIn(Object* o) { return o->getInventorySystem()->getStock().getQuantity(kSteam); }

    Capacitor* capacitor = nullptr;
    AutomatonFactory* factory = nullptr;
    std::vector<Object*> extractors;
    std::vector<Object*> pipes;
};
} // namespace

TEST(SteamNetwork, JoinedExtractorsChargeTheCapacitorWhichFeedsAndPowersTheFactory) {
    SteamSite site;
    ASSERT_TRUE(site.capacitor && site.factory);
    ASSERT_TRUE(site.extractors[0] && site.extractors[1] && site.extractors[2]);
    EXPECT_EQ(site.capacitor->countLinkedExtractors(), 2); // the third one has no pipe
    // Before its first day a capacitor has no charge: the factory is unpowered.
    EXPECT_EQ(site.factory->getCapacitorConnections(), 0);
    EXPECT_FALSE(site.factory->isWorking());

    // A cycle of the capacitor yields its productionSize (100) per joined extractor, in two days.
    site.capacitor->dailyUpdate();
    EXPECT_EQ(site.capacitor->getConnections(), 2);
    EXPECT_EQ(site.factory->getCapacitorConnections(), 2);
    site.capacitor->setProgress(100.f);
    EXPECT_FLOAT_EQ(site.capacitor->productionAmount(), 200.f);
    site.capacitor->setProgress(0.f);
    site.factory->dailyUpdate(); // powered and staffed, but no steam yet
    EXPECT_TRUE(site.factory->isActive());
    EXPECT_EQ(site.factory->getAutomatonCount(), 0);
    for (int day = 0; day < 3; ++day) site.capacitor->dailyUpdate();
    EXPECT_FLOAT_EQ((site.history[{100, kSteam}]), 200.f);
    // The capacitor's carrier takes a load of steam to the factory over the roads.
    ASSERT_EQ(site.walkers("Unit_Carrier").size(), 1u);
    auto* carrier = dynamic_cast<Carrier*>(site.walkers("Unit_Carrier").front());
    EXPECT_EQ(carrier->getTo(), site.factory->getIndex());
    EXPECT_EQ(carrier->getResType(), kSteam);
    ASSERT_TRUE(site.runUntil([&] { return site.steamIn(site.factory) >= 100.f; }));

    // A day of work: full staff and daysToProd 1 make maxAutomaton (20) with a day's steam (50).
    site.factory->dailyUpdate();
    EXPECT_EQ(site.factory->getAutomatonCount(), 20);
    EXPECT_FLOAT_EQ(site.steamIn(site.factory), 50.f);
    // The day's automata are the city's automaton pool.
    EXPECT_EQ(InhabitantManager(nullptr).countAutomatons(&site.objects()), 20);
    // A second day on the rest of the load, then a day without steam makes none.
    site.factory->dailyUpdate();
    EXPECT_EQ(site.factory->getAutomatonCount(), 20);
    site.factory->dailyUpdate();
    EXPECT_EQ(site.factory->getAutomatonCount(), 0);

    // Cut between the capacitor and the factory: unpowered, it hires but does not work.
    site.factory->getInventorySystem()->getStock().add(100.f, kSteam);
    site.cut(site.pipes.back());
    EXPECT_EQ(site.factory->getCapacitorConnections(), 0);
    site.factory->dailyUpdate();
    EXPECT_FALSE(site.factory->isActive());
    EXPECT_EQ(site.factory->getAutomatonCount(), 0);
    EXPECT_FLOAT_EQ(site.steamIn(site.factory), 100.f);
    // Cut between the extractors and the capacitor: no charge at the next day.
    site.cut(site.pipes.front());
    site.capacitor->dailyUpdate();
    EXPECT_EQ(site.capacitor->getConnections(), 0);
    EXPECT_FALSE(site.capacitor->isWorking());
}

TEST(SteamNetwork, TheFactoryMakesAutomataByItsStaffAndKeepsPartialDeliveries) {
    SteamSite site;
    site.capacitor->dailyUpdate();
    Inventory& steam = site.factory->getInventorySystem()->getStock();
    struct Case {
        int workers;
        int daysToProd;
        int automata;
    };
    // (progress / 100 + 0.001) x 20, truncated: 100.001 -> 20, 50.001 -> 10, 25.001 -> 5.
    for (const Case& c : {Case{10, 1, 20}, Case{5, 1, 10}, Case{10, 4, 5}}) {
        site.factory->getProdDescriptor()->daysToProd = c.daysToProd;
        WorkplaceTown::staff(site.factory, c.workers);
        steam.add(50.f, kSteam);
        site.factory->dailyUpdate();
        EXPECT_EQ(site.factory->getAutomatonCount(), c.automata) << c.workers << " " << c.daysToProd;
        EXPECT_NEAR(site.factory->getProgress(), 0.001f, 1e-4f);
    }
    site.factory->getProdDescriptor()->daysToProd = 1;
    WorkplaceTown::staff(site.factory);
    // Half a day's steam waits for the rest instead of being thrown away.
    steam.add(25.f, kSteam);
    site.factory->dailyUpdate();
    EXPECT_EQ(site.factory->getAutomatonCount(), 0);
    EXPECT_FLOAT_EQ(steam.getQuantity(kSteam), 25.f);
    steam.add(25.f, kSteam);
    site.factory->dailyUpdate();
    EXPECT_EQ(site.factory->getAutomatonCount(), 20);
    EXPECT_FLOAT_EQ(steam.getQuantity(kSteam), 0.f);
}

TEST(SteamNetwork, OnlyTheFirstPlacedCapacitorPowersFactories) {
    SteamSite site;
    // A capacitor ghost under the mouse that takes a lower index than the placed one
    // changes nothing.
    Object* early = site.objects().getObjectByIndex(0);
    ASSERT_NE(early, nullptr);
    const int freed = early->getIndex();
    ASSERT_LT(freed, site.capacitor->getIndex());
    site.objects().deleteObject(early, false, false, 1);
    Object* ghost = site.objects().getConstructionTool()->createGhost(freed, "Building_Capacitor", {25, 14});
    ASSERT_NE(ghost, nullptr);
    ASSERT_EQ(ghost->getIndex(), freed);
    site.capacitor->dailyUpdate();
    EXPECT_EQ(site.factory->getCapacitorConnections(), 2);
    site.objects().getConstructionTool()->cancel(ghost);

    // A second capacitor, joined to the factory alone, does not power it.
    site.cut(site.pipes.back());
    auto* second = site.placeAs<Capacitor>("Building_Capacitor", {12, 15});
    ASSERT_NE(second, nullptr);
    // From the factory's east pipe side (6, 12) to the capacitor's west side (8, 13).
    site.pipe({7, 12});
    site.pipe({7, 13});
    site.objects().getNetworkGrids()->refreshGrid("Building_Pipeline");
    second->setConnections(3);
    EXPECT_EQ(site.factory->getCapacitorConnections(), 0);
}
