// The city's own goods for its houses: each workshop chain, run headless for a season, turns
// its input into its product and the product reaches the houses that need it.
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/House.h"
#include "scene/HistoricManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "support/core/EntryStreet.h"
#include "support/core/HeadlessCity.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
constexpr int kSandbox = 4;
constexpr int kJewels = 4, kIron = 7, kUtensils = 8, kGold = 10, kSilk = 15, kOutfits = 16;

struct Chain {
    const char* name;
    std::vector<std::string> workshops; // in the order the goods pass them
    int input;                          // what the warehouse holds at the start; -1 for none
    std::vector<int> made;              // what the chain makes, in that order
    const char* house;                  // the houses that need the product
    const char* seller;                 // the shop whose walker brings it to them
};

const Chain kChains[] = {
    {"utensils", {"Building_Hardware"}, kIron, {kUtensils}, "Building_HousePoor", "Building_Store"},
    {"jewels", {"Building_Jewelery"}, kGold, {kJewels}, "Building_HouseRich", "Building_Emporium"},
    {"outfits",
     {"Building_SilkwormsRanch", "Building_Tailor"},
     -1,
     {kSilk, kOutfits},
     "Building_HouseRich",
     "Building_Emporium"},
};

void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }

class ProductionChains : public testing::TestWithParam<Chain> {};

// The sandbox's entry street with the town that staffs its workshops (houses,
// water, food, the town hall), the chain's workshops, a warehouse stocked with the chain's
// input, the shop and the houses that need the product; a season at the fastest pace.
TEST_P(ProductionChains, ASeasonTurnsTheInputIntoTheProductThatReachesTheHouses) {
    const Chain& chain = GetParam();
    HeadlessCity city(kSandbox, 250);
    Scene& scene = city.scene();
    ObjectManager& objects = *scene.getObjectManager();
    EntryStreet street(objects);
    ASSERT_GE(street.lay(90), 50u);
    std::vector<std::string> types = {"Building_Townhall", "Building_Well",  "Building_FarmPotatoe",
                                      "Building_Granary",  "Building_Store", "Building_Warehouse"};
    for (const std::string& workshop : chain.workshops) types.push_back(workshop);
    if (std::string(chain.seller) != "Building_Store") types.push_back(chain.seller);
    Object* warehouse = nullptr;
    for (const std::string& type : types) {
        Object* building = street.build(type);
        ASSERT_TRUE(building) << type;
        if (type == "Building_Warehouse") warehouse = building;
    }
    // The houses that need the product nearest the shop, the workers' houses after them.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(street.build(chain.house)) << chain.house;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(street.build("Building_HousePoor")) << i;
    if (chain.input >= 0) warehouse->getInventorySystem()->getStock().add(400, chain.input);
    scene.getTimeManager()->speedUp();
    scene.getTimeManager()->speedUp();

    city.days(90, 90 * 40);

    const HistoricManager& history = *scene.getHistoricManager();
    for (const int product : chain.made)
        EXPECT_GT(history.sumYearToDate(Historic_Produced, product), 0.f) << chain.name << " makes " << product;
    if (chain.input >= 0) {
        EXPECT_GT(history.sumYearToDate(Historic_Consumed, chain.input), 0.f) << chain.name;
    }
    float received = 0.f;
    for (Object* house : objects.getRegistry())
        if (house->getTypeName() == chain.house)
            received += house->getInventorySystem()->getStock().getQuantity(chain.made.back());
    EXPECT_GT(received, 0.f) << "no " << chain.name << " reached the " << chain.house;
}

INSTANTIATE_TEST_SUITE_P(Goods, ProductionChains, testing::ValuesIn(kChains),
                         [](const testing::TestParamInfo<Chain>& info) { return std::string(info.param.name); });
} // namespace
