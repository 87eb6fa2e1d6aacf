// The money, politics and wonders tabs of the statistics screen on the second mission: opened
// from the bottom bar's adviser and switched with real mouse presses, their figures checked
// against the city's managers, and the tax level, the emperor's request, the tribute and the
// patrons changed from the tabs with their effect on the city.
#include "GuiTestSupport.h"
#include "PlayerTestSupport.h"

#include "app/SaveGame.h"
#include "building/GlobalMonument.h"
#include "building/InventorWorkshop.h"
#include "building/Monument.h"
#include "gui/TopbarManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatMoney.h"
#include "gui/stats/StatMonument.h"
#include "gui/stats/StatPolitic.h"
#include "gui/stats/StatTab.h"
#include "gui/windows/RequestWindowManager.h"
#include "object/FillInfos.h"
#include "object/House.h"
#include "object/ObjectConstants.h"
#include "object/WorkingPlace.h"
#include "scene/City.h"
#include "scene/EmperorManager.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Modificator.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "support/core/EntryStreet.h"
#include "util/Date.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>
#include <lua.hpp>

#include <memory>

extern lua_State* g_luaState;

namespace {
const std::string kAdviser = "Container_BotBar/Decoration_Botbar/Button_Adviser";
const std::string kPanel = StatTab::kPanel;
constexpr int kIron = 7;
using Politic = StatPolitic::Paths;

std::string text(const CEGUI::Window* w) { return w ? fromGui(w->getText()) : "<none>"; }
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StatisticsAffairs : public testing::Test {
protected:
    void SetUp() override {
        harness.init();
        harness.moveTo(400, 400);
        harness.game().launchMission(2, true);
        ASSERT_NE(scene(), nullptr);
        gui = harness.game().getGUIManager();
        harness.frames(3);
        // The first mouse event of a scene is the GUI's.
        harness.click(400, 400, SDL_BUTTON_RIGHT);
        street = std::make_unique<EntryStreet>(objects());
        ASSERT_GE(street->lay(40), 12u);
        warehouse = street->build("Building_Warehouse");
        townhall = dynamic_cast<WorkingPlace*>(street->build("Building_Townhall"));
        ASSERT_TRUE(warehouse && townhall);
    }

    Scene* scene() { return harness.game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    StatManager& stats() { return *gui->getStatManager(); }
    StatPolitic& politic() { return *stats().getPolitic(); }
    StatTab* tab(const std::string& name) {
        for (size_t i = 0; i < std::size(StatManager::kTabs); ++i)
            if (name == StatManager::kTabs[i].name) return stats().getTabs()[i];
        return nullptr;
    }
    CEGUI::Window* child(const std::string& tabName, const std::string& path) {
        return tab(tabName)->findChild(kPanel + path);
    }
    std::string childText(const std::string& tabName, const std::string& path) { return text(child(tabName, path)); }
    void clickOn(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isEffectiveVisible()) << w->getNamePath();
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        harness.click(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));
    }
    // Opens the screen from the bottom bar when it is closed, then the tab by its button.
    void show(const std::string& name) {
        if (!stats().isAnyVisible()) {
            townhall->setActive(true); // staffed: the adviser is in
            objects().updateAdviser();
            clickOn(gui->getWindow("BotBar")->findChild(kAdviser));
        }
        for (StatTab* shown : stats().getTabs())
            if (shown->isVisible()) {
                clickOn(shown->findChild(kPanel + "Button_" + name));
                break;
            }
        ASSERT_TRUE(tab(name)->isVisible()) << name;
    }
    void back(const std::string& shown) { clickOn(child(shown, "Button_Return")); }
    Object* build(const std::string& type) { return street->build(type); }
    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(g_luaState, code.c_str()), 0) << lua_tostring(g_luaState, -1);
    }
    double number(const std::string& expression) {
        run("__result = " + expression);
        lua_getglobal(g_luaState, "__result");
        const double value = lua_tonumber(g_luaState, -1);
        lua_pop(g_luaState, 1);
        return value;
    }
    void nextDay() {
        const Date today = scene()->getTimeManager()->getDate();
        harness.setFrameTime(250);
        for (int i = 0; i < 400 && scene()->getTimeManager()->getDate() == today; ++i) harness.frame();
        backToPlayerFrames(harness);
        ASSERT_FALSE(scene()->getTimeManager()->getDate() == today);
    }
    float iron() { return objects().getCityStock(kIron); }
    void setIron(float quantity) {
        objects().removeResource(kIron, iron());
        if (quantity > 0.f) run("C_AddRes(7, " + std::to_string(quantity) + ")");
        ASSERT_FLOAT_EQ(iron(), quantity);
    }

    GameHarness harness;
    GUIManager* gui = nullptr;
    std::unique_ptr<EntryStreet> street;
    Object* warehouse = nullptr;
    WorkingPlace* townhall = nullptr;
};

