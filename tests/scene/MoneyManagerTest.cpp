// The treasury core: the shipped starting values, the spending check with the credit limit,
// and the save form.
#include "CityWorld.h"

#include "object/FillInfos.h"
#include "scene/EmperorManager.h"
#include "scene/MoneyManager.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "support/GameHarness.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <functional>
#include <lua.hpp>
#include <tinyxml2.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

// The working directory belongs to the whole process, so it is saved first and put back at the
// end. The checks are EXPECT, not ASSERT, because an ASSERT returns from the test at once and
// would skip lua_close and the restore.
TEST(MoneyManager, StartsFromTheScriptConstants) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(GEARHAVEN_RUN_DIR);
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    registerScriptApi(state);
    {
        // The inner block destroys both managers before lua_close frees the state that the
        // LuaManager was built on; money is declared last and so goes first.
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

// A cost is allowed as long as money + credit - cost does not fall below zero. With 100 and a
// credit of 50, a cost of 150 leaves exactly 0 and passes, while 151 leaves -1 and is refused. A
// treasury already at -40 can still spend the 10 that remain of its 50.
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
    // The two values add up to 4294967294, which a 32-bit int cannot hold. Wrapped round, the sum
    // would be -2 and even a cost of 1 would be refused.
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
    // A different number for each day, so that a swapped, shifted or dropped day shows when the
    // arrays are compared.
    for (int day = 0; day < 90; ++day) money.labor[size_t(day)] = day * 3;

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* scene = document.NewElement("scene");
    document.InsertEndChild(scene);
    money.save(document, scene);
    tinyxml2::XMLElement* saved = scene->FirstChildElement("moneyManager");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->IntAttribute("money"), -321);
    // The default of 1 makes a missing attribute fail here instead of passing as a saved 0.
    EXPECT_EQ(saved->IntAttribute("canLoan", 1), 0);
    EXPECT_EQ(saved->IntAttribute("payWorkers"), 12);
    EXPECT_EQ(saved->FirstChildElement("nbLarborPerDay")->LastChildElement("labor")->IntAttribute("day"), 89);

    MoneyManager loaded(nullptr);
    // The tables are not part of the save and have to be filled before load, which checks the
    // saved levels against them: taxIndex 2 needs three entries.
    loaded.moneyMTaxVariance = money.moneyMTaxVariance;
    loaded.moneyMPayVariance = money.moneyMPayVariance;
    // Differs on purpose from the 700 of the saved treasury. If it is still 1000 after the load,
    // the credit limit was not taken from the save.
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

