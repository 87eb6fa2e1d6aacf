/*
 * Runs carriers through a small town, frame by frame, and checks where the goods are at each
 * stage. A load is counted three ways: in the farm's stock, in the carrier's own stock, and as
 * incoming at the destination until it arrives or is given up. The tests follow a normal delivery,
 * a source that holds too little, a destination that is missing or out of reach, and a save and
 * load on the way.
 */
#include "WalkerTestSupport.h"

#include "world/units/Carrier.h"

#include <tinyxml2.h>

namespace {
constexpr int kPotato = 0;

// A farm and a granary on a road along row 5; the farm holds 150 potatoes.
struct FarmRoad : WalkerTown {
    FarmRoad() : WalkerTown(plainRows(24, 12)) {
        road({1, 5}, {20, 5});
        farm = place("Building_FarmPotatoe", {4, 4});
        granary = place("Building_Granary", {16, 4});
        // The tests' sums start from this 150: a load of 100 leaves 50, and a request for 400 can
        // take no more than 150.
        farm->getInventorySystem()->getStock().add(150.f, kPotato);
    }
    // Sent the way a workplace sends it: plan, create at the road entry, load, start.
    Carrier* send(Object* to, float quantity) {
        // The result is only checked at the end, and with a non-fatal EXPECT, so a carrier is
        // returned even when no path was planned.
        const bool planned = paths().planPathBetweenBuildings(farm, to);
        Carrier* carrier = spawn<Carrier>("Unit_Carrier", objects().getRoadEntryTile(farm)->getPosition());
        carrier->loadCargo(farm->getIndex(), to->getIndex(), kPotato, quantity);
        carrier->onAddedToMap(false);
        EXPECT_TRUE(planned);
        return carrier;
    }
    Object* farm = nullptr;
    Object* granary = nullptr;
};
} // namespace

TEST(Carrier, TakesGoodsAlongTheRoadToTheDestinationWhichCountsThemIncomingMeanwhile) {
    FarmRoad town;
    Carrier* carrier = town.send(town.granary, 100.f);
    // The carrier is deleted when its trip ends, so the index is kept to ask for it later without
    // touching the old pointer.
    const int index = carrier->getIndex();
    EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 50.f);
    EXPECT_FLOAT_EQ(stockOf(carrier, kPotato), 100.f);
    EXPECT_FLOAT_EQ(incomingOf(town.granary, kPotato), 100.f);
    EXPECT_EQ(carrier->getPosition(), int2(5, 5));
    ASSERT_TRUE(carrier->getPath());
    // The path's coordinates are stored from the far end: the front is the goal, while the carrier
    // still stands at (5,5).
    EXPECT_EQ(carrier->getPath()->m_vCoords.front(), int2(17, 5)); // beside the granary
    EXPECT_TRUE(carrier->showsResource(kPotato));
    EXPECT_FALSE(carrier->showsResource(kPotato + 1));

    // Holds the last position seen while the carrier still existed, since it can no longer be
    // asked once runUntil returns.
    int2 furthest = carrier->getPosition();
    ASSERT_TRUE(town.runUntil([&] {
        if (Object* c = town.objects().getObjectByIndex(index)) {
            EXPECT_EQ(c->getPosition().y, 5); // along the road
            furthest = c->getPosition();
        }
        return town.gone(index);
    }));
    EXPECT_GE(furthest.x, 16);
    EXPECT_FLOAT_EQ(stockOf(town.granary, kPotato), 100.f);
    EXPECT_FLOAT_EQ(incomingOf(town.granary, kPotato), 0.f);
}

TEST(Carrier, OnlyWhatTheSourceHeldLeavesItAndAStartWithoutEndsMovesNothing) {
    FarmRoad town;
    Carrier* greedy = town.send(town.granary, 400.f);
    // 400 were asked for but the farm held 150, and the incoming amount must match what was really
    // loaded, or the granary would wait for 250 that never come.
    EXPECT_FLOAT_EQ(greedy->getQuantity(), 150.f);
    EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 0.f);
    EXPECT_FLOAT_EQ(incomingOf(town.granary, kPotato), 150.f);

    // The greedy carrier emptied the farm; with stock there again, a wrongly taken load would
    // show.
    town.farm->getInventorySystem()->getStock().add(100.f, kPotato);
    Carrier* lost = town.spawn<Carrier>("Unit_Carrier", {5, 5});
    lost->loadCargo(town.farm->getIndex(), 9999, kPotato, 100.f);
    lost->onAddedToMap(false);
    EXPECT_TRUE(town.objects().isScheduledForDeletion(lost));
    EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 100.f);
}

