/*
 * Pins down the farm's year, from the rule that sorts a day into its season to the crop lying in
 * the granary. The season rule is checked alone with plain dates, while the other tests build a
 * small town, set staff, date and progress by hand, and call the farm's tick directly. The
 * calendar does not move by itself in those tests, so the date must be set before the tick that is
 * to see it. The last test lets whole days pass, because there a walker has to carry the harvest
 * along the road.
 */
#include "WorkplaceTown.h"

#include "building/Farm.h"
#include "building/GlobalFarm.h"
#include "building/Storage.h"
#include "util/Coordinates.h"
#include "world/ConstructionTool.h"

#include <tinyxml2.h>

namespace {
constexpr int kPotato = 0;

struct FarmRoad : WorkplaceTown {
    FarmRoad() {
        road({1, 6}, {26, 6});
        farm = placeAs<Farm>("Building_FarmPotatoe", {5, 5});
    }
    // Hands out the farm's own descriptor, not a copy, so what a test writes here is what the next
    // tick reads.
    GlobalFarm& descriptor() { return *farm->getFarmDescriptor(); }
    Farm* farm = nullptr;
};
} // namespace

TEST(Farm, SeasonsRunFromSowingToTheHarvestDayAndMayWrapTheYear) {
    using S = Farm::Season;
    struct Case {
        Date today, start, end;
        S expected;
    };
    // The bounds carry year 0 and the days tested carry year 1, so the cases pass only if day and
    // month alone are compared. The October to March pair wraps the year: 15 December is in season
    // as it follows the start, 10 February as it precedes the end.
    const Date mar1(1, 3, 0), oct30(30, 10, 0), oct1(1, 10, 0), mar30(30, 3, 0);
    const Case cases[] = {
        {Date(30, 2, 1), mar1, oct30, S::Out},
        {Date(1, 3, 1), mar1, oct30, S::In},
        {Date(15, 10, 1), mar1, oct30, S::In},
        {Date(30, 10, 1), mar1, oct30, S::HarvestDay},
        {Date(1, 11, 1), mar1, oct30, S::Out},
        {Date(15, 12, 1), oct1, mar30, S::In},
        {Date(10, 2, 1), oct1, mar30, S::In},
        {Date(30, 3, 1), oct1, mar30, S::HarvestDay},
        {Date(15, 4, 1), oct1, mar30, S::Out},
        {Date(20, 9, 1), oct1, mar30, S::Out},
        // Start and end in one month: every day before the end counts, those before the start too.
        {Date(2, 5, 1), Date(10, 5, 0), Date(20, 5, 0), S::In},
        {Date(21, 5, 1), Date(10, 5, 0), Date(20, 5, 0), S::Out},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Farm::seasonOn(c.today, c.start, c.end), c.expected)
            << c.today.toString() << " " << c.start.toString();
}

TEST(Farm, WorkersSpreadOverTheFieldsWhichGrowWithTheirShare) {
    FarmRoad town;
    GlobalFarm& d = town.descriptor();
    // The lists below name three fields and parts[2] is read, so another count must stop the test
    // here.
    ASSERT_EQ(d.nbParts, 3);
    d.nbWorkers = 12;
    for (ProdPart& part : town.farm->getParts()) {
        part.workersPerPart = 4;
        part.daysToProd = 60;
    }
    struct Case {
        int workers;
        std::vector<int> fields;
    };
    // Fields fill in order, four workers each: 9 gives 4, 4, 1, and the thirteenth of 13 finds no
    // place. The case with 6 must stay last, because the checks after the loop read the state it
    // leaves.
    for (const Case& c : {Case{9, {4, 4, 1}}, Case{13, {4, 4, 4}}, Case{6, {4, 2, 0}}}) {
        WorkplaceTown::staff(town.farm, c.workers);
        // Growth adds up from tick to tick, so each case starts again from zero and the final
        // figures are those of a single day.
        for (ProdPart& part : town.farm->getParts()) part.progressBar = 0.f;
        town.farm->setProgress(0.f);
        town.farm->productionTick();
        std::vector<int> fields;
        for (const ProdPart& part : town.farm->getParts()) fields.push_back(part.workers);
        EXPECT_EQ(fields, c.fields) << c.workers;
    }
    // 6 workers: 4, 2, 0 -> 1.6667, 0.8333 and 0; the farm shows the mean.
    const auto& parts = town.farm->getParts();
    EXPECT_NEAR(parts[1].progressBar, 0.8333f, 0.001f);
    // The mean divides by all three fields, the empty one included: (1.6667 + 0.8333 + 0) / 3 =
    // 0.8333.
    EXPECT_NEAR(town.farm->getProgress(), (100.f / 60.f + 50.f / 60.f) / 3.f, 0.001f);
    // A staffed field that has barely begun is at stage 0, while one with neither workers nor
    // growth reads -1.
    EXPECT_EQ(parts[0].getStage(), "0");
    EXPECT_EQ(parts[2].getStage(), "-1");
}

