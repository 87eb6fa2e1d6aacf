// "The green fairy" played from its first day on Normal as a player would: a grid of streets
// east of the entry, workers' houses fed with fish, pumpkins from greenhouses and water,
// mansions beside the main street served from a street of their own behind them by markets,
// cafés and the emporiums of Greenwick's jewels and outfits, the court's coins paid, until the
// script declares the victory.
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"
#include "scene/InhabitantManager.h"
#include "util/Date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {
// The missions table's order: the tutorial, Iron valley, then this one.
constexpr int kGreenFairy = 3;
// What the treasury keeps after a purchase: a month's wages, and while caravans are ordered a
// season's cargo besides.
constexpr long long kReserve = 1400, kTradeReserve = 10500;
// Below this the orders stand still until the treasury holds a season's cargo again: the
// caravans on their way are still to be paid.
constexpr long long kTradeLow = 4000;
// The mood at which the taxes come down and the mood at which they go up again; the city
// rebels at -40.
constexpr float kSourMood = -35.f, kMendedMood = -20.f;
// The days the player goes on playing after the victory.
constexpr int kDaysPlayedOn = 90;
constexpr int kPotato = 0, kPumpkin = 3, kJewels = 4, kBread = 13, kElegantOutfits = 16;

enum class Act { Road, Houses, Build, OpenRoad, Order, PayRequest, TaxLevel, PayLevel };

// One step of the plan, done on or after its date. Tiles are a footprint's top-left corner;
// a drag runs from `at` to `to`.
struct Step {
    Date from;
    Act act;
    std::string what;
    int2 at{0, 0};
    int2 to{0, 0};
    int value = 0;
    int resource = 0;
};

Step road(Date d, int2 a, int2 b) { return {d, Act::Road, "Building_Road", a, b}; }
Step houses(Date d, int2 a, int2 b) { return {d, Act::Houses, "Building_HousePoor", a, b}; }
Step build(Date d, const char* type, int2 at) { return {d, Act::Build, type, at, at}; }

// The street grid east of the entry: streets at y 82, 87, 92 and 97 joined by lanes at these
// x. House strips lie between 82 and 87 (rows 83 and 85) and between 92 and 97 (rows 93 and
// 95); the strip between 87 and 92 (rows 88 and 90) holds workplaces.
const int kLanes[] = {3, 17, 31, 45, 57};
const int kBlockX[] = {4, 18, 32, 46};

// A row of 2x2 footprints from x0 eastwards ("H" a worker's house, "W" a well on one tile).
void row(std::vector<Step>& steps, Date d, int x0, int y, const std::vector<const char*>& types) {
    int x = x0;
    for (const char* t : types) {
        const std::string type = t;
        if (type == "H") steps.push_back(houses(d, {x, y}, {x, y}));
        else if (type == "W") steps.push_back(build(d, "Building_Well", {x, y}));
        else if (type != "-") steps.push_back(build(d, t, {x, y}));
        x += type == "W" ? 1 : 2;
    }
}

// A block's houses on the two rows of its strip, with the walkers' buildings that serve them:
// a market and a tax office every other block, an architect and wells in each.
void houseBlock(std::vector<Step>& steps, Date d, int b, int y) {
    const int x0 = kBlockX[b];
    const bool narrow = b == 3;
    if (b % 2 == 0) row(steps, d, x0, y, {"Building_Store", "H", "H", "H", "H", "Building_Taxman", "W"});
    else if (narrow) row(steps, d, x0, y, {"Building_Store", "H", "H", "H", "Building_Taxman", "W"});
    else row(steps, d, x0, y, {"Building_Store", "H", "H", "H", "H", "H", "W"});
    if (narrow) row(steps, d, x0, y + 2, {"Building_Maintenance", "H", "H", "H", "H", "W"});
    else row(steps, d, x0, y + 2, {"Building_Maintenance", "H", "H", "H", "H", "H", "W"});
}

