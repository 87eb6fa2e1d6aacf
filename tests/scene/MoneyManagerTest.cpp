// The treasury core: the shipped starting values, the spending check with the credit limit,
// and the save form.
#include "scene/MoneyManager.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml2.h>

#include <filesystem>
#include <memory>

namespace {

TEST(MoneyManager, StartsFromTheScriptConstants) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(GEARHAVEN_RUN_DIR);
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    registerScriptApi(state);
    {
        LuaManager lua(state);
        MoneyManager money(&lua);
        EXPECT_EQ(money.money, 5000);
        EXPECT_EQ(money.loan, 3000);
        EXPECT_EQ(money.maxNegativeAuthorized, 1000);
        EXPECT_EQ(money.moneyMPay, 10);
        EXPECT_EQ(money.taxIndex, 1);
        EXPECT_EQ(money.payIndex, 1);
        EXPECT_EQ(money.moneyMTaxVariance, (std::vector<float>{0.5f, 1.0f, 1.5f}));
        EXPECT_EQ(money.moneyMPayVariance, (std::vector<float>{0.8f, 1.2f}));
        EXPECT_EQ(money.labor.size(), 90u);
        EXPECT_TRUE(money.canLoan);
    }
    lua_close(state);
    std::filesystem::current_path(previous);
}

TEST(MoneyManager, SpendingMayReachTheCreditLimitAndNoFurther) {
    MoneyManager money(nullptr);
    struct Case {
        int money, credit, cost;
        bool allowed;
    };
    for (const Case& c : {Case{100, 50, 150, true}, Case{100, 50, 151, false}, Case{0, 0, 0, true},
                          Case{-40, 50, 10, true}, Case{-40, 50, 11, false}, Case{100, 0, 120, false}}) {
        money.money = c.money;
        money.maxNegativeAuthorized = c.credit;
        EXPECT_EQ(money.canSpend(c.cost), c.allowed) << c.money << " + " << c.credit << " - " << c.cost;
    }
    // No overflow at the ends of the range.
    money.money = 2147483647;
    money.maxNegativeAuthorized = 2147483647;
    EXPECT_TRUE(money.canSpend(1));
}

TEST(MoneyManager, SaveAndLoadKeepTheTreasuryButNotTheScriptTables) {
    MoneyManager money(nullptr);
    money.moneyMTaxVariance = {0.5f, 1.f, 1.5f};
    money.moneyMPayVariance = {0.8f, 1.2f};
    money.money = -321;
    money.loan = 3000;
    money.canLoan = false;
    money.taxIndex = 2;
    money.payIndex = 1;
    money.moneyMPay = 12;
    money.maxNegativeAuthorized = 700;
    for (int day = 0; day < 90; ++day) money.labor[size_t(day)] = day * 3;

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* scene = document.NewElement("scene");
    document.InsertEndChild(scene);
    money.save(document, scene);
    tinyxml2::XMLElement* saved = scene->FirstChildElement("moneyManager");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->IntAttribute("money"), -321);
    EXPECT_EQ(saved->IntAttribute("canLoan", 1), 0);
    EXPECT_EQ(saved->IntAttribute("payWorkers"), 12);
    EXPECT_EQ(saved->FirstChildElement("nbLarborPerDay")->LastChildElement("labor")->IntAttribute("day"), 89);

    MoneyManager loaded(nullptr);
    loaded.moneyMTaxVariance = money.moneyMTaxVariance;
    loaded.moneyMPayVariance = money.moneyMPayVariance;
    loaded.maxNegativeAuthorized = 1000;
    ASSERT_TRUE(loaded.load(document, scene));
    EXPECT_EQ(loaded.money, -321);
    EXPECT_EQ(loaded.loan, 3000);
    EXPECT_FALSE(loaded.canLoan);
    EXPECT_EQ(loaded.taxIndex, 2);
    EXPECT_EQ(loaded.payIndex, 1);
    EXPECT_EQ(loaded.moneyMPay, 12);
    EXPECT_EQ(loaded.labor, money.labor);
    EXPECT_EQ(loaded.maxNegativeAuthorized, 1000);
}

TEST(MoneyManager, ACorruptSaveCannotPointPastTheTables) {
    tinyxml2::XMLDocument document;
    document.Parse("<scene><moneyManager taxIndex='9' payIndex='-4' money='10'>"
                   "<nbLarborPerDay><labor nb='7'/><labor day='0' nb='8'/></nbLarborPerDay></moneyManager></scene>");
    MoneyManager money(nullptr);
    money.moneyMTaxVariance = {0.5f, 1.f, 1.5f};
    money.moneyMPayVariance = {0.8f, 1.2f};
    ASSERT_TRUE(money.load(document, document.RootElement()));
    EXPECT_EQ(money.taxIndex, 2);
    EXPECT_EQ(money.payIndex, 0);
    // Labour entries are taken in order; "day" is not read.
    EXPECT_EQ(money.labor[0], 7);
    EXPECT_EQ(money.labor[1], 8);
    // No element: nothing changes.
    tinyxml2::XMLDocument empty;
    empty.Parse("<scene/>");
    EXPECT_FALSE(money.load(empty, empty.RootElement()));
    EXPECT_EQ(money.money, 10);
}

} // namespace
