// Iron valley played from its first day on Normal as a player plays it: streets of houses fed
// by fishing huts and served by wells, each with a market, a tax office and an architect in its
// middle; the mines and workshops opened whenever the top bar shows people out of work, and
// new houses only while few are and those standing are full; the highest tax and the lowest
// pay once the town hall's adviser works, the tax eased while the mood is sour, and the
// emperor's road tax saved up from spring and paid as soon as its window comes. It plays until
// the script declares the victory and three months more.
#include "object/House.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum class Do {
    Road,   // a road dragged from a to b
    Houses, // houses dragged from a to b, once few are out of work and the houses are full
    Build,  // one building at a (its footprint's far corner)
    Work    // one workplace at a, once the top bar shows people out of work
};

struct Step {
    Do what;
    const char* type;
    int2 a, b;
};

const char* const kRoad = "Building_Road";
const char* const kHouse = "Building_HousePoor";
const char* const kMine = "Building_MineIron";
const char* const kArchitect = "Building_Maintenance";

// The unemployment (percent, as the top bar shows it) from which the player opens more jobs;
// below it he builds more houses. Out of work the people sour quickly, and a city short of
// hands staffs its tax offices last.
constexpr float kOutOfWork = 8.f;
// New houses wait, besides, until those standing have room for no more than about a house's
// people: empty houses fill within weeks, and their people look for work.
constexpr int kRoom = 12;
// The lowest pay: the wages cost a third less, for some of the people's happiness; the taxes
// of a town of workers' houses carry its workshops only so.
constexpr int kPayLevel = 0;
// The player keeps a season's wages (a worker earns 8 at the lowest pay) and a little more,
// and from the emperor's demand on, the road tax until it is paid.
constexpr long long kWagePerWorker = 8;
constexpr long long kMargin = 300;
constexpr long long kRoadTax = 1500;
// The objectives name the road tax from the first day, and its window closes before the autumn
// taxes come in: the player saves for it from the first season's taxes on.
const Date kSaveForRoadTax(1, 4, 1852);
// The player plays on for three months after the victory.
constexpr int kDaysPlayedOn = 90;
// The highest tax: the houses pay half as much again, for some of their happiness.
constexpr int kTaxLevel = 2;
// The mood (the top bar's happiness) at which the tax comes down a level and the mood at which
// it goes up again; a town of 300 inhabitants or more rebels at -40. Below kCalmTown people
// the player keeps the highest tax whatever the mood. He eases it no lower than kLowestTax:
// lower, the treasury stops paying for the workshops that mend the mood.
constexpr float kSourMood = -30.f, kMendedMood = -15.f;
constexpr int kCalmTown = 250;
constexpr int kLowestTax = 1;

// Streets run west to east at y = 33, 38 (the entry's) and 43, joined at x = 3; houses line
// both sides of the first two. The town: its streets, houses and the buildings that serve them.
std::vector<Step> town() {
    std::vector<Step> steps = {
        {Do::Road, kRoad, {5, 38}, {35, 38}},
        {Do::Road, kRoad, {3, 33}, {3, 43}},
        {Do::Road, kRoad, {4, 43}, {44, 43}},
        {Do::Build, "Building_Store", {19, 37}, {}},
        {Do::Build, "Building_Taxman", {21, 37}, {}},
        {Do::Build, kArchitect, {23, 37}, {}},
        {Do::Build, "Building_Granary", {6, 46}, {}},
        {Do::Build, "Building_Fishery", {5, 42}, {}},
        {Do::Build, "Building_Fishery", {7, 42}, {}},
        {Do::Build, "Building_Townhall", {9, 46}, {}},
        {Do::Houses, kHouse, {5, 37}, {17, 37}},
        {Do::Houses, kHouse, {5, 40}, {17, 40}},
        // Wells raise the houses a level: four more people each, and half as much tax again.
        {Do::Build, "Building_Well", {18, 39}, {}},
        {Do::Build, "Building_Well", {19, 39}, {}},
        {Do::Houses, kHouse, {21, 40}, {35, 40}},
        {Do::Build, kArchitect, {25, 42}, {}},
    };
    // The rest of the houses four at a time: a long row fills faster than jobs open. The second
    // street and its market, tax office and architect come with its first houses.
    for (const auto& [x0, x1, y] : {std::tuple{25, 35, 37}, {5, 17, 35}, {25, 35, 35}, {5, 17, 32}, {21, 35, 32}}) {
        if (y == 35 && x0 == 5) {
            steps.push_back({Do::Road, kRoad, {4, 33}, {35, 33}});
            steps.push_back({Do::Build, "Building_Store", {19, 35}, {}});
            steps.push_back({Do::Build, "Building_Taxman", {21, 35}, {}});
            steps.push_back({Do::Build, kArchitect, {23, 35}, {}});
        }
        for (int x = x0; x <= x1; x += 8) steps.push_back({Do::Houses, kHouse, {x, y}, {std::min(x + 6, x1), y}});
        if (y == 32 && x0 == 5)
            for (int x : {18, 19}) steps.push_back({Do::Build, "Building_Well", {x, 32}, {}});
    }
    return steps;
}

