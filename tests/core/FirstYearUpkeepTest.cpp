// A new sandbox town's first year against the wear of its buildings: one built at a sensible
// pace, its architect among the first buildings, loses nothing, on Easy as on Normal. The
// workplaces of its first months go up along a second street, beyond the first architect's
// round, as a growing town's do before it staffs a second architect: what he does not reach
// must stand the year untended.
#include "object/Building.h"
#include "object/Gauge.h"
#include "object/Object.h"
#include "object/WorkingPlace.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"
#include "util/Date.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr int kSandbox = 4;
constexpr int kFastestSpeed = 3;
constexpr int kYear = 360;
constexpr int kAvenueX = 158, kWestX = 118, kNorthStreetY = 5, kSouthStreetY = 10, kAvenueEndY = 14;

// What one building's upkeep did over the run.
struct Wear {
    std::string type;
    long long placedOn = 0;
    float lowest = 100.f;
    float yesterday = 100.f;
    std::optional<long long> firstVisit;
};

// A building's click: the tool takes the footprint's far corner as its anchor.
HeadlessPlayer::Result buildAt(HeadlessPlayer& player, const std::string& type, int2 topLeft) {
    const int2 size = player.footprintOf(type);
    return player.place(type, topLeft + int2(size.x - 1, size.y - 1));
}

HeadlessPlayer::Result buildNear(HeadlessPlayer& player, const std::string& type, int2 near) {
    const std::optional<int2> spot = player.freeSpotNear(type, near, 12);
    if (!spot) return {0, "Blocked"};
    return player.place(type, *spot);
}

class FirstYear {
public:
    FirstYear(HeadlessCity& city, HeadlessPlayer& player) : m_city(city), m_player(player) {}

    // Notes each wearing building's upkeep at a day's end.
    void watch() {
        const long long today = dayNumberOf(m_player.date());
        for (Object* object : m_city.scene().getObjectManager()->getRegistry()) {
            auto* building = dynamic_cast<Building*>(object);
            if (!building || building->getPlacementState() != PlacementState::Placed || !building->wears()) continue;
            const Gauge* gauge = building->findGauge(Need_Maintenance);
            auto [it, added] =
                m_wear.try_emplace(object->getIndex(), Wear{object->getTypeName(), today, 100.f, 100.f, std::nullopt});
            Wear& wear = it->second;
            if (!added && gauge->actual > wear.yesterday && !wear.firstVisit) wear.firstVisit = today;
            wear.yesterday = gauge->actual;
            wear.lowest = std::min(wear.lowest, gauge->actual);
        }
        if (!m_architectStaffed)
            for (const auto& [index, object] : m_city.scene().getObjectManager()->objectsOfType("Building_Maintenance"))
                if (const auto* place = dynamic_cast<const WorkingPlace*>(object); place && place->isActive())
                    m_architectStaffed = today;
    }

    const std::map<int, Wear>& wear() const { return m_wear; }
    std::optional<long long> architectStaffed() const { return m_architectStaffed; }

private:
    HeadlessCity& m_city;
    HeadlessPlayer& m_player;
    std::map<int, Wear> m_wear;
    std::optional<long long> m_architectStaffed;
};
} // namespace

TEST(FirstYearUpkeep, ATownBuiltAtASensiblePaceLosesNothingInItsFirstYear) {
    for (const int difficulty : {0, 1}) {
        SCOPED_TRACE(difficulty == 0 ? "Easy" : "Normal");
        HeadlessCity city(kSandbox);
        city.lua().setDifficulty(difficulty);
        HeadlessPlayer player(city);
        const long long start = dayNumberOf(player.date());
        const int2 entry = player.entryTile();
        // The first day: the trees felled, the streets, a row of houses, a well, a field and
        // the architect's workshop.
        ASSERT_TRUE(player.demolish(int2(kWestX, kNorthStreetY - 4), int2(kAvenueX, kAvenueEndY)));
        ASSERT_TRUE(player.placePath("Building_Road", entry, int2(kAvenueX, kAvenueEndY)));
        for (int y : {kNorthStreetY, kSouthStreetY})
            ASSERT_TRUE(player.placePath("Building_Road", int2(kAvenueX - 1, y), int2(kWestX, y)));
        ASSERT_TRUE(buildAt(player, "Building_Well", int2(kAvenueX - 4, kNorthStreetY + 1)));
        ASSERT_TRUE(buildAt(player, "Building_Maintenance", int2(kAvenueX - 14, kNorthStreetY + 1)));
        ASSERT_TRUE(player.placeRect("Building_HousePoor", int2(kWestX + 2, kNorthStreetY + 2),
                                     int2(kAvenueX - 1, kNorthStreetY + 2)));
        ASSERT_TRUE(buildNear(player, "Building_FarmPotatoe", int2(kAvenueX - 6, kNorthStreetY - 2)));
        // Then a workplace every few weeks, as the money and the hands allow, most of them on
        // the second street.
        const std::vector<std::pair<int, std::string>> later = {
            {20, "Building_Granary"},  {35, "Building_Store"},     {50, "Building_Warehouse"},
            {65, "Building_Hardware"}, {80, "Building_Fishery"},   {100, "Building_Townhall"},
            {120, "Building_Taxman"},  {150, "Building_Wash"},     {180, "Building_FarmWheat"},
            {210, "Building_Bakery"},  {240, "Building_Herbalist"}};
        size_t next = 0;
        FirstYear year(city, player);
        player.setGameSpeed(kFastestSpeed);
        ASSERT_TRUE(player.playUntil(
            [&] {
                const long long day = dayNumberOf(player.date()) - start;
                if (next < later.size() && day >= later[next].first) {
                    const std::string& type = later[next].second;
                    EXPECT_TRUE(buildNear(player, type, int2(kAvenueX - 10, kSouthStreetY - 1))) << type;
                    ++next;
                }
                year.watch();
                return day >= kYear;
            },
            kYear + 5));
        ASSERT_TRUE(year.architectStaffed());
        std::printf("%s: the architect works from day %lld\n", difficulty == 0 ? "Easy" : "Normal",
                    *year.architectStaffed() - start);
        for (const auto& [index, wear] : year.wear())
            std::printf("  %-24s placed day %3lld, first visit day %4lld, lowest upkeep %5.1f\n", wear.type.c_str(),
                        wear.placedOn - start, wear.firstVisit ? *wear.firstVisit - start : -1LL, wear.lowest);
        EXPECT_TRUE(player.ledger().collapses.empty())
            << player.ledger().collapses.front().type << " fell in the first year";
        // None came near the floor where the collapse roll begins, whatever the seed.
        for (const auto& [index, wear] : year.wear())
            EXPECT_GT(wear.lowest, collapseFloor) << wear.type << " placed on day " << wear.placedOn - start;
    }
}
