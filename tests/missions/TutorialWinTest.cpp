// The tutorial played from its first day as a player plays it: a street from the map's
// entry, the houses and what they need beside it, then the days at the fastest speed until
// the script declares the victory; and as a newcomer plays it, who reads every page as it
// opens and builds what it asks for days to weeks later.
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

namespace {
// The months the player plays on after the victory.
constexpr int kMonthsPlayedOn = 3;

enum class Tool { Path, Rect, Click };

// One move of the plan; tiles are those under the mouse, the footprint's corner of largest x
// and y. A drag runs from `from` to `to`; a click uses `from`. count: what it places.
struct Move {
    Tool tool;
    const char* type;
    int2 from;
    int2 to;
    int count = 1;
};

// The map's entry lies on the west edge at (1, 26), its road stub reaching (4, 26); a river
// runs from north to south a few tiles east of it. The town stands on the western bank: a
// street eastwards from the stub and one across it from north to south, the houses along
// the first, the services along the second.
const Move kPlan[] = {
    {Tool::Path, "Building_Road", {5, 26}, {16, 26}, 12},
    {Tool::Path, "Building_Road", {9, 18}, {9, 35}, 17},
    // Houses on both sides of the east street, by rectangle drags.
    {Tool::Rect, "Building_HousePoor", {6, 25}, {8, 25}, 2},
    {Tool::Rect, "Building_HousePoor", {11, 25}, {13, 25}, 2},
    {Tool::Rect, "Building_HousePoor", {6, 28}, {8, 28}, 2},
    // Food: the farm and the granary south of the street, the market by the houses.
    {Tool::Click, "Building_FarmPotatoe", {13, 29}, {}},
    {Tool::Click, "Building_Granary", {16, 29}, {}},
    {Tool::Click, "Building_Store", {8, 23}, {}},
    {Tool::Click, "Building_Well", {10, 27}, {}},
    // The architect keeps the buildings standing; then the town hall and the tax office.
    {Tool::Click, "Building_Maintenance", {8, 21}, {}},
    {Tool::Click, "Building_Townhall", {12, 23}, {}},
    {Tool::Click, "Building_Taxman", {8, 31}, {}},
};

// The tutorial part whose pages ask for each move of the plan: the roads and the houses are
// asked for on the first, the farm, the granary and the market when six houses stand, then
// the well, the architect, and the town hall with the tax office.
const int kAskedOnPart[] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 5};
static_assert(sizeof kAskedOnPart / sizeof kAskedOnPart[0] == sizeof kPlan / sizeof kPlan[0]);

std::string describe(const Move& move) {
    std::ostringstream out;
    out << (move.tool == Tool::Path   ? "path "
            : move.tool == Tool::Rect ? "rectangle "
                                      : "click ")
        << move.type << " at (" << move.from.x << ", " << move.from.y << ")";
    if (move.tool != Tool::Click) out << " to (" << move.to.x << ", " << move.to.y << ")";
    return out.str();
}

// What the player must not see once the town is built: debt, a loan, a defeat, or a building
// falling to ruins once the architect stands.
void expectTheTownHeld(const HeadlessPlayer::MissionLedger& ledger, const Date& architectStood) {
    EXPECT_GE(ledger.lowestTreasury, 0) << "on " << ledger.lowestTreasuryDate.toString();
    EXPECT_EQ(ledger.loans, 0);
    EXPECT_FALSE(ledger.defeat.has_value());
    for (const HeadlessPlayer::MissionLedger::Collapse& c : ledger.collapsesSince(architectStood))
        ADD_FAILURE() << c.type << " at (" << c.tile.x << ", " << c.tile.y << ") collapsed on " << c.date.toString();
}

HeadlessPlayer::Result play(HeadlessPlayer& player, const Move& move) {
    switch (move.tool) {
    case Tool::Path: return player.placePath(move.type, move.from, move.to);
    case Tool::Rect: return player.placeRect(move.type, move.from, move.to);
    case Tool::Click: return player.place(move.type, move.from);
    }
    return {0, "UnknownTool"};
}
} // namespace

// Each seed plays another game: the plan must hold whatever the random numbers bring.
class TutorialWin : public ::testing::TestWithParam<unsigned> {};