// A save whose levels point past the script's tables, or whose sums lie beyond the
// treasury's bounds, is refused: no later addition can overflow from a loaded sum.
TEST(MoneyManager, ACorruptSaveCannotPointPastTheTablesNorHoldSumsBeyondTheBounds) {
    MoneyManager saved(nullptr);
    saved.moneyMTaxVariance = {0.5f, 1.f, 1.5f};
    saved.moneyMPayVariance = {0.8f, 1.2f};
    saved.money = 10;
    saved.taxIndex = 2;
    tinyxml2::XMLDocument good;
    good.InsertEndChild(good.NewElement("scene"));
    saved.save(good, good.RootElement());
    // Each edit works on its own deep copy of the good save, so no damage carries over to the next
    // case. The result packs two fields into one number: level 2 and 10 coins give 2 x 1000 + 10 =
    // 2010.
    const auto loadEdited = [&](const std::function<void(tinyxml2::XMLElement*)>& edit) {
        tinyxml2::XMLDocument document;
        document.InsertEndChild(good.RootElement()->DeepClone(&document));
        edit(document.RootElement()->FirstChildElement("moneyManager"));
        MoneyManager money(nullptr);
        money.moneyMTaxVariance = saved.moneyMTaxVariance;
        money.moneyMPayVariance = saved.moneyMPayVariance;
        money.load(document, document.RootElement());
        return money.taxIndex * 1000 + money.money;
    };
    // The untouched copy has to load; otherwise the refusals below could come from something other
    // than their edits.
    EXPECT_EQ(loadEdited([](tinyxml2::XMLElement*) {}), 2010);
    // One edit per refusal. Three tax factors allow the levels 0 to 2, so 3 is the first one past
    // the end; the text for payWorkers is a number too large for an int.
    const std::function<void(tinyxml2::XMLElement*)> refused[] = {
        [](tinyxml2::XMLElement* e) { e->SetAttribute("taxIndex", 3); },
        [](tinyxml2::XMLElement* e) { e->SetAttribute("payIndex", -4); },
        [](tinyxml2::XMLElement* e) { e->SetAttribute("money", 2147483647); },
        [](tinyxml2::XMLElement* e) { e->SetAttribute("loan", -5); },
        [](tinyxml2::XMLElement* e) { e->SetAttribute("payWorkers", "99999999999"); },
        [](tinyxml2::XMLElement* e) {
            e->FirstChildElement("nbLarborPerDay")->FirstChildElement("labor")->SetAttribute("nb", 2147483647);
        },
        [](tinyxml2::XMLElement* e) {
            // The first entry belongs to day 0. Renumbered to 4, it leaves day 0 out and names day
            // 4 twice, although there are still 90 entries.
            e->FirstChildElement("nbLarborPerDay")->FirstChildElement("labor")->SetAttribute("day", 4);
        },
        [](tinyxml2::XMLElement* e) {
            // Leaves 89 entries: a season with a day missing is refused, not filled up.
            e->FirstChildElement("nbLarborPerDay")->DeleteChild(e->FirstChildElement("nbLarborPerDay")->LastChild());
        },
    };
    for (size_t i = 0; i < std::size(refused); ++i) EXPECT_THROW(loadEdited(refused[i]), SaveError) << i;

    // No element: nothing changes.
    tinyxml2::XMLDocument empty;
    empty.Parse("<scene/>");
    EXPECT_FALSE(saved.load(empty, empty.RootElement()));
    EXPECT_EQ(saved.money, 10);
}

