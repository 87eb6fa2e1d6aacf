#include "ScriptTestSupport.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatPolitic.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "platform/SteamManager.h"
#include "object/House.h"
#include "scene/EmperorManager.h"
#include "scene/Historic.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MigrantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "support/GameHarness.h"
#include "support/core/EntryStreet.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Without a running mission every function that works on the city answers a script error
// naming itself, instead of reaching for a scene that is not there.
TEST(ScriptApi, SceneFunctionsRaiseAnErrorWithoutAMission) {
    ScriptState script;
    const char* const calls[] = {
        "C_GetTime()",
        "C_GetDate()",
        "C_NewEmperor(3, 1, 'k', {}, 'n')",
        "C_SetEmperorRep(2)",
        "C_SetEmperorName('n')",
        "C_RequestMoney(500, 60, 3, 2, 0, 'req')",
        "C_RequestRes(4, 2.5, 30, 3, 1, 0, 'res')",
        "C_GetInhabitant('Building_HousePoor')",
        "C_GetLabourMissing()",
        "C_GetUnemployment()",
        "C_GetHappiness()",
        "C_ActiveHappiness(true)",
        "C_AddHappinessModif(10, 5)",
        "C_SetTimerNoWorker(3)",
        "C_KillPercentPop(0.5)",
        "C_SetInactiveIDs({})",
        "C_SetReactiveIDs({})",
        "C_GetNbAutomaton()",
        "C_GetBuildingNumber('x')",
        "C_GetHouseLevelNb('x', 1)",
        "C_GetHouseInhabNb('x', 1)",
        "C_GetMonumentLevel('x')",
        "C_GetCollapsePos()",
        "C_GetCollapseNb()",
        "C_ForceCollapse('Building_Well', 1)",
        "C_ForceGhost('Building_HousePoor', 1)",
        "C_ActiveMaintenance(true)",
        "C_ActiveGhost(true)",
        "C_GetLastOutZone()",
        "C_SetMigrantPerSeason(3)",
        "C_SetMigrantModificator(1)",
        "C_GetMoney()",
        "C_SetCanLoan(true)",
        "C_AddRes(0, 1)",
        "C_DeleteRes(0, 1)",
        "C_ResInGlobalInvent(0)",
        "C_GetHistoricDelay(0, 30, -1)",
        "C_GetProd(30, 0)",
        "C_AddCity(true, 0, 1, 'x', {}, {}, {})",
        "C_CommerceBanRes(1)",
        "C_GetCityName(0)",
    };
    for (const char* call : calls) {
        const std::string name = std::string(call).substr(0, std::string(call).find('('));
        EXPECT_NE(script.errorOf(call).find(name + " needs a running mission"), std::string::npos)
            << script.errorOf(call);
    }
    // Without windows what would be shown is not shown; the arguments are still checked.
    script.run(
        "C_SetObjectives('x') C_PopUp('k', int2(1, 2)) C_ActiveGUI('b', true) C_PlaySound('x')"
        "C_SetTextWindowFromString('EventWindow', 1, 'k') C_SetTextWindowFromInt('TutoWindow', 1, 1)"
        "C_SetTributInfos(1, {4}, {2.5})");
    // A tribute a save could not hold back: a resource below -1 (none), a quantity below 0 or NaN.
    for (const char* bad : {"C_SetTributInfos(1, {'x'}, {})", "C_SetTributInfos(1, {-2}, {1})",
                            "C_SetTributInfos(1, {4}, {-1})", "C_SetTributInfos(1, {4}, {0/0})"})
        EXPECT_NE(script.errorOf(bad), "") << bad;
    EXPECT_NE(script.errorOf("C_PopUp('k', 5)"), "");
}

// A running mission whose script state the tests call into as the game's script does, with
// a town beside a street from the map's entry: storages, workplaces and inhabited houses, so
// that what the functions answer is the city's, not an empty map's zeros.
class ScriptApiInMission : public testing::Test {
protected:
    static constexpr int kPotato = 0, kJewels = 4, kIron = 7, kBread = 13, kBeer = 11;

