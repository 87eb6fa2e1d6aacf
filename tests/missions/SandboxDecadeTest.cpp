// Ten game years of a maintained sandbox city, played through the player's own operations at
// the player's 16 ms frames: the streets by path drags, the houses by rectangle drags, the
// rest by clicks. The city must hold: its population stays within 3 % of the third New
// Year's, its taxes pay its wages each year, its treasury never ends a day below 0, and no
// building falls to ruins. Four bands of streets west of the entry, cut into blocks: about
// 275 worker's houses with their services and workshops, all built in the first days.
#include "object/Object.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"
#include "util/Date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kSandbox = 4;
constexpr int kYears = 10;
// The top bar's fastest speed: four game days in the time of one.
constexpr int kFastestSpeed = 3;

// The plan: an avenue south from the map's entry, streets west from it every five rows, and
// between two streets a band of two rows of 2 x 2 lots, each row on its own street. A band
// holds either houses with their market, architect and tax office, or workshops: fishing huts,
// whose staff is the houses' work the year round (fields only hire in their season).
constexpr int kAvenueX = 158, kFirstStreetY = 5, kBandRows = 5;
const std::string kBands = "HHJH";
// Cross streets cut the bands into blocks of at most forty tiles, west of the avenue: along
// streets of 150 tiles the architects' rounds left buildings unvisited until they fell.
constexpr int kCrossStreets[] = {kAvenueX, 118, 78, 38, 2};
constexpr int kWestX = kCrossStreets[std::size(kCrossStreets) - 1];
// The few hundred houses the city is meant to hold.
constexpr int kLeastHouses = 250;
// The player builds a workshop when more than this share of the hands (percent) has no work,
// and keeps this much in the treasury for the wages.
constexpr float kUnemploymentToBuild = 9.f;
constexpr long long kReserve = 1500;
// A new workshop's staff comes over some days: the player waits that long before the next.
constexpr int kDaysBetweenWorkshops = 5;
constexpr int kFirstHuts = 3;
// A service walker serves the lots within two tiles of the street it walks, and a row faces
// only its own street: each row of houses has its own well, market and architect every ten
// lots, and a tax office every twenty. The other lots take houses.
const char* rowServiceAt(int lot) {
    switch (lot % 10) {
    case 1: return "Building_Well";
    case 3: return "Building_Store";
    case 6: return "Building_Maintenance";
    case 9: return lot % 20 == 9 ? "Building_Taxman" : nullptr;
    default: return nullptr;
    }
}
// The workshops' far street, beyond the houses, has its own architects, every ten lots.
constexpr int kWorkshopArchitectEvery = 10, kWorkshopArchitectFirst = 5;

struct Lot {
    const char* type;
    int2 topLeft;
};

// A building's click: the tool takes the footprint's far corner as its anchor.
HeadlessPlayer::Result build(HeadlessPlayer& player, const Lot& lot) {
    const int2 size = player.footprintOf(lot.type);
    return player.place(lot.type, lot.topLeft + int2(size.x - 1, size.y - 1));
}

struct Year {
    int year = 0;
    int population = 0;
    long long treasury = 0;
    float taxes = 0.f, wages = 0.f;
    int ruins = 0;
};

// A street laid by drags of a few lots each, as a long drag may bend around what lies on
// its way.
void layStreet(HeadlessPlayer& player, int2 from, int2 to) {
    constexpr int kDrag = 20;
    const int2 step(to.x > from.x ? 1 : to.x < from.x ? -1 : 0, to.y > from.y ? 1 : to.y < from.y ? -1 : 0);
    const auto isRoad = [&](int2 tile) {
        const Object* o = player.objectAt(tile);
        return o && o->getTypeName() == "Building_Road";
    };
    for (int2 at = from; at != to;) {
        const int left = std::max(std::abs(to.x - at.x), std::abs(to.y - at.y));
        const int2 end = at + int2(step.x * std::min(kDrag, left), step.y * std::min(kDrag, left));
        player.placePath("Building_Road", at, end);
        // Where the drag's path bent away, the gap is filled tile by tile.
        for (int2 tile = at;; tile = tile + step) {
            if (!isRoad(tile)) {
                const HeadlessPlayer::Result laid = player.place("Building_Road", tile);
                ASSERT_TRUE(laid) << "road at " << tile.x << "," << tile.y << ": " << laid.refusal;
            }
            if (tile == end) break;
        }
        at = end;
    }
}

