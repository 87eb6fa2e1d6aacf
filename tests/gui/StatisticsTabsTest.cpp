// The resources, services, steam and workers tabs of the statistics screen on a running
// mission: opened from the bottom bar, switched to with real mouse presses, their figures
// checked against the managers' own, the pay level and the sectors' priorities changed from
// the workers tab, and the ways out to the world map and the trading post.
#include "GuiTestSupport.h"
#include "PlayerTestSupport.h"
#include "StatTabSupport.h"
#include "support/FreeLand.h"
#include "support/GameDays.h"
#include "support/core/EntryStreet.h"

#include "building/Capacitor.h"
#include "building/GlobalResProdBuilding.h"
#include "gui/BotbarManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatResources.h"
#include "gui/stats/StatServices.h"
#include "gui/stats/StatSteam.h"
#include "gui/stats/StatTab.h"
#include "gui/stats/StatWorkers.h"
#include "gui/windows/BuildingWindow.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Building.h"
#include "object/Gauge.h"
#include "object/House.h"
#include "object/WorkingPlace.h"
#include "scene/City.h"
#include "scene/Historic.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Price.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "visual/Camera.h"
#include "util/Date.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>
#include <lua.hpp>

#include <algorithm>
#include <functional>
#include <regex>

// The script's resource names (its header cannot follow CEGUI's, which takes one of its names
// for a macro).
extern std::vector<std::string> g_resourceNames;
extern lua_State* g_luaState;

namespace {
const std::string kAdviser = "Container_BotBar/Decoration_Botbar/Button_Adviser";
const std::string kPanel = StatTab::kPanel;

std::string figure(const std::string& value) { return "[colour='FFB2AA97']" + value + "[colour='FFC8B89C']"; }
std::string figure(int value) { return figure(std::to_string(value)); }

int resourceType(const std::string& name) {
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), name);
    return found == g_resourceNames.end() ? -1 : int(found - g_resourceNames.begin());
}

class StatisticsTabs : public GuiGame {
protected:
    void SetUp() override {
        GuiGame::SetUp();
        harness->moveTo(400, 400);
        startMission(1);
    }
    // The mission, with a town hall for the adviser.
    void startMission(int mission) {
        harness->game().launchMission(mission, true);
        ASSERT_NE(scene(), nullptr);
        harness->frames(3);
        // The first mouse event of a scene is the GUI's.
        click(float2(400.f, 400.f));
        m_pTownhall = static_cast<WorkingPlace*>(place("Building_Townhall", 3));
    }

    Scene* scene() { return harness->game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    InhabitantManager& inhabitants() { return *objects().getInhabitantManager(); }
    StatManager& stats() { return *gui->getStatManager(); }
    template <class Tab>
    Tab& tab() {
        return statTabOf<Tab>(stats());
    }
    Object* place(const std::string& type, int size, int state = PlacementState::Placed) {
        Object* object =
            objects().createObject(-1, type, freeSquareNearTheMiddle(*scene()->getMap(), size), int2(size, size));
        object->onAddedToMap(false);
        object->setPlacementState(state);
        return object;
    }
    void press(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isEffectiveVisible()) << w->getNamePath();
        click(centre(w));
    }
    // The adviser opens the screen on the city tab; the tab's button shows the tab.
    void openTab(StatTab& shown, const char* button) {
        m_pTownhall->setActive(true); // staffed, whatever the day's hiring gave it
        objects().updateAdviser();
        press(gui->getWindow("BotBar")->findChild(kAdviser));
        ASSERT_TRUE(stats().isAnyVisible());
        press(stats().getTabs().front()->findChild(kPanel + button));
        ASSERT_TRUE(shown.isVisible()) << button;
        harness->frame();
        harness->shot("statistics-" + std::string(button));
    }
    std::string text(StatTab& t, const std::string& path) {
        const CEGUI::Window* w = t.findChild(kPanel + path);
        return w ? fromGui(w->getText()) : "<none>";
    }
    // Back to the map through the tab's Return: bars, map and speed as they were.
    void returnToMap(StatTab& t, float speed) {
        press(t.findChild(kPanel + "Button_Return"));
        EXPECT_FALSE(stats().isAnyVisible());
        EXPECT_TRUE(gui->getWindow("BotBar")->isVisible());
        EXPECT_FALSE(scene()->getTimeManager()->isPaused());
        EXPECT_EQ(scene()->getTimeManager()->getSpeed(), speed);
    }

    WorkingPlace* m_pTownhall = nullptr;
};

#define EXPECT_HAS(haystack, needle) EXPECT_NE((haystack).find(needle), std::string::npos) << (haystack)

