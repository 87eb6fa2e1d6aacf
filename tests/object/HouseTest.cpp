// Houses on a drawn map with the shipped house types: meals, level changes over game days,
// migrants, taxes, haunting, overlays, ruins and the save forms.
#include "scene/CityWorld.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/FillInfos.h"
#include "object/HousePoor.h"
#include "object/HouseRich.h"
#include "object/ObjectConstants.h"
#include "object/Remains.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>

namespace {

// Numbers of the goods in the resource list; stock, history and meals all use them.
constexpr int kPotato = 0, kPumpkin = 3, kJewels = 4, kUtensils = 8, kBeer = 11;

// A road along row 1 from the map entry (0, 1); houses stand below it.
class Houses : public ::testing::Test {
protected:
    Houses() : world(cityRows(16, 12)) { world.road({0, 1}, {15, 1}); }

    float stock(House* house, int resource) { return house->getInventorySystem()->getStock().getQuantity(resource); }
    void give(House* house, int resource, float amount) {
        house->getInventorySystem()->getStock().add(amount, resource);
    }
    // A resource without a series in the history counts as 0.
    float consumed(int resource) {
        const Historic* series = world.history().getSeries(Historic_Consumed, resource);
        return series ? series->valueAt(world.date()) : 0.f;
    }

    CityWorld world;
};

// Follows one house through a full cycle. Its capacity is counted as soon as it is placed, before
// anyone lives there, while its people are counted only when a migrant fills it.
TEST_F(Houses, AHouseCallsOneMigrantEatsRisesAndFallsWithItsNeeds) {
    HousePoor* house = world.placeHouse<HousePoor>("Building_HousePoor", {3, 3});
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(world.inhabitants().getMaxInhabitants("Building_HousePoor"), 8);

    // Its first day: room and a road to the entry call one migrant, and only one.
    world.day();
    ASSERT_EQ(world.migrants().getQueue().size(), 1u);
    EXPECT_EQ(world.migrants().getQueue()[0].ID, "Unit_MigrantPoor");
    EXPECT_EQ(world.migrants().getQueue()[0].index, house->getIndex());
    world.day();
    EXPECT_EQ(world.migrants().getQueue().size(), 1u);

    // The migrant arrives and fills the house.
    house->fillWithInhabitants();
    EXPECT_EQ(house->getInhabitants(), 8);
    EXPECT_EQ(world.inhabitants().getInhabitants("Building_HousePoor"), 8);
    EXPECT_EQ(world.inhabitants().getRecord(HouseKind_Poor).migrant, 8);

    // Food in stock: the next level check finds one kind of food and the house rises.
    give(house, kPotato, 10.f);
    world.day();
    EXPECT_EQ(house->getLevel(), 1);
    EXPECT_EQ(house->getInhabitantMax(), 12);
    EXPECT_EQ(world.inhabitants().getMaxInhabitants("Building_HousePoor"), 12);
    // The meal is taken at the rate of level 0, 15 / 30 = 0.5, before the house rises; the 20 / 30
    // of level 1 applies from the next meal on.
    EXPECT_FLOAT_EQ(stock(house, kPotato), 10.f - 15.f / 30.f);
    EXPECT_FLOAT_EQ(consumed(kPotato), 15.f / 30.f);
    EXPECT_FLOAT_EQ(house->getFoodDec(), 20.f / 30.f);
    EXPECT_FLOAT_EQ(house->getTimerChangeLevel(), 9.f);

    // A second migrant fills the new room.
    world.day();
    house->fillWithInhabitants();
    EXPECT_EQ(house->getInhabitants(), 12);

    // Without food the house falls once its waiting time has run out, not before.
    house->getInventorySystem()->getStock().remove(100.f, kPotato);
    int days = 0;
    // The timer stood at 9 on the day of the rise and lost one day before the second migrant moved
    // in, so nine more days bring the fall. The bound of 30 ends the loop if the house does not
    // fall.
    while (house->getLevel() == 1 && days < 30) {
        world.day();
        ++days;
    }
    EXPECT_EQ(days, 9); // ten days after the rise
    EXPECT_EQ(house->getLevel(), 0);
    // Level 0 has room for 8 of the 12 people; the other 4 leave and are booked as emigrants.
    EXPECT_EQ(house->getInhabitants(), 8);
    EXPECT_EQ(world.inhabitants().getInhabitants("Building_HousePoor"), 8);
    EXPECT_EQ(world.inhabitants().getRecord(HouseKind_Poor).emigrant, 4);
    EXPECT_EQ(world.inhabitants().getMaxInhabitants("Building_HousePoor"), 8);
    EXPECT_FLOAT_EQ(house->getTimerChangeLevel(), 9.f);
}

// At (8, 9) the house is far from the road in row 1. No level change takes place although there is
// food for a rise, and the waiting time, which a change would set, stays at 0.
TEST_F(Houses, AHouseAwayFromTheRoadNeitherCallsMigrantsNorChangesLevel) {
    House* house = world.placeHouse("Building_HousePoor", {8, 9});
    ASSERT_NE(house, nullptr);
    give(house, kPotato, 10.f);
    for (int i = 0; i < 5; ++i) world.day();
    EXPECT_TRUE(world.migrants().getQueue().empty());
    EXPECT_EQ(house->getLevel(), 0);
    EXPECT_FLOAT_EQ(house->getTimerChangeLevel(), 0.f);
    // It still eats.
    EXPECT_FLOAT_EQ(stock(house, kPotato), 10.f - 5.f * 15.f / 30.f);
}

TEST_F(Houses, AMealIsSharedAmongTheKindsRoundAfterRound) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    give(house, kPotato, 1.f);
    give(house, kPumpkin, 5.f);
    // The single potato is used up and the pumpkins supply the other 3, so 2 of 5 remain. The
    // result is 1 although two kinds were eaten: the kind that ran out is not counted.
    EXPECT_EQ(house->consumeFood(4.f, foodResources), 1);
    EXPECT_FLOAT_EQ(stock(house, kPotato), 0.f);
    EXPECT_FLOAT_EQ(stock(house, kPumpkin), 2.f);
    EXPECT_FLOAT_EQ(consumed(kPotato) + consumed(kPumpkin), 4.f);
    // Nothing left of either kind: no kind is fed; an empty list feeds nothing.
    EXPECT_EQ(house->consumeFood(10.f, {kPotato}), 0);
    EXPECT_EQ(house->consumeFood(1.f, {}), 0);
    // Goods promised to others are not eaten.
    give(house, kBeer, 3.f);
    // The reserve slots are given room first so that they can hold all 3 units. Then 3 in stock
    // less 3 reserved leaves nothing free to eat.
    for (Slot* slot : house->getInventorySystem()->getReserved().getSlots()) slot->m_fSize = 100.f;
    house->getInventorySystem()->getReserved().add(3.f, kBeer);
    EXPECT_EQ(house->consumeFood(1.f, {kBeer}), 0);
    EXPECT_FLOAT_EQ(stock(house, kBeer), 3.f);
}