TEST(Farm, TheHarvestDayBringsInTheCropOnceAndIsInSeasonHasNoSideEffect) {
    FarmRoad town;
    GlobalFarm& d = town.descriptor();
    d.productionSize = 600.f;
    WorkplaceTown::staff(town.farm);
    town.setDate(d.dateEnd.m_iDay, d.dateEnd.m_iMonth);
    // Only the farm's overall progress is set, not the fields' bars, so the 300 below come from
    // that figure.
    town.farm->setProgress(50.f);
    // Asking is free: no harvest, however often.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(town.farm->isInSeason());
    EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 0.f);
    // The day's tick brings it in once: floor(0.501 x 600 / 100) x 100.
    town.farm->productionTick();
    // A second tick on the same date must add nothing, since the first has put the progress back
    // to zero.
    town.farm->productionTick();
    EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 300.f);
    EXPECT_FLOAT_EQ(town.farm->getProgress(), 0.f);
    EXPECT_FALSE(town.farm->needsWorkers());
}

TEST(Farm, RipeFieldsAreHarvestedWithTheGreenhouseBonusRecordedWithout) {
    struct Case {
        float bonus, stored;
    };
    for (const Case& c : {Case{1.f, 600.f}, Case{1.5f, 900.f}}) {
        // A new town for each bonus keeps the first case's stock and history out of the second.
        FarmRoad town;
        town.descriptor().productionSize = 600.f;
        // The callback holds c by reference, so it must not be called once the loop is over.
        g_workplaceServices.harvestBonus = [&] { return c.bonus; };
        WorkplaceTown::staff(town.farm);
        const Date start = town.descriptor().dateStart;
        // Five days after sowing is in season and short of the harvest day, so it is ripeness that
        // triggers this harvest.
        town.setDate(start.m_iDay + 5, start.m_iMonth);
        for (ProdPart& part : town.farm->getParts()) part.progressBar = 100.f;
        town.farm->setProgress(100.f);
        town.farm->productionTick();
        EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), c.stored) << c.bonus;
        // The history keeps the crop before the bonus: 600 even where 600 x 1.5 = 900 went into
        // stock.
        EXPECT_FLOAT_EQ((town.history[{100, kPotato}]), 600.f) << c.bonus;
        for (const ProdPart& part : town.farm->getParts()) EXPECT_FLOAT_EQ(part.progressBar, 0.f);
    }
}

TEST(Farm, OutOfSeasonFieldsLieBareAndTheFieldsSurviveASave) {
    FarmRoad town;
    WorkplaceTown::staff(town.farm);
    town.farm->getParts()[1].progressBar = 40.f;
    town.farm->getParts()[1].workers = 2;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    town.farm->save(document, element);
    // The second farm is built anew, so the 40 and the 2 can only have come from the saved
    // element.
    Farm* copy = town.placeAs<Farm>("Building_FarmPotatoe", {15, 5});
    copy->load(document, element);
    EXPECT_FLOAT_EQ(copy->getParts()[1].progressBar, 40.f);
    EXPECT_EQ(copy->getParts()[1].workers, 2);

    const Date end = town.descriptor().dateEnd;
    // The first day of the month after the harvest; the remainder turns month 12 into 1.
    town.setDate(1, end.m_iMonth % 12 + 1);
    town.farm->productionTick();
    for (const ProdPart& part : town.farm->getParts()) EXPECT_FLOAT_EQ(part.progressBar, 0.f);
}

