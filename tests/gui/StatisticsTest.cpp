// The statistics screen on a running mission: opened from the bottom bar's adviser, switched
// and left through its navigation bar with real mouse presses, and the city tab's charts and
// figures checked against the managers' own numbers.
#include "GuiTestSupport.h"
#include "MapPixels.h"
#include "support/FreeLand.h"

#include "gui/stats/StatCityStat.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatTab.h"
#include "inventory/Inventory.h"
#include "object/House.h"
#include "object/ObjectConstants.h"
#include "object/WorkingPlace.h"
#include "scene/Historic.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "util/Date.h"
#include "visual/Camera.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

namespace {
const std::string kAdviser = "Container_BotBar/Decoration_Botbar/Button_Adviser";
const std::string kPanel = StatTab::kPanel;

std::string text(const CEGUI::Window* w) { return w ? fromGui(w->getText()) : "<none>"; }

class Statistics : public testing::Test {
protected:
    void SetUp() override {
        harness.init();
        harness.moveTo(400, 400);
        harness.game().launchMission(1, true);
        ASSERT_NE(scene(), nullptr);
        gui = harness.game().getGUIManager();
        harness.frames(3);
        // The first mouse event of a scene is the GUI's.
        clickAtPixel(harness, float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    }

    // Clicks the building where the camera shows it, its window's fade-in finished.
    void lookAtAndClick(const Object* object) {
        Camera& camera = *scene()->getCamera();
        camera.m_fCameraPosition = camera.centredOn(object->getPosition());
        harness.frames(2);
        clickAtPixel(harness, pixelOfObject(camera, *object));
        for (int i = 0; i < 3; ++i) CEGUI::System::getSingleton().injectTimePulse(1.f);
        harness.frames(2);
    }
    Scene* scene() { return harness.game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    StatManager& stats() { return *gui->getStatManager(); }
    StatTab* tab(const std::string& name) {
        for (size_t i = 0; i < std::size(StatManager::kTabs); ++i)
            if (name == StatManager::kTabs[i].name) return stats().getTabs()[i];
        return nullptr;
    }
    CEGUI::Window* child(const std::string& tabName, const std::string& path) {
        return tab(tabName)->findChild(kPanel + path);
    }
    Object* place(const std::string& type, int size) {
        Object* object =
            objects().createObject(-1, type, freeSquareNearTheMiddle(*scene()->getMap(), size), int2(size, size));
        object->onAddedToMap(false);
        object->setPlacementState(PlacementState::Placed);
        return object;
    }
    void clickOn(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        clickAtPixel(harness, float2((r.left() + r.right()) / 2.f, (r.top() + r.bottom()) / 2.f));
    }
    // A town hall at work: the adviser is in.
    WorkingPlace* openTownhall() {
        auto* townhall = static_cast<WorkingPlace*>(place("Building_Townhall", 3));
        townhall->setActive(true); // staffed: the day's pass asks it next
        objects().updateAdviser();
        return townhall;
    }
    std::vector<std::string> visibleTabs() {
        std::vector<std::string> shown;
        for (size_t i = 0; i < std::size(StatManager::kTabs); ++i)
            if (stats().getTabs()[i]->isVisible()) shown.emplace_back(StatManager::kTabs[i].name);
        return shown;
    }

    GameHarness harness;
    GUIManager* gui = nullptr;
};

TEST(StatisticsAxis, TheAxisTopsEachChartAboveItsLargestValue) {
    const std::pair<int, int> cases[] = {{0, 10},
                                         {10, 10},
                                         {11, 20},
                                         {50, 60},
                                         {100, 110},
                                         {101, 200},
                                         {1000, 1100},
                                         {1001, 2000},
                                         {99'999, 100'000},
                                         {1'000'000'000, 1'100'000'000},
                                         {2'000'000'000, 1'000'000'000}};
    for (const auto& [largest, axis] : cases) EXPECT_EQ(StatCityStat::axisMaximum(largest), axis) << largest;
}

// The adviser opens the city tab with the game paused and the bars hidden; the navigation bar
// switches and refreshes, tabs that have nothing to show keep their buttons off, and Return
// gives back the bars, the speed and the map.
TEST_F(Statistics, TheAdviserOpensTheScreenWhichSwitchesTabsAndReturnsToTheRunningMap) {
    EXPECT_TRUE(gui->getWindow("BotBar")->findChild(kAdviser)->isDisabled()) << "no town hall yet";
    WorkingPlace* townhall = openTownhall();
    ASSERT_FALSE(gui->getWindow("BotBar")->findChild(kAdviser)->isDisabled());
    townhall->setForcedActive(false);
    objects().updateAdviser();
    EXPECT_TRUE(gui->getWindow("BotBar")->findChild(kAdviser)->isDisabled()) << "the town hall is switched off";
    townhall->setForcedActive(true);
    objects().updateAdviser();

    TimeManager& time = *scene()->getTimeManager();
    const float speed = time.getSpeed();
    clickOn(gui->getWindow("BotBar")->findChild(kAdviser));
    EXPECT_EQ(visibleTabs(), std::vector<std::string>{"CityStat"});
    EXPECT_TRUE(time.isPaused());
    EXPECT_FALSE(gui->getWindow("BotBar")->isVisible());
    EXPECT_FALSE(gui->getWindow("TopBar")->isVisible());

    // Only the Return button counts as a hit, yet no click reaches the map behind the screen.
    const CEGUI::Window* back = child("CityStat", "Button_Return");
    const CEGUI::Rectf r = back->getUnclippedOuterRect().get();
    EXPECT_TRUE(stats().isHit(CEGUI::Vector2f((r.left() + r.right()) / 2.f, (r.top() + r.bottom()) / 2.f)));
    EXPECT_FALSE(stats().isHit(CEGUI::Vector2f(640.f, 500.f)));
    lookAtAndClick(townhall);
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);

    // The own tab's button shows it again; every other tab's button leads to that tab, whose own
    // navigation bar leads back.
    clickOn(child("CityStat", "Button_CityStat"));
    EXPECT_EQ(visibleTabs(), std::vector<std::string>{"CityStat"});
    for (const auto& info : StatManager::kTabs) {
        SCOPED_TRACE(info.name);
        EXPECT_FALSE(child("CityStat", info.button)->isDisabled());
        clickOn(child("CityStat", info.button));
        EXPECT_EQ(visibleTabs(), std::vector<std::string>{info.name});
        clickOn(child(info.name, "Button_CityStat"));
        EXPECT_EQ(visibleTabs(), std::vector<std::string>{"CityStat"});
    }
    stats().showTab("NoSuchTab");
    EXPECT_FALSE(stats().isAnyVisible());
    stats().show("CityStat");

    clickOn(back);
    EXPECT_TRUE(visibleTabs().empty());
    EXPECT_TRUE(gui->getWindow("BotBar")->isVisible());
    EXPECT_TRUE(gui->getWindow("TopBar")->isVisible());
    EXPECT_FALSE(time.isPaused());
    EXPECT_EQ(time.getSpeed(), speed);
    lookAtAndClick(townhall);
    EXPECT_EQ(gui->getBuildingWindowKind(), Townhall) << "map clicks reach the buildings again";

    // A new scene closes a screen left open.
    clickOn(gui->getWindow("BotBar")->findChild(kAdviser));
    ASSERT_TRUE(stats().isAnyVisible());
    harness.game().launchMission(1, true);
    harness.frames(2);
    EXPECT_FALSE(stats().isAnyVisible());
}

// Two years of a city: the population chart reads one sample a month back to the start of the
// calendar, the level charts sum the houses, and the text gives the managers' figures.
TEST_F(Statistics, TheCityTabDrawsTwoYearsOfHistoryAndTheCitysFigures) {
    openTownhall();
    TimeManager& time = *scene()->getTimeManager();
    time.setDate(Date(12, 3, 1852));
    HistoricManager& history = *objects().getHistoricManager();
    // The 30th of every month since January 1850: poor 10 more each month, rich 1.
    for (int months = 0; months < 26; ++months) {
        const Date day(30, 1 + months, 1850);
        history.getSeries(Historic_PoorInhabitants)->at(day) = float(10 * (months + 1));
        history.getSeries(Historic_RichInhabitants)->at(day) = 1.f;
    }
    // Newcomers in the season before this one (October to December 1851), none later.
    history.getSeries(Historic_PoorArrived)->at(Date(5, 11, 1851)) = 7.f;
    history.getSeries(Historic_RichArrived)->at(Date(5, 12, 1851)) = 2.f;

    InhabitantManager& inhabitants = *objects().getInhabitantManager();
    auto* poorHouse = static_cast<class House*>(place("Building_HousePoor", 2));
    auto* richHouse = static_cast<class House*>(place("Building_HouseRich", 2));
    poorHouse->levelUp();
    poorHouse->levelUp();
    poorHouse->setInhabitants(30);
    richHouse->setInhabitants(4);
    // A shack: the first level of a workers' house.
    auto* shack = static_cast<class House*>(place("Building_HousePoor", 2));
    shack->setInhabitants(8);
    inhabitants.addInhabitants(8, "Building_HousePoor");
    inhabitants.addInhabitants(30, "Building_HousePoor");
    inhabitants.addInhabitants(4, "Building_HouseRich");
    const int poor = inhabitants.getInhabitants("Building_HousePoor");
    const int rich = inhabitants.getInhabitants("Building_HouseRich");
    objects().getGlobalInventory()->addSlot(foodResources.front(), 500.f, 1000.f);
    float stock = 0.f;
    for (int type : foodResources) stock += objects().getGlobalInventory()->getQuantity(type);

    clickOn(gui->getWindow("BotBar")->findChild(kAdviser));
    ASSERT_TRUE(tab("CityStat")->isVisible());
    harness.frame();
    harness.shot("statistics-city-tab");

    // Population: the rightmost bar is today's, the one left of it February 1852 (the 26th
    // month), and the months before January 1850 were never sampled.
    const std::string bars = "Decoration_Population/Container_InformationsStat/BarPopulation_";
    const int largest = std::max(poor + rich, 260 + 1);
    const int axis = StatCityStat::axisMaximum(largest);
    EXPECT_EQ(text(child("CityStat", "Decoration_Population/Text_Cran3")), std::to_string(axis));
    const auto height = [&](const std::string& path) { return child("CityStat", path)->getHeight().d_scale; };
    EXPECT_NEAR(height(bars + "59"), float(poor + rich) / float(axis), 1e-6);
    EXPECT_NEAR(height(bars + "58"), 261.f / float(axis), 1e-6);
    EXPECT_NEAR(height(bars + "33"), 11.f / float(axis), 1e-6) << "January 1850";
    EXPECT_EQ(height(bars + "32"), 0.f) << "December 1849";
    EXPECT_EQ(height(bars + "0"), 0.f);
    const float width = child("CityStat", "Decoration_Population/Container_InformationsStat")->getPixelSize().d_width;
    EXPECT_NEAR(child("CityStat", bars + "59")->getXPosition().d_offset, 59.f * width / 60.f, 0.01f);

    // Levels, from level 0 on the left: the shack, then the poor house at level 2; the rich
    // one at its first level, 0.
    ASSERT_EQ(poorHouse->getLevel(), 2);
    ASSERT_EQ(shack->getLevel(), 0);
    ASSERT_EQ(richHouse->getLevel(), 0);
    const std::string workerBars = "Decoration_PopulationWorker/Container_InformationsStat/WorkerPopulation_";
    EXPECT_NEAR(height(workerBars + "0"), 8.f / 40.f, 1e-6);
    EXPECT_EQ(height(workerBars + "1"), 0.f);
    EXPECT_NEAR(height(workerBars + "2"), 30.f / 40.f, 1e-6);
    EXPECT_NEAR(height("Decoration_PopulationRich/Container_InformationsStat/RichPopulation_0"), 4.f / 10.f, 1e-6);
    // A place for each level the houses have, 0 to 5 and 0 to 3, the shacks' the first; no bar
    // for a level no house can reach.
    const float workerWidth =
        child("CityStat", "Decoration_PopulationWorker/Container_InformationsStat")->getPixelSize().d_width;
    EXPECT_EQ(child("CityStat", workerBars + "0")->getXPosition().d_offset, 0.f);
    EXPECT_NEAR(child("CityStat", workerBars + "2")->getXPosition().d_offset, 2.f * workerWidth / 6.f, 0.01f);
    EXPECT_NE(child("CityStat", workerBars + "5"), nullptr);
    EXPECT_EQ(child("CityStat", workerBars + "6"), nullptr);
    const std::string richBars = "Decoration_PopulationRich/Container_InformationsStat/RichPopulation_";
    EXPECT_NE(child("CityStat", richBars + "3"), nullptr);
    EXPECT_EQ(child("CityStat", richBars + "4"), nullptr);
    for (const char* chart : {"Decoration_PopulationWorker/", "Decoration_PopulationRich/"})
        EXPECT_EQ(text(child("CityStat", std::string(chart) + "Text_Level0")), "Level 0") << chart;
    EXPECT_EQ(text(child("CityStat", "Decoration_PopulationWorker/Text_LevelMax")), "Level 5");
    EXPECT_EQ(text(child("CityStat", "Decoration_PopulationRich/Text_LevelMax")), "Level 3");
    EXPECT_EQ(text(child("CityStat", "Decoration_PopulationWorker/Text_Cran3")), "40");
    EXPECT_EQ(text(child("CityStat", "Decoration_PopulationRich/Text_Cran3")), "10");

    const std::string habitants = text(child("CityStat", "Decoration_Habitants/Text_Habitants"));
    const auto figure = [](int n) { return "[colour='FFB2AA97']" + std::to_string(n) + "[colour='FFC8B89C']"; };
    EXPECT_NE(habitants.find("The city has " + figure(poor + rich) + " inhabitants"), std::string::npos) << habitants;
    EXPECT_NE(habitants.find("           - " + figure(poor) + " in workers' houses"), std::string::npos) << habitants;
    const int room = inhabitants.getMaxInhabitants("Building_HousePoor") - poor +
                     inhabitants.getMaxInhabitants("Building_HouseRich") - rich;
    EXPECT_NE(habitants.find("room for " + figure(room)), std::string::npos) << habitants;
    EXPECT_NE(habitants.find(figure(9) + " newcomers last season"), std::string::npos) << habitants;
    const int months = int(stock / (float(poor) * 0.5f + float(rich) * 0.8f));
    EXPECT_NE(habitants.find("Food in stock for " + figure(months) + " months"), std::string::npos) << habitants;
}
} // namespace