TEST(StatisticsSteamNeed, TheNeedIsPerThirtyDaysOfProduction) {
    const int steam = 7;
    struct Case {
        std::vector<std::pair<int32_t, float>> needs;
        int daysToProd;
        int expected;
    } cases[] = {
        {{{steam, 10.f}}, 20, 15},                // 10 a cycle of 20 days
        {{{steam, 4.f}}, 30, 4},                  // one cycle a month
        {{{steam, 10.f}}, 0, 0},                  // no cycle: nothing burnt, no division by zero
        {{{2, 30.f}}, 10, 0},                     // no steam among the needs
        {{{steam, 10.f}, {steam, 20.f}}, 30, 20}, // the last steam entry counts
        {{{steam, 2.5f}}, 7, 10},                 // truncated: 10.7
    };
    for (const Case& c : cases) {
        GlobalResProdBuilding descriptor;
        *descriptor.resNeeded = c.needs;
        descriptor.daysToProd = c.daysToProd;
        EXPECT_EQ(StatSteam::steamNeed(&descriptor, steam), c.expected) << c.daysToProd;
    }
    EXPECT_EQ(StatSteam::steamNeed(nullptr, steam), 0);
}

TEST(StatisticsServiceGrade, AShareOnAThresholdTakesTheHigherGrade) {
    const float thresholds[4] = {0.25f, 0.5f, 0.75f, 1.f};
    const std::pair<float, std::string> cases[] = {{0.f, "Ridiculous"}, {0.2f, "Ridiculous"}, {0.25f, "Few"},
                                                   {0.5f, "Medium"},    {0.74f, "Medium"},    {0.75f, "VeryGood"},
                                                   {1.f, "Perfect"},    {1.5f, "Perfect"}};
    for (const auto& [share, grade] : cases) EXPECT_EQ(StatServices::gradeKey(share, thresholds), grade) << share;
}

// Extractors and consumers counted whether placed or not; the first capacitor decides what the
// network yields, and only while it works.
TEST_F(StatisticsTabs, TheSteamTabShowsTheFirstCapacitorAndEveryConsumer) {
    StatSteam& steam = tab<StatSteam>();
    place("Building_Extractor", 2);
    place("Building_Extractor", 2, PlacementState::Ghost);
    place("Building_AutomatonFactory", 3);
    place("Building_AutomatonFactory", 3);
    const float speed = scene()->getTimeManager()->getSpeed();

    openTab(steam, "Button_Steam");
    std::string shown = text(steam, StatSteam::Paths::Text);
    EXPECT_HAS(shown, "- The city has no capacitor.\n");
    EXPECT_HAS(shown, "- " + figure(2) + " steam extractors; the capacitor yields " + figure(0));
    Object* factory = objects().getFirstObjectOfType("Building_AutomatonFactory");
    // The factory burns 50 steam a day, a cycle of its production: 1500 in 30 days.
    const auto* factoryType = dynamic_cast<const GlobalResProdBuilding*>(factory->getDescriptor());
    ASSERT_NE(factoryType, nullptr);
    ASSERT_EQ(factoryType->daysToProd, 1);
    EXPECT_HAS(shown,
               "       - Automaton factory: " + figure(2) + ", burning " + figure(2 * 1500) + " steam a month\n");
    // Every kind the tab lists has its line; the mines and the bath burn none, and say so.
    for (const char* name : {"Copper mine", "Iron mine", "Gold mine", "Public bath"})
        EXPECT_HAS(shown, "       - " + std::string(name) + ": " + figure(0) + " (this building burns no steam)\n");
    EXPECT_EQ(shown.find("burning " + figure(0)), std::string::npos);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 8);
    returnToMap(steam, speed);

    // A working capacitor on a street, joined to three extractors, then a second one that
    // does not count.
    EntryStreet street(objects());
    ASSERT_GT(street.lay(30), 10u);
    auto* capacitor = dynamic_cast<Capacitor*>(street.build("Building_Capacitor"));
    ASSERT_NE(capacitor, nullptr);
    capacitor->setConnections(3);
    capacitor->setWorkers(capacitor->getNbWorkers());
    ASSERT_TRUE(capacitor->isWorking());
    street.build("Building_Capacitor");
    // 100 steam per extractor in a cycle of 2 days: 1500 each in 30 days, beside the factory's
    // 1500 a month.
    const auto* descriptor = dynamic_cast<const GlobalResProdBuilding*>(capacitor->getDescriptor());
    ASSERT_EQ(descriptor->productionSize, 100.f);
    ASSERT_EQ(descriptor->daysToProd, 2);

    openTab(steam, "Button_Steam");
    shown = text(steam, StatSteam::Paths::Text);
    EXPECT_HAS(shown, "- The capacitor is working.\n");
    EXPECT_HAS(shown, "the capacitor yields " + figure(3 * 1500) + " steam a month.\n");

    // Without its hands it stops, and yields nothing.
    capacitor->setWorkers(0);
    press(steam.findChild(kPanel + "Button_Steam"));
    shown = text(steam, StatSteam::Paths::Text);
    EXPECT_HAS(shown, "- The capacitor is not working.\n");
    EXPECT_HAS(shown, "the capacitor yields " + figure(0) + " steam");
    returnToMap(steam, speed);
}