TEST_F(Houses, AKindNoSlotCanHoldChangesNoMeal) {
    // A kind past the resource list is matched one by one instead of by table: the meal is the same.
    int x = 3;
    for (const std::vector<int>& kinds :
         {std::vector<int>{kPotato, kPumpkin}, std::vector<int>{kPotato, 70, kPumpkin}}) {
        House* house = world.placeHouse("Building_HousePoor", {x, 3});
        ASSERT_NE(house, nullptr);
        // The houses are two tiles wide, so a step of 3 keeps the second clear of the first.
        x += 3;
        give(house, kPotato, 1.f);
        give(house, kPumpkin, 5.f);
        EXPECT_EQ(house->consumeFood(4.f, kinds), 1);
        EXPECT_FLOAT_EQ(stock(house, kPotato), 0.f);
        EXPECT_FLOAT_EQ(stock(house, kPumpkin), 2.f);
    }
}

TEST_F(Houses, AFallWinsOverARiseAndLevelZeroIsTheFloor) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    // levelUp raises the house without asking for its needs; those are judged by canLevelUp and
    // mustLevelDown. That is how the tests reach a level with an empty stock.
    house->levelUp();
    house->levelUp();
    ASSERT_EQ(house->getLevel(), 2);
    // Level 2 asks for the well; level 3 would be met by nothing here, level 1's food fails.
    EXPECT_TRUE(house->mustLevelDown());
    house->levelDown();
    house->levelDown();
    // From level 2 the third call finds the house at 0 already and changes nothing, so the
    // capacity ends at the 8 of level 0.
    house->levelDown();
    EXPECT_EQ(house->getLevel(), 0);
    EXPECT_EQ(world.inhabitants().getMaxInhabitants("Building_HousePoor"), 8);
}