// Half a block of workplaces on one row of the workplace strip.
void workRow(std::vector<Step>& steps, Date d, int b, int y, std::vector<const char*> types) {
    if (b == 3 && types.size() > 5) types.resize(5);
    row(steps, d, kBlockX[b], y, types);
}

std::vector<Step> plan() {
    const Date start(1, 1, 1856);
    std::vector<Step> steps = {
        road(start, {1, 82}, {58, 82}),
        road(start, {3, 87}, {57, 87}),
        road(start, {3, 82}, {3, 87}),
        road(start, {17, 82}, {17, 87}),
    };
    const char* hut = "Building_Fishery";
    const char* brewery = "Building_Abbey";
    const char* wash = "Building_Wash";
    // The first block and the food and offices it lives on.
    workRow(steps, start, 0, 88, {hut, hut, "Building_Granary", "-", brewery, wash});
    houseBlock(steps, start, 0, 83);
    steps.push_back(build(start, "Building_Townhall", {32, 88}));
    // The highest taxes and the lowest wages: the treasury has caravans to pay.
    steps.push_back({start, Act::TaxLevel, "tax", {0, 0}, {0, 0}, 2});
    steps.push_back({start, Act::PayLevel, "pay", {0, 0}, {0, 0}, 0});
    steps.push_back(road(start, {31, 82}, {31, 87}));
    steps.push_back(build(start, "Building_Maintenance", {35, 88}));
    workRow(steps, start, 0, 90, {hut, hut, "-", "-", wash, brewery});
    steps.push_back(road(start, {3, 87}, {3, 92}));
    steps.push_back(road(start, {3, 92}, {31, 92}));
    houseBlock(steps, start, 1, 83);
    workRow(steps, start, 1, 88, {hut, brewery, wash, hut, brewery, wash});
    workRow(steps, start, 1, 90, {hut, brewery, wash, "Building_Maintenance", brewery, wash});
    houseBlock(steps, start, 2, 83);
    steps.push_back(road(start, {31, 87}, {31, 92}));
    steps.push_back(road(start, {45, 82}, {45, 92}));
    steps.push_back(road(start, {31, 92}, {57, 92}));
    // Beside the town hall and its architect.
    for (const auto& [type, x, y] : {std::tuple{brewery, 37, 88},
                                     {wash, 39, 88},
                                     {"Building_Granary", 41, 88},
                                     {hut, 35, 90},
                                     {hut, 37, 90},
                                     {brewery, 39, 90}})
        steps.push_back(build(start, type, {x, y}));
    houseBlock(steps, start, 3, 83);
    steps.push_back(road(start, {57, 82}, {57, 92}));
    workRow(steps, start, 3, 88, {hut, brewery, wash, hut, brewery});
    workRow(steps, start, 3, 90, {hut, brewery, "Building_Maintenance", hut, brewery});

    // The second house strip, south of the workplaces, and a quarter of workplaces further
    // south along two lanes.
    steps.push_back(road(start, {3, 97}, {65, 97}));
    for (int x : kLanes) steps.push_back(road(start, {x, 92}, {x, 97}));
    steps.push_back(build(start, "Building_Maintenance", {55, 98}));
    steps.push_back(build(start, "Building_Maintenance", {65, 98}));
    steps.push_back(build(start, "Building_Maintenance", {55, 112}));
    steps.push_back(build(start, "Building_Maintenance", {62, 112}));
    steps.push_back(road(start, {57, 97}, {57, 121}));
    steps.push_back(road(start, {64, 97}, {64, 121}));
    const char* south[] = {hut, brewery, wash, hut, brewery, wash, hut, brewery, wash, hut, brewery, wash};
    for (int b = 0; b < 4; ++b) {
        houseBlock(steps, start, b, 93);
        // Each block's share of the quarter: three workplaces on each side of a lane.
        const int lane = b < 2 ? 57 : 64;
        for (int k = 0; k < 3; ++k) {
            const int y = 100 + 2 * (3 * (b % 2) + k);
            steps.push_back(build(start, south[(3 * b + k) % 12], {lane - 2, y}));
            steps.push_back(build(start, south[(3 * b + k + 1) % 12], {lane + 1, y}));
        }
    }
    steps.push_back(build(start, "Building_Granary", {58, 112}));

    // The trading post, and the roads to the cities that sell the mansions' goods.
    steps.push_back(build(start, "Building_Commerce", {65, 112}));
    steps.push_back(build(start, "Building_Warehouse", {65, 115}));
    steps.push_back({start, Act::OpenRoad, "Greenwick", {0, 0}, {0, 0}, 1500});
    steps.push_back({start, Act::OpenRoad, "Copperby", {0, 0}, {0, 0}, 1500});
    // The second food, pumpkins under glass along a lane of their own: a greenhouse yields all
    // year with four hands, where a field's six are out of work, and sour the mood, once its
    // season is over.
    steps.push_back(road(start, {50, 97}, {50, 125}));
    steps.push_back(build(start, "Building_Maintenance", {51, 98}));
    steps.push_back(build(start, "Building_Maintenance", {48, 110}));
    for (int y : {100, 103, 106, 112}) {
        steps.push_back(build(start, "Building_Greenhouse", {47, y}));
        steps.push_back(build(start, "Building_Greenhouse", {51, y}));
    }
    // Twelve mansions side by side north of the main street, two more than the ten asked: now
    // and then one falls back a level for a while.
    for (int x = 4; x < 40; x += 3) steps.push_back(build(start, "Building_HouseRich", {x, 79}));
    // Their markets, emporiums and cafés along a street of their own behind them, reached by a
    // lane at the west end: the workers' houses across the main street would eat the mansions'
    // second food, and down the main street's lanes the walkers would carry their jewels and
    // coffee away from the row. Three emporiums and no more, each with a few mansions at its
    // door: every shelf more keeps jewels from the mansions.
    steps.push_back(road(start, {1, 82}, {1, 78}));
    steps.push_back(road(start, {1, 78}, {46, 78}));
    for (const auto& [type, x] : {std::pair{"Building_Store", 4},
                                  {"Building_Emporium", 6},
                                  {"Building_Cafe", 8},
                                  {"Building_Store", 14},
                                  {"Building_Cafe", 18},
                                  {"Building_Maintenance", 20},
                                  {"Building_Emporium", 22},
                                  {"Building_Store", 24},
                                  {"Building_Cafe", 28},
                                  {"Building_Store", 34},
                                  {"Building_Emporium", 36},
                                  {"Building_Cafe", 38}})
        steps.push_back(build(start, type, {x, 76}));
    // The royal observatory's coins as soon as the emperor asks for them, saved up first.
    steps.push_back({Date(1, 1, 1858), Act::PayRequest, "observatoryFunds", {0, 0}, {0, 0}, 4000});
    // Jewels and outfits from the first day of 1858, before the mansions stand: Greenwick sells
    // no more than 2400 jewels a year, and each mansion keeps up to 200 on its shelves, so the
    // caravans must start early for all of them to have some by the end.
    steps.push_back({Date(1, 1, 1858), Act::Order, "Greenwick", {0, 0}, {0, 0}, 2400, kJewels});
    steps.push_back({Date(1, 1, 1858), Act::Order, "Greenwick", {0, 0}, {0, 0}, 3200, kElegantOutfits});
    // A second food besides pumpkins all year from Lumenport and Copperby, once the taxes of a
    // grown city pay for its caravans: ordered earlier, they empty the treasury before the
    // houses stand.
    steps.push_back({Date(1, 1, 1858), Act::Order, "Lumenport", {0, 0}, {0, 0}, 3200, kPotato});
    steps.push_back({Date(1, 1, 1858), Act::Order, "Lumenport", {0, 0}, {0, 0}, 3200, kPumpkin});
    steps.push_back({Date(1, 1, 1858), Act::Order, "Copperby", {0, 0}, {0, 0}, 3200, kBread});

    // More workers' houses: a row along the southern street and a narrow block by the river.
    steps.push_back(houses(start, {4, 98}, {18, 98}));
    steps.push_back(build(start, "Building_Store", {20, 98}));
    steps.push_back(build(start, "Building_Well", {22, 98}));
    for (int y : {82, 87, 92}) steps.push_back(road(start, {57, y}, {64, y}));
    steps.push_back(road(start, {64, 82}, {64, 97}));
    for (int y : {83, 93}) row(steps, start, 58, y, {"Building_Store", "H", "W"});
    for (int y : {85, 95}) row(steps, start, 58, y, {"H", "H", "W"});
    // Their workplaces, further down the southern lanes.
    steps.push_back(road(start, {57, 121}, {57, 125}));
    steps.push_back(road(start, {64, 121}, {64, 125}));
    for (int y : {116, 118, 120, 122, 124}) steps.push_back(build(start, y % 4 ? hut : brewery, {62, y}));
    for (int y : {121, 123}) steps.push_back(build(start, y % 4 == 1 ? wash : brewery, {58, y}));

    // A quarter south-west of the grid once the treasury allows: two blocks of houses between
    // streets at y 102, 107 and 112, their fishermen and brewers along the street at 112.
    steps.push_back(road(start, {3, 97}, {3, 115}));
    for (int y : {102, 107}) steps.push_back(road(start, {3, y}, {23, y}));
    steps.push_back(road(start, {23, 102}, {23, 112}));
    steps.push_back(road(start, {3, 112}, {46, 112}));
    row(steps, start, 4, 103, {"Building_Store", "H", "H", "H", "H", "H", "H", "H", "W", "Building_Maintenance"});
    row(steps, start, 4, 105, {"Building_Maintenance", "H", "H", "H", "H", "H", "H", "H", "W"});
    row(steps, start, 4, 108, {"Building_Taxman", "H", "H", "H", "H", "H", "H", "H", "W"});
    row(steps, start, 4, 110, {"Building_Store", "H", "H", "H", "H", "H", "H", "H", "W"});
    row(steps, start, 4, 113, {"Building_Granary"});
    row(steps, start, 7, 113,
        {"Building_Maintenance", hut, brewery, hut, hut, wash, hut, hut, brewery, hut, hut, brewery, hut, hut, brewery,
         hut, hut, "Building_Maintenance", hut});
    row(steps, start, 24, 110,
        {"Building_Maintenance", brewery, hut, hut, brewery, hut, "Building_Maintenance", hut, brewery, hut, hut});
    return steps;
}