// Each service counts its placed buildings and the houses it serves among those that need it,
// in the services' name order; the exorcists and architects count every building held.
TEST_F(StatisticsTabs, TheServicesTabCountsTheBuildingsAndTheHousesTheyServe) {
    StatServices& services = tab<StatServices>();
    std::vector<class House*> houses;
    for (int i = 0; i < 2; ++i) {
        auto* house = static_cast<class House*>(place("Building_HousePoor", 2));
        // A house needs water from the level below the one that asks for it.
        while (house->getLevel() < house->getLevelNeedingGauge(Need_Well) - 1) house->levelUp();
        ASSERT_NE(house->getGauge(Need_Well), nullptr) << "a house that needs water";
        houses.push_back(house);
    }
    houses[0]->getGauge(Need_Well)->actual = 50.f;
    houses[1]->getGauge(Need_Well)->actual = 0.f;
    // The exorcist's ward, renewed by his visits, still holds in one house and has run out in
    // the other.
    houses[0]->getGauge(Need_Ghost)->actual = 1.f;
    houses[1]->getGauge(Need_Ghost)->actual = 0.f;
    auto* well = static_cast<Building*>(place("Building_Well", 1));
    place("Building_Well", 1, PlacementState::Ghost);
    place("Building_Exorcist", 1, PlacementState::Ghost);
    const auto [covered, counted] = objects().getHouseGaugeCoverage("Building_HousePoor", Need_Well);
    ASSERT_EQ(covered, 1);
    ASSERT_EQ(counted, 2);
    // Every building freshly repaired, then three worn down to where the collapse roll is made
    // (CollapseFloor and below), and one just above it.
    for (Object* object : objects().getRegistry())
        if (auto* building = dynamic_cast<Building*>(object))
            if (Gauge* maintenance = building->findGauge(Need_Maintenance)) maintenance->actual = maintenance->max;
    ASSERT_GT(collapseFloor, 1.f);
    well->findGauge(Need_Maintenance)->actual = collapseFloor;
    m_pTownhall->findGauge(Need_Maintenance)->actual = 0.f;
    houses[0]->findGauge(Need_Maintenance)->actual = collapseFloor + 1.f;
    houses[1]->findGauge(Need_Maintenance)->actual = 1.f;

    openTab(services, "Button_Services");
    const std::string shown = text(services, StatServices::Paths::Text);
    const std::string phrase = "[colour = 'FFC8B89C'][font = 'QRNVelmeRegular-12']";
    EXPECT_HAS(shown, "- Well : " + phrase + figure(1) + " building, " + figure("1/2") +
                          " houses served. [colour='FFE89A64']Fair coverage\n");
    EXPECT_EQ(services.getPoorServices().at("Building_Well").coverage, "1/2");
    // No theatre and no house that needs one yet: nothing is lacking, so no grade, and no red.
    ASSERT_EQ(objects().getHouseGaugeCoverage("Building_HousePoor", Need_Theater), std::make_pair(0, 0));
    EXPECT_HAS(shown, "- Theatre : " + phrase + figure(0) + " buildings, " + figure("0/0") +
                          " houses served. [colour='FFC8B89C']No house needs this service yet\n");
    // Nor a café, in a city of no rich house.
    EXPECT_HAS(shown, "- Café : " + phrase + figure(0) + " buildings, " + figure("0/0") +
                          " houses served. [colour='FFC8B89C']No house needs this service yet\n");
    EXPECT_EQ(shown.find("Very poor coverage"), std::string::npos) << shown;
    EXPECT_HAS(shown, "- Exorcist : " + phrase + figure(1) + " building, " + figure("1/2") +
                          " houses still warded against ghosts. [colour='FFE89A64']Fair coverage\n");
    EXPECT_HAS(shown, "- Architect's workshop : " + phrase + figure(0) + " buildings, " + figure(3) +
                          " buildings at risk of collapse, " + figure(int(objects().getDaysWithoutCollapse())) +
                          " days without a collapse.\n");

    // The services in their names' order, whatever the language calls them.
    size_t last = 0;
    for (const char* line :
         {"- Herbalist : ", "- Kiosk : ", "- Theatre : ", "- Wash house : ", "- Well : ", "Rich houses",
          "- Café : ", "- Public bath : ", "Administration", "- Exorcist : ", "- Architect's workshop : "}) {
        const size_t at = shown.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_GT(at, last) << line;
        last = at;
    }
    // A second showing counts anew.
    press(services.findChild(kPanel + "Button_Services"));
    EXPECT_EQ(text(services, StatServices::Paths::Text), shown);
}