void layOut(HeadlessPlayer& player, std::vector<Lot>& jobLots) {
    const int lastStreet = kFirstStreetY + kBandRows * int(kBands.size());
    const int2 entry = player.entryTile();
    // The scattered trees of the district are felled first.
    ASSERT_TRUE(player.demolish(int2(kWestX, kFirstStreetY), int2(kAvenueX, lastStreet)));
    ASSERT_NO_FATAL_FAILURE(layStreet(player, entry, int2(kAvenueX, lastStreet)));
    for (size_t band = 0; band <= kBands.size(); ++band) {
        const int y = kFirstStreetY + kBandRows * int(band);
        ASSERT_NO_FATAL_FAILURE(layStreet(player, int2(kAvenueX - 1, y), int2(kWestX, y)));
    }
    for (int x : kCrossStreets)
        if (x != kAvenueX) {
            ASSERT_NO_FATAL_FAILURE(layStreet(player, int2(x, kFirstStreetY), int2(x, lastStreet)));
        }
    // North of the first street: the town hall and the granaries.
    for (const Lot& lot : {Lot{"Building_Townhall", {kAvenueX + 2, kFirstStreetY - 3}},
                           Lot{"Building_Granary", {kAvenueX - 4, kFirstStreetY - 3}},
                           Lot{"Building_Granary", {kAvenueX - 8, kFirstStreetY - 3}}})
        ASSERT_TRUE(build(player, lot)) << lot.type;
    for (size_t block = 0; block + 1 < std::size(kCrossStreets); ++block) {
        const int east = kCrossStreets[block], west = kCrossStreets[block + 1];
        const int lots = (east - west - 1) / 2;
        const auto lotX = [&](int lot) { return west + 1 + 2 * lot; };
        for (size_t band = 0; band < kBands.size(); ++band) {
            const int street = kFirstStreetY + kBandRows * int(band);
            const int top = street + 1, bottom = street + 3;
            if (kBands[band] == 'H') {
                // Markets, wells, architects and tax offices spread along both rows, so that
                // their walkers pass every house.
                for (int row : {top, bottom})
                    for (int lot = 0; lot < lots; ++lot)
                        if (const char* type = rowServiceAt(lot)) {
                            const HeadlessPlayer::Result built = build(player, {type, {lotX(lot), row}});
                            ASSERT_TRUE(built) << type << " at " << lotX(lot) << "," << row << ": " << built.refusal;
                        }
                for (int row : {top, bottom})
                    EXPECT_TRUE(
                        player.placeRect("Building_HousePoor", int2(west + 2, row + 1), int2(east - 1, row + 1)));
            } else {
                // The catch of the first huts feeds the houses; the other lots wait for hands.
                std::vector<Lot> band;
                for (int row : {top, bottom})
                    for (int lot = 0; lot < lots; ++lot) band.push_back({"Building_Fishery", {lotX(lot), row}});
                for (int lot = lots + kWorkshopArchitectFirst; lot < 2 * lots; lot += kWorkshopArchitectEvery) {
                    band[size_t(lot)].type = "Building_Maintenance";
                    ASSERT_TRUE(build(player, band[size_t(lot)]));
                }
                const int firstHuts = block == 0 ? kFirstHuts : 0;
                for (int hut = 0; hut < firstHuts; ++hut) ASSERT_TRUE(build(player, band[size_t(hut)]));
                for (size_t lot = size_t(firstHuts); lot < band.size(); ++lot)
                    if (std::string(band[lot].type) == "Building_Fishery") jobLots.push_back(band[lot]);
            }
        }
    }
}
} // namespace