// What the player pays and earns in play in the mission's first year, with a save and a load
// between: the money tab's rows add up to its totals, and the treasury the city started with
// plus this year's balance is the treasury.
TEST_F(StatisticsAffairs, EveryCoinOfTheTreasuryIsOnALineOfTheMoneyTab) {
    const auto start = (long long)(number("Logic.missions[2].money"));
    const std::string table = StatMoney::Paths::Table;
    const auto shown = [&](const std::string& path) { return std::stoll(childText("Money", table + path)); };
    // The column's rows add up to its totals and balance; the balance of each year shown.
    const auto columnBalance = [&](const char* income, const char* expenses, const char* balance) {
        long long in = 0, out = 0;
        for (const char* row : {"Text_Impot", "Text_Exportation", "Text_Other"}) in += shown(std::string(income) + row);
        for (const char* row :
             {"Text_Impot", "Text_Salaire", "Text_Importation", "Text_Gift", "Text_Request", "Text_Other"})
            out += shown(std::string(expenses) + row);
        EXPECT_EQ(shown(std::string(income) + "Text_Other2"), in) << income;
        EXPECT_EQ(shown(std::string(expenses) + "Text_Other2"), out) << expenses;
        EXPECT_EQ(shown(balance), in - out) << balance;
        return in - out;
    };
    const auto expectEveryCoinOnALine = [&](const char* when) {
        SCOPED_TRACE(when);
        show("Money");
        const long long now = scene()->getMoneyManager()->money;
        const long long thisYear =
            columnBalance("Container_RevenuThisYear/", "Container_DepenseThisYear/", "Text_BalanceThisYear");
        // The mission's first year: last year's column holds nothing but its treasury.
        EXPECT_EQ(columnBalance("Container_RevenuLastYear/", "Container_DepenseLastYear/", "Text_BalanceLastYear"), 0);
        EXPECT_EQ(shown("Text_TresorieThisYear"), now);
        EXPECT_EQ(shown("Text_TresorieLastYear"), now - thisYear);
        EXPECT_EQ(start + thisYear, now);
        back("Money");
    };
    const auto nextDays = [&](int count) {
        for (int i = 0; i < count; ++i) nextDay();
    };
    MoneyManager* money = scene()->getMoneyManager();
    ASSERT_EQ(scene()->getTimeManager()->getDate().m_iYear, 1852);
    expectEveryCoinOnALine("the street and the town hall laid");

    // Builds paid for, then a trade road: both on this year's lines at once.
    const int beforeBuilds = money->money;
    ASSERT_NE(street->build("Building_Taxman", true), nullptr);
    ASSERT_NE(street->build("Building_Well", true), nullptr);
    ASSERT_LT(money->money, beforeBuilds);
    show("Money");
    EXPECT_GE(shown("Container_DepenseThisYear/Text_Impot"), beforeBuilds - money->money);
    back("Money");
    World& world = *scene()->getWorld();
    int road = -1;
    for (int i = 0; i < int(world.getCities().size()) && road < 0; ++i)
        if (world.getCities()[size_t(i)].isActive() && !world.getCities()[size_t(i)].isRoadOpen()) road = i;
    ASSERT_GE(road, 0);
    ASSERT_TRUE(world.openRoad(road, *money));
    show("Money");
    EXPECT_EQ(shown("Container_DepenseThisYear/Text_Other"), world.getCommerceRoadCost());
    back("Money");
    expectEveryCoinOnALine("built and a trade road opened");

    // People who work and pay: a season's start brings their taxes and takes their wages.
    for (int i = 0; i < 3; ++i) {
        auto* house = dynamic_cast<class House*>(street->build("Building_HousePoor", true));
        ASSERT_NE(house, nullptr);
        house->setMigrant(1);
        house->fillWithInhabitants();
        house->serviceVisit(FillInfos(Need_Money));
    }
    nextDays(3);
    scene()->getTimeManager()->setDate(Date(29, 3, 1852));
    const int taxesBefore = money->money;
    nextDays(3);
    show("Money");
    EXPECT_GT(shown("Container_RevenuThisYear/Text_Impot"), 0) << money->money - taxesBefore;
    back("Money");
    expectEveryCoinOnALine("a season's taxes and wages");

    // Saved and loaded: the lines come back, and what is built after the load is on them too.
    ASSERT_TRUE(harness.game().save("every-coin"));
    ASSERT_TRUE(harness.game().load("every-coin", true)) << harness.game().getSaveMessage();
    money = scene()->getMoneyManager();
    townhall = dynamic_cast<WorkingPlace*>(objects().getFirstObjectOfType("Building_Townhall"));
    ASSERT_NE(townhall, nullptr);
    street = std::make_unique<EntryStreet>(objects());
    street->lay(40);
    expectEveryCoinOnALine("after the load");
    show("Money");
    const long long built = shown("Container_DepenseThisYear/Text_Impot");
    back("Money");
    const int beforeWell = money->money;
    ASSERT_NE(street->build("Building_Well", true), nullptr);
    show("Money");
    EXPECT_EQ(shown("Container_DepenseThisYear/Text_Impot") - built, beforeWell - money->money);
    back("Money");
    expectEveryCoinOnALine("built after the load");
}

