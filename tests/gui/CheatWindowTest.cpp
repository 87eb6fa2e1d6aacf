// The cheat bar on a running mission: F10 opens it and pauses the days, the code is typed key
// by key, and OK applies it, closes the bar and lets the days run again.
#include "PlayerTestSupport.h"
#include "support/FreeLand.h"

#include "gui/CheatWindow.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "platform/SteamManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "util/Date.h"

namespace {
constexpr int kCampaign = 2, kSandbox = 4;

class CheatBar : public PlayerGame {
protected:
    // A failed ASSERT in this helper, as in enter(), only leaves the helper; the test that called
    // it goes on.
    void start(int mission) {
        ASSERT_NE(harness->launchMission(mission), nullptr);
        harness->frames(3);
    }
    CheatWindow& bar() { return *gui->getCheatWindow(); }
    // The raw total, not a difference: the tests compare it with 0, 1 and 4, so each must begin
    // with the stat at zero. The pointer is used unchecked, hence the null assertions before the
    // calls.
    int cheatCount() const { return g_steamManager->getStat("STAT_CHEATCODE")->m_iValue; }
    // Needs the bar closed on entry, since F10 has to bring it up. Whether it closed again is left
    // to the caller to check.
    void enter(const std::string& code) {
        harness->pressKey(SDL_SCANCODE_F10);
        ASSERT_TRUE(bar().isVisible());
        ASSERT_TRUE(scene()->getTimeManager()->isPaused());
        harness->typeText(code);
        click(centre(bar().findChild(CheatWindow::ChildPaths::Ok)));
        draw();
    }
};

TEST_F(CheatBar, EachCodeAppliesItsEffectAndClosesTheBarWithTheDaysRunningAgain) {
    start(kCampaign);
    TimeManager& calendar = *scene()->getTimeManager();
    const int money = scene()->getMoneyManager()->money;
    enter("WeCoinGoldBar");
    EXPECT_EQ(scene()->getMoneyManager()->money, money + 100000);
    EXPECT_FALSE(bar().isVisible());
    EXPECT_FALSE(calendar.isPaused());
    // Text left in the field would run into the next code typed, and only an exact code counts.
    EXPECT_EQ(fromGui(bar().findChild(CheatWindow::ChildPaths::Edit)->getText()), "");

    enter("LongAgoInAnHour");
    EXPECT_EQ(calendar.getDate(), Date(30, 7, 2015));

    InhabitantManager& city = *scene()->getInhabitantManager();
    // This code is a switch, so the test notes the state it starts from: the first entry must flip
    // it and the second bring it back.
    const bool happiness = city.isHappinessActivated();
    enter("Cale-Ryd");
    EXPECT_NE(city.isHappinessActivated(), happiness);
    enter("Cale-Ryd");
    EXPECT_EQ(city.isHappinessActivated(), happiness);

    // The stock codes fill every storage of their resource: fish in granaries, flour and
    // lenses in warehouses.
    struct StockCase {
        const char* code;
        const char* storage;
        int resource;
    };
    for (const StockCase& c :
         {StockCase{"SeeYouSoon", "Building_Granary", 14}, StockCase{"SnowOrSleets", "Building_Warehouse", 20},
          StockCase{"AvecTroisCerisesEtUnGateaux", "Building_Warehouse", 21}}) {
        // The free square is looked up anew on each pass, because the storage built on the pass
        // before still stands.
        Object* store = objects().createObject(-1, c.storage, freeSquareNearTheMiddle(*scene()->getMap(), 3), {3, 3});
        ASSERT_NE(store, nullptr) << c.storage;
        store->onAddedToMap(false);
        EXPECT_EQ(store->getInventorySystem()->getStock().getQuantity(c.resource), 0.f) << c.code;
        enter(c.code);
        EXPECT_GT(store->getInventorySystem()->getStock().getQuantity(c.resource), 0.f) << c.code;
    }

    // Checked beforehand so that the win can only come from the code entered next.
    EXPECT_FALSE(gui->isGameWon());
    enter("FogFogLanternes");
    EXPECT_TRUE(gui->isGameWon());
}

TEST_F(CheatBar, OnlyTheExactCodeCountsAndASandboxCannotBeWon) {
    start(kSandbox);
    const int money = scene()->getMoneyManager()->money;
    ASSERT_NE(g_steamManager, nullptr);
    // One near miss of each kind: wrong case, a trailing space, a beginning only, an achievement
    // code in lower case, and nothing typed at all.
    for (const char* near : {"wecoingoldbar", "WeCoinGoldBar ", "WeCoin", "pelican", ""}) {
        enter(near);
        EXPECT_EQ(scene()->getMoneyManager()->money, money) << '"' << near << '"';
        EXPECT_FALSE(bar().isVisible());
        EXPECT_FALSE(scene()->getTimeManager()->isPaused());
    }
    EXPECT_EQ(cheatCount(), 0);
    EXPECT_FALSE(g_steamManager->isAchievementUnlocked(ACH_PELICAN));
    // Won or not, a code that applies counts.
    enter("FogFogLanternes");
    EXPECT_FALSE(gui->isGameWon());
    EXPECT_EQ(cheatCount(), 1);
}

TEST_F(CheatBar, TheTwoAchievementCodesUnlockTheirEntriesOnceAndCount) {
    start(kSandbox);
    ASSERT_NE(g_steamManager, nullptr);
    // The second round finds both achievements already unlocked, yet its codes still count: 2
    // rounds x 2 codes = 4.
    for (int round = 0; round < 2; ++round) {
        enter("Pelican");
        enter("SaltmarshLindqvyre");
        EXPECT_TRUE(g_steamManager->isAchievementUnlocked(ACH_PELICAN));
        EXPECT_TRUE(g_steamManager->isAchievementUnlocked(ACH_CHEATCODE));
    }
    EXPECT_EQ(cheatCount(), 4);
    harness->frame();
    const std::string stats = readTextFile(GameHarness::home() + "/stats.xml");
    // Matched as plain text, so the order and spacing of the attributes in the file matter too.
    for (const char* kept : {"name=\"ACH_PELICAN\" achieved=\"1\"", "name=\"ACH_CHEATCODE\" achieved=\"1\"",
                             "name=\"STAT_CHEATCODE\" value=\"4\""})
        EXPECT_NE(stats.find(kept), std::string::npos) << kept;
}
} // namespace
