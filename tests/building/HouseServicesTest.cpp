// Every need a house level asks for is served by a building of the bottom bar and its walker:
// a mansion on a street with every service its levels name climbs past level 2.
#include "WorkplaceTown.h"

#include "object/Gauge.h"
#include "object/GlobalHouse.h"
#include "object/HouseRich.h"
#include "script/ScriptReaders.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {
constexpr int kPotato = 0, kPumpkin = 3, kJewels = 4, kBread = 13, kFish = 14, kOutfits = 16;

// A street along row 6: below it a theater, the mansion, a public bath and a cafe; above it
// the market, the store and the granary and warehouse they fetch from.
struct MansionStreet : WorkplaceTown {
    explicit MansionStreet(bool withBath = true) {
        road({1, 6}, {26, 6});
        theater = place("Building_Theater", {6, 9});
        mansion = dynamic_cast<HouseRich*>(place("Building_HouseRich", {9, 9}));
        if (withBath) bath = place("Building_PublicBath", {12, 9});
        cafe = place("Building_Cafe", {14, 8});
        market = place("Building_Store", {8, 5});
        store = place("Building_Emporium", {11, 5});
        granary = place("Building_Granary", {16, 5});
        warehouse = place("Building_Warehouse", {21, 5});
        for (Object* o : {theater, bath, cafe, market, store, granary, warehouse})
            if (o) staff(o);
        for (int food : {kPotato, kPumpkin, kBread, kFish}) objects().addResource(food, 200.f);
        for (int goods : {kJewels, kOutfits}) objects().addResource(goods, 300.f);
    }
    // One game day: the daily pass, then a day's frames (2 s at 16 ms) for the walkers.
    void day() {
        objects().dailyUpdate();
        for (int i = 0; i < 125; ++i) frame();
    }
    // Days until the mansion reaches the level; the highest level seen.
    int runDays(int days, int level) {
        int top = 0;
        for (int d = 0; d < days && top < level; ++d) {
            day();
            top = std::max(top, mansion->getLevel());
        }
        return top;
    }
    Object* theater = nullptr;
    HouseRich* mansion = nullptr;
    Object* bath = nullptr;
    Object* cafe = nullptr;
    Object* market = nullptr;
    Object* store = nullptr;
    Object* granary = nullptr;
    Object* warehouse = nullptr;
};

// The buttons of the bottom bar's layout: the type names it offers.
std::set<std::string> bottomBarTypes() {
    std::ifstream file(GEARHAVEN_FIXTURES_DIR "/../../data/datafiles/layouts/testGUI.layout");
    std::stringstream text;
    text << file.rdbuf();
    std::set<std::string> types;
    const std::string all = text.str();
    for (size_t at = all.find("Building_"); at != std::string::npos; at = all.find("Building_", at + 1)) {
        size_t end = at;
        while (end < all.size() && (std::isalnum(static_cast<unsigned char>(all[end])) || all[end] == '_')) ++end;
        types.insert(all.substr(at, end - at));
    }
    return types;
}
} // namespace

TEST(HouseServices, EveryGaugeALevelAsksForHasABottomBarBuildingWhoseWalkerFillsIt) {
    WorkplaceTown town;
    LuaManager& lua = town.lua();
    // The walker type of each service building, and the need type each walker fills.
    std::map<int, std::string> servedBy;
    for (const auto& [type, prototype] : town.objects().getLoader().getPrototypes()) {
        if (lua.getObjConstants(type, "creator").toString() != "UnitProdBuilding") continue;
        const LuaRef walker = lua.getObjConstants(type, "unitProd");
        ASSERT_TRUE(walker.isString()) << type << " sends no walker";
        const LuaRef fill = lua.getObjConstants(walker.toString(), "filltype");
        ASSERT_TRUE(fill.isNumber()) << walker.toString() << " fills nothing";
        servedBy[fill.toInt()] = type;
    }
    const std::set<std::string> bar = bottomBarTypes();
    ASSERT_TRUE(bar.count("Building_Well"));
    for (const char* houseType : {"Building_HousePoor", "Building_HouseRich"}) {
        const LuaRef levels = lua.getObjConstants(houseType, "levelNeed");
        ASSERT_TRUE(levels.isTable());
        for (int level = 0; level <= levels.length(); ++level) {
            const LuaRef needs = levels[level];
            for (int n = 1; needs.isTable() && n <= needs.length(); ++n) {
                const LuaRef need = needs[n];
                if (need[1].toInt() != 1) continue; // gauges only: the services
                const LuaRef pairs = need[2];
                for (int p = 1; p <= pairs.length(); ++p) {
                    const int gauge = pairs[p][1].toInt();
                    const auto found = servedBy.find(gauge);
                    ASSERT_NE(found, servedBy.end()) << houseType << " level " << level << " needs gauge " << gauge
                                                     << " that no service building fills";
                    EXPECT_TRUE(bar.count(found->second)) << found->second << " has no button on the bottom bar";
                }
            }
        }
    }
    // Every service building of the bar has its button.
    for (const auto& [gauge, type] : servedBy) EXPECT_TRUE(bar.count(type)) << type;
}

TEST(HouseServices, AMansionWithEveryServiceOfItsLevelsRisesPastLevelTwo) {
    MansionStreet street;
    ASSERT_TRUE(street.theater && street.mansion && street.bath && street.cafe && street.market && street.store &&
                street.granary && street.warehouse);
    const int top = street.runDays(150, 3);
    EXPECT_GE(top, 3);
    // The bath's walker filled the mansion's gauge and the street's buildings its beauty.
    EXPECT_GT(street.mansion->getGauge(Need_PublicBath)->actual, 0.f);
    EXPECT_GE(street.mansion->getAllure(), 3.f);
}

TEST(HouseServices, WithoutAPublicBathTheMansionStopsAtLevelTwo) {
    MansionStreet street(false);
    ASSERT_TRUE(street.mansion);
    EXPECT_EQ(street.runDays(150, 3), 2);
}