    virtual int mission() const { return 1; }
    void SetUp() override {
        harness.init();
        harness.frame();
        harness.game().launchMission(mission(), true);
        harness.frames(2);
        scene = harness.game().getScene();
        ASSERT_NE(scene, nullptr);
        L = harness.game().getLuaManager()->getState();
        objects = scene->getObjectManager();
        stock = objects->getGlobalInventory();
        people = scene->getInhabitantManager();
        buildTown();
    }
    void buildTown() {
        EntryStreet street(*objects);
        ASSERT_GE(street.lay(30), 12u);
        granary = street.build("Building_Granary");
        warehouse = street.build("Building_Warehouse");
        well = street.build("Building_Well");
        market = street.build("Building_Store");
        farm = street.build("Building_FarmPotatoe");
        ASSERT_TRUE(granary && warehouse && well && market && farm);
        for (int i = 0; i < 4; ++i)
            if (auto* house = dynamic_cast<class House*>(street.build("Building_HousePoor"))) houses.push_back(house);
        ASSERT_EQ(houses.size(), 4u);
        // Each house's migrant has arrived: the house is full.
        for (class House* house : houses) {
            house->setMigrant(1);
            house->fillWithInhabitants();
        }
        // One house one level up, with room for more: the counts by level differ.
        houses[0]->levelUp();
        houses[0]->setTimerChangeLevel(10000.f); // held there: its needs are not the test's
        nextDay();
    }
    // Frames until the calendar turns a day: the city's daily pass has run once more.
    void nextDay() {
        const Date today = scene->getTimeManager()->getDate();
        harness.setFrameTime(250);
        for (int i = 0; i < 400 && scene->getTimeManager()->getDate() == today; ++i) harness.frame();
        harness.setFrameTime(16);
        ASSERT_FALSE(scene->getTimeManager()->getDate() == today);
    }
    float stockOf(const Object* store, int resource) const {
        return store->getInventorySystem()->getStock().getQuantity(resource);
    }
    std::string errorOf(const std::string& code) {
        if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            std::string error = lua_tostring(L, -1);
            lua_pop(L, 1);
            return error;
        }
        return "";
    }
    void run(const std::string& code) { ASSERT_EQ(errorOf(code), "") << code; }
    double number(const std::string& expression) {
        run("__result = " + expression);
        lua_getglobal(L, "__result");
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    }
    // What the request panel offers: "" when it is closed, else whether the player can pay.
    std::string requestPanel() {
        CEGUI::Window* root = CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
        CEGUI::Window* window = root ? root->getChildRecursive("RequestWindow") : nullptr;
        if (!window || !window->isVisible() || !window->getChild("Decoration_RequestWindow")->isVisible()) return "";
        return window->getChild("Decoration_RequestWindow/Button_Request_Pay")->isDisabled() ? "wait" : "pay";
    }
    bool truth(const std::string& expression) {
        run("__result = " + expression);
        lua_getglobal(L, "__result");
        const bool value = lua_toboolean(L, -1);
        lua_pop(L, 1);
        return value;
    }

    GameHarness harness;
    Scene* scene = nullptr;
    lua_State* L = nullptr;
    ObjectManager* objects = nullptr;
    Inventory* stock = nullptr;
    InhabitantManager* people = nullptr;
    Object* granary = nullptr;
    Object* warehouse = nullptr;
    Object* well = nullptr;
    Object* market = nullptr;
    Object* farm = nullptr;
    std::vector<class House*> houses; // "class": the GUI names a building-window kind House
};