TEST_F(Houses, ARisePlaysItsUpgradeAndTheTopLevelIsNeverPassed) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    for (int i = 0; i < 5; ++i) house->levelUp();
    ASSERT_EQ(house->getLevel(), 5);
    // The table above the top level holds the need that never holds.
    EXPECT_FALSE(house->canLevelUp());
    // Need 6 fails even with no values asked for, which is what stops a rise above level 5. A
    // number the house does not know, such as 42, also counts as unmet and not as fulfilled.
    const LevelNeed never{6, {}};
    EXPECT_FALSE(house->needSatisfied(never));
    const LevelNeed unknown{42, {}};
    EXPECT_FALSE(house->needSatisfied(unknown));
}

TEST_F(Houses, PoorHousesDrinkAndUseUtensilsRichHousesUseJewels) {
    HousePoor* poor = world.placeHouse<HousePoor>("Building_HousePoor", {3, 3});
    for (int i = 0; i < 4; ++i) poor->levelUp();
    ASSERT_EQ(poor->getLevel(), 4);
    EXPECT_FLOAT_EQ(poor->getUtensilsDec(), 0.5f);
    // This is less than the 0.5 used in one update, so the house takes the 0.2 it has: the stock
    // ends at 0 and not below, and only 0.2 is booked as consumed.
    give(poor, kUtensils, 0.2f);
    give(poor, kBeer, 2.f);
    poor->updateGauges();
    EXPECT_FLOAT_EQ(stock(poor, kUtensils), 0.f);
    EXPECT_NEAR(consumed(kUtensils), 0.2f, 1e-5f);
    // One kind of drink in stock gives a variety of 1, enough for a need that asks for 1 but not
    // for 2.
    EXPECT_EQ(poor->getAlcoholVar(), 1);
    EXPECT_TRUE(poor->needSatisfied(LevelNeed{5, {{1, 0}}}));
    EXPECT_FALSE(poor->needSatisfied(LevelNeed{5, {{2, 0}}}));

    HouseRich* rich = world.placeHouse<HouseRich>("Building_HouseRich", {8, 4});
    ASSERT_NE(rich, nullptr);
    rich->levelUp();
    give(rich, kJewels, 10.f);
    rich->updateGauges();
    EXPECT_FLOAT_EQ(stock(rich, kJewels), 10.f - 5.f / 30.f);
    // A rich house knows no drink need.
    EXPECT_FALSE(rich->needSatisfied(LevelNeed{5, {{0, 0}}}));
}

TEST_F(Houses, TaxesArePaidOnceAfterTheCollectorPassedAndNeverAsNaN) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    house->levelUp(); // taxLevel 80, room for 12
    house->setInhabitants(6);
    EXPECT_FLOAT_EQ(house->collectTax(1.5f), 0.f);
    house->serviceVisit(FillInfos(Need_Money));
    EXPECT_EQ(house->getIndicatorValue("money"), std::make_pair(3.f, 1.f));
    // The tax is the share of the room in use times the level's tax times the rate: 6 / 12 x 80 x
    // 1.5 = 60. Collecting also empties the money gauge, so the next call pays 0 until a collector
    // passes again.
    EXPECT_FLOAT_EQ(house->collectTax(1.5f), 6.f / 12.f * 80.f * 1.5f);
    EXPECT_FLOAT_EQ(house->collectTax(1.5f), 0.f);
    EXPECT_EQ(house->getIndicatorValue("money"), std::make_pair(3.f, 0.f));

    // A level without room pays nothing rather than 0 / 0.
    house->getHouseDescriptor()->habitantMax[1] = 0;
    // The capacity was changed in the descriptor only; applyLevel brings it into the house.
    house->applyLevel();
    house->serviceVisit(FillInfos(Need_Money));
    const float paid = house->collectTax(1.f);
    EXPECT_FALSE(std::isnan(paid));
    EXPECT_FLOAT_EQ(paid, 0.f);
}