TEST(MoneyManager, NoSumOverflows) {
    MoneyManager money(nullptr);
    money.moneyMPayVariance = {1.f};
    money.moneyMPay = MoneyManager::kWageLimit;
    money.addMoney(2'000'000'000);
    EXPECT_EQ(money.money, MoneyManager::kMoneyLimit);
    // The amount has to travel in a type wider than int: cut to 32 bits it would arrive as
    // -705032704. The lower bound mirrors the upper one.
    money.addMoney(-5'000'000'000LL);
    EXPECT_EQ(money.money, -MoneyManager::kMoneyLimit);
    // A season of the largest wages for the most workers every day stops at the bound.
    for (int& day : money.labor) day = MoneyManager::kLabourLimit;
    // Keeps whatever payWorkers prints out of the test log; the captured text is dropped.
    testing::internal::CaptureStdout();
    // The treasury already stands at its lower bound, so these wages must leave it there. The call
    // also has to work without a history to write to.
    money.payWorkers(nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(money.money, -MoneyManager::kMoneyLimit);
}

// The season's taxes and pay, on a drawn map with the shipped rules.
class Treasury : public ::testing::Test {
protected:
    Treasury() : world(cityRows(20, 12)) { world.road({0, 1}, {19, 1}); }
    float series(int id) { return world.history().getSeries(id)->valueAt(world.date()); }
    // A level-1 house (tax 6 when full, room for 12) with 6 people; taxed when visited.
    House* taxedHouse(int2 tile, bool visited) {
        House* house = world.placeHouse("Building_HousePoor", tile);
        house->levelUp();
        house->setInhabitants(6);
        // Stands in for the collector's walk: the visit is what makes the house pay at the next
        // collectTaxes.
        if (visited) house->serviceVisit(FillInfos(Need_Money));
        return house;
    }
    std::string script(const std::string& expression) { return world.scriptValue(expression); }

    CityWorld world;
};

TEST_F(Treasury, TheSeasonTaxesHousesVisitedByTheCollectorAndPaysTheWorkers) {
    MoneyManager& money = world.money();
    money.taxIndex = 2; // factor 1.5
    world.build("Building_Townhall", {10, 4});
    taxedHouse({3, 3}, true);
    taxedHouse({6, 3}, true);
    taxedHouse({3, 6}, false);
    const int before = money.money;
    money.collectTaxes(&world.objects(), &world.history());
    // Two houses pay 6 / 12 x 80 x 1.5 = 60 each.
    EXPECT_FLOAT_EQ(money.seasonTaxes, 120.f);
    EXPECT_EQ(money.money, before + 120);
    EXPECT_FLOAT_EQ(series(Historic_TaxIncome), 120.f);
    EXPECT_FLOAT_EQ(series(Historic_HousesTaxed), 2.f);

    // 45 workers every day of the season at 10 a season each and factor 1.2.
    for (int day = 0; day < 90; ++day) money.setDailyLabour(day, 45);
    money.payWorkers(&world.history());
    EXPECT_NEAR(money.seasonPay, 540.f, 0.01f);
    // The float sum may end just under 540, and whole coins are then 539. The expected wages are
    // therefore floored from seasonPay itself instead of being written as 540.
    const int wages = int(std::floor(money.seasonPay));
    EXPECT_EQ(money.money, before + 120 - wages);
    EXPECT_FLOAT_EQ(series(Historic_Wages), float(wages));
    EXPECT_FLOAT_EQ(series(Historic_TreasuryAfterWages), float(money.money));

    // The collector's visit is spent: the next season pays nothing until it comes again.
    money.collectTaxes(&world.objects(), &world.history());
    EXPECT_FLOAT_EQ(money.seasonTaxes, 0.f);
    // With no labour on any day the wages are 0, so the balance must stay exactly as it is.
    for (int day = 0; day < 90; ++day) money.setDailyLabour(day, 0);
    const int now = money.money;
    money.payWorkers(&world.history());
    EXPECT_EQ(money.money, now);
}

// The collector's building stands and the house has been visited, so the missing townhall alone
// keeps the tax away.
TEST_F(Treasury, WithoutATownhallNoHousePays) {
    world.build("Building_Taxman", {10, 4});
    taxedHouse({3, 3}, true);
    const int before = world.money().money;
    world.money().collectTaxes(&world.objects(), &world.history());
    EXPECT_EQ(world.money().money, before);
}

TEST_F(Treasury, ANegativeTreasuryTakesTheOneLoanThenLoses) {
    MoneyManager& money = world.money();
    EmperorManager emperor(&world.lua());
    emperor.iRep = 50;
    // Zero does not count as negative: no loan is taken and the script is not told of one.
    money.money = 0;
    money.dailyUpdate(&world.lua(), &emperor);
    EXPECT_EQ(money.money, 0);
    EXPECT_EQ(script("S.loans"), "0");

    // Deep enough that the loan of 3000 does not cover it: -3500 + 3000 = -500. The day of the
    // loan is still not a defeat, but the loan costs 20 points of standing, from 50 to 30.
    money.money = -3500;
    money.dailyUpdate(&world.lua(), &emperor);
    EXPECT_EQ(money.money, -500);
    EXPECT_FALSE(money.canLoan);
    EXPECT_EQ(emperor.iRep, 30);
    EXPECT_EQ(script("S.loans"), "1");
    EXPECT_EQ(script("S.lost"), "false");
    // Still negative the next day: the defeat.
    money.dailyUpdate(&world.lua(), &emperor);
    EXPECT_EQ(script("S.lost"), "true");
    EXPECT_EQ(money.money, -500);
}

TEST_F(Treasury, AStandingTooLowForTheLoanLosesAtOnce) {
    EmperorManager emperor(&world.lua());
    // One point short of the 20 that the loan costs in the test above. The loan is not granted, so
    // canLoan stays true and the money is unchanged.
    emperor.iRep = 19;
    world.money().money = -1;
    world.money().dailyUpdate(&world.lua(), &emperor);
    EXPECT_EQ(world.money().money, -1);
    EXPECT_TRUE(world.money().canLoan);
    EXPECT_EQ(script("S.lost"), "true");
}

} // namespace