// The game's own script set the tutorial up through the real functions.
TEST_F(ScriptApiInMission, TheScriptSetsTheMissionUp) {
    EXPECT_EQ(scene->getEmperorManager()->name, "Leopold");
    EXPECT_EQ(objects->getMigrantManager()->seasonLimit(0.f, 1.f), 20);
    EXPECT_TRUE(objects->isMaintenance());
    EXPECT_TRUE(objects->isGhost());
    // A few days on, the script has written the objectives into the top bar.
    harness.frames(400);
    harness.shot("tutorial_objectives");
    CEGUI::Window* root = CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
    CEGUI::Window* objectives = root->getChildRecursive("Text_Objectives");
    ASSERT_NE(objectives, nullptr);
    EXPECT_TRUE(objectives->isVisible());
    // The town's storage, market, farm and well are done; the town hall is still to build.
    const std::string text = objectives->getText().c_str();
    EXPECT_NE(text.find("objectives done"), std::string::npos) << text;
    EXPECT_NE(text.find("town hall"), std::string::npos) << text;
}

TEST_F(ScriptApiInMission, CalendarAndEmperor) {
    const Date& today = scene->getTimeManager()->getDate();
    EXPECT_TRUE(truth("C_GetDate() == Date(" + std::to_string(today.m_iDay) + "," + std::to_string(today.m_iMonth) +
                      "," + std::to_string(today.m_iYear) + ")"));
    EXPECT_DOUBLE_EQ(number("C_GetTime()"), scene->getTimeManager()->getTime());

    EmperorManager* emperor = scene->getEmperorManager();
    run("C_SetEmperorRep(4) C_SetEmperorName('Aurel')");
    EXPECT_EQ(emperor->iRep, 4);
    EXPECT_EQ(emperor->name, "Aurel");
    run("C_NewEmperor(1, 1, 'emperorKey', {100, 200}, 'Bruno')");
    EXPECT_EQ(emperor->iRep, 1);
    EXPECT_EQ(emperor->name, "Bruno");
    EXPECT_NE(errorOf("C_NewEmperor(1, 1, 'k', {'many'}, 'n')"), "");
}

TEST_F(ScriptApiInMission, MoneyRequestStartsOnlyWithEnoughReputationAndPaymentIsRecorded) {
    EmperorManager* emperor = scene->getEmperorManager();
    MoneyManager* money = scene->getMoneyManager();
    emperor->state = Request_None;
    emperor->repLostRequest = 2;
    emperor->iRep = 1;
    run("C_RequestMoney(500, 60, 1, 2, 0, 'req')");
    EXPECT_EQ(emperor->state, Request_None);
    EXPECT_EQ(requestPanel(), "");

    emperor->iRep = 2;
    money->money = 700;
    run("C_RequestMoney(500, 60, 1, 2, 0, 'req')");
    EXPECT_EQ(emperor->state, Request_Running);
    EXPECT_EQ(emperor->timer, 60);
    EXPECT_EQ(emperor->index, 2);
    EXPECT_EQ(requestPanel(), "pay");
    money->money = 100;
    run("C_RequestMoney(500, 60, 1, 2, 1, 'req')");
    EXPECT_EQ(requestPanel(), "wait");
    run("C_RequestMoney(500, 60, 1, 2, 1, 'req') C_RequestMoney(500, 60, 1, 2, 3, 'req')");

    HistoricManager* history = scene->getHistoricManager();
    const float paidBefore = history->getSeries(Historic_EmperorRequests)->valueAt(history->today());
    run("C_RequestMoney(900, 60, 1, 2, 5, 'req')");
    EXPECT_EQ(money->money, -800); // the day's money rule deals with a debt
    EXPECT_FLOAT_EQ(history->getSeries(Historic_EmperorRequests)->valueAt(history->today()), paidBefore + 900.f);
    EXPECT_EQ(number("C_GetMoney()"), -800);
    run("C_SetCanLoan(false)");
    EXPECT_FALSE(money->canLoan);
}