// The house window and the services tab count a service alike: a house is served while its
// gauge holds what its next level asks, and its window names only what it lacks.
TEST_F(StatisticsTabs, TheHouseWindowAndTheServicesTabAgreeOnWhatAHouseLacks) {
    StatServices& services = tab<StatServices>();
    // Houses one level below the one that asks for water and washing.
    std::vector<class House*> houses;
    for (int i = 0; i < 3; ++i) {
        auto* house = static_cast<class House*>(place("Building_HousePoor", 2));
        while (house->getLevel() < house->getLevelNeedingGauge(Need_Wash) - 1) house->levelUp();
        ASSERT_EQ(house->gaugeMinimum(Need_Well), 20) << "the next level asks for water at 20";
        houses.push_back(house);
    }
    // The gauges stay as set: no day runs while the windows are read.
    scene()->getTimeManager()->pause();
    // Water and washing at the least asked; water at the least, washing run short; water run
    // short but not out, washing at the least.
    const float gauges[][2] = {{20.f, 20.f}, {20.f, 19.f}, {5.f, 30.f}};
    for (size_t i = 0; i < houses.size(); ++i) {
        houses[i]->getGauge(Need_Well)->actual = gauges[i][0];
        houses[i]->getGauge(Need_Wash)->actual = gauges[i][1];
    }
    const auto houseWindow = [&](const class House* house) {
        Camera& camera = *scene()->getCamera();
        camera.m_fCameraPosition = camera.centredOn(house->getPosition());
        harness->frames(2);
        click(pixelOfObject(camera, *house));
        for (int i = 0; i < 3; ++i) CEGUI::System::getSingleton().injectTimePulse(1.f);
        harness->frames(2);
        BuildingWindow* w = gui->getBuildingWindow(gui->getBuildingWindowKind());
        // The texts of the window's shown windows.
        std::string shown;
        const std::function<void(const CEGUI::Window*)> walk = [&](const CEGUI::Window* window) {
            if (!window->isEffectiveVisible()) return;
            shown += fromGui(window->getText()) + "\n";
            for (size_t i = 0; i < window->getChildCount(); ++i) walk(window->getChildAtIdx(i));
        };
        if (w && w->getObjectIndex() == house->getIndex()) walk(w->getRoot());
        mouse(float2(400.f, 400.f), "Down_Right");
        mouse(float2(400.f, 400.f), "Up_Right");
        return shown;
    };
    const struct { bool well, wash; } lacks[] = {{false, false}, {false, true}, {true, false}};
    for (size_t i = 0; i < houses.size(); ++i) {
        const std::string shown = houseWindow(houses[i]);
        ASSERT_NE(shown, "") << "the house's window opened";
        EXPECT_EQ(shown.find("Needs a well") != std::string::npos, lacks[i].well) << i << ": " << shown;
        EXPECT_EQ(shown.find("Needs a wash house") != std::string::npos, lacks[i].wash) << i << ": " << shown;
    }
    // The tab counts as served the houses whose windows name no lack of the service.
    openTab(services, "Button_Services");
    const std::string shown = text(services, StatServices::Paths::Text);
    EXPECT_HAS(shown, "- Well : [colour = 'FFC8B89C'][font = 'QRNVelmeRegular-12']" + figure(0) + " buildings, " +
                          figure("2/3") + " houses served.");
    EXPECT_HAS(shown, "- Wash house : [colour = 'FFC8B89C'][font = 'QRNVelmeRegular-12']" + figure(0) + " buildings, " +
                          figure("2/3") + " houses served.");
}

// The buildings the services tab gives as at risk of collapse are those that make the collapse
// roll: worn down to CollapseFloor or below, long before their maintenance runs out, and the
// ones that fall are among them.
TEST_F(StatisticsTabs, TheBuildingsAtRiskOfCollapseAreTheOnesThatFall) {
    StatServices& services = tab<StatServices>();
    std::vector<Object*> wells;
    for (int i = 0; i < 6; ++i) wells.push_back(place("Building_Well", 1));
    for (Object* object : objects().getRegistry())
        if (auto* building = dynamic_cast<Building*>(object))
            if (Gauge* maintenance = building->findGauge(Need_Maintenance)) maintenance->actual = maintenance->max;
    // Half way down from the floor: worn, not yet run out.
    for (Object* well : wells) static_cast<Building*>(well)->findGauge(Need_Maintenance)->actual = collapseFloor / 2.f;
    const float speed = scene()->getTimeManager()->getSpeed();
    const auto atRisk = [&] {
        openTab(services, "Button_Services");
        const std::string shown = text(services, StatServices::Paths::Text);
        std::smatch found;
        const bool read = std::regex_search(
            shown, found, std::regex("FFB2AA97'\\](\\d+)\\[colour='FFC8B89C'\\] buildings? at risk of collapse"));
        returnToMap(services, speed);
        return read ? std::stoi(found[1].str()) : -1;
    };
    EXPECT_EQ(atRisk(), 6);
    // Days until some of them fall: the tab then counts those still standing.
    int standing = 6;
    for (int day = 0; day < 90 && standing == 6; ++day) {
        ASSERT_TRUE(playDaysAtPlayerPace(*harness, 1));
        standing = objects().countPlacedObjects("Building_Well");
    }
    ASSERT_LT(standing, 6) << "worn wells fall in a season";
    EXPECT_EQ(objects().getDaysWithoutCollapse() < 90u, true);
    EXPECT_EQ(atRisk(), standing);
}

