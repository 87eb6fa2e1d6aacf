// The headless player's operations answer as the player's tool and windows do: what they
// place and what it costs, why the game refuses, and what the ledger of the days keeps.
#include "object/Object.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// The tutorial's entry road stub ends at (4, 26); open ground lies east of it up to x 16.
const int2 kTutorialStreetStart{5, 26};
// A drag takes in both ends, so x 5 to x 12 makes 8 tiles, which is the count and the price basis
// the first test expects.
const int2 kTutorialStreetEnd{12, 26};

// A straight road laid from the tile after the entry's stub, inwards along one axis, as far as
// it is buildable; its end.
int2 layStreetFromEntry(HeadlessPlayer& player, int length) {
    const int2 entry = player.entryTile();
    const int2 size = player.mapSize();
    // The default direction runs along x towards the middle of the map: an entry in the left half
    // steps by +1, one in the right half by -1.
    int2 step(entry.x < size.x / 2 ? 1 : -1, 0);
    // An entry one tile in from the top or bottom edge runs along y instead. On a map 50 tiles
    // high, y 1 gives a step of (0, 1) and y 48 gives (0, -1). Near a corner this choice wins over
    // the one along x.
    if (entry.y == 1 || entry.y == size.y - 2) step = int2(0, entry.y < size.y / 2 ? 1 : -1);
    // The walk below passes over the road that is already there, so start ends on the first tile
    // without one. It tests the object for null before asking its type, because a bare tile has no
    // object.
    int2 start = entry + step;
    while (player.objectAt(start) && player.objectAt(start)->getTypeName() == "Building_Road") start = start + step;
    int2 end = start;
    // The first tile counts towards length, so a length of 12 takes at most 11 further steps. The
    // street ends earlier at the first tile that cannot take a road, so callers must use the
    // returned end and not work it out from length.
    for (int i = 1; i < length && player.isBuildable("Building_Road", end + step); ++i) end = end + step;
    // EXPECT is needed here because googletest's ASSERT macros return without a value and do not
    // compile in a function that returns one. After a failure the end is still returned.
    EXPECT_TRUE(player.placePath("Building_Road", start, end)) << "the street from the entry";
    return end;
}
} // namespace

TEST(HeadlessPlayer, ClicksAndDragsPlaceWhatTheToolPlacesPaidFromTheTreasury) {
    HeadlessCity city(1);
    HeadlessPlayer player(city);
    const long long before = player.treasury();
    // The result converts to bool for success. On failure, refusal holds the reason, which is why
    // it is streamed into the assertion below.
    const HeadlessPlayer::Result street = player.placePath("Building_Road", kTutorialStreetStart, kTutorialStreetEnd);
    ASSERT_TRUE(street) << street.refusal;
    EXPECT_EQ(street.count, 8);
    // Five a road tile, on open ground.
    EXPECT_EQ(before - player.treasury(), 8 * 5);

    // A rectangle of houses north of the street: three fit in six tiles; a click is one house.
    const long long beforeHouses = player.treasury();
    // Houses stand two tiles apart along the drag, at x 6, 8 and 10, which gives the three
    // expected.
    const HeadlessPlayer::Result houses = player.placeRect("Building_HousePoor", {6, 25}, {10, 25});
    ASSERT_TRUE(houses) << houses.refusal;
    EXPECT_EQ(houses.count, 3);
    EXPECT_EQ(player.place("Building_HousePoor", {6, 28}).count, 1);
    EXPECT_EQ(player.count("Building_HousePoor"), 4);
    // The treasury was read before the drag, so the difference covers the three dragged houses and
    // the clicked one: 4 at 40 each, 160 together.
    EXPECT_EQ(beforeHouses - player.treasury(), 4 * 40);

    // The spot the player would pick beside the street takes the building, and a road reaches it.
    const std::optional<int2> spot = player.freeSpotNear("Building_Store", {9, 28});
    // The optional must hold a tile before the lines below dereference it, so an empty answer has
    // to end the test here.
    ASSERT_TRUE(spot);
    EXPECT_TRUE(player.roadReaches("Building_Store", *spot));
    EXPECT_TRUE(player.place("Building_Store", *spot));
    // The same tile was offered as buildable a moment ago; the market now standing on it must
    // change the answer.
    EXPECT_FALSE(player.isBuildable("Building_Store", *spot));

    // The destruction drag over the street's east end takes its pieces, at its price per tile.
    const long long beforeDemolition = player.treasury();
    const HeadlessPlayer::Result gone = player.demolish({11, 26}, {12, 26});
    ASSERT_TRUE(gone) << gone.refusal;
    EXPECT_EQ(gone.count, 2);
    EXPECT_EQ(player.objectAt({12, 26}), nullptr);
    // The check asks merely that demolishing cost something, so it holds whatever the price per
    // tile is.
    EXPECT_LT(player.treasury(), beforeDemolition);
}