// A paid request counts in the player's statistics; the three money requests 2, 3 and 4 of the
// last mission, paid, unlock their achievement, and goods or an unpaid step do not.
TEST_F(ScriptApiInMission, PaidRequestsCountAndTheLastMissionsThreeMoneyRequestsUnlockTheirEntry) {
    ASSERT_NE(g_steamManager, nullptr);
    ASSERT_TRUE(g_steamManager->isReady());
    auto requests = [] { return g_steamManager->getStat("STAT_REQUEST")->m_iValue; };
    scene->getMoneyManager()->money = 100000;
    run("C_RequestMoney(10, 60, 29, 2, 0, 'req')");
    EXPECT_EQ(requests(), 0);
    run("C_RequestMoney(10, 60, 29, 2, 5, 'req') C_RequestMoney(10, 60, 29, 3, 5, 'req')");
    run("C_AddRes(7, 50) C_RequestRes(7, 5, 30, 29, 4, 5, 'res')");
    run("C_RequestMoney(10, 60, 12, 4, 5, 'req')");
    EXPECT_EQ(requests(), 4);
    EXPECT_FALSE(g_steamManager->isAchievementUnlocked(ACH_REQUESTMISSION));
    run("C_RequestMoney(10, 60, 29, 4, 5, 'req')");
    EXPECT_EQ(requests(), 5);
    EXPECT_TRUE(g_steamManager->isAchievementUnlocked(ACH_REQUESTMISSION));
}

// The stock functions go through the object manager's storages: each resource to its own
// kind of storage, within its capacity, never taking what is reserved for a walker.
TEST_F(ScriptApiInMission, StockRequestsAndStockFunctionsGoThroughTheStorages) {
    EXPECT_FLOAT_EQ(number("C_AddRes(0, 250)"), 0.f);
    EXPECT_FLOAT_EQ(stockOf(granary, kPotato), 250.f);
    EXPECT_FLOAT_EQ(stockOf(warehouse, kPotato), 0.f);
    EXPECT_FLOAT_EQ(number("C_AddRes(7, 120)"), 0.f);
    EXPECT_FLOAT_EQ(stockOf(warehouse, kIron), 120.f);
    EXPECT_FLOAT_EQ(stockOf(granary, kIron), 0.f);
    EXPECT_FLOAT_EQ(number("C_ResInGlobalInvent(0)"), 250.f);
    EXPECT_FLOAT_EQ(number("C_ResInGlobalInvent(7)"), 120.f);

    // The granary's room for potatoes bounds what goes in; the rest is answered.
    const float room = granary->getInventorySystem()->getCapacity(kPotato) - 250.f;
    ASSERT_GT(room, 0.f);
    testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(number("C_AddRes(0, 1000)"), 1000.f - room);
    testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(stockOf(granary, kPotato), 250.f + room);

    // What a walker has reserved stays in the storage.
    ASSERT_FLOAT_EQ(granary->getInventorySystem()->getReserved().add(100.f, kPotato), 0.f);
    EXPECT_FLOAT_EQ(number("C_DeleteRes(0, 5000)"), 5000.f - (250.f + room - 100.f));
    EXPECT_FLOAT_EQ(stockOf(granary, kPotato), 100.f);
    EXPECT_FLOAT_EQ(number("C_DeleteRes(0, 50)"), 50.f);
    EXPECT_FLOAT_EQ(stockOf(granary, kPotato), 100.f);

    EmperorManager* emperor = scene->getEmperorManager();
    emperor->iRep = emperor->repLostRequest;
    run("C_AddRes(4, 10)");
    EXPECT_FLOAT_EQ(stockOf(warehouse, kJewels), 10.f);
    run("C_RequestRes(4, 2.5, 30, 1, 1, 0, 'res')");
    EXPECT_EQ(requestPanel(), "pay");
    EXPECT_EQ(emperor->state, Request_Running);
    EXPECT_EQ(emperor->timer, 30);
    run("C_RequestRes(4, 2.5, 30, 1, 1, 5, 'res')");
    EXPECT_FLOAT_EQ(stockOf(warehouse, kJewels), 7.5f);
    // The payment of a request leaves the reserved iron where it is.
    ASSERT_FLOAT_EQ(warehouse->getInventorySystem()->getReserved().add(20.f, kIron), 0.f);
    run("C_RequestRes(7, 50, 30, 1, 1, 5, 'res')");
    EXPECT_FLOAT_EQ(stockOf(warehouse, kIron), 70.f);
    run("C_RequestRes(7, 500, 30, 1, 1, 5, 'res')");
    EXPECT_FLOAT_EQ(stockOf(warehouse, kIron), 20.f);

    for (const char* bad : {"C_AddRes(-1, 1)", "C_AddRes(999, 1)", "C_AddRes(4, -2)", "C_AddRes(4, 0/0)",
                            "C_DeleteRes(-3, 1)", "C_ResInGlobalInvent(-1)", "C_RequestRes(-1, 1, 30, 1, 1, 5, 'r')",
                            "C_RequestRes(4, -1, 30, 1, 1, 5, 'r')", "C_AddRes('many', 1)"})
        EXPECT_NE(errorOf(bad), "") << bad;
    EXPECT_FLOAT_EQ(stockOf(warehouse, kJewels), 7.5f);
}