TEST_P(TutorialWin, ThePlanBuildsTheTownAndTheTutorialIsWonBeforeItsEndWithoutDebtOrRuins) {
    HeadlessCity city(1, 16, {}, GetParam());
    HeadlessPlayer player(city);
    for (const Move& move : kPlan) {
        const HeadlessPlayer::Result result = play(player, move);
        ASSERT_TRUE(result) << describe(move) << " refused: " << result.refusal;
        EXPECT_EQ(result.count, move.count) << describe(move);
    }
    // The architect is the plan's last maintenance building: from now on nothing may fall.
    const Date architectStood = player.date();

    player.setGameSpeed(99);
    const Date end = player.endDate();
    const bool won = player.playUntil([&] { return player.won() || player.lost() || player.date() > end; }, 4 * 360);
    const HeadlessPlayer::MissionLedger& ledger = player.ledger();
    ASSERT_TRUE(won && player.won()) << "The tutorial was not won by " << player.date().toString()
                                     << "; the objectives panel reads:\n"
                                     << player.objectivesText();
    // The player plays on for three months after the victory: the town holds.
    player.days(kMonthsPlayedOn * 30);

    std::cout << "Tutorial (seed " << GetParam() << ") won on " << ledger.victory->toString() << ", score "
              << ledger.score << ", lowest treasury " << ledger.lowestTreasury << " on "
              << ledger.lowestTreasuryDate.toString() << ", population " << ledger.highestPopulation << std::endl;
    expectTheTownHeld(ledger, architectStood);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialWin, ::testing::Range(1u, 9u));

// A newcomer: every tutorial part is read page by page as it opens, four to twelve seconds a
// page with the clock paused, and each move of the plan waits for the page that asks for it,
// then comes two days to three weeks after the one before, at the fastest speed. Each seed
// plays another game and another pace.
class TutorialReadWin : public ::testing::TestWithParam<unsigned> {};

TEST_P(TutorialReadWin, APlayerWhoReadsEveryPageAndBuildsLateStillWinsBeforeTheEnd) {
    HeadlessCity city(1, 16, {}, GetParam());
    HeadlessPlayer player(city);
    std::mt19937 pace(GetParam());
    std::uniform_int_distribution<int> framesPerPage(250, 750), daysLate(2, 21);
    player.readTutorialPages([&](int, int) { return framesPerPage(pace); });
    player.setGameSpeed(99);
    const Date end = player.endDate();
    const auto partRead = [&](int part) {
        const std::vector<int>& read = player.tutorialPartsRead();
        return std::find(read.begin(), read.end(), part) != read.end();
    };
    std::optional<Date> farmBuilt;
    for (size_t i = 0; i < sizeof kPlan / sizeof kPlan[0]; ++i) {
        const Move& move = kPlan[i];
        ASSERT_TRUE(player.playUntil([&] { return partRead(kAskedOnPart[i]); }, 2 * 360))
            << "part " << kAskedOnPart[i] << " never opened; the objectives panel reads:\n"
            << player.objectivesText();
        player.days(daysLate(pace));
        const HeadlessPlayer::Result result = play(player, move);
        ASSERT_TRUE(result) << describe(move) << " refused on " << player.date().toString() << ": " << result.refusal;
        EXPECT_EQ(result.count, move.count) << describe(move);
        if (std::string(move.type) == "Building_FarmPotatoe") farmBuilt = player.date();
    }
    const Date architectStood = player.date();
    const bool won = player.playUntil([&] { return player.won() || player.lost() || player.date() > end; }, 4 * 360);
    const HeadlessPlayer::MissionLedger& ledger = player.ledger();
    ASSERT_TRUE(won && player.won()) << "The tutorial was not won by " << player.date().toString() << " (farm built on "
                                     << farmBuilt->toString() << "); the objectives panel reads:\n"
                                     << player.objectivesText();
    EXPECT_EQ(player.tutorialPartsRead(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    player.days(kMonthsPlayedOn * 30);
    std::cout << "Tutorial read (seed " << GetParam() << "): farm built on " << farmBuilt->toString() << ", won on "
              << ledger.victory->toString() << ", score " << ledger.score << ", lowest treasury "
              << ledger.lowestTreasury << ", population " << ledger.highestPopulation << std::endl;
    expectTheTownHeld(ledger, architectStood);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialReadWin, ::testing::Range(1u, 9u));