// Tile the drag or click names for a footprint whose top-left corner is `corner`: the bottom
// bar's tools hold a building by its far corner.
int2 anchorOf(HeadlessPlayer& player, const std::string& type, int2 corner) {
    const int2 size = player.footprintOf(type);
    return corner + int2(size.x - 1, size.y - 1);
}

// What the bottom bar shows each type to cost; a drag costs this for each piece.
int costOf(const std::string& type) {
    static const std::pair<const char*, int> costs[] = {
        {"Building_Road", 5},          {"Building_HousePoor", 40},    {"Building_HouseRich", 200},
        {"Building_Townhall", 800},    {"Building_Taxman", 300},      {"Building_Granary", 400},
        {"Building_Warehouse", 400},   {"Building_Store", 250},       {"Building_Commerce", 900},
        {"Building_Fishery", 200},     {"Building_Abbey", 300},       {"Building_Distillery", 450},
        {"Building_Well", 60},         {"Building_Wash", 150},        {"Building_Theater", 600},
        {"Building_Herbalist", 250},   {"Building_Kiosk", 120},       {"Building_Cafe", 350},
        {"Building_Exorcist", 400},    {"Building_Maintenance", 200}, {"Building_Emporium", 300},
        {"Building_FarmPotatoe", 150}, {"Building_FarmPumpkin", 160}, {"Building_Greenhouse", 350}};
    for (const auto& [name, cost] : costs)
        if (type == name) return cost;
    return 0;
}