TEST_F(ScriptApiInMission, Interface) {
    run("C_SetTributInfos(2, {4, 8}, {1.5, 3})");
    TopbarManager* topbar = harness.game().getGUIManager()->getTopbarManager();
    EXPECT_EQ(topbar->getTributeIndex(), 2);
    EXPECT_EQ(topbar->getTributeResources(), (std::vector<int>{4, 8}));
    EXPECT_EQ(topbar->getTributeQuantities(), (std::vector<float>{1.5f, 3.f}));

    auto messages = topbar->getMessageManager();
    const std::size_t before = messages->getShownCount() + messages->getQueuedCount();
    run("C_PopUp('NoMoney', int2(3, 4))");
    EXPECT_EQ(messages->getShownCount() + messages->getQueuedCount(), before + 1);

    // Unknown windows show nothing; the others are plain calls that must not fail.
    run("C_SetTextWindowFromString('NoSuchWindow', 1, 'k') C_SetTextWindowFromInt('Other', 1, 1)"
        "C_SetObjectives('Build a house') C_ActiveGUI('Building_HousePoor', false) C_PlaySound('Building_HousePoor')");
    EXPECT_NE(errorOf("C_PopUp('k', 3)"), "");

    // Markup the interface cannot draw is shown as written: never a failure of the script, nor a
    // frame that cannot be drawn.
    const std::string undrawable = "[font='Nope']x [window='Nope']y [image='Nope']z";
    EXPECT_EQ(errorOf("C_SetObjectives(\"" + undrawable + "\") C_PopUp(\"" + undrawable + "\", int2(-1, -1))"), "");
    EXPECT_NE(fromGui(topbar->findChild("Text_Objectives")->getText()).find("Nope']y"), std::string::npos);
    ASSERT_TRUE(topbar->findChild("Text_Objectives")->isEffectiveVisible());
    testing::internal::CaptureStderr();
    harness.frames(GameHarness::kFramesPerDrawing);
    const std::string drawing = testing::internal::GetCapturedStderr();
    EXPECT_EQ(drawing.find("GUI error"), std::string::npos) << drawing;
}

