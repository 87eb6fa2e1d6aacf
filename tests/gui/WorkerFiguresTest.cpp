// The labour figures of one running city, read as the player reads them: the city tab, the
// workers tab, the town hall's window and every workplace's window agree with each other and
// with the city, out of the farms' season and in it. A workplace no road reaches offers no job:
// its jobs are told apart.
#include "GuiTestSupport.h"
#include "StatTabSupport.h"
#include "PlayerTestSupport.h"

#include "gui/stats/StatCityStat.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatTab.h"
#include "gui/stats/StatWorkers.h"
#include "gui/windows/BuildingWindow.h"
#include "object/House.h"
#include "object/WorkingPlace.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "support/FreeLand.h"
#include "support/core/EntryStreet.h"
#include "util/Date.h"
#include "visual/Camera.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <cmath>
#include <regex>

namespace {
const std::string kAdviser = "Container_BotBar/Decoration_Botbar/Button_Adviser";
const std::string kPanel = StatTab::kPanel;

// The text without its markup, as it reads on the screen.
std::string plain(const std::string& markup) { return std::regex_replace(markup, std::regex("\\[[^\\]]*\\]"), ""); }

// The whole number the pattern's group catches in the text; -1 when the pattern is not there.
int number(const std::string& text, const std::string& pattern) {
    std::smatch found;
    return std::regex_search(text, found, std::regex(pattern)) ? std::stoi(found[1].str()) : -1;
}

// The texts of the window and of every shown window below it.
std::string shownText(const CEGUI::Window* w) {
    if (!w || !w->isEffectiveVisible()) return "";
    std::string text = plain(fromGui(w->getText())) + "\n";
    for (size_t i = 0; i < w->getChildCount(); ++i) text += shownText(w->getChildAtIdx(i));
    return text;
}

// A workplace of the city and what its window says.
struct Workplace {
    WorkingPlace* building;
    std::string sector;
    bool roadless = false;
    int staff = -1, jobs = -1;
    std::string state;
};

class WorkerFigures : public GuiGame {
protected:
    void SetUp() override {
        GuiGame::SetUp();
        harness->moveTo(400, 400);
        // The second mission starts on 1 January, out of the farms' season.
        harness->game().launchMission(2, true);
        ASSERT_NE(scene(), nullptr);
        harness->frames(3);
        // The first mouse event of a scene is the GUI's.
        click(float2(400.f, 400.f));
        street = std::make_unique<EntryStreet>(objects());
        ASSERT_GE(street->lay(60), 30u);
    }
    Scene* scene() { return harness->game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    InhabitantManager& inhabitants() { return *objects().getInhabitantManager(); }
    StatManager& stats() { return *gui->getStatManager(); }
    template <class Tab>
    Tab& tab() {
        return statTabOf<Tab>(stats());
    }
    void press(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isEffectiveVisible()) << w->getNamePath();
        click(centre(w));
    }
    // Opens the building's window with a click on it, reads it, and closes it again.
    std::string windowOf(const Object* building) {
        Camera& camera = *scene()->getCamera();
        camera.m_fCameraPosition = camera.centredOn(building->getPosition());
        harness->frames(2);
        click(pixelOfObject(camera, *building));
        for (int i = 0; i < 3; ++i) CEGUI::System::getSingleton().injectTimePulse(1.f);
        harness->frames(2);
        BuildingWindow* w = gui->getBuildingWindow(gui->getBuildingWindowKind());
        const std::string text = w && w->getObjectIndex() == building->getIndex() ? shownText(w->getRoot()) : "";
        harness->shot("worker-figures-" + building->getTypeName());
        mouse(float2(400.f, 400.f), "Down_Right");
        mouse(float2(400.f, 400.f), "Up_Right");
        return text;
    }
    // The statistics screen from the bottom bar's adviser, on the tab that the button shows;
    // the tab stays open until closeTab.
    std::string openTab(StatTab& shown, const char* button) {
        press(gui->getWindow("BotBar")->findChild(kAdviser));
        press(stats().getTabs().front()->findChild(kPanel + button));
        EXPECT_TRUE(shown.isVisible()) << button;
        harness->frame();
        harness->shot(std::string("worker-figures-") + button);
        return shownText(shown.getRoot());
    }
    void closeTab(StatTab& shown) { press(shown.findChild(kPanel + "Button_Return")); }
    // A sector's row of the human workers on the workers tab: its staff and its jobs.
    std::pair<int, int> sectorRow(const std::string& sector) {
        for (const StatWorkers::PriorityRow& row : tab<StatWorkers>().getPriorityRows())
            if (row.pool == "Workers" && row.category == sector)
                return {std::stoi(fromGui(row.window->getChild("Text_ActualWorkers")->getText())),
                        std::stoi(fromGui(row.window->getChild("Text_RequiredWorkers")->getText()))};
        return {-1, -1};
    }