// One city serves a whole table of refused actions. Since a refused action must leave the city as
// it was, the cases can run one after another and reuse the same tiles, such as (12, 29).
TEST(HeadlessPlayer, WhatTheGameRefusesIsRefusedWithItsReasonAndCostsNothing) {
    HeadlessCity city(1);
    HeadlessPlayer player(city);
    ASSERT_TRUE(player.placePath("Building_Road", kTutorialStreetStart, kTutorialStreetEnd));
    // Several cases lean on this town hall: the second one is over the limit because of it, the
    // sponsor is asked for at its tile, and the tax level is tried before its adviser works.
    ASSERT_TRUE(player.place("Building_Townhall", {8, 29}));
    const struct {
        const char* what;
        // The actions are stored and run later in the loop. They capture by reference, so player
        // has to outlive the table.
        std::function<HeadlessPlayer::Result()> act;
        const char* refusal;
    } cases[] = {
        {"a house in the river",
         [&] {
             return player.place("Building_HousePoor", {20, 26});
         },
         "Blocked"},
        {"a market on the street",
         [&] {
             return player.place("Building_Store", {8, 26});
         },
         "Blocked"},
        {"a second town hall",
         [&] {
             return player.place("Building_Townhall", {12, 29});
         },
         "LimitReached"},
        {"the trading post the tutorial leaves out",
         [&] {
             return player.place("Building_Commerce", {12, 29});
         },
         "NotInMission"},
        {"a pipeline, whose steam bar the tutorial leaves out",
         [&] {
             return player.placePath("Building_Pipeline", {5, 30}, {6, 30});
         },
         "NotInMission"},
        {"a type the game does not know",
         [&] {
             return player.place("Building_Nowhere", {12, 29});
         },
         "UnknownType"},
        {"a market by a rectangle drag",
         [&] {
             return player.placeRect("Building_Store", {12, 29}, {14, 29});
         },
         "WrongTool"},
        {"a road by a click of the rectangle tool",
         [&] {
             return player.placeRect("Building_Road", {5, 30}, {6, 30});
         },
         "WrongTool"},
        {"demolishing bare ground",
         [&] {
             return player.demolish({5, 32}, {6, 33});
         },
         "NothingThere"},
        {"a sponsor for the town hall",
         [&] {
             // A building does stand at this tile, so the refusal is about its kind and not about
             // bare ground.
             return player.grantSponsor({8, 29});
         },
         "NoBuilding"},
        {"a trade road in a world of one town", [&] { return player.openRoad("Brassford"); }, "NoCity"},
        {"a tax level before the town hall's adviser works", [&] { return player.setTaxLevel(0); }, "AdviserClosed"},
        {"a pay level beyond the table", [&] { return player.setPayLevel(99); }, "OutOfRange"},
        {"a request never made", [&] { return player.payRequest(); }, "NoRequest"},
        {"a tribute never asked", [&] { return player.payTribute(); }, "NoTribute"},
    };
    // The treasury and the building count are read afresh for each case, and the checks are
    // EXPECTs labelled with what, so one failing case neither hides the rest nor shifts their
    // baseline.
    for (const auto& c : cases) {
        const long long before = player.treasury();
        const int buildings = player.count("Building_HousePoor") + player.count("Building_Store");
        const HeadlessPlayer::Result result = c.act();
        EXPECT_EQ(result.refusal, c.refusal) << c.what;
        EXPECT_EQ(player.treasury(), before) << c.what;
        EXPECT_EQ(player.count("Building_HousePoor") + player.count("Building_Store"), buildings) << c.what;
    }
}