TEST_F(ScriptApiInMission, PopulationLabourAndHappinessOfTheTown) {
    // Four full houses: 8 people each at level 0.
    int living = 0;
    for (const class House* house : houses) living += house->getInhabitants();
    ASSERT_GE(living, 32);
    EXPECT_EQ(people->getInhabitants("Building_HousePoor"), living);
    EXPECT_EQ(number("C_GetInhabitant('Building_HousePoor')"), living);
    EXPECT_EQ(number("C_GetInhabitant('Building_HouseRich')"), people->getInhabitants("Building_HouseRich"));
    // The workplaces want more hands than the town has.
    ASSERT_GT(people->getLabourMissing(), 0);
    EXPECT_EQ(number("C_GetLabourMissing()"), people->getLabourMissing());
    ASSERT_NE(people->getHappiness(), 0.f);
    EXPECT_FLOAT_EQ(number("C_GetHappiness()"), people->getHappiness());
    // No automaton factory is built yet: the count stays 0.
    EXPECT_EQ(number("C_GetNbAutomaton()"), people->countAutomatons(objects));

    const std::size_t modifiers = people->getHappinessModifiers().size();
    run("C_AddHappinessModif(30, -5)");
    ASSERT_EQ(people->getHappinessModifiers().size(), modifiers + 1);
    EXPECT_FLOAT_EQ(people->getHappinessModifiers().back().value, -5.f);
    run("C_SetTimerNoWorker(12)");
    EXPECT_EQ(people->getTimerNoWorker(), 12);
    run("C_SetTimerNoWorker(0)");
    run("C_SetInactiveIDs({'Building_Well', 'Building_Store', 'Building_Farm'}) "
        "C_SetReactiveIDs({'Building_Store'})");
    EXPECT_EQ(people->getInactiveIDs(), (std::vector<std::string>{"Building_Well", "Building_Farm"}));
    run("C_SetInactiveIDs(3)");
    EXPECT_TRUE(people->getInactiveIDs().empty());

    // Every workplace of the town switched off: its people are out of work the next day.
    EXPECT_FLOAT_EQ(number("C_GetUnemployment()"), people->getUnemployment());
    run("C_SetInactiveIDs({'Building_Granary', 'Building_Warehouse', 'Building_Well', 'Building_Store',"
        "'Building_FarmPotatoe'})");
    nextDay();
    ASSERT_GT(people->getUnemployment(), 0.f);
    EXPECT_FLOAT_EQ(number("C_GetUnemployment()"), people->getUnemployment());

    // A share of the people leaves.
    run("C_KillPercentPop(0.5)");
    EXPECT_LT(people->getInhabitants("Building_HousePoor"), living);
    EXPECT_EQ(number("C_GetInhabitant('Building_HousePoor')"), people->getInhabitants("Building_HousePoor"));
    run("C_ActiveHappiness(false)");

    for (const char* bad : {"C_SetTimerNoWorker(-1)", "C_KillPercentPop(0/0)", "C_AddHappinessModif(1/0, 1)",
                            "C_SetMigrantPerSeason(-2)", "C_SetMigrantModificator(-1)", "C_SetInactiveIDs({{}})"})
        EXPECT_NE(errorOf(bad), "") << bad;

    MigrantManager* migrants = objects->getMigrantManager();
    run("C_SetMigrantPerSeason(8) C_SetMigrantModificator(0.5)");
    EXPECT_EQ(migrants->seasonLimit(0.f, 1.f), 4);
}

