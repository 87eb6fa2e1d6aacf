// Iron valley played from its first day on Normal as a player plays it: streets of houses fed
// by fishing huts, each with a market, a tax office and an architect in its middle; the mines and
// workshops opened whenever the top bar shows people out of work; the highest tax once the
// town hall's adviser works, and the emperor's road tax paid as soon as its window comes. It
// plays until the script declares the victory.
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
#include <vector>

namespace {

enum class Do {
    Road,   // a road dragged from a to b
    Houses, // houses dragged from a to b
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

// The unemployment (percent, as the top bar shows it) at which the player opens more jobs.
constexpr float kOutOfWork = 8.f;
// The player keeps a season's wages (a worker earns 12 at the default pay) and a little more,
// and from the emperor's demand on, the road tax until it is paid.
constexpr long long kWagePerWorker = 12;
constexpr long long kMargin = 300;
constexpr long long kRoadTax = 1500;
// The player plays on for three months after the victory.
constexpr int kDaysPlayedOn = 90;
// The highest tax: the houses pay half as much again, for some of their happiness.
constexpr int kTaxLevel = 2;

// Streets run west to east at y = 33, 38 (the entry's) and 43, joined at x = 3; houses line
// both sides of the first two, workplaces the third and a fourth at y = 47.
std::vector<Step> plan() {
    std::vector<Step> steps = {
        {Do::Road, kRoad, {5, 38}, {35, 38}},
        {Do::Road, kRoad, {3, 33}, {3, 43}},
        {Do::Road, kRoad, {4, 43}, {44, 43}},
        {Do::Build, "Building_Store", {19, 37}, {}},
        {Do::Build, "Building_Taxman", {21, 37}, {}},
        {Do::Build, "Building_Maintenance", {23, 37}, {}},
        {Do::Build, "Building_Granary", {6, 46}, {}},
        {Do::Build, "Building_Fishery", {5, 42}, {}},
        {Do::Build, "Building_Fishery", {7, 42}, {}},
        {Do::Build, "Building_Townhall", {9, 46}, {}},
        {Do::Houses, kHouse, {5, 37}, {17, 37}},
        {Do::Houses, kHouse, {5, 40}, {35, 40}},
        {Do::Build, "Building_Maintenance", {25, 42}, {}},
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
        // The rest of the first street once its workshops give work: fewer than 300 people live
        // there until then, too few to rise up while many are out of work.
        {Do::Houses, kHouse, {25, 37}, {35, 37}},
        {Do::Road, kRoad, {20, 44}, {20, 47}},
        {Do::Road, kRoad, {21, 47}, {44, 47}},
        {Do::Build, "Building_Maintenance", {31, 42}, {}},
        {Do::Road, kRoad, {4, 33}, {35, 33}},
        {Do::Build, "Building_Store", {19, 35}, {}},
        {Do::Build, "Building_Taxman", {21, 35}, {}},
        {Do::Build, "Building_Maintenance", {23, 35}, {}},
        {Do::Build, "Building_Maintenance", {19, 47}, {}},
        {Do::Work, kMine, {38, 46}, {}},
        {Do::Work, kMine, {41, 46}, {}},
        {Do::Work, "Building_Warehouse", {44, 46}, {}},
        {Do::Work, "Building_Fishery", {29, 42}, {}},
        {Do::Work, "Building_Abbey", {35, 42}, {}},
        {Do::Houses, kHouse, {5, 35}, {17, 35}},
        {Do::Houses, kHouse, {25, 35}, {35, 35}},
        {Do::Houses, kHouse, {5, 32}, {35, 32}},
    };
    for (int i = 0; i < 8; ++i) steps.push_back({Do::Work, kMine, {23 + 3 * i, 50}, {}});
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

// Plays the step when its moment has come; false while the player waits for it. refusal is
// what the game answered a step it refused for another reason than money.
bool play(HeadlessPlayer& player, const Step& step, bool taxSettled, std::string& refusal) {
    const InhabitantManager& people = *player.scene().getInhabitantManager();
    const long long keep =
        kMargin + kWagePerWorker * people.getEmployedWorkers() + (!taxSettled && requestShown(player) ? kRoadTax : 0);
    if (player.treasury() < keep) return false;
    if (step.what == Do::Work && people.getUnemployment() < kOutOfWork) return false;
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
    const std::vector<Step> steps = plan();
    size_t next = 0;
    bool taxPaid = false, taxGone = false, taxRaised = false;
    player.setGameSpeed(3);
    // The day the victory came, and the days the player goes on playing after it.
    int wonOnDay = -1;
    while (!player.lost() && player.date() < end && (wonOnDay < 0 || player.ledger().days < wonOnDay + kDaysPlayedOn)) {
        if (wonOnDay < 0 && player.won()) wonOnDay = player.ledger().days;
        for (std::string refusal; next < steps.size() && play(player, steps[next], taxPaid || taxGone, refusal);
             ++next) {
            EXPECT_EQ(refusal, "") << "step " << next << " " << steps[next].type << " on " << dateText(player.date());
            refusal.clear();
        }
        // The money tab opens once the town hall's adviser works: the player raises the tax then.
        if (!taxRaised && player.count("Building_Townhall") > 0) {
            const HeadlessPlayer::Result raised = player.setTaxLevel(kTaxLevel);
            taxRaised = bool(raised);
            EXPECT_TRUE(raised || raised.refusal == "AdviserClosed") << raised.refusal;
        }
        if (!taxPaid && !taxGone && requestShown(player)) {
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
