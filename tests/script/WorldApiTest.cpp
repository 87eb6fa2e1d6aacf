// The script's world functions on the sandbox's world: cities made and steered, prices read
// from script tables, orders set, changed and banned.
#include "ScriptTestSupport.h"
#include "app/Game.h"
#include "scene/EmperorManager.h"
#include "scene/MigrantManager.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "script/LuaManager.h"
#include "support/GameHarness.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
constexpr int kIron = 7, kCoal = 17, kStone = 6, kWood = 5;

class WorldApi : public testing::Test {
protected:
    void SetUp() override {
        harness.init();
        harness.frame();
        harness.game().launchMission(4, true);
        harness.frames(2);
        ASSERT_NE(harness.game().getScene(), nullptr);
        L = harness.game().getLuaManager()->getState();
    }
    World& world() { return *harness.game().getScene()->getWorld(); }
    std::string errorOf(const std::string& code) { return scriptErrorOf(L, code); }
    void run(const std::string& code) { ASSERT_EQ(errorOf(code), "") << code; }
    double number(const std::string& expression) { return scriptEval(L, expression).toDouble(); }

    GameHarness harness;
    lua_State* L = nullptr;
};

TEST_F(WorldApi, CitiesAreMadeAndSteeredByIndexAndUnknownIndicesChangeNothing) {
    const size_t before = world().getCities().size();
    ASSERT_EQ(before, 4u);
    // Imports of coal, exports of iron; the price walk stops at the string, so wood keeps 1, 1.
    EXPECT_EQ(number("C_AddCity(true, 0, 30, 'Foggybridge', {{17}, {200}, false}, {{7}, {100}, false},"
                     " {{17, {2.0, 3.0}}, {6, {'x', 2}}, {7, {0.5, 1.5}}, 'stop', {5, {4, 4}}})"),
              4);
    const City& city = *world().getCity(4);
    EXPECT_EQ(city.getName(), "Foggybridge");
    EXPECT_FALSE(city.isRoadOpen());
    EXPECT_EQ(city.getOrders().at(kCoal).dir, 0);
    EXPECT_EQ(city.getOrders().at(kCoal).values, (std::array<float, 4>{200.f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(city.getOrders().at(kIron).dir, 1);
    const Price& own = city.getModifier().price;
    EXPECT_FLOAT_EQ(own.get(kCoal, 0), 2.f);
    EXPECT_FLOAT_EQ(own.get(kCoal, 1), 3.f);
    EXPECT_FLOAT_EQ(own.get(kStone, 0), 1.f) << "a pair holding a string is skipped";
    EXPECT_FLOAT_EQ(own.get(kIron, 1), 1.5f) << "the walk goes on after a skipped pair";
    EXPECT_FLOAT_EQ(own.get(kWood, 0), 1.f) << "the walk stops at a string";

    run("C_SetCityActive(4, false) C_SetCityDistance(4, 12) C_SetCityRiskAttack(4, 7.5)"
        "C_SetCityCostToOpen(4, 900) C_SetCityRoadOpening(4, true)");
    EXPECT_FALSE(city.isActive());
    EXPECT_EQ(city.getDistance(), 12);
    EXPECT_FLOAT_EQ(city.getRiskAttack(), 7.5f);
    EXPECT_EQ(city.getCostToOpen(), 900);
    EXPECT_EQ(number("C_IsCommercialRoad(4) and 1 or 0"), 1);
    EXPECT_EQ(number("C_IsCommercialRoad(99) and 1 or 0"), 0);
    EXPECT_EQ(scriptEval(L, "C_GetCityName(4) .. '|' .. C_GetCityName(-1)").toString(), "Foggybridge|");

    // The attitude indexes five ratios: kept within them at both ends.
    struct Attitude {
        int given;
        unsigned stored;
    };
    for (const Attitude a : {Attitude{3, 3}, Attitude{99, 4}, Attitude{-1, 0}}) {
        run("C_SetCityAttitude(4, " + std::to_string(a.given) + ")");
        EXPECT_EQ(city.getModifier().attitude, a.stored) << a.given;
    }
    // Prices: the world's base times the attitude's ratio times the city's own factor.
    run("C_SetWorldPrice(17, 0, 150) C_SetCityAttitude(4, 2) C_SetCityPrice(4, 17, 0, 4)");
    EXPECT_FLOAT_EQ(world().getCityPrice(4, kCoal, 0), 150.f * 1.0f * 4.f);
    EXPECT_FLOAT_EQ(world().getCityPrice(99, kCoal, 0), 10000000.f);

    // Indices outside the lists change nothing and raise no error.
    run("C_SetCityActive(99, true) C_SetCityPrice(99, 17, 0, 5) C_SetCityPrice(4, 999, 0, 5)"
        "C_SetCityPrice(4, 17, 7, 5) C_SetWorldPrice(999, 0, 1) C_SetCityRes(99, 17, 0, 100)");
    EXPECT_EQ(world().getCities().size(), before + 1);
    EXPECT_FLOAT_EQ(world().getCityPrice(4, kCoal, 0), 600.f);

    // Names place windows and markers by name: no blanks, "_" or "/".
    for (const char* name : {"Foggy bridge", "Foggy_bridge", "../x", ""})
        EXPECT_NE(errorOf(std::string("C_AddCity(true, 0, 1, '") + name + "', {}, {}, {})").find("C_AddCity"),
                  std::string::npos)
            << name;
    EXPECT_EQ(world().getCities().size(), before + 1);
}

TEST_F(WorldApi, OrdersAreSetTurnedAroundRemovedAndBanned) {
    run("C_SetCityRes(1, 6, 0, 300)");
    ASSERT_NE(world().getCity(1)->findOrder(kStone), nullptr);
    EXPECT_EQ(world().getCity(1)->findOrder(kStone)->values[0], 300.f);
    // The same resource the other way keeps the order and its counts, with the new limit.
    world().getCity(1)->findOrder(kStone)->values[2] = 200.f;
    run("C_SetCityRes(1, 6, 1, 500)");
    EXPECT_EQ(world().getCity(1)->findOrder(kStone)->dir, 1);
    EXPECT_EQ(world().getCity(1)->findOrder(kStone)->values[0], 500.f);
    EXPECT_EQ(world().getCity(1)->findOrder(kStone)->values[2], 200.f);
    run("C_SetCityRes(1, 6, 1, 0)");
    EXPECT_EQ(world().getCity(1)->findOrder(kStone), nullptr);
    // Iron is an export of Coalhaven: a ban removes it from every city, whatever its direction.
    ASSERT_NE(world().getCity(1)->findOrder(kIron), nullptr);
    run("C_CommerceBanRes(7)");
    for (const City& city : world().getCities()) EXPECT_EQ(city.getOrders().count(kIron), 0u) << city.getName();
}
} // namespace

// Whatever number the script hands a setter, the city can be saved and loaded back: a price, a
// risk, an order limit, the emperor's standing beyond what a save holds is cut to it, a NaN
// leaves the value as it was, and the log names the setter and the value.
TEST_F(WorldApi, ExtremeNumbersFromTheScriptAreKeptWithinWhatASaveHolds) {
    constexpr float kPriceMax = 1e9f;
    run("C_SetCityRiskAttack(3, 40) C_SetCityPrice(0, 5, 1, 2.5) C_SetWorldPrice(5, 0, 120)");
    const struct {
        const char* call;
        std::function<float(Scene&)> loaded;
        float kept;
    } cases[] = {
        {"C_SetCityRiskAttack(0, -5)", [](Scene& s) { return s.getWorld()->getCity(0)->getRiskAttack(); }, 0.f},
        {"C_SetCityRiskAttack(1, 1e300)", [](Scene& s) { return s.getWorld()->getCity(1)->getRiskAttack(); }, 100.f},
        {"C_SetCityRiskAttack(2, -1/0)", [](Scene& s) { return s.getWorld()->getCity(2)->getRiskAttack(); }, 0.f},
        {"C_SetCityRiskAttack(3, 0/0)", [](Scene& s) { return s.getWorld()->getCity(3)->getRiskAttack(); }, 40.f},
        {"C_SetCityPrice(0, 17, 0, -3)",
         [](Scene& s) { return s.getWorld()->getCity(0)->getModifier().price.get(kCoal, 0); }, 0.f},
        {"C_SetCityPrice(0, 17, 1, 1e300)",
         [](Scene& s) { return s.getWorld()->getCity(0)->getModifier().price.get(kCoal, 1); }, kPriceMax},
        {"C_SetCityPrice(1, 17, 0, 1/0)",
         [](Scene& s) { return s.getWorld()->getCity(1)->getModifier().price.get(kCoal, 0); }, kPriceMax},
        {"C_SetCityPrice(0, 5, 1, 0/0)",
         [](Scene& s) { return s.getWorld()->getCity(0)->getModifier().price.get(kWood, 1); }, 2.5f},
        {"C_SetWorldPrice(17, 0, -1/0)", [](Scene& s) { return s.getWorld()->getBasePrices().get(kCoal, 0); }, 0.f},
        {"C_SetWorldPrice(17, 1, 1e12)", [](Scene& s) { return s.getWorld()->getBasePrices().get(kCoal, 1); },
         kPriceMax},
        {"C_SetWorldPrice(5, 0, 0/0)", [](Scene& s) { return s.getWorld()->getBasePrices().get(kWood, 0); }, 120.f},
        {"C_SetCityRes(1, 6, 0, 1e300)",
         [](Scene& s) { return s.getWorld()->getCity(1)->findOrder(kStone)->values[0]; }, 1e9f},
        // A new city: its order limits and its own prices from the script's tables.
        {"C_AddCity(true, 0, 5, 'Farwater', {{17}, {1/0}, false}, {}, {{6, {-2, 1e300}}, {7, {0/0, 3}}})",
         [](Scene& s) { return s.getWorld()->getCity(4)->findOrder(kCoal)->values[0]; }, 1e9f},
        {"C_SetCityRiskAttack(4, 1/0)", [](Scene& s) { return s.getWorld()->getCity(4)->getRiskAttack(); }, 100.f},
        {"", [](Scene& s) { return s.getWorld()->getCity(4)->getModifier().price.get(kStone, 0); }, 0.f},
        {"", [](Scene& s) { return s.getWorld()->getCity(4)->getModifier().price.get(kStone, 1); }, kPriceMax},
        {"", [](Scene& s) { return s.getWorld()->getCity(4)->getModifier().price.get(kIron, 1); }, 1.f},
        {"C_SetEmperorRep(-1e12)", [](Scene& s) { return float(s.getEmperorManager()->iRep); }, -1e6f},
        {"C_SetMigrantModificator(1/0) C_SetMigrantPerSeason(1e12)",
         [](Scene& s) { return float(s.getObjectManager()->getMigrantManager()->seasonLimit(0.f, 1.f)); },
         float(MigrantManager::kMaxCount) * MigrantManager::kMaxFactor},
    };
    for (const auto& c : cases) run(c.call);
    ASSERT_TRUE(harness.game().save("extremes")) << harness.game().getSaveMessage();
    // Ordinary numbers after the save, which only the load takes back.
    run("C_SetCityRiskAttack(1, 50) C_SetEmperorRep(10)");
    ASSERT_FLOAT_EQ(world().getCity(1)->getRiskAttack(), 50.f);
    ASSERT_FLOAT_EQ(float(harness.game().getScene()->getEmperorManager()->iRep), 10.f);
    ASSERT_TRUE(harness.game().load("extremes", true)) << harness.game().getSaveMessage();
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.loaded(*harness.game().getScene()), c.kept) << c.call;

    const std::string log = readTextFile(GameHarness::home() + "/log.txt");
    for (const char* line : {"C_SetCityRiskAttack: 1e+300 lies outside 0 .. 100; 100 is kept",
                             "C_SetCityPrice: nan is not a number; the value stays as it was",
                             "C_SetWorldPrice: -inf lies outside 0 .. 1000000000; 0 is kept"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}