// The workplaces along the street at y = 43, a fourth street at y = 47 and the entry's street
// where it runs on east of the houses, with the architects whose rounds reach them. A street
// and its architect come when the first workplace on it is due.
std::vector<Step> works() {
    std::vector<Step> steps = {
        {Do::Work, "Building_Warehouse", {23, 46}, {}},
        {Do::Work, kMine, {26, 46}, {}},
        {Do::Work, kMine, {29, 46}, {}},
        {Do::Work, "Building_Fishery", {9, 42}, {}},
        {Do::Work, "Building_Wash", {11, 42}, {}},
        {Do::Work, "Building_Wash", {13, 42}, {}},
        {Do::Work, "Building_Bakery", {15, 42}, {}},
        {Do::Work, "Building_Bakery", {17, 42}, {}},
        {Do::Work, kMine, {32, 46}, {}},
        {Do::Work, kMine, {35, 46}, {}},
        {Do::Work, "Building_Wash", {19, 42}, {}},
        {Do::Work, "Building_Wash", {21, 42}, {}},
        {Do::Work, "Building_Abbey", {23, 42}, {}},
        {Do::Work, "Building_Abbey", {27, 42}, {}},
        {Do::Work, kMine, {38, 46}, {}},
        {Do::Work, kMine, {41, 46}, {}},
        {Do::Work, "Building_Warehouse", {44, 46}, {}},
        {Do::Build, kArchitect, {31, 42}, {}},
        {Do::Work, "Building_Fishery", {29, 42}, {}},
        {Do::Work, "Building_Abbey", {35, 42}, {}},
        {Do::Road, kRoad, {20, 44}, {20, 47}},
        {Do::Road, kRoad, {21, 47}, {45, 47}},
        {Do::Build, kArchitect, {19, 47}, {}},
        {Do::Build, kArchitect, {46, 49}, {}},
    };
    for (int i = 0; i < 8; ++i) steps.push_back({Do::Work, kMine, {23 + 3 * i, 50}, {}});
    // Along the entry's street east of the houses, on both sides.
    steps.push_back({Do::Road, kRoad, {36, 38}, {52, 38}});
    steps.push_back({Do::Build, kArchitect, {52, 37}, {}});
    for (int i = 0; i < 5; ++i)
        for (int y : {37, 41}) steps.push_back({Do::Work, kMine, {38 + 3 * i, y}, {}});
    return steps;
}

std::string dateText(const Date& d) {
    std::ostringstream out;
    out << d.m_iDay << "/" << d.m_iMonth << "/" << d.m_iYear;
    return out.str();
}

bool requestShown(const HeadlessPlayer& player) {
    const std::vector<std::string>& read = player.windowsRead();
    return std::any_of(read.begin(), read.end(),
                       [](const std::string& w) { return w.rfind("showMoneyRequest", 0) == 0; });
}

// The room the houses built so far still have, as their windows show it: the most inhabitants
// each holds at its level, less those living there.
int roomInHouses(const HeadlessPlayer& player, const std::vector<Step>& steps, size_t before) {
    int room = 0;
    for (size_t i = 0; i < before; ++i)
        if (steps[i].what == Do::Houses)
            for (int x = steps[i].a.x; x <= steps[i].b.x; x += 2)
                if (const auto* house = dynamic_cast<const House*>(player.objectAt({x, steps[i].a.y})))
                    room += house->getInhabitantMax() - house->getInhabitants();
    return room;
}

// Plays the step when its moment has come; false while the player waits for it. refusal is
// what the game answered a step it refused for another reason than money. room is what the
// houses built so far still hold.
bool play(HeadlessPlayer& player, const Step& step, bool taxSettled, int room, std::string& refusal) {
    const InhabitantManager& people = *player.scene().getInhabitantManager();
    const bool roadTaxDue = !taxSettled && (requestShown(player) || player.date() >= kSaveForRoadTax);
    const long long keep = kMargin + kWagePerWorker * people.getEmployedWorkers() + (roadTaxDue ? kRoadTax : 0);
    if (player.treasury() < keep) return false;
    const bool outOfWork = people.getUnemployment() >= kOutOfWork;
    if (step.what == Do::Work && !outOfWork) return false;
    if (step.what == Do::Houses && (outOfWork || room > kRoom)) return false;
    HeadlessPlayer::Result r;
    switch (step.what) {
    case Do::Road: r = player.placePath(step.type, step.a, step.b); break;
    case Do::Houses: r = player.placeRect(step.type, step.a, step.b); break;
    default: r = player.place(step.type, step.a); break;
    }
    // Short of money the player waits for the taxes.
    if (r.refusal == "NoMoney") return false;
    refusal = r.refusal;
    return true;
}

} // namespace

// Each seed plays another game: the plan must hold whatever the random numbers bring.
class IronValleyWin : public ::testing::TestWithParam<unsigned> {};

