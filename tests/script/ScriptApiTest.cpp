#include "ScriptTestSupport.h"

#include "app/Game.h"
#include "app/TimeManager.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "inventory/Inventory.h"
#include "scene/EmperorManager.h"
#include "scene/Historic.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MigrantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "support/GameHarness.h"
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
        "C_GetTime()", "C_GetDate()", "C_NewEmperor(3, 1, 'k', {}, 'n')", "C_SetEmperorRep(2)",
        "C_SetEmperorName('n')", "C_RequestMoney(500, 60, 3, 2, 0, 'req')", "C_RequestRes(4, 2.5, 30, 3, 1, 0, 'res')",
        "C_GetInhabitant('Building_HousePoor')", "C_GetLabourMissing()", "C_GetUnemployment()", "C_GetHappiness()",
        "C_ActiveHappiness(true)", "C_AddHappinessModif(10, 5)", "C_SetTimerNoWorker(3)", "C_KillPercentPop(0.5)",
        "C_SetInactiveIDs({})", "C_SetReactiveIDs({})", "C_GetNbAutomaton()", "C_GetBuildingNumber('x')",
        "C_GetHouseLevelNb('x', 1)", "C_GetHouseInhabNb('x', 1)", "C_GetMonumentLevel('x')", "C_GetCollapsePos()",
        "C_GetCollapseNb()", "C_ForceCollapse('Building_Well', 1)", "C_ForceGhost('Building_HousePoor', 1)",
        "C_ActiveMaintenance(true)", "C_ActiveGhost(true)", "C_GetLastOutZone()",
        "C_SetMigrantPerSeason(3)", "C_SetMigrantModificator(1)", "C_GetMoney()", "C_SetCanLoan(true)",
        "C_AddRes(0, 1)", "C_DeleteRes(0, 1)", "C_ResInGlobalInvent(0)", "C_GetHistoricDelay(0, 30, -1)", "C_GetProd(30, 0)",
    };
    for (const char* call : calls) {
        const std::string name = std::string(call).substr(0, std::string(call).find('('));
        EXPECT_NE(script.errorOf(call).find(name + " needs a running mission"), std::string::npos) << script.errorOf(call);
    }
    // Without windows what would be shown is not shown; the arguments are still checked.
    script.run("C_SetObjectives('x') C_PopUp('k', int2(1, 2)) C_ActiveGUI('b', true) C_PlaySound('x')"
               "C_SetTextWindowFromString('EventWindow', 1, 'k') C_SetTextWindowFromInt('TutoWindow', 1, 1)"
               "C_SetTributInfos(1, {4}, {2.5})");
    EXPECT_NE(script.errorOf("C_SetTributInfos(1, {'x'}, {})"), "");
    EXPECT_NE(script.errorOf("C_PopUp('k', 5)"), "");
    // The world's trade is not there yet: its functions say so.
    EXPECT_NE(script.errorOf("C_GetCityName(0)").find("C_GetCityName is not available yet"), std::string::npos);
}