// A year and a half of finances: this year counts its seasons up to today's, last year its four
// seasons, and the totals add the untruncated rows.
TEST_F(StatisticsAffairs, TheMoneyTabShowsTheYearsFinancesAndMovesTheTaxLevel) {
    scene()->getTimeManager()->setDate(Date(12, 5, 1853));
    HistoricManager& history = *objects().getHistoricManager();
    const auto sample = [&](int series, const Date& day, float value) { history.getSeries(series)->at(day) = value; };
    // 1852: taxes 10.4 + 20.3 (shown 30, with exports 0.6 the total is 31), wages 50.
    sample(Historic_TaxIncome, Date(1, 1, 1852), 10.4f);
    sample(Historic_TaxIncome, Date(1, 7, 1852), 20.3f);
    sample(Historic_ExportIncome, Date(1, 10, 1852), 0.6f);
    sample(Historic_Wages, Date(1, 4, 1852), 50.f);
    sample(Historic_TreasuryAfterWages, Date(1, 10, 1852), 4321.f);
    // 1853: January's taxes and wages count, and April's, whose season runs.
    sample(Historic_TaxIncome, Date(1, 1, 1853), 100.f);
    sample(Historic_TaxIncome, Date(1, 4, 1853), 1000.f);
    sample(Historic_Wages, Date(1, 1, 1853), 300.f);
    sample(Historic_ConstructionCosts, Date(1, 1, 1853), 25.f);
    sample(Historic_EmperorGifts, Date(1, 1, 1853), 7.f);
    sample(Historic_HousesTaxed, Date(1, 1, 1853), 3.f);
    sample(Historic_HousesTaxed, Date(1, 4, 1853), 9.f);

    // A taxed house beside a tax office.
    ASSERT_NE(build("Building_Taxman"), nullptr);
    auto* house = dynamic_cast<class House*>(build("Building_HousePoor"));
    ASSERT_NE(house, nullptr);
    house->setMigrant(1);
    house->fillWithInhabitants();

    show("Money");
    harness.shot("statistics-money-tab");
    const std::string table = StatMoney::Paths::Table;
    const std::pair<std::string, std::string> figures[] = {
        {"Container_RevenuThisYear/Text_Impot", "1100"},
        {"Container_RevenuThisYear/Text_Other2", "1100"},
        {"Container_DepenseThisYear/Text_Impot", "25"},
        {"Container_DepenseThisYear/Text_Salaire", "300"},
        {"Container_DepenseThisYear/Text_Gift", "7"},
        {"Container_DepenseThisYear/Text_Other", "0"},
        {"Container_DepenseThisYear/Text_Other2", "332"},
        {"Text_BalanceThisYear", "768"},
        {"Text_TresorieThisYear", std::to_string(scene()->getMoneyManager()->money)},
        {"Container_RevenuLastYear/Text_Impot", "30"},
        {"Container_RevenuLastYear/Text_Exportation", "0"},
        {"Container_RevenuLastYear/Text_Other2", "31"},
        {"Container_DepenseLastYear/Text_Salaire", "50"},
        {"Container_DepenseLastYear/Text_Other2", "50"},
        {"Text_BalanceLastYear", "-18"},
        // The treasury this year started from.
        {"Text_TresorieLastYear", std::to_string(scene()->getMoneyManager()->money - 768)},
        {"Background_LastYear/Text_ThisYear", "This year"},
        {"Background_ThisYear/Text_ThisYear", "Last year"},
    };
    for (const auto& [path, expected] : figures) EXPECT_EQ(childText("Money", table + path), expected) << path;

    const auto taxText = [&] { return childText("Money", StatMoney::Paths::Tax); };
    const auto [covered, counted] = objects().getHouseGaugeCoverage("Building_HousePoor", 6);
    const auto [richCovered, richCounted] = objects().getHouseGaugeCoverage("Building_HouseRich", 6);
    // The city's one house: the counted word agrees with the whole of the share.
    ASSERT_EQ(counted + richCounted, 1);
    EXPECT_TRUE(contains(
        taxText(), "Tax offices: 1; their collectors reach " + std::to_string(covered + richCovered) + "/1 house\n"))
        << taxText();
    // The houses of the collection whose taxes the column holds, April's, named by its day.
    EXPECT_TRUE(contains(taxText(), "Houses that paid their taxes on 1 April: 9\n")) << taxText();

    // The buttons walk the levels and stop at both ends; each level shows its own colour.
    MoneyManager& money = *scene()->getMoneyManager();
    ASSERT_EQ(money.taxIndex, 1);
    EXPECT_TRUE(contains(taxText(), "[colour='FFE89A64'][vert-alignment='bottom']Tax rate: normal")) << taxText();
    CEGUI::Window* plus = child("Money", StatMoney::Paths::Plus);
    CEGUI::Window* minus = child("Money", StatMoney::Paths::Minus);
    const struct {
        CEGUI::Window* button;
        int level;
        const char* shown;
    } presses[] = {{plus, 2, "[colour='FFEE7F72'][vert-alignment='bottom']Tax rate: high"},
                   {plus, 2, "Tax rate: high"},
                   {minus, 1, "Tax rate: normal"},
                   {minus, 0, "[colour='FFA9BA6A'][vert-alignment='bottom']Tax rate: low"},
                   {minus, 0, "Tax rate: low"}};
    for (const auto& press : presses) {
        clickOn(press.button);
        EXPECT_EQ(money.taxIndex, press.level);
        EXPECT_TRUE(contains(taxText(), press.shown)) << taxText();
    }

    // The next collections take the chosen share: the highest level three times the lowest.
    const auto collect = [&] {
        house->serviceVisit(FillInfos(Need_Money));
        const int before = money.money;
        money.collectTaxes(&objects(), &history);
        return money.money - before;
    };
    const int low = collect();
    clickOn(plus);
    clickOn(plus);
    ASSERT_EQ(money.taxIndex, 2);
    EXPECT_GT(low, 0);
    EXPECT_NEAR(collect(), 3 * low, 1);

    // Without tax levels the buttons go off and a press changes nothing.
    const std::vector<float> levels = money.moneyMTaxVariance;
    money.moneyMTaxVariance.clear();
    clickOn(child("Money", "Button_Money"));
    EXPECT_TRUE(plus->isDisabled());
    EXPECT_TRUE(minus->isDisabled());
    money.moneyMTaxVariance = levels;

    back("Money");
    EXPECT_FALSE(stats().isAnyVisible());
    EXPECT_FALSE(scene()->getTimeManager()->isPaused());
}