namespace {
// The tutorial's food chain: a farm and a staffed granary on one road. The farm may first
// fall to ruins and be built again on its ruin, as a player without an architect does.
struct FarmAndGranary : WorkplaceTown {
    explicit FarmAndGranary(bool rebuiltOnRuin) {
        road({1, 6}, {26, 6});
        farm = placeAs<Farm>("Building_FarmPotatoe", {5, 5});
        granary = placeAs<Storage>("Building_Granary", {14, 5});
        staff(granary);
        if (!rebuiltOnRuin) return;
        objects().addToCollapseList(farm);
        objects().processCollapses();
        // Checks in a constructor have to be EXPECT, as gtest's ASSERT macros return from the
        // function and do not compile here.
        EXPECT_GT(objects().countPlacedObjects("Building_Remains"), 0);
        ConstructionTool& tool = *objects().getConstructionTool();
        Object* ghost = tool.createGhost(-1, "Building_FarmPotatoe", {5, 5});
        EXPECT_TRUE(tool.place(ghost, false));
        // The pointer must move to the new building, as the old one named the farm that collapsed.
        farm = dynamic_cast<Farm*>(ghost);
        EXPECT_EQ(objects().countPlacedObjects("Building_Remains"), 0);
    }
    // The days of the calendar from the date given, each with its frames for the walkers.
    void playDays(Date from, int count) {
        for (int d = 0; d < count; ++d) {
            time().setDate(from);
            // The casts give the two pointers one common type for the list; either may be null if
            // its placing failed.
            for (Object* store : {static_cast<Object*>(farm), static_cast<Object*>(granary)})
                if (store) store->dailyUpdate();
            staff(granary);
            // The condition never holds, so the limit alone decides how long the day's walking
            // lasts.
            runUntil([] { return false; }, 200);
            // Thirty days a month.
            if (++from.m_iDay > 30) from = Date(1, from.m_iMonth % 12 + 1, from.m_iYear + (from.m_iMonth == 12));
        }
    }
    GlobalFarm& descriptor() { return *farm->getFarmDescriptor(); }
    Farm* farm = nullptr;
    Storage* granary = nullptr;
};
} // namespace

TEST(Farm, AHarvestReachesTheGranaryOutOfSeasonAndFromAFarmRebuiltOnItsRuin) {
    struct Case {
        bool rebuilt;
        int rotation;
    };
    // The view turned as the player left it when building.
    for (const Case c : {Case{false, 0}, Case{true, 0}, Case{true, 1}, Case{false, 2}, Case{true, 3}}) {
        // Puts the view back at the end of each pass, also when an ASSERT leaves the test early.
        // Being declared before the town, it is destroyed after it, so the town lives entirely
        // under the turned view.
        struct Turned {
            const int previous = g_viewRotation;
            ~Turned() { g_viewRotation = previous; }
        } turned;
        // Must be set before the town is built, since the rotation is meant to act on the placing.
        g_viewRotation = c.rotation;
        FarmAndGranary town(c.rebuilt);
        const bool rebuilt = c.rebuilt;
        SCOPED_TRACE(c.rotation);
        ASSERT_TRUE(town.farm) << rebuilt;
        GlobalFarm& d = town.descriptor();
        // The harvest day's tick with ripe fields and the staff gone with the season.
        WorkplaceTown::staff(town.farm);
        for (ProdPart& part : town.farm->getParts()) part.progressBar = 100.f;
        town.farm->setProgress(100.f);
        town.setDate(d.dateEnd.m_iDay, d.dateEnd.m_iMonth);
        town.farm->productionTick();
        ASSERT_FLOAT_EQ(stockOf(town.farm, kPotato), 600.f) << rebuilt;
        // With no staff left, the crop has to reach the granary without any farm hands.
        WorkplaceTown::staff(town.farm, 0);
        town.playDays(Date(d.dateEnd.m_iDay + 1, d.dateEnd.m_iMonth, 1850), 10);
        EXPECT_FLOAT_EQ(stockOf(town.granary, kPotato), 600.f) << rebuilt;
        EXPECT_FLOAT_EQ(stockOf(town.farm, kPotato), 0.f) << rebuilt;
    }
}