// A running mission whose script state the tests call into as the game's script does.
class ScriptApiInMission : public testing::Test {
protected:
    void SetUp() override {
        harness.init();
        harness.frame();
        harness.game().launchMission(1, true);
        harness.frames(2);
        scene = harness.game().getScene();
        ASSERT_NE(scene, nullptr);
        L = harness.game().getLuaManager()->getState();
        objects = scene->getObjectManager();
        stock = objects->getGlobalInventory();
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
    // The key the request window was opened with.
    std::string requestWindowKey() {
        CEGUI::Window* root = CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
        CEGUI::Window* window = root ? root->getChildRecursive("RequestWindow") : nullptr;
        if (!window || !window->isVisible()) return "";
        return window->getChild("Decoration_Request/Text_Title")->getText().c_str();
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
    EXPECT_NE(std::string(objectives->getText().c_str()).find("Granary"), std::string::npos);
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
    EXPECT_EQ(requestWindowKey(), "");

    emperor->iRep = 2;
    money->money = 700;
    run("C_RequestMoney(500, 60, 1, 2, 0, 'req')");
    EXPECT_EQ(emperor->state, Request_Running);
    EXPECT_EQ(emperor->timer, 60);
    EXPECT_EQ(emperor->index, 2);
    EXPECT_EQ(requestWindowKey(), "req_60_500_true");
    money->money = 100;
    run("C_RequestMoney(500, 60, 1, 2, 1, 'req')");
    EXPECT_EQ(requestWindowKey(), "req_60_500_false");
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

TEST_F(ScriptApiInMission, StockRequestsAndStockFunctions) {
    stock->addSlot(4, 0.f, 10.f);
    EXPECT_FLOAT_EQ(number("C_AddRes(4, 15)"), 5.f); // what found no room is answered
    EXPECT_FLOAT_EQ(stock->getQuantity(4), 10.f);
    EXPECT_FLOAT_EQ(number("C_ResInGlobalInvent(4)"), 10.f);
    EXPECT_FLOAT_EQ(number("C_DeleteRes(4, 3)"), 0.f);
    EXPECT_FLOAT_EQ(stock->getQuantity(4), 7.f);

    EmperorManager* emperor = scene->getEmperorManager();
    emperor->iRep = emperor->repLostRequest;
    run("C_RequestRes(4, 2.5, 30, 1, 1, 0, 'res')");
    EXPECT_EQ(requestWindowKey(), "res_30_2.500000_true");
    EXPECT_EQ(emperor->state, Request_Running);
    EXPECT_EQ(emperor->timer, 30);
    run("C_RequestRes(4, 2.5, 30, 1, 1, 5, 'res')");
    EXPECT_FLOAT_EQ(stock->getQuantity(4), 4.5f);

    for (const char* bad : {"C_AddRes(-1, 1)", "C_AddRes(999, 1)", "C_AddRes(4, -2)", "C_AddRes(4, 0/0)",
                            "C_DeleteRes(-3, 1)", "C_ResInGlobalInvent(-1)", "C_RequestRes(-1, 1, 30, 1, 1, 5, 'r')",
                            "C_RequestRes(4, -1, 30, 1, 1, 5, 'r')", "C_AddRes('many', 1)"})
        EXPECT_NE(errorOf(bad), "") << bad;
    EXPECT_FLOAT_EQ(stock->getQuantity(4), 4.5f);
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
}

TEST_F(ScriptApiInMission, PopulationAndHappiness) {
    InhabitantManager* people = scene->getInhabitantManager();
    EXPECT_EQ(number("C_GetInhabitant('Building_HousePoor')"), people->getInhabitants("Building_HousePoor"));
    EXPECT_EQ(number("C_GetLabourMissing()"), people->getLabourMissing());
    EXPECT_FLOAT_EQ(number("C_GetUnemployment()"), people->getUnemployment());
    EXPECT_FLOAT_EQ(number("C_GetHappiness()"), people->getHappiness());
    EXPECT_EQ(number("C_GetNbAutomaton()"), people->countAutomatons(objects));

    const std::size_t modifiers = people->getHappinessModifiers().size();
    run("C_AddHappinessModif(30, -5)");
    ASSERT_EQ(people->getHappinessModifiers().size(), modifiers + 1);
    run("C_SetTimerNoWorker(12)");
    EXPECT_EQ(people->getTimerNoWorker(), 12);
    run("C_SetInactiveIDs({'Building_Well', 'Building_Market', 'Building_Farm'}) C_SetReactiveIDs({'Building_Market'})");
    EXPECT_EQ(people->getInactiveIDs(), (std::vector<std::string>{"Building_Well", "Building_Farm"}));
    run("C_SetInactiveIDs(3)");
    EXPECT_TRUE(people->getInactiveIDs().empty());
    run("C_ActiveHappiness(false) C_KillPercentPop(0)");

    for (const char* bad : {"C_SetTimerNoWorker(-1)", "C_KillPercentPop(0/0)", "C_AddHappinessModif(1/0, 1)",
                            "C_SetMigrantPerSeason(-2)", "C_SetMigrantModificator(-1)", "C_SetInactiveIDs({{}})"})
        EXPECT_NE(errorOf(bad), "") << bad;

    MigrantManager* migrants = objects->getMigrantManager();
    run("C_SetMigrantPerSeason(8) C_SetMigrantModificator(0.5)");
    EXPECT_EQ(migrants->seasonLimit(0.f, 1.f), 4);
}

TEST_F(ScriptApiInMission, BuildingsAndHistory) {
    EXPECT_EQ(number("C_GetBuildingNumber('Building_HousePoor')"), objects->countPlacedObjects("Building_HousePoor"));
    EXPECT_EQ(number("C_GetHouseLevelNb('Building_HousePoor', 0)"), objects->countHousesAtLevel(0, "Building_HousePoor"));
    EXPECT_EQ(number("C_GetHouseInhabNb('Building_HousePoor', 0)"),
              objects->countInhabitantsAtLevel(0, "Building_HousePoor"));
    EXPECT_EQ(number("C_GetMonumentLevel('NoSuchMonument')"), 0);
    EXPECT_TRUE(truth("C_GetCollapsePos() == int2(-1, -1)"));
    EXPECT_EQ(number("C_GetCollapseNb()"), 0);
    // Forced collapses join the collapse list, never more than stand of the type.
    const int houses = objects->countPlacedObjects("Building_HousePoor");
    run("C_ForceCollapse('Building_HousePoor', 1000)");
    EXPECT_EQ(number("C_GetCollapseNb()"), houses);
    EXPECT_NE(errorOf("C_ForceCollapse('Building_HousePoor', -1)").find("0 or more"), std::string::npos);
    EXPECT_NE(errorOf("C_ForceGhost('Building_HousePoor', -2)").find("0 or more"), std::string::npos);
    run("C_ForceGhost('Building_HousePoor', 1)");
    objects->setLastOutZone(int2(5, 6));
    EXPECT_TRUE(truth("C_GetLastOutZone() == int2(5, 6)"));
    run("C_ActiveMaintenance(false) C_ActiveGhost(false)");
    EXPECT_FALSE(objects->isMaintenance());
    EXPECT_FALSE(objects->isGhost());

    HistoricManager* history = scene->getHistoricManager();
    history->addToSeries(Historic_TaxIncome, 40.f);
    history->addToResourceSeries(7.f, Historic_Produced, 3);
    EXPECT_FLOAT_EQ(number("C_GetHistoricDelay(0, 30, -1)"), history->sumRecentDays(Historic_TaxIncome, 30));
    EXPECT_FLOAT_EQ(number("C_GetHistoricDelay(100, 30, 3)"), history->sumRecentDays(Historic_Produced, 30, 3));
    EXPECT_FLOAT_EQ(number("C_GetProd(30, 3)"), history->sumRecentDays(Historic_Produced, 30, 3));
    // Series that do not exist sum to nothing instead of reading past the history.
    for (const char* none : {"C_GetHistoricDelay(99, 30, -1)", "C_GetHistoricDelay(-5, 30, -1)",
                             "C_GetHistoricDelay(100, 30, -1)", "C_GetHistoricDelay(100, 30, 999)",
                             "C_GetHistoricDelay(900, 30, 1)", "C_GetProd(30, -1)", "C_GetProd(30, 999)"})
        EXPECT_EQ(number(none), 0) << none;
}

} // namespace
