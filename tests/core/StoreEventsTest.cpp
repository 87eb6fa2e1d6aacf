// What the simulation reports to the player's store statistics of its trade, seen through a
// recording stand-in for the platform.
#include "inventory/Inventory.h"
#include "scene/City.h"
#include "scene/Scene.h"
#include "scene/StoreStatistics.h"
#include "scene/World.h"
#include "script/ScriptReaders.h"
#include "support/core/HeadlessCity.h"
#include "support/core/StoreRecorder.h"
#include "scene/CaravanLogic.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr int kSandbox = 4, kCoalhaven = 1;

// Members are built in declaration order, so the recorder starts after the city exists and is
// destroyed before it.
class StoreEvents : public testing::Test {
protected:
    StoreEvents() : city(kSandbox, 250) {}
    // The position of the name in g_resourceNames serves as the resource's id; an unknown name
    // gives -1, which the test rules out before filling a slot with it.
    int resource(const char* name) const {
        const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), name);
        return found == g_resourceNames.end() ? -1 : int(found - g_resourceNames.begin());
    }
    HeadlessCity city;
    StoreRecorder recorder;
};
} // namespace

TEST_F(StoreEvents, SilkAndAlcoholSoldAbroadAddTheirQuantitiesWhenTheCaravanArrives) {
    World& world = *city.scene().getWorld();
    world.getCity(kCoalhaven)->setRiskAttack(0.f);
    Inventory cargo;
    // Iron is the control: it travels in the same cargo but must leave no entry.
    for (const auto& [name, quantity] :
         {std::pair{"Silk", 200.f}, std::pair{"Beer", 120.f}, std::pair{"Absinthe", 30.f}, std::pair{"Iron", 500.f}}) {
        ASSERT_GE(resource(name), 0) << name;
        cargo.addSlot(resource(name), quantity, quantity);
    }
    ASSERT_TRUE(world.addCaravan(CaravanLogic(-1, kCoalhaven, 2, 900.f, cargo)));
    // After one day the recorder must still be empty, so a report made on departure would fail
    // here; three more days bring the arrival.
    city.days(1, 100);
    EXPECT_TRUE(recorder.added.empty()) << "counted before the caravan arrived";
    city.days(3, 100);
    // The comparison is exact in order and number: beer and absinthe share a statistic yet stay
    // two entries, 120 and 30, not one of 150, and a second count of the same cargo would fail.
    const std::vector<std::pair<std::string, float>> expected = {
        {"STAT_SILKEXPORT", 200.f}, {"STAT_ALCOHOLEXPORT", 120.f}, {"STAT_ALCOHOLEXPORT", 30.f}};
    EXPECT_EQ(recorder.added, expected);
}