TEST(HeadlessPlayer, TheLedgerKeepsEachDaysEndAndTheBuildingsThatFellWithoutAnArchitect) {
    HeadlessCity city(1);
    HeadlessPlayer player(city);
    ASSERT_TRUE(player.placePath("Building_Road", kTutorialStreetStart, {16, 26}));
    ASSERT_TRUE(player.placeRect("Building_HousePoor", {6, 25}, {12, 25}));
    ASSERT_TRUE(player.place("Building_Well", {8, 27}));
    const long long afterBuilding = player.treasury();
    player.setGameSpeed(99);
    const Date start = player.date();
    // The call returns the days played, and a shorter run would make the ledger checks below
    // meaningless. The 720 days are two game years of 360.
    ASSERT_EQ(player.days(720), 720);
    const HeadlessPlayer::MissionLedger& ledger = player.ledger();
    EXPECT_EQ(ledger.days, 720);
    EXPECT_LE(ledger.lowestTreasury, afterBuilding);
    EXPECT_GT(ledger.highestPopulation, 0);
    EXPECT_FALSE(ledger.victory);
    // No architect: buildings fall, one collapse each, on the day their ruins appear.
    ASSERT_FALSE(ledger.collapses.empty()) << "nothing collapsed in two years without an architect";
    EXPECT_GT(player.ruins(), 0);
    // Apart from the road, houses and one well are what this test built, so a collapse of another
    // type is a failure.
    for (const HeadlessPlayer::MissionLedger::Collapse& c : ledger.collapses) {
        EXPECT_TRUE(c.type == "Building_HousePoor" || c.type == "Building_Well") << c.type;
        EXPECT_GE(dayNumberOf(c.date), dayNumberOf(start));
    }
    // The drag from x 6 to x 12 holds at most four houses, at 6, 8, 10 and 12. With the well that
    // makes five buildings, and one counted twice could push the total above that.
    EXPECT_LE(ledger.collapses.size(), 5u);
    EXPECT_EQ(ledger.collapsesSince(player.date()).size(), 0u);
}

TEST(HeadlessPlayer, TradeRoadsOrdersAndTheEmperorsRequestGoThroughTheirWindowsChecks) {
    // The first campaign mission: Coalhaven's road is open from the start, the others closed.
    HeadlessCity city(2);
    HeadlessPlayer player(city);
    const int coal = HeadlessPlayer::resource("Coal");
    // The lookup gives -1 for an unknown name, so the index is checked before the orders below use
    // it.
    ASSERT_GE(coal, 0);
    EXPECT_EQ(HeadlessPlayer::resource("Moonstone"), -1);

    const long long before = player.treasury();
    // The price is read from the world rather than written here, so the test follows the map's own
    // data.
    const int roadCost = city.scene().getWorld()->getCommerceRoadCost();
    ASSERT_TRUE(player.openRoad("Rustmoor"));
    EXPECT_EQ(before - player.treasury(), roadCost);
    EXPECT_EQ(player.openRoad("Rustmoor").refusal, "RoadOpen");
    EXPECT_EQ(player.openRoad("Ironvale").refusal, "NoCity") << "the player's own town is not on the trade list";

    // The commerce window is the trading post's.
    EXPECT_EQ(player.setOrder("Coalhaven", coal, true, 200).refusal, "NoBuilding");
    // The post needs a road, and the street's end is where the search for its spot begins.
    const int2 end = layStreetFromEntry(player, 12);
    const std::optional<int2> post = player.freeSpotNear("Building_Commerce", end);
    ASSERT_TRUE(post);
    ASSERT_TRUE(player.place("Building_Commerce", *post));
    const HeadlessPlayer::Result ordered = player.setOrder("Coalhaven", coal, true, 200);
    ASSERT_TRUE(ordered) << ordered.refusal;
    EXPECT_EQ(player.order("Coalhaven", coal), 200.f);
    // The plus button stops at the city's yearly limit.
    const HeadlessPlayer::Result most = player.setOrder("Coalhaven", coal, true, 100000);
    EXPECT_EQ(most.refusal, "OutOfRange");
    // Although the call is refused, count reports the amount at which the order stopped.
    EXPECT_EQ(most.count, 400);
    EXPECT_EQ(player.setOrder("Coalhaven", coal, false, 100).refusal, "NoOrder") << "Coalhaven sells coal";
    EXPECT_EQ(player.setOrder("Copperby", HeadlessPlayer::resource("Copper"), true, 100).refusal, "RoadClosed");
    // An amount of zero is accepted and clears the order, whatever it stood at.
    EXPECT_TRUE(player.setOrder("Coalhaven", coal, true, 0));
    EXPECT_EQ(player.order("Coalhaven", coal), 0.f);

    // The emperor's first request (money) comes on 1 June; paying it takes the amount once.
    player.setGameSpeed(99);
    long long beforePaying = 0;
    HeadlessPlayer::Result paid;
    // The condition itself tries to pay each time it is asked, overwriting both variables, so at
    // the end beforePaying is the treasury just before the attempt that counted. Any answer but
    // NoRequest stops the wait, including another refusal, which the assertion after it then
    // reports.
    ASSERT_TRUE(player.playUntil(
        [&] {
            beforePaying = player.treasury();
            paid = player.payRequest();
            return paid.refusal != "NoRequest";
        },
        200));
    ASSERT_TRUE(paid) << paid.refusal;
    EXPECT_EQ(player.date().m_iMonth, 6);
    EXPECT_EQ(beforePaying - player.treasury(), 1500);
    EXPECT_EQ(player.payRequest().refusal, "NoRequest") << "a request is paid once";
    player.days(1);
    // The objectives are counted from zero, so this is the third one; at() throws if the list is
    // shorter.
    EXPECT_TRUE(player.objectivesMet().at(2)) << player.objectivesText();
}