TEST(SandboxDecade, AMaintainedCityHoldsItsPeopleAndPaysItsWagesForTenYears) {
    const auto started = std::chrono::steady_clock::now();
    HeadlessCity city(kSandbox);
    HeadlessPlayer player(city);
    std::vector<Lot> jobLots;
    layOut(player, jobLots);
    if (HasFatalFailure()) return;
    const int houses = player.count("Building_HousePoor");
    std::printf("plan: %d houses, %d fishing huts, treasury %lld\n", houses, player.count("Building_Fishery"),
                player.treasury());
    const int ruinsBefore = player.ruins();
    const Date start = player.date();
    player.setGameSpeed(kFastestSpeed);

    const auto unemployment = [&] { return player.scene().getInhabitantManager()->getUnemployment(); };
    int sinceWorkshop = 0;
    std::vector<Year> years;
    HistoricManager& history = *player.scene().getHistoricManager();
    for (int year = 1; year <= kYears; ++year) {
        const Date newYear(1, 1, start.m_iYear + year);
        ASSERT_TRUE(player.playUntil(
            [&] {
                // As the top bar's unemployment climbs, the next workshop lot is built.
                if (++sinceWorkshop >= kDaysBetweenWorkshops && !jobLots.empty() &&
                    unemployment() > kUnemploymentToBuild && player.treasury() >= kReserve &&
                    build(player, jobLots.front())) {
                    jobLots.erase(jobLots.begin());
                    sinceWorkshop = 0;
                }
                return dayNumberOf(player.date()) >= dayNumberOf(newYear);
            },
            400));
        // The money tab's "last year" column.
        years.push_back({newYear.m_iYear, player.population(), player.treasury(),
                         history.sumLastYear(Historic_TaxIncome), history.sumLastYear(Historic_Wages),
                         player.ruins() - ruinsBefore});
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("New Year  population  treasury  taxes  wages  ruins\n");
    for (const Year& y : years)
        std::printf("%8d  %10d  %8lld  %5.0f  %5.0f  %5d\n", y.year, y.population, y.treasury, y.taxes, y.wages,
                    y.ruins);
    std::printf("lowest treasury %lld on %d/%d/%d; %d days in %.0f s\n", player.ledger().lowestTreasury,
                player.ledger().lowestTreasuryDate.m_iDay, player.ledger().lowestTreasuryDate.m_iMonth,
                player.ledger().lowestTreasuryDate.m_iYear, player.ledger().days, seconds);

    ASSERT_EQ(years.size(), size_t(kYears));
    EXPECT_GE(houses, kLeastHouses) << "the plan was not built whole";
    // The houses fill and rise through the second year; from the third New Year the city holds.
    const int third = years[2].population;
    EXPECT_GT(years[1].population, houses * 8) << "the houses were not filled by the second New Year";
    for (size_t i = 3; i < years.size(); ++i)
        EXPECT_NEAR(years[i].population, third, 0.03 * third) << "New Year " << years[i].year;
    for (const Year& y : years) EXPECT_GT(y.taxes, y.wages) << "the year before New Year " << y.year;
    EXPECT_GE(player.ledger().lowestTreasury, 0);
    // A fallen block brings down hundreds: the first few tell where the architects missed.
    const auto& fallen = player.ledger().collapses;
    EXPECT_TRUE(fallen.empty()) << fallen.size() << " buildings fell to ruins";
    for (size_t i = 0; i < std::min<size_t>(fallen.size(), 5); ++i)
        ADD_FAILURE() << fallen[i].type << " at " << fallen[i].tile.x << "," << fallen[i].tile.y << " fell on "
                      << fallen[i].date.m_iDay << "/" << fallen[i].date.m_iMonth << "/" << fallen[i].date.m_iYear;
}