// The days without a collapse count from the day a building last fell, whatever brought it
// down, and a save brings them back.
TEST_F(StatisticsTabs, TheDaysWithoutACollapseCountFromTheLastFall) {
    StatServices& services = tab<StatServices>();
    const float speed = scene()->getTimeManager()->getSpeed();
    const auto daysShown = [&] {
        openTab(services, "Button_Services");
        const std::string shown = text(services, StatServices::Paths::Text);
        std::smatch found;
        const bool read = std::regex_search(
            shown, found, std::regex("FFB2AA97'\\](\\d+)\\[colour='FFC8B89C'\\] days? without a collapse"));
        returnToMap(services, speed);
        return read ? std::stoi(found[1].str()) : -1;
    };
    Object* well = place("Building_Well", 1);
    ASSERT_TRUE(playDaysAtPlayerPace(*harness, 3));
    EXPECT_EQ(daysShown(), int(objects().getDaysWithoutCollapse()));
    ASSERT_GE(daysShown(), 3);
    // A fall between two days' passes, as a rebel's fire brings one: the count starts again.
    objects().addToCollapseList(static_cast<Building*>(well));
    harness->frames(2);
    ASSERT_EQ(objects().countPlacedObjects("Building_Well"), 0) << "the well fell";
    EXPECT_EQ(daysShown(), 0);
    ASSERT_TRUE(playDaysAtPlayerPace(*harness, 12));
    EXPECT_EQ(daysShown(), 12);

    // Saved and loaded into another scene: the same count, and it goes on from there.
    ASSERT_TRUE(harness->game().save("fallen")) << harness->game().getSaveMessage();
    harness->game().launchMission(1, true);
    harness->frames(2);
    ASSERT_TRUE(harness->game().load("fallen", true)) << harness->game().getSaveMessage();
    harness->frames(2);
    m_pTownhall = dynamic_cast<WorkingPlace*>(objects().getFirstObjectOfType("Building_Townhall"));
    ASSERT_NE(m_pTownhall, nullptr);
    EXPECT_EQ(daysShown(), 12);
    ASSERT_TRUE(playDaysAtPlayerPace(*harness, 1));
    EXPECT_EQ(daysShown(), 13);
}