// A step's price: a drag pays for every piece along it.
long long priceOf(const Step& s) {
    const int pieces = s.act == Act::Road ? std::abs(s.to.x - s.at.x) + std::abs(s.to.y - s.at.y) + 1
                       : s.act == Act::Houses
                           ? (std::abs(s.to.x - s.at.x) / 2 + 1) * (std::abs(s.to.y - s.at.y) / 2 + 1)
                           : 1;
    if (s.act == Act::PayRequest || s.act == Act::OpenRoad) return s.value;
    if (s.act == Act::Order) return 0;
    return (long long)(costOf(s.what)) * pieces;
}

HeadlessPlayer::Result perform(HeadlessPlayer& player, const Step& s) {
    switch (s.act) {
    case Act::Road: return player.placePath(s.what, s.at, s.to);
    case Act::Houses: return player.placeRect(s.what, anchorOf(player, s.what, s.at), anchorOf(player, s.what, s.to));
    case Act::Build: return player.place(s.what, anchorOf(player, s.what, s.at));
    case Act::TaxLevel: return player.setTaxLevel(s.value);
    case Act::PayLevel: return player.setPayLevel(s.value);
    case Act::PayRequest: return player.payRequest();
    case Act::OpenRoad: return player.openRoad(s.what);
    case Act::Order: return player.setOrder(s.what, s.resource, true, s.value);
    default: return {0, "NotInPlan"};
    }
}