TEST(Carrier, GoodsWhoseDestinationIsGoneOrCannotBeReachedGoBackToTheirSource) {
    FarmRoad town;
    Carrier* carrier = town.send(town.granary, 100.f);
    const int index = carrier->getIndex();
    // Enough frames to be past x = 6 but not yet at the granary, so the deletion below catches the
    // carrier on its way with 100 aboard. The farm's 50 plus those 100 make the 150 expected at
    // the end.
    for (int i = 0; i < 300; ++i) town.frame();
    ASSERT_FALSE(town.gone(index));
    EXPECT_GT(carrier->getPosition().x, 6);
    town.objects().deleteObject(town.granary, false, false, 0);
    ASSERT_TRUE(town.runUntil([&] { return town.gone(index); }));
    EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 150.f);

    // No road to the destination at all: the load is handed back where it stands.
    Object* island = town.place("Building_Granary", {12, 10});
    Carrier* stranded = town.spawn<Carrier>("Unit_Carrier", {5, 5});
    stranded->loadCargo(town.farm->getIndex(), island->getIndex(), kPotato, 100.f);
    stranded->onAddedToMap(false);
    // Read before the frame below, which removes the carrier.
    const int strandedIndex = stranded->getIndex();
    EXPECT_FLOAT_EQ(incomingOf(island, kPotato), 100.f);
    town.frame();
    EXPECT_TRUE(town.gone(strandedIndex));
    EXPECT_FLOAT_EQ(incomingOf(island, kPotato), 0.f);
    EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 150.f);
}

TEST(Carrier, IncomingIsRecordedAndReleasedInPairsAlsoAcrossSaveAndLoad) {
    FarmRoad town;
    // The granary has room for 800; two carriers expect 700 of it.
    town.farm->getInventorySystem()->getStock().add(50.f, kPotato); // 200 at the farm
    // An amount this carrier has no part in: each release must take off only the carrier's 200 and
    // leave these 600 standing.
    town.granary->getInventorySystem()->getIncoming().add(600.f, kPotato);
    Carrier* carrier = town.send(town.granary, 200.f);
    EXPECT_FLOAT_EQ(carrier->getRecordedIncoming(), 200.f);
    EXPECT_FLOAT_EQ(incomingOf(town.granary, kPotato), 800.f);
    for (int i = 0; i < 100; ++i) town.frame();

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    carrier->save(document, element);
    EXPECT_STREQ(element->Attribute("resQty"), "200");
    EXPECT_EQ(element->IntAttribute("objTo"), town.granary->getIndex());
    EXPECT_EQ(element->IntAttribute("goBackHome"), 0);
    // Position and index must outlive the carrier: the position is copied here, and the index is
    // read back from the saved element.
    const int2 at = carrier->getPosition();
    town.objects().deleteObject(carrier, false, false, 0);
    // Its removal gives back exactly what it had recorded.
    EXPECT_FLOAT_EQ(incomingOf(town.granary, kPotato), 600.f);

    Carrier* loaded =
        dynamic_cast<Carrier*>(town.objects().createObject(element->IntAttribute("index"), "Unit_Carrier", at, {1, 1}));
    ASSERT_TRUE(loaded);
    loaded->load(document, element);
    // Passing true starts a loaded carrier rather than a new one. It must record its 200 again, as
    // the deletion took them off: 600 + 200 = 800.
    loaded->onAddedToMap(true);
    EXPECT_FLOAT_EQ(incomingOf(town.granary, kPotato), 800.f);
    EXPECT_FLOAT_EQ(stockOf(loaded, kPotato), 200.f);
    ASSERT_TRUE(loaded->getPath());
    const int loadedIndex = loaded->getIndex();
    ASSERT_TRUE(town.runUntil([&] { return town.gone(loadedIndex); }));
    EXPECT_FLOAT_EQ(stockOf(town.granary, kPotato), 200.f);
    EXPECT_FLOAT_EQ(incomingOf(town.granary, kPotato), 600.f);
}