// The wonders tab reads each wonder's progress over all its levels, the inventor's workshop and
// the artists' workshops.
TEST_F(StatisticsAffairs, TheWondersTabShowsEachWondersStateAndTheWorkshops) {
    const auto place = [&](const std::string& type) {
        Object* object = build(type);
        EXPECT_NE(object, nullptr) << type;
        return object;
    };
    show("Monument");
    const std::string texts = StatMonument::kTexts;
    for (const auto& wonder : StatMonument::kWonders)
        EXPECT_EQ(childText("Monument", texts + wonder.state), "Not built") << wonder.type;
    EXPECT_TRUE(contains(childText("Monument", texts + "Text_Inventor"), "The city has no inventor's workshop."));
    EXPECT_TRUE(contains(childText("Monument", texts + "Text_Inventor"),
                         "Artist's workshops in the city: [colour='FFB2AA97']0[colour='FFC8B89C']"));
    EXPECT_EQ(childText("Monument", texts + "Decoration_Greenhouse/Text_Monument"), "Royal greenhouse");
    back("Monument");

    auto* greenhouse = dynamic_cast<class Monument*>(place("Building_RoyalGreenHouse"));
    auto* observatory = dynamic_cast<class Monument*>(place("Building_Observatory"));
    auto* expo = dynamic_cast<class Monument*>(place("Building_WorldExpo"));
    ASSERT_TRUE(greenhouse && observatory && expo);
    // The observatory's levels have 2, 2 and 1 steps: one step into its second level is 3 of 5,
    // 60 percent.
    ASSERT_EQ(observatory->getMonumentDescriptor()->levelStep, (std::vector<int32_t>{2, 2, 1}));
    observatory->setLevel(1);
    observatory->nextStep();
    greenhouse->setLevel(greenhouse->getLastLevel());
    // A descriptor whose steps sum to nothing has no progress to divide: 0 percent.
    std::vector<int32_t>& steps = expo->getMonumentDescriptor()->levelStep;
    const std::vector<int32_t> kept = steps;
    steps.assign(steps.size(), 0);
    EXPECT_EQ(StatMonument::percentDone(*expo), 0);
    steps = kept;
    place("Building_InventorWorkshop");
    place("Building_ArtistWorkshop");
    place("Building_ArtistWorkshop");

    show("Monument");
    harness.shot("statistics-wonders-tab");
    EXPECT_EQ(childText("Monument", texts + "Text_Observatory"),
              "Under construction: [colour='FFB2AA97']60[colour='FFC8B89C']%");
    EXPECT_EQ(childText("Monument", texts + "Text_Greenhouse"), "Finished");
    EXPECT_EQ(childText("Monument", texts + "Text_WorldExpo"),
              "Under construction: [colour='FFB2AA97']0[colour='FFC8B89C']%");
    EXPECT_EQ(childText("Monument", texts + "Text_ZeppelinHangar"), "Not built");
    // The workshop lacks its sponsors: built, but nothing made.
    const std::string workshops = childText("Monument", texts + "Text_Inventor");
    EXPECT_TRUE(contains(workshops,
                         "The city has an inventor's workshop.\n[colour='FFC8B89C']Artist's workshops in "
                         "the city: [colour='FFB2AA97']2[colour='FFC8B89C']"))
        << workshops;
}

