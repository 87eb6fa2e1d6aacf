// The building base: directions, gauges and collapse, entering and leaving the map, overlay
// values and the save form.
#include "TileWorld.h"

#include "object/Direction.h"
#include "object/FillInfos.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <functional>
#include <tinyxml2.h>

namespace {

// Only the signs of a delta decide its direction, with x growing east and y growing south. (-2, 5)
// lies nearer to straight south than to the diagonal, yet it is South_West, and a zero delta reads
// as North instead of failing.
TEST(Directions, StepsAndDirectionsAreInverse) {
    for (int d = 0; d < 8; ++d) EXPECT_EQ(directionFromDelta(deltaFromDirection(d)), d) << d;
    EXPECT_EQ(deltaFromDirection(8), NO_POSITION);
    EXPECT_EQ(deltaFromDirection(-1), NO_POSITION);
    EXPECT_EQ(directionFromDelta({3, -7}), North_East);
    EXPECT_EQ(directionFromDelta({0, 0}), North);
    EXPECT_EQ(directionFromDelta({-2, 5}), South_West);
}

// The three collapse settings are globals that outlive a test, so the constructor keeps the old
// values and the destructor puts them back. The tests below count on a warning at 70 and on risk
// starting under 50.
class BuildingRules : public ::testing::Test {
protected:
    BuildingRules() : world(10, 10) {
        savedFloor = collapseFloor;
        savedRisk = collapseRiskMax;
        savedWarning = collapseWarning;
        collapseFloor = 50.f;
        collapseRiskMax = 20.f;
        collapseWarning = 70.f;
    }
    ~BuildingRules() override {
        collapseFloor = savedFloor;
        collapseRiskMax = savedRisk;
        collapseWarning = savedWarning;
    }
    TileWorld world;
    float savedFloor, savedRisk, savedWarning;
};

// A gauge loses its full daily amount even when less is left: 0.5 - 1 gives -0.5. The next day
// sets it to 0 instead of counting on to -1.5.
TEST_F(BuildingRules, GaugesFallByDayAndDipBelowZeroForOneDay) {
    Building* house = world.place("Building_House", {3, 3}, {2, 2});
    house->getGauges().emplace_back(0.5f, Need_Well, 100.f, 1.f);
    house->dailyUpdate();
    EXPECT_FLOAT_EQ(house->getGauges()[0].actual, -0.5f);
    house->dailyUpdate();
    EXPECT_FLOAT_EQ(house->getGauges()[0].actual, 0.f);
    house->serviceVisit(FillInfos(Need_Wash));
    EXPECT_FLOAT_EQ(house->getGauges()[0].actual, 0.f);
    house->serviceVisit(FillInfos(Need_Well));
    EXPECT_FLOAT_EQ(house->getGauges()[0].actual, 100.f);
}

TEST_F(BuildingRules, CollapseRiskGrowsAsMaintenanceFalls) {
    Building* house = world.place("Building_House", {3, 3}, {2, 2});
    const Gauge gauge(25.f, Need_Maintenance, 100.f, 1.f);
    // Risk (1 - 25 / 50) x 20 = 10: rolls 0 to 9 collapse.
    house->rollCollapse(gauge, 10);
    EXPECT_TRUE(world.m_vCollapseList.empty());
    house->rollCollapse(gauge, 9);
    // Rolls 9 and 0 both hit, but the list takes a building only once.
    house->rollCollapse(gauge, 0);
    EXPECT_EQ(world.m_vCollapseList, std::vector<Building*>{house});
    // At maintenance 0 the risk is the maximum; at the floor there is none.
    world.m_vCollapseList.clear();
    house->rollCollapse(Gauge(0.f, Need_Maintenance, 100.f, 1.f), 19);
    EXPECT_EQ(world.m_vCollapseList.size(), 1u);
    world.m_vCollapseList.clear();
    // At the floor the scale gives 1 - 50 / 50 = 0, and a roll must lie below the risk, so even 0
    // misses.
    house->rollCollapse(Gauge(50.f, Need_Maintenance, 100.f, 1.f), 0);
    EXPECT_TRUE(world.m_vCollapseList.empty());
    // Without a floor there is no scale and no roll.
    collapseFloor = 0.f;
    house->rollCollapse(Gauge(0.f, Need_Maintenance, 100.f, 1.f), 0);
    EXPECT_TRUE(world.m_vCollapseList.empty());
}

// The daily update makes its own roll, which the test cannot choose, so the risk is raised until
// chance plays no part: at 40 it is (1 - 40 / 50) x 1000 = 200. With the fixture's 20 it would be
// 4, and luck would decide.
TEST_F(BuildingRules, NeglectedMaintenanceOverDaysEndsInTheCollapseList) {
    collapseRiskMax = 1000.f;
    Building* house = world.place("Building_House", {3, 3}, {2, 2});
    house->getGauges().emplace_back(60.f, Need_Maintenance, 100.f, 10.f);
    // 50 on day 1 is the floor: no risk yet; at 40 the risk passes every roll.
    house->dailyUpdate();
    EXPECT_TRUE(world.m_vCollapseList.empty());
    house->dailyUpdate();
    EXPECT_EQ(world.m_vCollapseList, std::vector<Building*>{house});

    // A type that cannot collapse never joins the list.
    world.m_vCollapseList.clear();
    world.building("Building_Rock").collapse = false;
    Building* rock = world.place("Building_Rock", {7, 7});
    rock->getGauges().emplace_back(0.f, Need_Maintenance, 100.f, 10.f);
    for (int day = 0; day < 5; ++day) rock->dailyUpdate();
    EXPECT_TRUE(world.m_vCollapseList.empty());

    // With maintenance switched off the gauge is held at its max and nothing collapses.
    world.m_bMaintenance = false;
    house->dailyUpdate();
    EXPECT_FLOAT_EQ(house->getGauges()[0].actual, 100.f);
    EXPECT_TRUE(world.m_vCollapseList.empty());
}

TEST_F(BuildingRules, WearingOutIsAnnouncedOnceBeforeTheCollapseRollsBegin) {
    Building* farm = world.place("Building_House", {3, 3}, {2, 2});
    farm->getGauges().emplace_back(90.f, Need_Maintenance, 100.f, 10.f);
    farm->dailyUpdate(); // 80
    EXPECT_TRUE(world.m_vCollapseWarnings.empty());
    farm->dailyUpdate(); // 70: the warning level, still 20 above the floor
    EXPECT_EQ(world.m_vCollapseWarnings, std::vector<Building*>{farm});
    EXPECT_TRUE(world.m_vCollapseList.empty());
    // These two days lead to 60 and 50. Both are under the warning level, but the warning has
    // already been given for this decline, and 50 is the floor, still without risk.
    farm->dailyUpdate();
    farm->dailyUpdate();
    EXPECT_EQ(world.m_vCollapseWarnings.size(), 1u);
    // A repair arms the warning again for the next decline.
    farm->serviceVisit(FillInfos(Need_Maintenance));
    // From the refilled 100 the three days give 90, 80 and 70, which meets the warning level a
    // second time.
    for (int day = 0; day < 3; ++day) farm->dailyUpdate();
    EXPECT_EQ(world.m_vCollapseWarnings.size(), 2u);

    // Neither a type that cannot collapse nor a city without decay is warned.
    world.m_vCollapseWarnings.clear();
    world.building("Building_Rock").collapse = false;
    Building* rock = world.place("Building_Rock", {7, 7});
    rock->getGauges().emplace_back(75.f, Need_Maintenance, 100.f, 10.f);
    rock->dailyUpdate();
    world.m_bMaintenance = false;
    farm->serviceVisit(FillInfos(Need_Maintenance));
    // Five days of decay would run from 100 to 50 and pass 70 on the way; with maintenance off
    // there is no decline to announce.
    for (int day = 0; day < 5; ++day) farm->dailyUpdate();
    EXPECT_TRUE(world.m_vCollapseWarnings.empty());
}

// The first number is 3 when the building has something to show and 0 when it has not, as for an
// unknown overlay or a gauge the house lacks. The second is the value itself: maintenance is
// actual over maximum, 40 / 100 = 0.4, and a strongly negative influence is held at 0.
TEST_F(BuildingRules, OverlayValuesReadInfluenceAndMaintenance) {
    Building* house = world.place("Building_House", {3, 3}, {2, 2});
    // The tile given to place is the corner with the largest x and y, so a 2 x 2 house at (3, 3)
    // covers (2, 2) to (3, 3).
    for (int2 t : {int2(2, 2), int2(3, 2), int2(2, 3), int2(3, 3)}) world.at(t)->setInfluence(10);
    EXPECT_EQ(house->getIndicatorValue("decoration"), std::make_pair(3.f, 0.75f));
    for (int2 t : {int2(2, 2), int2(3, 2), int2(2, 3), int2(3, 3)}) world.at(t)->setInfluence(-90);
    EXPECT_EQ(house->getIndicatorValue("decoration"), std::make_pair(3.f, 0.f));
    EXPECT_EQ(house->getIndicatorValue("maintenance"), std::make_pair(0.f, 0.f));
    house->getGauges().emplace_back(40.f, Need_Maintenance, 100.f, 1.f);
    EXPECT_EQ(house->getIndicatorValue("maintenance"), std::make_pair(3.f, 0.4f));
    EXPECT_EQ(house->getIndicatorValue("ghost"), std::make_pair(0.f, 0.f));
}

// Objects under a new footprint are not deleted. The new building keeps their indices, they turn
// invisible and their tiles point to it; removing it undoes all of this and puts each object back
// on its own tile.
TEST_F(BuildingRules, PlacingHidesWhatStandsOnTheFootprintAndRemovingShowsItAgain) {
    Building* first = world.place("Building_Marker", {3, 3});
    Building* second = world.place("Building_Marker", {4, 4});
    world.building("Building_Hall").blockerType = 5;
    Building* hall = world.place("Building_Hall", {4, 4}, {2, 2});
    EXPECT_EQ(hall->getUnderObjects(), (std::vector<int>{first->getIndex(), second->getIndex()}));
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(world.at({3, 3})->getObject(), hall);

    world.remove(hall);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(world.at({3, 3})->getObject(), first);
    EXPECT_EQ(world.at({4, 4})->getObject(), second);
}

// The hut covers three s tiles and, at (3, 3), one b tile. Each tile gets back its own terrain and
// not a common free value: the b tile is Blocker_Full by nature and must stay so after the
// removal, while the s tile returns to Blocker_Sand.
TEST_F(BuildingRules, RemovingABuildingGivesTheTerrainBack) {
    TileWorld beach(6, 6, {"", "", "..ss..", "..sb.."});
    GlobalBuilding& hut = beach.building("Building_Hut");
    hut.blockerType = 5;
    hut.tileType = 10;
    Building* building = beach.place("Building_Hut", {3, 3}, {2, 2});
    EXPECT_EQ(beach.at({2, 2})->getBlocker(), Blocker_Full);
    EXPECT_EQ(beach.at({2, 2})->getTileType(), 10);
    beach.remove(building);
    EXPECT_EQ(beach.at({2, 2})->getBlocker(), Blocker_Sand);
    EXPECT_EQ(beach.at({2, 2})->getTileType(), 3);
    EXPECT_EQ(beach.at({3, 3})->getBlocker(), Blocker_Full);
    EXPECT_EQ(beach.at({3, 3})->getTileType(), 6);
    EXPECT_EQ(beach.at({2, 3})->getObject(), nullptr);
}

// The button is enabled for a type with a limit. The house type is given none here, so its removal
// leaves the list at one entry.
TEST_F(BuildingRules, RemovingTheLastOfALimitedTypeEnablesItsButton) {
    world.building("Building_Townhall").nbLimit = 1;
    world.remove(world.place("Building_Townhall", {4, 4}, {3, 3}));
    EXPECT_EQ(world.m_vButtonsEnabled, std::vector<std::string>{"Building_Townhall"});
    world.remove(world.place("Building_House", {4, 4}, {2, 2}));
    EXPECT_EQ(world.m_vButtonsEnabled.size(), 1u);
}

// The marker shares tile (5, 6) with the house, so there is a hidden object to save. The loading
// building must already have the gauges of its type, in the same order, before load fills in their
// numbers.
TEST_F(BuildingRules, SaveAndLoadKeepGaugesAndHiddenObjects) {
    Building* marker = world.place("Building_Marker", {5, 6});
    Building* house = world.place("Building_House", {5, 6}, {2, 2});
    house->getGauges().emplace_back(12.5f, Need_Well, 100.f, 2.f);
    house->getGauges().emplace_back(80.f, Need_Maintenance, 100.f, 0.25f);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    house->save(document, element);

    // The object manager creates the copy at the saved tile; the building reads the rest.
    Building* copy = world.ghost("Building_House", {5, 6}, {2, 2});
    // Values and daily amounts start at 0, so the numbers checked afterwards can only come from
    // the save.
    copy->getGauges().emplace_back(0.f, Need_Well, 100.f, 0.f);
    copy->getGauges().emplace_back(0.f, Need_Maintenance, 100.f, 0.f);
    copy->load(document, element);
    ASSERT_EQ(copy->getGauges().size(), 2u);
    EXPECT_FLOAT_EQ(copy->getGauges()[0].actual, 12.5f);
    EXPECT_FLOAT_EQ(copy->getGauges()[0].dec, 2.f);
    EXPECT_EQ(copy->getGauges()[1].needType, Need_Maintenance);
    EXPECT_FLOAT_EQ(copy->getGauges()[1].dec, 0.25f);
    EXPECT_EQ(copy->getUnderObjects(), std::vector<int>{marker->getIndex()});

    // The saved gauges are the type's own, one for one; a hidden object names an index.
    const auto refused = [&](const std::function<void(tinyxml2::XMLElement*)>& edit) {
        tinyxml2::XMLDocument bad;
        element->DeepClone(&bad);
        bad.InsertEndChild(element->DeepClone(&bad));
        edit(bad.RootElement());
        Building* other = world.ghost("Building_House", {5, 6}, {2, 2});
        other->getGauges().emplace_back(0.f, Need_Well, 100.f, 0.f);
        other->getGauges().emplace_back(0.f, Need_Maintenance, 100.f, 0.f);
        EXPECT_THROW(other->load(bad, bad.RootElement()), SaveError);
    };
    refused([](tinyxml2::XMLElement* obj) {
        obj->FirstChildElement("needs")->DeleteChild(obj->FirstChildElement("needs")->FirstChildElement("gauge"));
    });
    // A missing number is refused and not read as 0, which would pass for an empty gauge.
    refused([](tinyxml2::XMLElement* obj) {
        obj->FirstChildElement("needs")->FirstChildElement("gauge")->DeleteAttribute("actual");
    });
    refused([](tinyxml2::XMLElement* obj) {
        obj->FirstChildElement("underObjs")->FirstChildElement("underObj")->DeleteAttribute("index");
    });
}

// A clone shares its descriptor with the source, and with it type name and cost, but starts
// without gauges although the house has one. The test owns the clone and deletes it.
TEST_F(BuildingRules, ClonesShareTheTypeButNotGaugesOrHiddenObjects) {
    Building* house = world.place("Building_House", {3, 3}, {2, 2});
    house->getGauges().emplace_back(10.f, Need_Well, 100.f, 1.f);
    Object* copy = house->clone();
    auto* building = dynamic_cast<Building*>(copy);
    ASSERT_TRUE(building);
    EXPECT_EQ(building->getTypeName(), "Building_House");
    EXPECT_EQ(building->getDescriptor(), house->getDescriptor());
    EXPECT_TRUE(building->getGauges().empty());
    EXPECT_EQ(building->getCost(), float(world.building("Building_House").cost));
    delete copy;
}

} // namespace