TEST(HeadlessPlayer, TheTaxLevelIsSetOnceTheTownHallsAdviserWorks) {
    HeadlessCity city(1);
    HeadlessPlayer player(city);
    ASSERT_TRUE(player.placePath("Building_Road", kTutorialStreetStart, {16, 26}));
    ASSERT_TRUE(player.placeRect("Building_HousePoor", {6, 25}, {12, 25}));
    ASSERT_TRUE(player.placeRect("Building_HousePoor", {6, 28}, {8, 28}));
    ASSERT_TRUE(player.place("Building_Well", {10, 27}));
    ASSERT_TRUE(player.place("Building_Townhall", {13, 29}));
    // The hall has just been placed and no day has passed, so its adviser is still closed.
    EXPECT_EQ(player.setTaxLevel(1).refusal, "AdviserClosed");
    player.setGameSpeed(99);
    // The condition is also the action: the attempt that ends the wait is the one that sets level
    // 1, so no further call is needed before the check below.
    ASSERT_TRUE(player.playUntil([&] { return player.setTaxLevel(1).refusal != "AdviserClosed"; }, 360))
        << "the town hall never worked";
    EXPECT_EQ(city.scene().getMoneyManager()->taxIndex, 1);
    const HeadlessPlayer::Result beyond = player.setTaxLevel(99);
    EXPECT_EQ(beyond.refusal, "OutOfRange");
    // An OutOfRange answer does not mean that nothing changed: the tax moves to the last level,
    // and count names it.
    EXPECT_EQ(city.scene().getMoneyManager()->taxIndex, beyond.count) << "the plus button stops at the last level";
}

TEST(HeadlessPlayer, AClickOnTheBankWithTheBridgeSpansTheRiverWhole) {
    HeadlessCity city(1);
    HeadlessPlayer player(city);
    ASSERT_TRUE(player.placePath("Building_Road", kTutorialStreetStart, {16, 26}));
    // The river east of the street is five tiles wide there; its west bank is at x 17.
    EXPECT_EQ(player.place("Building_BridgeStart", {16, 26}).refusal, "Blocked");
    const long long before = player.treasury();
    // One click on the bank tile builds the whole span, x 17 to x 21: a start at either end and
    // three pieces between them, five in all at 60 each, 300 together.
    ASSERT_TRUE(player.place("Building_BridgeStart", {17, 26}));
    EXPECT_EQ(player.count("Building_BridgeStart"), 2) << "a start on each bank";
    EXPECT_EQ(player.count("Building_BridgeTransi"), 3);
    EXPECT_EQ(before - player.treasury(), 5 * 60) << "the whole bridge is paid at once";
}