// The emperor's request arrives through the script, and the tab sends it once the city holds
// enough: the script takes the iron. The tribute is paid only when the script accepts it.
TEST_F(StatisticsAffairs, ThePoliticsTabSendsTheRequestAndPaysTheTributeOnce) {
    // The iron request of the mission starts with the day pass (the money request is over).
    run("S.requests[1] = 'succeeded'; S.events[1] = true");
    scene()->getTimeManager()->setDate(Date(30, 2, 1853));
    nextDay();
    ASSERT_TRUE(politic().isRequestRunning());
    ASSERT_EQ(politic().getRequestResource(), kIron);
    const int asked = politic().getRequestValue();
    EXPECT_EQ(asked, int(400.0 * number("({ 0.75, 1.0, 1.5 })[S.difficulty + 1]")));
    // The request panel waits for an answer first.
    CEGUI::Window* wait = gui->getRequestWindow()->getRoot()->getChildRecursive("Button_Request_Wait");
    ASSERT_NE(wait, nullptr);
    clickOn(wait);
    ASSERT_EQ(politic().getTributeIndex(), 1);
    setIron(float(asked) - 1.f);

    show("Politic");
    harness.shot("statistics-politics-tab");
    EXPECT_TRUE(contains(childText("Politic", Politic::Emperor), "Emperor Leopold")) << "reputation 50";
    EXPECT_TRUE(contains(childText("Politic", Politic::Emperor), "[colour='FFE89A64']"));
    EXPECT_EQ(childText("Politic", Politic::Partners), "[padding='l:0 t:5 r:0 b:5']- Coalhaven    ");
    EXPECT_EQ(childText("Politic", Politic::IsRequest), "The emperor is waiting for:");
    EXPECT_EQ(childText("Politic", Politic::RequestText),
              "[colour = 'FFC8B89C'][colour = 'FFC8B89C']" + std::to_string(asked) +
                  " [colour = 'FFFFFFFF'][image = 'GuiButton/BuildingWindow_Iron']");
    EXPECT_TRUE(child("Politic", Politic::Send)->isDisabled()) << "one iron short";
    EXPECT_EQ(childText("Politic", Politic::TributeTitle), "Tribute due:");
    EXPECT_TRUE(contains(childText("Politic", Politic::Tribute),
                         "200[colour = 'FFFFFFFF'][image = "
                         "'GuiButton/BuildingWindow_Iron']"));

    // Enough iron: the button comes on as the tab is shown again, and sending lets the script
    // take the iron.
    setIron(float(asked) + 250.f);
    clickOn(child("Politic", "Button_Politic"));
    harness.frame();
    ASSERT_FALSE(child("Politic", Politic::Send)->isDisabled());
    clickOn(child("Politic", Politic::Send));
    EXPECT_FLOAT_EQ(iron(), 250.f);
    EXPECT_TRUE(scene()->getEmperorManager()->fulfilled);
    EXPECT_FALSE(politic().isRequestRunning());
    EXPECT_EQ(childText("Politic", Politic::IsRequest), "The emperor asks for nothing at present.");
    EXPECT_TRUE(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Messages)->isDisabled());

    // 250 iron cover the tribute of 200. A script that does not take the payment keeps it.
    harness.frame();
    CEGUI::Window* pay = child("Politic", Politic::Pay);
    ASSERT_FALSE(pay->isEffectiveDisabled());
    run("S.tributesPaid = 5");
    testing::internal::CaptureStderr();
    clickOn(pay);
    testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(iron(), 250.f);
    EXPECT_EQ(politic().getTributeResources(), std::vector<int>{kIron});

    // Accepted: the iron leaves once, and the demand is gone here and on the top bar.
    run("S.tributesPaid = 0");
    clickOn(pay);
    EXPECT_FLOAT_EQ(iron(), 50.f);
    EXPECT_EQ(number("S.tributesPaid"), 1);
    EXPECT_TRUE(politic().getTributeResources().empty());
    EXPECT_FALSE(child("Politic", Politic::Tribute)->isVisible());
    EXPECT_EQ(childText("Politic", Politic::TributeTitle), "No tribute is due.");
    EXPECT_FALSE(gui->getTopbarManager()->isChildVisible("Button_SendResources"));
    EXPECT_FALSE(politic().payTribute());
    EXPECT_FLOAT_EQ(iron(), 50.f);
    back("Politic");
    EXPECT_FALSE(scene()->getTimeManager()->isPaused());
}

