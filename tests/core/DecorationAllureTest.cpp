// A decoration placed by the player beside a street and a house: the street's pieces beside it
// and the house take its allure, by the amounts the decoration's data gives.
#include "object/House.h"
#include "object/Road.h"
#include "scene/Scene.h"
#include "script/LuaManager.h"
#include "script/LuaRef.h"
#include "support/core/EntryStreet.h"
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr int kSandbox = 4;

// The street's tiles seen as a grid: u along the street, v away from it on one side.
struct StreetGrid {
    int2 origin, along, side;
    int2 at(int u, int v) const { return origin + int2(u * along.x + v * side.x, u * along.y + v * side.y); }
    // The tile under the mouse for a footprint of u from u1 to u2 and v from v1 to v2: its
    // corner of largest x and y.
    int2 corner(int u1, int u2, int v1, int v2) const {
        const int2 a = at(u1, v1), b = at(u2, v2);
        return int2(std::max(a.x, b.x), std::max(a.y, b.y));
    }
};

class DecorationAllure : public testing::TestWithParam<const char*> {};

TEST_P(DecorationAllure, ItRaisesTheStreetBesideItAndTheHouseByItsData) {
    const std::string type = GetParam();
    HeadlessCity city(kSandbox, 250);
    HeadlessPlayer player(city);
    ObjectManager& objects = *city.scene().getObjectManager();
    EntryStreet street(objects);
    ASSERT_GE(street.lay(30), 20u);
    const LuaRef allure = city.lua().getObjConstants(type, "allure");
    ASSERT_TRUE(allure.isTable()) << type;
    const int size = player.footprintOf(type).x;
    const auto ring = [&](int d) { return allure[d].isNumber() ? allure[d].toInt() : 0; };

    // A stretch of the street with open ground beside it for the house and the decoration.
    const std::vector<int2>& tiles = street.tiles();
    const int2 along = tiles[1] - tiles[0];
    std::optional<StreetGrid> grid;
    for (size_t u0 = 1; u0 + 8 < tiles.size() && !grid; ++u0)
        for (const int2 side : {int2(along.y, along.x), int2(-along.y, -along.x)}) {
            const StreetGrid g{tiles[u0], along, side};
            bool open = true;
            for (int u = 0; u <= 3 + size && open; ++u)
                for (int v = 1; v <= size + 1 && open; ++v) open = player.isFree(g.at(u, v));
            if (open) {
                grid = g;
                break;
            }
        }
    ASSERT_TRUE(grid) << "no open ground beside the street";
    ASSERT_TRUE(player.place("Building_HousePoor", grid->corner(1, 2, 1, 2)));
    auto* house = dynamic_cast<House*>(player.objectAt(grid->at(1, 1)));
    ASSERT_NE(house, nullptr);
    player.days(1);
    const float houseBefore = house->getAllure();
    std::vector<std::pair<Road*, float>> beside; // the pieces beside the decoration, with their influence
    for (int u = 3; u < 3 + size; ++u) {
        auto* road = dynamic_cast<Road*>(player.objectAt(grid->at(u, 0)));
        ASSERT_NE(road, nullptr) << u;
        beside.emplace_back(road, objects.getZoneManager()->getAverageInfluence(road));
    }

    ASSERT_TRUE(player.place(type, grid->corner(3, 2 + size, 1, size))) << type;
    ASSERT_EQ(player.objectAt(grid->at(3, 1))->getTypeName(), type);
    player.days(2);

    // The house's nearer column lies on the decoration's first ring, its farther one on the
    // second (a 1x1 decoration reaches the nearer column's first tile only).
    const float nearer = size >= 2 ? 2.f * ring(1) : float(ring(1));
    EXPECT_FLOAT_EQ(house->getAllure() - houseBefore, (nearer + 2.f * ring(2)) / 4.f) << type;
    const std::vector<int32_t> thresholds = {0, 8}; // the road's allure levels
    for (const auto& [road, before] : beside) {
        const float now = objects.getZoneManager()->getAverageInfluence(road);
        EXPECT_FLOAT_EQ(now - before, float(ring(1))) << type;
        int level = 0;
        while (level + 1 < int(thresholds.size()) && now >= float(thresholds[size_t(level) + 1])) ++level;
        EXPECT_EQ(road->getAllureLevel(), level) << type << " with an influence of " << now;
    }
}

// The smallest, a middle one, the two that lift a street to its finer look, and a Halloween one.
INSTANTIATE_TEST_SUITE_P(Decorations, DecorationAllure,
                         testing::Values("Building_Flower1x101", "Building_Flower2x201", "Building_Fountain3x301",
                                         "Building_Park3x303", "Building_Pentagram"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(9);
                         });
} // namespace