TEST_F(Houses, OverlaysShowOnlyTheGaugesAKindHas) {
    House* poor = world.placeHouse("Building_HousePoor", {3, 3});
    House* rich = world.placeHouse("Building_HouseRich", {8, 4});
    poor->serviceVisit(FillInfos(Need_Well)); // level 0 asks nothing of the well yet, level 2 does
    EXPECT_EQ(poor->getIndicatorValue("Well"), std::make_pair(3.f, 0.f));
    // At level 1 the well belongs to the needs of the next level, and from then on a visit fills
    // the gauge. At level 0 the same visit left it at 0.
    poor->levelUp();
    poor->serviceVisit(FillInfos(Need_Well));
    EXPECT_EQ(poor->getIndicatorValue("Well"), std::make_pair(3.f, 1.f));
    // A first number of 0 means that there is nothing to show for this kind, while the (3, 0)
    // above is a gauge that exists but is empty.
    EXPECT_EQ(poor->getIndicatorValue("coffee"), std::make_pair(0.f, 0.f));
    EXPECT_EQ(rich->getIndicatorValue("Well"), std::make_pair(0.f, 0.f));
    EXPECT_EQ(rich->getIndicatorValue("ghost"), std::make_pair(0.f, 0.f));
    EXPECT_EQ(poor->getIndicatorValue("distribution"), std::make_pair(0.f, 0.f));
    EXPECT_EQ(rich->getIndicatorValue("maintenance"), std::make_pair(3.f, 1.f));
    EXPECT_EQ(poor->getIndicatorValue("decoration").first, 3.f);
}

TEST_F(Houses, RemovingAHouseTakesItsPeopleCapacityAndQueuedMigrantsAway) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    House* other = world.placeHouse("Building_HousePoor", {6, 3});
    world.day();
    ASSERT_EQ(world.migrants().getQueue().size(), 2u);
    const int houseIndex = house->getIndex();
    // Queued migrants are tied to their house by its index, so deleting one house must take out
    // its own entry and leave the other's.
    world.objects().deleteObject(other, false, false, 0);
    ASSERT_EQ(world.migrants().getQueue().size(), 1u);
    EXPECT_EQ(world.migrants().getQueue()[0].index, houseIndex);
    house->fillWithInhabitants();
    EXPECT_EQ(world.inhabitants().getInhabitants("Building_HousePoor"), 8);
    world.objects().deleteObject(house, false, false, 0);
    // The 8 people leave the count as emigrants, and the capacity goes with the house.
    EXPECT_EQ(world.inhabitants().getInhabitants("Building_HousePoor"), 0);
    EXPECT_EQ(world.inhabitants().getRecord(HouseKind_Poor).emigrant, 8);
    EXPECT_EQ(world.inhabitants().getMaxInhabitants("Building_HousePoor"), 0);
}