TEST_F(ScriptApiInMission, BuildingsTreasuryAndHistoryOfTheTown) {
    const int placedHouses = objects->countPlacedObjects("Building_HousePoor");
    ASSERT_GE(placedHouses, 4);
    EXPECT_EQ(number("C_GetBuildingNumber('Building_HousePoor')"), placedHouses);
    EXPECT_EQ(number("C_GetBuildingNumber('Building_Granary')"), objects->countPlacedObjects("Building_Granary"));
    EXPECT_GE(number("C_GetBuildingNumber('Building_Granary')"), 1);
    EXPECT_EQ(number("C_GetBuildingNumber('Building_NoSuchType')"), 0);
    // One house stands a level up.
    ASSERT_EQ(houses[0]->getLevel(), 1);
    EXPECT_EQ(number("C_GetHouseLevelNb('Building_HousePoor', 0)"), placedHouses);
    EXPECT_EQ(number("C_GetHouseLevelNb('Building_HousePoor', 1)"),
              objects->countHousesAtLevel(1, "Building_HousePoor"));
    EXPECT_GE(number("C_GetHouseLevelNb('Building_HousePoor', 1)"), 1);
    EXPECT_LT(number("C_GetHouseLevelNb('Building_HousePoor', 1)"), placedHouses);
    const int inhabitants = objects->countInhabitantsAtLevel(0, "Building_HousePoor");
    ASSERT_GE(inhabitants, 32);
    EXPECT_EQ(number("C_GetHouseInhabNb('Building_HousePoor', 0)"), inhabitants);
    EXPECT_EQ(number("C_GetHouseInhabNb('Building_HousePoor', 1)"),
              objects->countInhabitantsAtLevel(1, "Building_HousePoor"));
    EXPECT_GE(number("C_GetHouseInhabNb('Building_HousePoor', 1)"), houses[0]->getInhabitants());
    EXPECT_EQ(number("C_GetMonumentLevel('NoSuchMonument')"), 0);

    // The treasury of the mission, as the script reads it.
    const int money = scene->getMoneyManager()->money;
    ASSERT_GT(money, 0);
    EXPECT_EQ(number("C_GetMoney()"), money);

    // The town's people of the days before are in the daily history (today's slot is not
    // counted: one more day makes the first full day count).
    nextDay();
    HistoricManager* history = scene->getHistoricManager();
    ASSERT_GT(history->sumRecentDays(Historic_PoorInhabitants, 30), 0.f);
    EXPECT_FLOAT_EQ(number("C_GetHistoricDelay(" + std::to_string(int(Historic_PoorInhabitants)) + ", 30, -1)"),
                    history->sumRecentDays(Historic_PoorInhabitants, 30));

    EXPECT_TRUE(truth("C_GetCollapsePos() == int2(-1, -1)"));
    EXPECT_EQ(number("C_GetCollapseNb()"), 0);
    // A forced collapse puts the first house on the list: its tile is the collapse position.
    run("C_ForceCollapse('Building_HousePoor', 1)");
    EXPECT_EQ(number("C_GetCollapseNb()"), 1);
    const int2 first = objects->getCollapsePosition();
    ASSERT_NE(first, int2(-1, -1));
    EXPECT_TRUE(truth("C_GetCollapsePos() == int2(" + std::to_string(first.x) + ", " + std::to_string(first.y) + ")"));
    // Never more than stand of the type.
    run("C_ForceCollapse('Building_HousePoor', 1000)");
    EXPECT_EQ(number("C_GetCollapseNb()"), placedHouses);
    EXPECT_NE(errorOf("C_ForceCollapse('Building_HousePoor', -1)").find("0 or more"), std::string::npos);
    EXPECT_NE(errorOf("C_ForceGhost('Building_HousePoor', -2)").find("0 or more"), std::string::npos);
    run("C_ForceGhost('Building_HousePoor', 1)");
    objects->setLastOutZone(int2(5, 6));
    EXPECT_TRUE(truth("C_GetLastOutZone() == int2(5, 6)"));
    run("C_ActiveMaintenance(false) C_ActiveGhost(false)");
    EXPECT_FALSE(objects->isMaintenance());
    EXPECT_FALSE(objects->isGhost());

    // The quarterly series count whole quarters before the current one: this quarter's taxes
    // and production are read once the calendar is a quarter on.
    history->addToSeries(Historic_TaxIncome, 40.f);
    history->addToResourceSeries(7.f, Historic_Produced, 3);
    EXPECT_FLOAT_EQ(number("C_GetProd(90, 3)"), history->sumRecentDays(Historic_Produced, 90, 3));
    Date later = scene->getTimeManager()->getDate();
    later.m_iMonth += 3;
    if (later.m_iMonth > 12) {
        later.m_iMonth -= 12;
        ++later.m_iYear;
    }
    scene->getTimeManager()->setDate(later);
    EXPECT_FLOAT_EQ(number("C_GetHistoricDelay(0, 90, -1)"), history->sumRecentDays(Historic_TaxIncome, 90));
    EXPECT_GE(number("C_GetHistoricDelay(0, 90, -1)"), 40.f);
    EXPECT_FLOAT_EQ(number("C_GetHistoricDelay(100, 90, 3)"), 7.f);
    EXPECT_FLOAT_EQ(number("C_GetProd(90, 3)"), 7.f);
    EXPECT_FLOAT_EQ(number("C_GetProd(30, 3)"), 0.f); // less than one quarter: no whole sample
    // Series that do not exist sum to nothing instead of reading past the history.
    for (const char* none : {"C_GetHistoricDelay(99, 30, -1)", "C_GetHistoricDelay(-5, 30, -1)",
                             "C_GetHistoricDelay(100, 30, -1)", "C_GetHistoricDelay(100, 30, 999)",
                             "C_GetHistoricDelay(900, 30, 1)", "C_GetProd(30, -1)", "C_GetProd(30, 999)"})
        EXPECT_EQ(number(none), 0) << none;
}