TEST_P(IronValleyWin, ThePlanWinsBeforeTheEndDateAndTheCityHoldsThreeMonthsMoreWithoutDebtOrRuins) {
    const auto started = std::chrono::steady_clock::now();
    HeadlessCity city(2, 16, {}, GetParam());
    HeadlessPlayer player(city);
    const Date end(1, 1, 1856);
    // The town and its workplaces go up side by side, each in its own order.
    const std::vector<Step> townSteps = town(), workSteps = works();
    size_t nextTown = 0, nextWork = 0;
    // The day of the last workplace: one a day, for the top bar counts its workers the next.
    int lastWorkDay = -1;
    bool taxPaid = false, taxGone = false, payLowered = false;
    int taxLevel = -1;
    player.setGameSpeed(3);
    // The day the victory came, and the days the player goes on playing after it.
    int wonOnDay = -1;
    while (!player.lost() && player.date() < end && (wonOnDay < 0 || player.ledger().days < wonOnDay + kDaysPlayedOn)) {
        if (wonOnDay < 0 && player.won()) wonOnDay = player.ledger().days;
        for (const auto& [steps, next] : {std::pair{&workSteps, &nextWork}, std::pair{&townSteps, &nextTown}})
            for (std::string refusal; *next < steps->size(); ++*next) {
                const Step& step = (*steps)[*next];
                if (step.what == Do::Work && lastWorkDay == player.ledger().days) break;
                if (!play(player, step, taxPaid || taxGone, roomInHouses(player, *steps, *next), refusal)) break;
                EXPECT_EQ(refusal, "") << step.type << " at " << step.a.x << "," << step.a.y << " on "
                                       << dateText(player.date());
                refusal.clear();
                if (step.what == Do::Work) lastWorkDay = player.ledger().days;
            }
        // The money tab opens once the town hall's adviser works: the player takes the highest
        // tax and the lowest pay then, and in a town that could rise up eases the tax while
        // the mood is sour.
        if (player.count("Building_Townhall") > 0) {
            const float mood = player.scene().getInhabitantManager()->getHappiness();
            const bool canRise = player.population() >= kCalmTown;
            int wanted = taxLevel < 0 ? kTaxLevel : taxLevel;
            if (canRise && mood < kSourMood) wanted = std::max(kLowestTax, wanted - 1);
            else if (!canRise || mood > kMendedMood) wanted = std::min(kTaxLevel, wanted + 1);
            if (wanted != taxLevel) {
                const HeadlessPlayer::Result set = player.setTaxLevel(wanted);
                if (set) taxLevel = wanted;
                EXPECT_TRUE(set || set.refusal == "AdviserClosed") << set.refusal;
            }
            if (!payLowered) {
                const HeadlessPlayer::Result set = player.setPayLevel(kPayLevel);
                payLowered = bool(set);
                EXPECT_TRUE(set || set.refusal == "AdviserClosed") << set.refusal;
            }
        }
        // The road tax is paid once the treasury holds the season's wages and the margin besides:
        // its window stays open for months, and paid at once it left a day's end at a few coins.
        const long long wages = kWagePerWorker * player.scene().getInhabitantManager()->getEmployedWorkers();
        if (!taxPaid && !taxGone && requestShown(player) && player.treasury() >= kRoadTax + kMargin + wages) {
            const HeadlessPlayer::Result paid = player.payRequest();
            taxPaid = bool(paid);
            // Its window gone unpaid, the request has run out: the objectives say so below.
            taxGone = paid.refusal == "NoRequest";
        }
        if (player.days(1) < 1) break;
    }
    const HeadlessPlayer::MissionLedger& ledger = player.ledger();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "Iron valley (seed " << GetParam() << "): victory "
              << (ledger.victory ? dateText(*ledger.victory) : std::string("none")) << ", score " << ledger.score
              << ", lowest treasury " << ledger.lowestTreasury << " on " << dateText(ledger.lowestTreasuryDate)
              << ", population " << ledger.highestPopulation << ", " << seconds << " s" << std::endl;

    std::string unmet;
    const std::vector<bool> met = player.objectivesMet();
    for (size_t i = 0; i < met.size(); ++i)
        if (!met[i]) unmet += " " + std::to_string(i + 1);
    ASSERT_TRUE(ledger.victory) << "no victory by " << dateText(player.date()) << "; objectives not met:" << unmet
                                << "\n"
                                << player.objectivesText();
    EXPECT_GE(ledger.days, wonOnDay + kDaysPlayedOn) << "the game stopped on " << dateText(player.date());
    EXPECT_GE(ledger.lowestTreasury, 0) << "on " << dateText(ledger.lowestTreasuryDate);
    EXPECT_EQ(ledger.loans, 0);
    EXPECT_FALSE(ledger.defeat);
    for (const auto& c : ledger.collapses)
        ADD_FAILURE() << c.type << " at " << c.tile.x << "," << c.tile.y << " fell on " << dateText(c.date);
}

INSTANTIATE_TEST_SUITE_P(Seeds, IronValleyWin, ::testing::Range(1u, 9u));