// The labour figures and the pay level follow the managers; a sector's priority changes from
// its row at once, the rows' order at the next showing, and the next day's hiring follows it.
TEST_F(StatisticsTabs, TheWorkersTabChangesThePayAndTheSectorsPriorities) {
    StatWorkers& workers = tab<StatWorkers>();
    EntryStreet street(objects());
    ASSERT_GT(street.lay(30), 10u);
    auto* well = dynamic_cast<WorkingPlace*>(street.build("Building_Well"));
    auto* workshop = dynamic_cast<WorkingPlace*>(street.build("Building_Hardware"));
    ASSERT_TRUE(well && workshop);
    // Four hands for a well of one and a hardware workshop of four.
    inhabitants().addCapacity(10, "Building_HousePoor");
    inhabitants().addInhabitants(10, "Building_HousePoor");
    playDaysAtPlayerPace(*harness, 1);
    ASSERT_EQ(well->getWorkers(), 1) << "services come before industry";
    ASSERT_EQ(workshop->getWorkers(), 3);
    const float speed = scene()->getTimeManager()->getSpeed();

    openTab(workers, "Button_Workers");
    const std::string numbers = text(workers, StatWorkers::Paths::Numbers);
    const int employed = inhabitants().getEmployedWorkers();
    EXPECT_HAS(numbers, "- " + figure(4) + " inhabitants of working age\n");
    EXPECT_HAS(numbers, "- " + figure(employed) + " of them employed, for " +
                            figure(inhabitants().getLabourDemand("Workers")) + " jobs\n");
    // Everyone works: the missing hands instead of the unemployment.
    ASSERT_EQ(inhabitants().getUnemployment(), 0.f);
    EXPECT_HAS(numbers, "No one out of work; " + figure(inhabitants().getLabourDemand("Workers") - employed));
    EXPECT_HAS(numbers, "- " + figure(inhabitants().countAutomatons(&objects())) + " automatons, for " +
                            figure(inhabitants().getLabourDemand("Automatons")));

    // One row per sector of each pool; the workers' rows from the first served down, then the
    // separator, then the automatons'.
    const InhabitantManager::CategoryMap& categories = inhabitants().getAllCategoriesPrio();
    size_t sectors = 0;
    for (const auto& [pool, list] : categories) sectors += list.size();
    ASSERT_EQ(workers.getPriorityRows().size(), sectors);
    const auto rowOf = [&](const std::string& pool, const std::string& category) -> CEGUI::Window* {
        for (const StatWorkers::PriorityRow& row : workers.getPriorityRows())
            if (row.pool == pool && row.category == category) return row.window;
        return nullptr;
    };
    CEGUI::Window* industry = rowOf("Workers", "Industry");
    ASSERT_NE(industry, nullptr);
    EXPECT_EQ(fromGui(industry->getName()), "Container_Industry_Workers");
    EXPECT_EQ(fromGui(industry->getChild("Test_NumberPriority")->getText()), "4");
    EXPECT_EQ(fromGui(industry->getChild("Text_Category")->getText()), "Industry");
    EXPECT_EQ(fromGui(industry->getChild("Text_ActualWorkers")->getText()), "3");
    EXPECT_EQ(fromGui(industry->getChild("Text_RequiredWorkers")->getText()),
              std::to_string(inhabitants().getCategoryWorkersMax("Workers", "Industry")));
    // The automatons' pool has a sector of the same name as one of the workers': its row says
    // whose it is.
    EXPECT_EQ(fromGui(rowOf("Workers", "Wonders")->getChild("Text_Category")->getText()), "Wonders");
    EXPECT_EQ(fromGui(rowOf("Automatons", "Wonders")->getChild("Text_Category")->getText()), "Automatons");
    const auto order = [&] {
        const std::string markup = text(workers, StatWorkers::Paths::Priority);
        return std::make_pair(markup.find("'Container_Industry_Workers'"), markup.find("'Container_Services_Workers'"));
    };
    const std::string markup = text(workers, StatWorkers::Paths::Priority);
    EXPECT_LT(markup.find("'Container_Food_Workers'"), markup.find("'Container_Distribution_Workers'"));
    EXPECT_LT(order().second, order().first);
    EXPECT_LT(order().first, markup.find("'Image_SeparationHoriz'"));
    EXPECT_LT(markup.find("'Image_SeparationHoriz'"), markup.find("'Container_Wonders_Automatons'"));

    // Industry to the front: three presses of its minus, a fourth one stays at the first place.
    for (int i = 0; i < 4; ++i) press(industry->getChild("Button_CategoryMinus"));
    EXPECT_EQ(fromGui(industry->getChild("Test_NumberPriority")->getText()), "1");
    EXPECT_EQ(int(categories.at("Workers").at("Industry").priority), 0);
    EXPECT_LT(order().second, order().first) << "the rows keep their places until the next showing";
    press(workers.findChild(kPanel + "Button_Workers"));
    EXPECT_LT(order().first, order().second);
    // The plus at the last place of its pool leaves it there.
    CEGUI::Window* wonders = rowOf("Workers", "Wonders");
    press(wonders->getChild("Button_CategoryPlus"));
    EXPECT_EQ(int(categories.at("Workers").at("Wonders").priority), int(categories.at("Workers").size()) - 1);

    // The pay: the last level stays, the minus goes down to the low wages and no further.
    MoneyManager& money = *scene()->getMoneyManager();
    const int levels = int(money.moneyMPayVariance.size());
    ASSERT_GE(levels, 2);
    money.payIndex = levels - 1;
    press(workers.findChild(kPanel + "Button_Workers"));
    const auto wage = [&](int level) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f",
                      double(float(money.moneyMPay) * money.moneyMPayVariance[size_t(level)]));
        return std::string(shown);
    };
    press(workers.findChild(kPanel + StatWorkers::Paths::Plus));
    EXPECT_EQ(money.payIndex, levels - 1);
    EXPECT_HAS(text(workers, StatWorkers::Paths::Salary), wage(levels - 1));
    EXPECT_HAS(text(workers, StatWorkers::Paths::Salary), "[colour='FFA9BA6A']High wages");
    for (int i = 0; i < levels; ++i) press(workers.findChild(kPanel + StatWorkers::Paths::Minus));
    EXPECT_EQ(money.payIndex, 0);
    const std::string salary = text(workers, StatWorkers::Paths::Salary);
    // The colon keeps to its words, and the stepper stands whole on the line below.
    EXPECT_HAS(salary,
               "Wages per worker and season\u00a0:\n[colour='FFFFFFFF'][vert-alignment='top'][window = "
               "'Button_Minus']");
    EXPECT_HAS(salary, "[colour = 'FFD49A3C'][vert-alignment='bottom']" + wage(0) + " ");
    EXPECT_HAS(salary, "[colour='FFEE7F72']Low wages");
    EXPECT_EQ(workers.getPriorityRows().size(), sectors) << "a pay change rebuilds the rows, none doubled";
    // A script without pay levels: nothing to choose and no wage to show.
    const std::vector<float> variance = money.moneyMPayVariance;
    money.moneyMPayVariance.clear();
    press(workers.findChild(kPanel + StatWorkers::Paths::Plus));
    EXPECT_EQ(money.payIndex, 0);
    EXPECT_HAS(text(workers, StatWorkers::Paths::Salary), "'FFD49A3C'][vert-alignment='bottom']0.0 ");
    EXPECT_EQ(text(workers, StatWorkers::Paths::Salary).find("wages"), std::string::npos);
    money.moneyMPayVariance = variance;

    // Back on the map, the next day's hiring serves the workshop first.
    returnToMap(workers, speed);
    playDaysAtPlayerPace(*harness, 1);
    EXPECT_EQ(workshop->getWorkers(), 4);
    EXPECT_EQ(well->getWorkers(), 0);
}