// The row shows whole quantities but compares them with their fraction; every entry must be
// covered, wherever it stands in the demand. Lists of different lengths pair their entries.
// Iron valley demands its tribute from the first day, months before the emperor's first wish:
// both Pay buttons say that the tribute is not that wish, until the wish has come.
TEST_F(StatisticsAffairs, ThePayButtonsSayTheEmperorsWishIsStillToComeUntilItComes) {
    nextDay();
    CEGUI::Window* bar = gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::SendResources);
    ASSERT_TRUE(bar && bar->isEffectiveVisible());
    const CEGUI::Rectf r = bar->getUnclippedOuterRect().get();
    harness.pushMouseMotion(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));
    harness.frames(60);
    const CEGUI::Tooltip* tip = CEGUI::System::getSingleton().getDefaultGUIContext().getDefaultTooltipObject();
    ASSERT_TRUE(tip && tip->isEffectiveVisible());
    const std::string note = "The emperor's wish is still to come, on 1 June 1852: this tribute does not fulfil it";
    EXPECT_TRUE(contains(text(tip), "Opens once the city's stock holds the whole tribute\n" + note)) << text(tip);
    EXPECT_TRUE(contains(fromGui(child("Politic", Politic::Pay)->getTooltipText()), note));
    harness.moveTo(400, 400);

    // 1 June: the wish is there, and the tooltips speak of the tribute alone.
    scene()->getTimeManager()->setDate(Date(30, 5, 1852));
    nextDay();
    ASSERT_TRUE(politic().isRequestRunning());
    harness.frame();
    EXPECT_FALSE(contains(fromGui(bar->getTooltipText()), "still to come")) << fromGui(bar->getTooltipText());
    EXPECT_FALSE(contains(fromGui(child("Politic", Politic::Pay)->getTooltipText()), "still to come"));
}

// The road tax falls due while its reminder still waits for an answer: the failure is told
// once, and the emperor's favour and the objectives panel show it from then on.
TEST_F(StatisticsAffairs, AFailedRequestIsToldOnceCostsTheEmperorsFavourAndFailsItsObjective) {
    // Before 1 June the emperor has asked nothing: the objective says his request is to come.
    const auto objectivesText = [&] {
        return text(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Objectives));
    };
    nextDay();
    EXPECT_TRUE(contains(objectivesText(), "- Satisfy the emperor's request once it comes: The road tax"))
        << objectivesText();
    scene()->getTimeManager()->setDate(Date(30, 5, 1852));
    nextDay();
    EXPECT_TRUE(contains(objectivesText(), "- Satisfy the emperor's request: The road tax")) << objectivesText();
    CEGUI::Window* root = gui->getRequestWindow()->getRoot();
    const auto panel = [&](const char* name) { return root->getChildRecursive(name); };
    ASSERT_TRUE(panel("Decoration_RequestWindow")->isEffectiveVisible());
    clickOn(panel("Button_Request_Wait"));
    EmperorManager& emperor = *scene()->getEmperorManager();
    const int favour = emperor.iRep;
    LuaManager* lua = gui->getLuaManager();
    emperor.timer = 31;
    emperor.dailyUpdate(lua);
    harness.frames(2);
    ASSERT_TRUE(panel("Decoration_RequestWindow")->isEffectiveVisible());
    EXPECT_TRUE(contains(text(panel("Decoration_RequestWindow")->getChild("Text_Window")), "still awaits"));
    emperor.timer = 1;
    emperor.dailyUpdate(lua);
    harness.frames(2);
    ASSERT_TRUE(panel("Decoration_FrameWindow")->isEffectiveVisible());
    EXPECT_TRUE(contains(text(panel("Decoration_FrameWindow")->getChild("Text_Window")), "The road tax was not paid."));
    EXPECT_FALSE(panel("Decoration_RequestWindow")->isEffectiveVisible());
    clickOn(panel("Button_Ok"));
    harness.frames(2);
    // Nothing more to pay or to put off: no panel comes back, neither the next day nor from the top bar.
    EXPECT_FALSE(gui->getRequestWindow()->isOpen());
    EXPECT_FALSE(root->isVisible());
    EXPECT_TRUE(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Messages)->isDisabled());
    nextDay();
    EXPECT_FALSE(gui->getRequestWindow()->isOpen());

    const std::string objectives = objectivesText();
    EXPECT_TRUE(contains(objectives, "- Failed: Satisfy the emperor's request: The road tax")) << objectives;
    EXPECT_TRUE(contains(objectives, "this mission can no longer be won.")) << objectives;

    ASSERT_EQ(emperor.iRep, favour - 15);
    show("Politic");
    const std::string line = childText("Politic", Politic::Emperor);
    EXPECT_TRUE(contains(line, "Favour: " + std::to_string(favour - 15) + "/100.")) << line;
}