std::string dateText(const Date& d) {
    std::ostringstream out;
    out << d.m_iDay << "/" << d.m_iMonth << "/" << d.m_iYear;
    return out.str();
}
} // namespace

// Each seed plays another game.
class GreenFairy : public ::testing::TestWithParam<unsigned> {};

TEST_P(GreenFairy, WonOnNormalByItsPlanAndTheCityHoldsThreeMonthsMore) {
    const auto began = std::chrono::steady_clock::now();
    HeadlessCity city(kGreenFairy, 16, {}, GetParam());
    HeadlessPlayer player(city);
    player.setGameSpeed(10);
    const Date start(1, 1, 1856), end(1, 1, 1861);
    const std::vector<Step> steps = plan();

    // Steps dated later than the start (the request, the yearly orders) come first once their
    // date is there; the building queue goes on in order meanwhile.
    std::vector<size_t> timed, queue;
    for (size_t i = 0; i < steps.size(); ++i) (steps[i].from > start ? timed : queue).push_back(i);
    size_t nextBuild = 0;
    // The caravans are paid as they arrive: when the treasury runs low the player stops the
    // orders, and gives them again once it holds a season's cargo.
    std::map<std::pair<std::string, int>, int> standing;
    bool stopped = false;
    const auto mindTrade = [&] {
        if (!stopped && player.treasury() < kTradeLow && !standing.empty()) {
            for (const auto& [order, quantity] : standing) player.setOrder(order.first, order.second, true, 0);
            stopped = true;
        } else if (stopped && player.treasury() >= kTradeReserve) {
            for (const auto& [order, quantity] : standing) player.setOrder(order.first, order.second, true, quantity);
            stopped = false;
        }
    };
    // A city angry enough rebels, and its rebels pull down the town hall: when the top bar's
    // mood turns sour the player eases the taxes, and raises them again once it has mended.
    int taxLevel = 2;
    const auto mindMood = [&] {
        // A town under 300 inhabitants does not rebel.
        if (!g_inhabitantManager || player.population() < 300) return;
        const float mood = g_inhabitantManager->getHappiness();
        const int wanted = mood < kSourMood ? 1 : mood > kMendedMood ? 2 : taxLevel;
        if (wanted != taxLevel && player.setTaxLevel(wanted)) taxLevel = wanted;
    };
    const auto playUntil = [&](const std::function<bool()>& done) {
        for (int day = 0; day < 2000 && !done(); ++day) {
            player.days(1);
            mindTrade();
            mindMood();
        }
    };
    // Once caravans are ordered, a season's goods are kept in hand for their arrival, which
    // the treasury pays.
    const auto reserve = [&](const Step& s) {
        if (s.act == Act::PayRequest) return kReserve;
        const bool ordered = player.order("Greenwick", kJewels) > 0 || player.order("Copperby", kBread) > 0 ||
                             player.order("Lumenport", kPotato) > 0;
        return ordered || stopped ? kTradeReserve : kReserve;
    };
    // An order waits for the trading post and the city's road.
    std::set<std::string> open = {"Lumenport"};
    const auto dueTimed = [&]() -> int {
        for (size_t k = 0; k < timed.size(); ++k) {
            const Step& s = steps[timed[k]];
            if (s.act == Act::Order && (!open.count(s.what) || player.count("Building_Commerce") < 1)) continue;
            if (player.date() >= s.from) return int(k);
        }
        return -1;
    };
    while ((nextBuild < queue.size() || !timed.empty()) && player.date() < end) {
        const int due = dueTimed();
        if (due < 0 && nextBuild == queue.size()) {
            playUntil([&] { return dueTimed() >= 0 || player.date() >= end; });
            continue;
        }
        const size_t i = due >= 0 ? timed[size_t(due)] : queue[nextBuild];
        const Step& s = steps[i];
        // A careful player builds once the treasury holds the price and the reserve.
        playUntil([&] {
            return player.treasury() >= priceOf(s) + reserve(s) || (due < 0 && dueTimed() >= 0) || player.date() >= end;
        });
        if (player.date() >= end) break;
        if (due < 0 && dueTimed() >= 0) continue;
        HeadlessPlayer::Result done = perform(player, s);
        // The tax level waits for the town hall's adviser to take up work.
        for (int wait = 0; done.refusal == "AdviserClosed" && wait < 200 && player.date() < end; ++wait) {
            player.days(1);
            done = perform(player, s);
        }
        ASSERT_TRUE(done) << "step " << i << " (" << s.what << " at " << s.at.x << "," << s.at.y
                          << ") refused: " << done.refusal << " on " << dateText(player.date());
        if (s.act == Act::OpenRoad) open.insert(s.what);
        if (s.act == Act::Order) standing[{s.what, s.resource}] = s.value;
        if (due >= 0) timed.erase(timed.begin() + due);
        else ++nextBuild;
    }
    playUntil([&] { return player.won() || player.date() >= end; });
    // The player plays on for three months after the victory: the city holds.
    if (player.won()) {
        const int wonOnDay = player.ledger().days;
        playUntil([&] { return player.ledger().days >= wonOnDay + kDaysPlayedOn; });
        EXPECT_GE(player.ledger().days, wonOnDay + kDaysPlayedOn) << "the game stopped on " << dateText(player.date());
    }

    const HeadlessPlayer::MissionLedger& ledger = player.ledger();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "Green fairy (seed " << GetParam() << "): victory "
              << (ledger.victory ? dateText(*ledger.victory) : std::string("none")) << ", score " << ledger.score
              << ", lowest treasury " << ledger.lowestTreasury << " on " << dateText(ledger.lowestTreasuryDate)
              << ", population " << ledger.highestPopulation << ", played in " << seconds << " s" << std::endl;
    ASSERT_TRUE(ledger.victory) << "not won by " << dateText(player.date()) << "; objectives:\n"
                                << player.objectivesText();
    EXPECT_GE(ledger.lowestTreasury, 0) << "on " << dateText(ledger.lowestTreasuryDate);
    EXPECT_EQ(ledger.loans, 0);
    EXPECT_FALSE(ledger.defeat);
    for (const auto& c : ledger.collapses)
        ADD_FAILURE() << c.type << " at " << c.tile.x << "," << c.tile.y << " collapsed on " << dateText(c.date);
}

// Each seed plays another game: the plan must hold whatever the random numbers bring.
INSTANTIATE_TEST_SUITE_P(Seeds, GreenFairy, ::testing::Range(1u, 9u));