    // Every screen's figures, checked against each other and the city's.
    void checkFigures(std::vector<Workplace>& workplaces, const std::string& when) {
        SCOPED_TRACE(when);
        for (Workplace& w : workplaces) {
            const std::string text = windowOf(w.building);
            ASSERT_NE(text, "") << w.building->getTypeName();
            w.staff = number(text, "Employees (\\d+)/\\d+");
            w.jobs = number(text, "Employees \\d+/(\\d+)");
            std::smatch state;
            ASSERT_TRUE(std::regex_search(text, state, std::regex("Employees \\d+/\\d+\\s*\\n+([^\\n]+)")));
            w.state = state[1];
            EXPECT_EQ(w.staff, w.building->getWorkers()) << w.building->getTypeName();
        }
        const std::string city = openTab(tab<StatCityStat>(), "Button_CityStat");
        closeTab(tab<StatCityStat>());
        const std::string labour = openTab(tab<StatWorkers>(), "Button_Workers");

        // The city tab counts the people; the workers tab those of working age among them.
        const int people = number(city, "The city has (\\d+) inhabitants");
        const int poor = number(city, "(\\d+) in workers' houses");
        EXPECT_EQ(people, inhabitants().getInhabitants("Building_HousePoor"));
        EXPECT_EQ(poor, people);
        const int workingAge = number(labour, "(\\d+) inhabitants of working age");
        EXPECT_EQ(workingAge, int(std::floor(float(poor) * 0.45f)));

        // The employed are the staff of the workplaces; the jobs those the workplaces offer today.
        int staff = 0, jobs = 0, roadless = 0;
        std::map<std::string, std::pair<int, int>> sectors;
        for (const Workplace& w : workplaces) {
            const bool inSeason = w.state.find("Out of season") == std::string::npos;
            const bool offered = inSeason && !w.roadless;
            staff += w.staff;
            jobs += offered ? w.jobs : 0;
            roadless += w.roadless ? w.jobs : 0;
            sectors[w.sector].first += w.staff;
            sectors[w.sector].second += offered ? w.jobs : 0;
            // The state line tells the staff the window shows.
            const char* expected = w.roadless              ? "No road access"
                                   : !offered              ? "Out of season"
                                   : w.staff == w.jobs     ? "Fully staffed"
                                   : w.staff == 0          ? "No workers"
                                   : w.staff * 2 >= w.jobs ? "Working, short of hands"
                                                           : "Too few hands to work";
            EXPECT_EQ(w.state.rfind(expected, 0), 0u) << w.building->getTypeName() << ": " << w.state;
        }
        EXPECT_EQ(number(labour, "(\\d+) of them employed"), staff) << labour;
        EXPECT_EQ(number(labour, "employed, for (\\d+) jobs?"), jobs) << labour;
        EXPECT_EQ(number(labour, "(\\d+) jobs? more, in buildings without a road"), roadless > 0 ? roadless : -1)
            << labour;
        // Each sector's row of the human workers adds up its workplaces.
        for (const auto& [sector, figures] : sectors) EXPECT_EQ(sectorRow(sector), figures) << sector;
        closeTab(tab<StatWorkers>());
        const std::string townhall = windowOf(workplaces.back().building);

        // Unemployment: the workers tab and the town hall give the same share of the working age.
        const int unemployed = workingAge - staff;
        ASSERT_GE(unemployed, 0);
        const int percent = workingAge > 0 ? unemployed * 100 / workingAge : 0;
        if (percent > 0) {
            EXPECT_EQ(number(labour, "Unemployment: (\\d+)\\.0 %"), percent) << labour;
            EXPECT_EQ(number(townhall, "Unemployment : (\\d+) %"), percent) << townhall;
        } else {
            EXPECT_EQ(number(labour, "([-\\d]+) hands? missing"), jobs - staff) << labour;
            EXPECT_EQ(number(townhall, "([-\\d]+) workers? missing"), jobs - staff) << townhall;
        }
    }

    std::unique_ptr<EntryStreet> street;
};
} // namespace

TEST_F(WorkerFigures, EveryScreenGivesTheCitysLabourAlike) {
    std::vector<Workplace> workplaces;
    for (const auto& [type, sector] :
         {std::pair{"Building_FarmWheat", "Food"}, std::pair{"Building_Store", "Distribution"},
          std::pair{"Building_Well", "Services"}, std::pair{"Building_Townhall", "Administration"}}) {
        auto* building = dynamic_cast<WorkingPlace*>(street->build(type, true));
        ASSERT_NE(building, nullptr) << type;
        workplaces.push_back({building, sector, false, -1, -1, {}});
    }
    // A well on open land, away from the street: no one can walk to it.
    Object* far =
        objects().createObject(-1, "Building_Well", freeSquareNearTheMiddle(*scene()->getMap(), 2), int2(1, 1));
    ASSERT_NE(far, nullptr);
    far->onAddedToMap(false);
    far->setPlacementState(PlacementState::Placed);
    ASSERT_FALSE(dynamic_cast<WorkingPlace*>(far)->hasRoadBeside()) << "a well the street does not reach";
    workplaces.insert(workplaces.begin() + 2, {dynamic_cast<WorkingPlace*>(far), "Services", true, -1, -1, {}});
    // About forty people in the workers' houses, come as migrants come.
    while (inhabitants().getInhabitants("Building_HousePoor") < 40) {
        auto* house = dynamic_cast<class House*>(street->build("Building_HousePoor", true));
        ASSERT_NE(house, nullptr);
        house->setMigrant(1);
        house->fillWithInhabitants();
    }
    playDaysAtPlayerPace(*harness, 2);
    ASSERT_EQ(scene()->getTimeManager()->getDate().m_iMonth, 1);
    checkFigures(workplaces, "January: the farm rests");
    EXPECT_EQ(workplaces.front().staff, 0);

    // In the season the farm takes its hands, and every screen follows.
    scene()->getTimeManager()->setDate(Date(1, 4, 1852));
    playDaysAtPlayerPace(*harness, 2);
    checkFigures(workplaces, "April: the farm works");
    EXPECT_GT(workplaces.front().staff, 0);
}
