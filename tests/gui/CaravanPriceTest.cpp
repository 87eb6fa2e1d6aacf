// What a caravan costs and what an export earns, as the treasury in the top bar shows it: a
// season's caravan is priced at attitude ratio x the city's own price x the world's price of
// 100 units x the quantity / 100, and its arrival moves the treasury by that price, truncated.
// The script's header goes before CEGUI's, which defines a macro of one of its class names.
#include "script/LuaManager.h"

#include "TradingPostGame.h"

#include "gui/TopbarManager.h"
#include "util/Date.h"

#include <lua.hpp>

#include <string>

namespace {
class CaravanPrice : public TradingPostGame {
protected:
    void SetUp() override { startIn("English"); }
    void runScript(const std::string& code) {
        ASSERT_EQ(luaL_dostring(g_luaState, code.c_str()), 0) << lua_tostring(g_luaState, -1);
    }
    long long shownMoney() {
        draw();
        return shownNumber("TopBar", TopbarManager::ChildPaths::Money);
    }
    // The caravan of that direction on its way, or null.
    const CaravanLogic* onTheWay(int dir) {
        for (const CaravanLogic& caravan : world().getCaravans())
            if (caravan.dir == dir) return &caravan;
        return nullptr;
    }
};

// Coalhaven, friendly (attitude 4 of the ratios 0.6, 0.8, 1.0, 1.15, 1.3), sells coal at a
// ratio of 1.3 and buys iron at a ratio of 0.6. The autumn's orders are the year's last season,
// so a season plans all that is ordered: 300 of coal in, 200 of iron out.
TEST_F(CaravanPrice, TheSeasonsCaravansCostAndEarnTheirPriceAndTheTreasuryShowsIt) {
    runScript(
        "C_SetWorldPrice(17, 0, 250) C_SetCityPrice(1, 17, 0, 1.5) "
        "C_SetWorldPrice(7, 1, 180) C_SetCityPrice(1, 7, 1, 0.7) C_SetCityAttitude(1, 4)");
    const float coalCost = 1.3f * 1.5f * 250.f * 300.f / 100.f;   // 1462.5
    const float ironIncome = 0.6f * 0.7f * 180.f * 200.f / 100.f; // 151.2
    scene()->getTimeManager()->setDate(Date(30, 9, 1850));
    order(kCoal).values[2] = 300.f;
    order(kWood).values[2] = 0.f;
    order(kIron).values[2] = 200.f;
    ASSERT_EQ(postStock().add(200.f, kIron), 0.f);

    // The first of October plans both.
    playDays(1);
    ASSERT_EQ(scene()->getTimeManager()->getDate(), Date(1, 10, 1850));
    const CaravanLogic* coal = onTheWay(-1);
    ASSERT_NE(coal, nullptr) << "October's coal is on its way";
    EXPECT_NEAR(coal->cost, coalCost, 0.01f);
    EXPECT_FLOAT_EQ(coal->cargo().getQuantity(kCoal), 300.f);
    ASSERT_EQ(post->getPlans().size(), 1u);
    EXPECT_NEAR(post->getPlans().front().cost, ironIncome, 0.01f);
    EXPECT_FLOAT_EQ(post->getPlans().front().cargo().getQuantity(kIron), 200.f);

    // Each arrival moves the treasury by its price, truncated, on a day nothing else is paid.
    bool coalPaid = false, ironPaid = false;
    long long money = shownMoney();
    for (int day = 0; day < 80 && !(coalPaid && ironPaid); ++day) {
        const bool coalDue = onTheWay(-1) != nullptr, ironDue = onTheWay(kCoalhaven) != nullptr;
        playDays(1);
        const long long now = shownMoney();
        const bool coalIn = coalDue && !onTheWay(-1), ironIn = ironDue && !onTheWay(kCoalhaven);
        if (coalIn || ironIn) {
            EXPECT_EQ(now - money, (coalIn ? -1462 : 0) + (ironIn ? 151 : 0))
                << scene()->getTimeManager()->getDate().toString();
        }
        coalPaid |= coalIn;
        ironPaid |= ironIn;
        money = now;
    }
    EXPECT_TRUE(coalPaid) << "the coal arrived";
    EXPECT_TRUE(ironPaid) << "the iron reached Coalhaven";
}
} // namespace