TEST_F(StatisticsAffairs, TheTributeRowNeedsEveryEntryCovered) {
    constexpr int kBread = 13;
    ASSERT_NE(build("Building_Granary"), nullptr);
    run("C_AddRes(13, 100)");
    ASSERT_FLOAT_EQ(objects().getCityStock(kBread), 100.f);
    const struct {
        std::vector<int> resources;
        std::vector<float> quantities;
        float iron;
        bool payable;
        const char* shown;
    } cases[] = {
        {{kIron}, {12.7f}, 12.7f, true, "- Tribute of : 12[colour"},
        {{kIron}, {12.7f}, 12.f, false, "12[colour"},
        {{kBread, kIron}, {50.f, 12.7f}, 12.f, false, "50[colour"},
        {{kIron, kBread}, {12.7f, 150.f}, 20.f, false, "150[colour"},
        {{kIron, kBread}, {12.7f, 100.f}, 20.f, true, "100[colour"},
        {{kIron, kBread}, {5.f}, 5.f, true, "5[colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        setIron(c.iron);
        stats().setTribute(4, c.resources, c.quantities);
        politic().updatePayButton();
        EXPECT_EQ(child("Politic", Politic::Pay)->isDisabled(), !c.payable);
        EXPECT_EQ(child("Politic", Politic::Tribute)->isDisabled(), !c.payable);
        EXPECT_TRUE(contains(childText("Politic", Politic::Tribute), c.shown))
            << childText("Politic", Politic::Tribute);
    }
}

// Patrons through the tab's buttons: the inventor's workshop takes sponsors slot by slot, a
// partner city takes one patron, and the city's authorised number caps them all. A city's name
// may hold any character.
TEST_F(StatisticsAffairs, ThePatronButtonsGiveAndTakeBackSponsors) {
    InhabitantManager& people = *objects().getInhabitantManager();
    World& world = *objects().getWorld();
    people.addInhabitants(120, "Building_HouseRich");
    people.updateSponsorLimit(&objects(), &world);
    ASSERT_EQ(people.getSponsorAuthorized(), 3);
    world.getCities()[2].setRoadOpen(true); // Rustmoor
    world.getCities().emplace_back(true, world.getArea(), 30, "Port_Royal/Sud", Modificator());
    world.getCities().back().setRoadOpen(true);
    const int odd = int(world.getCities().size()) - 1;
    // The world exhibition needs three sponsors for its clockwork marvels.
    ASSERT_NE(build("Building_WorldExpo"), nullptr);
    auto* workshop = dynamic_cast<class InventorWorkshop*>(build("Building_InventorWorkshop"));
    ASSERT_NE(workshop, nullptr);
    workshop->dailyUpdate();
    ASSERT_EQ(workshop->getSponsorNeeded(), 3);

    show("Politic");
    EXPECT_EQ(childText("Politic", Politic::Representatives),
              "[colour='FFC8B89C']Rich inhabitants: [colour='FFB2AA97']120[colour='FFC8B89C']; patrons they may "
              "give: [colour='FFB2AA97']3[colour='FFC8B89C']");
    const auto slot = [&](int i) { return politic().getMeceneButton(i); };
    const auto image = [](const CEGUI::Window* w) { return fromGui(w->getProperty("NormalImage")); };
    for (int i = 3; i <= StatPolitic::kMeceneLast; ++i) EXPECT_FALSE(slot(i)->isVisible()) << i;
    EXPECT_EQ(politic().getMeceneState(0), StatPolitic::Mecene_Next);
    EXPECT_EQ(politic().getMeceneState(2), StatPolitic::Mecene_Closed);
    EXPECT_TRUE(slot(2)->isDisabled());

    clickOn(slot(0));
    clickOn(slot(1));
    EXPECT_EQ(workshop->getSponsor(), 2);
    EXPECT_EQ(people.getSponsors(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(image(slot(0)), "GuiButton2/mecene0");
    EXPECT_EQ(image(slot(1)), "GuiButton2/mecene1");
    EXPECT_EQ(politic().getMeceneState(2), StatPolitic::Mecene_Next);
    EXPECT_FALSE(slot(2)->isDisabled());
    harness.shot("statistics-politics-patrons");

    // The three partners, the odd name among them; its patron takes the last place.
    const std::string cities = childText("Politic", Politic::Cities);
    for (const int city : {1, 2, odd}) {
        ASSERT_NE(politic().getCityButton(city), nullptr) << city;
        EXPECT_TRUE(
            contains(cities, "[window = '" + std::string(politic().getCityButton(city)->getName().c_str()) + "']"))
            << cities;
    }
    clickOn(politic().getCityButton(odd));
    EXPECT_TRUE(world.getCities()[size_t(odd)].hasSponsor());
    EXPECT_EQ(people.getSponsors(), (std::vector<int>{-1, -1, odd}));
    const std::string portrait = image(politic().getCityButton(odd));
    EXPECT_EQ(portrait.rfind("GuiButton2/mecene", 0), 0u) << portrait;
    EXPECT_TRUE(politic().getCityButton(1)->isDisabled()) << "every place is taken";
    // Shown again: the portrait stays and the inventor's free slot is off too.
    clickOn(child("Politic", "Button_Politic"));
    EXPECT_EQ(image(politic().getCityButton(odd)), portrait);
    EXPECT_TRUE(slot(2)->isDisabled());
    clickOn(slot(2));
    EXPECT_EQ(workshop->getSponsor(), 2);

    // Giving back: the first filled slot keeps its face and the last one frees; the city's
    // patron goes home.
    clickOn(slot(0));
    EXPECT_EQ(workshop->getSponsor(), 1);
    EXPECT_EQ(image(slot(0)), "GuiButton2/mecene0");
    EXPECT_EQ(politic().getMeceneState(1), StatPolitic::Mecene_Next);
    clickOn(politic().getCityButton(odd));
    EXPECT_FALSE(world.getCities()[size_t(odd)].hasSponsor());
    EXPECT_EQ(people.getSponsors(), (std::vector<int>{-1}));
    EXPECT_FALSE(politic().getCityButton(1)->isDisabled());

    // With all three sponsors the inventor works, and the wonders tab says what he makes.
    clickOn(slot(1));
    clickOn(slot(2));
    ASSERT_EQ(workshop->getSponsor(), 3);
    ASSERT_TRUE(workshop->canProduce());
    show("Monument");
    EXPECT_TRUE(contains(childText("Monument", std::string(StatMonument::kTexts) + "Text_Inventor"),
                         "    Sponsors: [colour='FFB2AA97']3[colour='FFC8B89C']; the inventor makes clockwork "
                         "marvels.\n"))
        << childText("Monument", std::string(StatMonument::kTexts) + "Text_Inventor");
}

// The running request and the demanded tribute survive a save and a load; a save whose
// request lacks its running flag does not bring the request back, and a save made before the
// tab kept its own state takes the tribute the top bar kept.
TEST_F(StatisticsAffairs, ThePoliticsStateSurvivesASaveAndALoad) {
    constexpr int kBread = 13, kBeer = 11;
    gui->showResourceRequest(kIron, "ironForFleet_150_400.000000_false");
    gui->setTributeInfos(2, {kBread, kBeer}, {300.f, 12.7f});
    const std::string request = childText("Politic", Politic::RequestText);
    const std::string row = childText("Politic", Politic::Tribute);
    ASSERT_TRUE(contains(row, "300[colour = 'FFFFFFFF'][image = 'GuiButton/BuildingWindow_Bread']")) << row;
    ASSERT_TRUE(harness.game().save("politics")) << harness.game().getSaveMessage();
    const std::string path = GameHarness::home() + "/Save/politics.xml";
    const std::string saved = readTextFile(path);
    const size_t open = saved.find("<statPoliticManager>"), close = saved.find("</statPoliticManager>");
    ASSERT_TRUE(open != std::string::npos && close != std::string::npos);
    const std::string element = saved.substr(open, close - open);
    for (const char* part : {"<resource res=\"13\" resQty=\"300\"/>", "<resource res=\"11\" resQty=\"12.7\"/>",
                             "<element res=\"7\" value=\"400\" requestActive=\"1\" tributeIndex=\"2\"/>"})
        EXPECT_TRUE(contains(element, part)) << element;

    const auto loadBack = [&](const std::string& text) {
        harness.game().launchMission(1, true);
        harness.frames(2);
        ASSERT_FALSE(politic().isRequestRunning());
        ASSERT_TRUE(politic().getTributeResources().empty());
        writeTextFile(path, text);
        ASSERT_TRUE(harness.game().load("politics", true)) << harness.game().getSaveMessage();
        harness.frames(2);
    };
    loadBack(saved);
    EXPECT_TRUE(politic().isRequestRunning());
    EXPECT_EQ(politic().getRequestResource(), kIron);
    EXPECT_EQ(politic().getRequestValue(), 400);
    EXPECT_EQ(childText("Politic", Politic::RequestText), request);
    EXPECT_EQ(childText("Politic", Politic::IsRequest), "The emperor is waiting for:");
    EXPECT_EQ(politic().getTributeIndex(), 2);
    EXPECT_EQ(politic().getTributeQuantities(), (std::vector<float>{300.f, 12.7f}));
    EXPECT_EQ(childText("Politic", Politic::Tribute), row);
    EXPECT_TRUE(child("Politic", Politic::Tribute)->isVisible());

    std::string flagless = saved;
    const std::string flag = " requestActive=\"1\"";
    flagless.erase(flagless.find(flag), flag.size());
    loadBack(flagless);
    EXPECT_FALSE(politic().isRequestRunning());
    EXPECT_EQ(childText("Politic", Politic::IsRequest), "The emperor asks for nothing at present.");

    // The same save as the format was before the tab kept its state.
    std::string older = saved;
    older.erase(open, close + std::string("</statPoliticManager>").size() - open);
    const std::string version = "<header version=\"" + std::to_string(SaveGame::kFormatVersion) + "\"";
    ASSERT_EQ(older.find(version), 0u);
    older.replace(0, version.size(), "<header version=\"2\"");
    loadBack(older);
    EXPECT_FALSE(politic().isRequestRunning());
    EXPECT_EQ(politic().getTributeIndex(), 2);
    EXPECT_EQ(politic().getTributeResources(), (std::vector<int>{kBread, kBeer}));
    EXPECT_EQ(childText("Politic", Politic::Tribute), row);
}

// The amount of a request is the leading number of its third field from the end, whatever the
// key holds.
TEST(StatisticsRequestText, TheAmountIsReadFromItsOwnField) {
    const std::pair<const char*, int> cases[] = {{"roadTax_120_1500_true", 1500},
                                                 {"iron_for_fleet_150_400.500000_false", 400},
                                                 {"key_30_12abc_true", 12},
                                                 {"key_30__true", 0},
                                                 {"nounderscore", 0}};
    testing::internal::CaptureStderr();
    for (const auto& [request, amount] : cases) EXPECT_EQ(EmperorManager::requestAmount(request), amount) << request;
    testing::internal::GetCapturedStderr();
}
} // namespace