TEST_F(Houses, TheSaveFormKeepsEveryFieldAndRefusesAnUnreachableLevel) {
    HousePoor* house = world.placeHouse<HousePoor>("Building_HousePoor", {3, 3});
    house->levelUp();
    house->levelUp();
    house->setInhabitants(10);
    house->setHaunted(true);
    house->setHauntedTimer(7.5f);
    house->setTimerChangeLevel(3.f);
    house->getGauges()[0].actual = 42.f;

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    house->save(document, element);
    EXPECT_EQ(element->IntAttribute("level"), 2);
    EXPECT_EQ(element->IntAttribute("haunted"), 1);

    auto* copy = static_cast<HousePoor*>(world.objects().createObject(-1, "Building_HousePoor", {9, 9}, {2, 2}));
    // Both houses live in the same world, so the saved index is replaced by the copy's own before
    // loading.
    element->SetAttribute("index", copy->getIndex());
    copy->load(document, element);
    EXPECT_EQ(copy->getLevel(), 2);
    EXPECT_EQ(copy->getInhabitants(), 10);
    // The capacity of 16 belongs to level 2 and replaces the 8 the copy was built with.
    EXPECT_EQ(copy->getInhabitantMax(), 16);
    EXPECT_TRUE(copy->isHaunted());
    EXPECT_FLOAT_EQ(copy->getHauntedTimer(), 7.5f);
    EXPECT_FLOAT_EQ(copy->getTimerChangeLevel(), 3.f);
    EXPECT_FLOAT_EQ(copy->getGauges()[0].actual, 42.f);
    EXPECT_FLOAT_EQ(copy->getAlcoholDec(), house->getAlcoholDec());

    // The top level is 5, so 6 is the nearest number out of reach; 99 lies far above and -3 below
    // the range.
    for (const int level : {6, 99, -3}) {
        element->SetAttribute("level", level);
        EXPECT_THROW(copy->load(document, element), SaveError) << level;
    }
}

// The panel is a list of texts read by position, so its length of 22 and the place of each entry
// must not shift.
TEST_F(Houses, ThePanelNamesTheLevelTheMissingNeedsAndTheTax) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    house->setInhabitants(5);
    const BuildingWindowInfo info = house->fillInfoPanel();
    ASSERT_EQ(info->size(), 22u);
    EXPECT_EQ((*info)[1], "House");
    EXPECT_EQ((*info)[2], "Shack");
    EXPECT_NE((*info)[4].find("5/8"), std::string::npos);
    // Never fed, it says what comes of its hunger in place of the need.
    EXPECT_NE((*info)[4].find("No food: its people stay, but the house cannot rise a level."), std::string::npos);
    EXPECT_EQ((*info)[4].find("Needs food"), std::string::npos);
    EXPECT_NE((*info)[5].find("No tax collector"), std::string::npos);
    EXPECT_EQ((*info)[6], "false");
    EXPECT_EQ((*info)[7], "Potato");
    EXPECT_EQ((*info)[21], "");
}

// Haunting.

TEST(Haunting, TheRiskGrowsAsTheGhostGaugeFalls) {
    // Half way down the risk is 11.33 and not the 15 of a straight line: the first half of the
    // fall adds about 11 and the second about 19, so the danger climbs fastest near an empty
    // gauge.
    EXPECT_NEAR(House::hauntingRisk(20.f, 40, 30), 11.33f, 0.01f);
    EXPECT_FLOAT_EQ(House::hauntingRisk(0.f, 40, 30), 30.f);
    EXPECT_FLOAT_EQ(House::hauntingRisk(40.f, 40, 30), 0.f);
    // A gauge dipped below 0 counts as 0; without a floor there is no risk.
    EXPECT_FLOAT_EQ(House::hauntingRisk(-1.f, 40, 30), 30.f);
    EXPECT_FLOAT_EQ(House::hauntingRisk(0.f, 0, 30), 0.f);
}