// The second mission asks for tributes: the top bar's button pays one once, and the script
// announces the next one at the next day step, after the paid one was cleared.
class TributeInMission : public ScriptApiInMission {
protected:
    int mission() const override { return 2; }
};

TEST_F(TributeInMission, TheTopBarPaysTheTributeOnceAndTheNextIsAnnouncedTheNextDay) {
    GUIManager* gui = harness.game().getGUIManager();
    TopbarManager* topbar = gui->getTopbarManager();
    StatPolitic* politic = gui->getStatManager()->getPolitic();
    ASSERT_EQ(topbar->getTributeIndex(), 1);
    ASSERT_EQ(topbar->getTributeResources(), (std::vector<int>{kIron}));
    ASSERT_EQ(topbar->getTributeQuantities(), (std::vector<float>{200.f}));
    EXPECT_EQ(politic->getTributeResources(), (std::vector<int>{kIron}));

    run("C_AddRes(7, 300)");
    ASSERT_FLOAT_EQ(stockOf(warehouse, kIron), 300.f);
    harness.frame();
    CEGUI::Window* root = CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
    CEGUI::Window* pay = root->getChildRecursive("Button_SendResources");
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(pay->isEffectiveVisible());
    ASSERT_FALSE(pay->isDisabled());
    const CEGUI::Rectf r = pay->getUnclippedOuterRect().get();
    harness.click(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));

    // Paid once: 200 of the 300 left the warehouse, and the script counts one tribute.
    EXPECT_FLOAT_EQ(stockOf(warehouse, kIron), 100.f);
    run("__paid = S.tributesPaid");
    EXPECT_EQ(number("__paid"), 1);
    EXPECT_TRUE(topbar->getTributeQuantities().empty());
    EXPECT_FALSE(topbar->isChildVisible("Button_SendResources"));
    EXPECT_TRUE(politic->getTributeResources().empty());
    // A second press finds nothing to pay.
    harness.click(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));
    EXPECT_FLOAT_EQ(stockOf(warehouse, kIron), 100.f);

    // The next day brings the second tribute to the top bar and the Politic tab.
    nextDay();
    EXPECT_EQ(topbar->getTributeIndex(), 2);
    EXPECT_EQ(topbar->getTributeResources(), (std::vector<int>{kBread, kBeer}));
    EXPECT_EQ(topbar->getTributeQuantities(), (std::vector<float>{300.f, 100.f}));
    EXPECT_TRUE(topbar->isChildVisible("Button_SendResources"));
    EXPECT_EQ(politic->getTributeResources(), (std::vector<int>{kBread, kBeer}));
    EXPECT_FLOAT_EQ(stockOf(warehouse, kIron), 100.f);
}

} // namespace