// The storages, the trade with the active cities, one row per resource held or made, the
// balance, and the ways to the world map and the trading post.
TEST_F(StatisticsTabs, TheResourcesTabShowsStorageTradeAndProduction) {
    startMission(2); // a world of four cities
    StatResources& resources = tab<StatResources>();
    TimeManager& calendar = *scene()->getTimeManager();
    calendar.setDate(Date(12, 8, 1851));
    HistoricManager& history = *objects().getHistoricManager();
    const int wood = resourceType("Wood"), stone = resourceType("Stone"), iron = resourceType("Iron");
    ASSERT_TRUE(wood >= 0 && stone >= 0 && iron >= 0);

    Object* warehouse = place("Building_Warehouse", 3);
    Inventory& stock = warehouse->getInventorySystem()->getStock();
    ASSERT_FALSE(stock.getSlots().empty());
    float held = 0.f, room = 0.f;
    for (const Slot* slot : stock.getSlots()) room += slot->m_fSize;
    stock.getSlots().front()->m_iType = wood;
    stock.getSlots().front()->m_fQty = 150.f;
    held = 150.f;
    place("Building_Warehouse", 3, PlacementState::Ghost);
    Inventory& city = *objects().getGlobalInventory();
    // Iron made this spring and last year, none in stock.
    history.getSeries(Historic_Produced, iron)->at(Date(5, 5, 1851)) = 40.f;
    history.getSeries(Historic_Produced, iron)->at(Date(5, 11, 1850)) = 25.f;
    history.getSeries(Historic_ImportSpending)->at(Date(5, 2, 1851)) = 300.f;
    history.getSeries(Historic_ExportIncome)->at(Date(5, 2, 1851)) = 120.f;

    // The player's city and three others: stone bought from two, wood sold to one and bought
    // from another; the last one is not active and counts for nothing.
    std::vector<City>& cities = objects().getWorld()->getCities();
    ASSERT_EQ(cities.size(), 4u);
    for (City& c : cities) {
        c.getOrders().clear();
        c.setActive(false);
        c.setRoadOpen(false);
    }
    cities[1].setActive(true);
    cities[1].setRoadOpen(true);
    cities[1].getOrders()[stone] = TradeOrder{TradeImport, {}};
    cities[1].getOrders()[wood] = TradeOrder{TradeExport, {}};
    cities[2].setActive(true);
    cities[2].getOrders()[stone] = TradeOrder{TradeImport, {}};
    cities[2].getOrders()[wood] = TradeOrder{TradeImport, {}};
    cities[3].setRoadOpen(true);
    cities[3].getOrders()[iron] = TradeOrder{TradeExport, {}};

    openTab(resources, "Button_Resources");
    const std::string storage = text(resources, StatResources::Paths::Stock);
    EXPECT_HAS(storage, "Warehouse: " + figure(2) + ", holding " +
                            figure(std::to_string(int(held)) + "/" + std::to_string(int(room * 2.f))));
    EXPECT_HAS(storage, "Granary: " + figure(0) + ", holding " + figure("0/0"));

    std::vector<std::string> images;
    for (const CEGUI::Window* w : resources.getTradeImages()) images.push_back(fromGui(w->getName()));
    // In the cities' order, then the resources' order within a city.
    EXPECT_EQ(images, (std::vector<std::string>{"Image_ExportWood", "Image_ImportStone", "Image_ImportWood"}));
    const std::string trade = text(resources, StatResources::Paths::Commerce);
    EXPECT_HAS(trade, "Bought : [colour='FFFFFFFF'][window = 'Image_ImportStone'][window = 'Image_ImportWood']\n");
    EXPECT_HAS(trade, "Sold : [colour='FFFFFFFF'][window = 'Image_ExportWood']\n");
    EXPECT_HAS(trade, "Open trade roads: " + figure(1));
    EXPECT_EQ(fromGui(resources.getTradeImages()[1]->getProperty("Image")), "GuiButton/BuildingWindow_Stone");

    // Rows for what is held or made, in the resources' order.
    std::vector<std::string> rows;
    for (const CEGUI::Window* w : resources.getResourceRows()) rows.push_back(fromGui(w->getName()));
    for (int r = 0; r < int(g_resourceNames.size()); ++r) {
        const bool listed =
            std::find(rows.begin(), rows.end(), "Container_" + g_resourceNames[size_t(r)]) != rows.end();
        const bool held = int(city.getQuantity(r)) != 0 || int(history.sumYearToDate(Historic_Produced, r)) != 0 ||
                          int(history.sumLastYear(Historic_Produced, r)) != 0;
        EXPECT_EQ(listed, held) << g_resourceNames[size_t(r)];
    }
    const auto cell = [&](const std::string& resource, const char* child) {
        return fromGui(resources.findChild(kPanel + StatResources::Paths::Table + "/Container_" + resource)
                           ->getChild(child)
                           ->getText());
    };
    EXPECT_EQ(cell("Iron", "Text_QtyStocked"), "0");
    EXPECT_EQ(cell("Iron", "Text_ProductionThisYear"), "40");
    EXPECT_EQ(cell("Iron", "Text_ProductionLastYear"), "25");
    EXPECT_EQ(cell("Wood", "Text_QtyStocked"), "150") << "the placed warehouse's wood, the ghost's none";
    EXPECT_HAS(text(resources, StatResources::Paths::Balance), "[colour='FFE89A64']In deficit\n");

    // Twice in a row: the first showing's windows are gone, none doubled.
    const size_t shownRows = resources.getResourceRows().size();
    press(resources.findChild(kPanel + "Button_Resources"));
    EXPECT_EQ(resources.getResourceRows().size(), shownRows);
    EXPECT_EQ(resources.getTradeImages().size(), 3u);

    // No trading post yet: its button is off. The world map's follows the bottom bar's.
    CEGUI::Window* commerceButton = resources.findChild(kPanel + StatResources::Paths::CommerceButton);
    CEGUI::Window* region = resources.findChild(kPanel + StatResources::Paths::Region);
    EXPECT_TRUE(commerceButton->isDisabled());
    EXPECT_EQ(region->isDisabled(), gui->getBotbarManager()->getTradeButton()->isDisabled());
    gui->getBotbarManager()->getTradeButton()->setEnabled(true);
    press(resources.findChild(kPanel + "Button_Resources"));
    ASSERT_FALSE(region->isDisabled());
    press(region);
    EXPECT_FALSE(stats().isAnyVisible());
    EXPECT_TRUE(gui->getWindow("TradeWindow")->isVisible());
    EXPECT_TRUE(calendar.isPaused()) << "the world map is looked at with the game paused";
    clickWindow("TradeWindow", "Background_Trade/Button_BackCity");
    EXPECT_FALSE(calendar.isPaused());

    // One still being placed has no window to open; a placed one leads to its window, the
    // game still paused.
    place("Building_Commerce", 3, PlacementState::Ghost);
    openTab(resources, "Button_Resources");
    EXPECT_TRUE(commerceButton->isDisabled());
    press(resources.findChild(kPanel + "Button_Return"));
    Object* post = place("Building_Commerce", 3);
    openTab(resources, "Button_Resources");
    ASSERT_FALSE(commerceButton->isDisabled());
    press(commerceButton);
    EXPECT_FALSE(stats().isAnyVisible());
    EXPECT_EQ(gui->getBuildingWindowKind(), Commerce);
    EXPECT_EQ(gui->getOpenObjectIndex(), post->getIndex());
    EXPECT_TRUE(gui->getWindow("BotBar")->isVisible());
    EXPECT_TRUE(calendar.isPaused());
}