TEST_F(Houses, AHauntedHouseSpreadsToPoorNeighboursFallsAndIsFreedByTheExorcist) {
    HousePoor* house = world.placeHouse<HousePoor>("Building_HousePoor", {3, 3});
    HousePoor* neighbour = world.placeHouse<HousePoor>("Building_HousePoor", {5, 3});
    HousePoor* low = world.placeHouse<HousePoor>("Building_HousePoor", {7, 3});
    HouseRich* rich = world.placeHouse<HouseRich>("Building_HouseRich", {4, 6});
    ASSERT_TRUE(house && neighbour && low && rich);
    for (House* h : {static_cast<House*>(house), static_cast<House*>(neighbour)})
        for (int i = 0; i < 3; ++i) h->levelUp();

    // Below the ghost level the gauge is held full.
    Gauge* ghost = house->getGauge(Need_Ghost);
    ghost->actual = 20.f;
    // The roll has to lie under the risk. With a floor of 40 and a maximum of 30 a gauge at 20
    // gives 11.33, which a roll of 11 just meets.
    house->rollHaunting(11);
    EXPECT_TRUE(house->isHaunted());
    low->updateGauges();
    EXPECT_FLOAT_EQ(low->getGauge(Need_Ghost)->actual, 100.f);

    // A risk of 100 takes chance out of the spreading.
    house->getHouseDescriptor()->ghostTransRisk = 100;
    house->spreadGhosts();
    EXPECT_TRUE(neighbour->isHaunted());
    // Neither a house below the ghost level nor a kind without a ghost gauge is haunted.
    EXPECT_FALSE(low->isHaunted());
    EXPECT_FALSE(rich->isHaunted());

    // The haunted fall: when the timer runs out, and only above ghostLevelDownMin.
    house->setTimerChangeLevel(5.f);
    house->setHauntedTimer(1.f);
    house->dailyUpdate();
    EXPECT_EQ(house->getLevel(), 2);
    EXPECT_FLOAT_EQ(house->getHauntedTimer(), 30.f);

    house->serviceVisit(FillInfos(Need_Ghost));
    EXPECT_FALSE(house->isHaunted());
    EXPECT_FLOAT_EQ(house->getGauge(Need_Ghost)->actual, 100.f);

    // With the ghosts switched off, the next day frees every haunted house.
    world.objects().setGhost(false);
    // The neighbour was haunted by the spreading above; the gauge update is the step that clears
    // it.
    neighbour->updateGauges();
    EXPECT_FALSE(neighbour->isHaunted());
}

// A haunted fall needs a level above ghostLevelDownMin, and 3 is not above 3. The timer is not
// even counted down: it stays at 1, and the house remains haunted.
TEST_F(Houses, AHauntedHouseAtTheLowestFallingLevelStandsStill) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    house->getHouseDescriptor()->ghostLevelDownMin = 3;
    for (int i = 0; i < 3; ++i) house->levelUp();
    house->setHaunted(true);
    house->setHauntedTimer(1.f);
    house->setTimerChangeLevel(5.f);
    house->dailyUpdate();
    EXPECT_TRUE(house->isHaunted());
    EXPECT_EQ(house->getLevel(), 3);
    EXPECT_FLOAT_EQ(house->getHauntedTimer(), 1.f);
}

// Ruins.

TEST_F(Houses, ACollapsedHouseLeavesRuinsThatNameIt) {
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    // Collapsing takes two steps, listing the house and then processing the list. The house gives
    // way to one ruin on each tile of its footprint, 2 x 2 = 4, and each ruin keeps the type it
    // came from.
    world.objects().addToCollapseList(house);
    world.objects().processCollapses();
    const auto& ruins = world.objects().objectsOfType("Building_Remains");
    ASSERT_EQ(ruins.size(), 4u);
    for (const auto& [index, object] : ruins) {
        auto* ruin = dynamic_cast<Remains*>(object);
        ASSERT_NE(ruin, nullptr);
        EXPECT_EQ(ruin->getIdFrom(), "Building_HousePoor");
        EXPECT_NE((*ruin->fillInfoPanel())[4].find("\n(Worker's house)"), std::string::npos);
    }
    EXPECT_EQ(world.inhabitants().getMaxInhabitants("Building_HousePoor"), 0);

    Remains* ruin = dynamic_cast<Remains*>(ruins.begin()->second);
    auto* copy = static_cast<Remains*>(ruin->clone(nullptr));
    // A clone does not take over the origin; it has none until load or setIdFrom gives it one.
    EXPECT_EQ(copy->getIdFrom(), "none");
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    ruin->save(document, element);
    EXPECT_STREQ(element->Attribute("idFrom"), "Building_HousePoor");
    copy->load(document, element);
    EXPECT_EQ(copy->getIdFrom(), "Building_HousePoor");
    // Without an origin, or with a type that has no name, no origin line shows.
    auto* bare = static_cast<Remains*>(ruin->clone(nullptr));
    EXPECT_EQ((*bare->fillInfoPanel())[4].find("\n("), std::string::npos);
    bare->setIdFrom("Building_Unheard");
    EXPECT_EQ((*bare->fillInfoPanel())[4].find("\n("), std::string::npos);
    // The test owns both clones and has to free them, while the ruins themselves stay with the
    // world.
    delete copy;
    delete bare;
}

} // namespace