// A sector whose name holds "_" and "/": its row keeps a name that stays one window, and its
// buttons still reach that sector and no other.
TEST_F(StatisticsTabs, ASectorWithAnyNameIsReachedFromItsRow) {
    const auto run = [](const std::string& code) {
        ASSERT_EQ(luaL_dostring(g_luaState, code.c_str()), 0) << lua_tostring(g_luaState, -1);
    };
    run(R"(table.insert(GetConstants("categoriesPrio")[1][2], { "Steam_Works/North", {}, 6 }))");
    struct Restore {
        std::function<void()> undo;
        ~Restore() { undo(); }
    } restore{[&] { run(R"(table.remove(GetConstants("categoriesPrio")[1][2]))"); }};
    startMission(1);
    StatWorkers& workers = tab<StatWorkers>();
    const InhabitantManager::CategoryMap before = inhabitants().getAllCategoriesPrio();
    ASSERT_EQ(before.at("Workers").at("Steam_Works/North").priority, 6.f);

    openTab(workers, "Button_Workers");
    const auto row = std::find_if(workers.getPriorityRows().begin(), workers.getPriorityRows().end(),
                                  [](const StatWorkers::PriorityRow& r) { return r.category == "Steam_Works/North"; });
    ASSERT_NE(row, workers.getPriorityRows().end());
    EXPECT_EQ(fromGui(row->window->getName()), "Container_Steam_Works_North_Workers");
    EXPECT_HAS(text(workers, StatWorkers::Paths::Priority), "[window = 'Container_Steam_Works_North_Workers']");
    press(row->window->getChild("Button_CategoryMinus"));
    EXPECT_EQ(fromGui(row->window->getChild("Test_NumberPriority")->getText()), "6");
    InhabitantManager::CategoryMap expected = before;
    expected["Workers"]["Steam_Works/North"].priority = 5.f;
    for (const auto& [pool, sectors] : expected)
        for (const auto& [sector, record] : sectors)
            EXPECT_EQ(inhabitants().getAllCategoriesPrio().at(pool).at(sector).priority, record.priority) << sector;
}
} // namespace
