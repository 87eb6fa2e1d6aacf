/*
 * Fills the history's series day by day and checks their slots, sums and save form against totals
 * worked out by hand. The manager reads the date through a pointer to the test's own Date, so
 * assigning that variable is what moves time. A series is a ring covering five years: the date
 * picks the slot, and the daily step empties a slot when its period starts. Months have 30 days,
 * so a season slot covers 90 days and one a day sums to 360 over a year.
 */
#include "scene/HistoricManager.h"

#include "util/Date.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {
// Builds a new Date instead of raising the day, leaving it to the constructor to carry day 31 into
// the next month.
void nextDay(Date& d) { d = Date(d.m_iDay + 1, d.m_iMonth, d.m_iYear); }

// Runs the days from the manager's date up to (not including) the end date: each day the
// daily step, then the amount the rule gives for that day into series 0 (4 a year), series 3
// (daily) and row 100, entry 1.
template <class Amount>
void play(HistoricManager& manager, Date& today, const Date& end, Amount amount) {
    // The daily step must precede the writes, or it would empty the slot after the day's amount
    // went in. The date is taken by reference and ends on the end date, so a second call carries
    // on from there.
    for (; today < end; nextDay(today)) {
        manager.dailyUpdate();
        const float a = amount(today);
        manager.addToSeries(Historic_TaxIncome, a);
        manager.addToSeries(Historic_PoorCapacity, a);
        manager.addToResourceSeries(a, Historic_Produced, 1);
    }
    // Opens the end date without adding to it, so its new periods stand at zero when the sums are
    // checked. A following call repeats this step on the same day, which loses nothing as nothing
    // was added.
    manager.dailyUpdate();
}
} // namespace

TEST(Historic, SlotsFollowTheCalendarRoundAFiveYearRing) {
    struct Case {
        Date date;
        int samples;
        unsigned slot;
    };
    // Day number (year x 12 + month - 1) x 30 + day - 1, per sampling period, modulo 5 years.
    const Case cases[] = {
        {Date(1, 1, 1850), 4, 0},        {Date(30, 3, 1850), 4, 0},  {Date(1, 4, 1850), 4, 1},
        {Date(30, 12, 1850), 4, 3},      {Date(1, 1, 1851), 4, 4},   {Date(1, 10, 1854), 4, 19},
        {Date(1, 1, 1855), 4, 0},        {Date(1, 1, 1850), 360, 0}, {Date(2, 1, 1850), 360, 1},
        {Date(30, 12, 1854), 360, 1799}, {Date(1, 1, 1855), 360, 0}, {Date(15, 2, 1851), 12, 13},
    };
    // For 15/2/1851 with 12 samples the day number is (1851 x 12 + 1) x 30 + 14 = 666404. Divided
    // by 30 that is period 22213, and modulo 60 slots it is slot 13.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString() + " " + std::to_string(c.samples));
        Historic series(c.samples);
        EXPECT_EQ(series.m_vValues.size(), size_t(5 * c.samples));
        EXPECT_EQ(series.slotOf(c.date), c.slot);
    }
}

TEST(Historic, DailyStepEmptiesASlotOnlyWhenItsPeriodStarts) {
    // The second day of a season: the seasonal slot has to survive the step, while the daily one
    // starts a new period and is emptied.
    Date today(2, 4, 1850);
    HistoricManager manager(&today, 3);
    Historic& season = *manager.getSeries(Historic_Wages);
    Historic& daily = *manager.getSeries(Historic_Unemployment);
    season.at(today) = 5.f;
    daily.at(today) = 5.f;
    manager.dailyUpdate();
    EXPECT_EQ(season.at(today), 5.f);
    EXPECT_EQ(daily.at(today), 0.f);
    today = Date(1, 5, 1850); // a month start, not a season start
    season.at(today) = 5.f;
    manager.dailyUpdate();
    EXPECT_EQ(season.at(today), 5.f);
    // First day of the third season, so now the seasonal slot is emptied as well.
    today = Date(1, 7, 1850);
    season.at(today) = 5.f;
    manager.dailyUpdate();
    EXPECT_EQ(season.at(today), 0.f);
    Historic monthly(12);
    monthly.at(Date(1, 5, 1850)) = 5.f;
    monthly.startPeriod(Date(1, 5, 1850));
    EXPECT_EQ(monthly.at(Date(1, 5, 1850)), 0.f);
}

TEST(Historic, SumsOverASeasonAndAYear) {
    Date today(1, 1, 1850);
    HistoricManager manager(&today, 3);
    // One a day for the whole of 1850, then on into 1851.
    play(manager, today, Date(1, 1, 1851), [](const Date&) { return 1.f; });
    // No season of 1851 has ended yet, so the year to date is empty while last year holds four
    // full seasons.
    EXPECT_EQ(manager.sumYearToDate(Historic_TaxIncome), 0.f); // 1 January
    EXPECT_EQ(manager.sumLastYear(Historic_TaxIncome), 360.f);
    EXPECT_EQ(manager.sumLastYear(Historic_PoorCapacity), 360.f);
    EXPECT_EQ(manager.sumLastYear(Historic_Produced, 1), 360.f);
    EXPECT_EQ(manager.sumPreviousSeason(Historic_TaxIncome), 90.f); // months 10-12 of 1850
    EXPECT_EQ(manager.sumPreviousSeason(Historic_PoorCapacity), 90.f);

    play(manager, today, Date(15, 5, 1851), [](const Date&) { return 2.f; });
    // The season in progress is not counted: on 15/5 the year so far is months 1-3.
    EXPECT_EQ(manager.sumYearToDate(Historic_TaxIncome), 180.f);
    // 1 January to 14 May is 4 x 30 + 14 = 134 days; a daily series counts up to yesterday, where
    // the seasonal one stops at the end of March.
    EXPECT_EQ(manager.sumYearToDate(Historic_PoorCapacity), 2.f * 134.f);
    EXPECT_EQ(manager.sumPreviousSeason(Historic_TaxIncome), 180.f);
    EXPECT_EQ(manager.sumRecentDays(Historic_PoorCapacity, 1), 2.f); // yesterday
    EXPECT_EQ(manager.sumRecentDays(Historic_PoorCapacity, 0), 0.f);
    EXPECT_EQ(manager.sumRecentDays(Historic_TaxIncome, 89), 0.f); // no whole season
    // 180 days make two whole seasons counted back from the one in progress: January to March 1851
    // at two a day, then October to December 1850 at one.
    EXPECT_EQ(manager.sumRecentDays(Historic_TaxIncome, 180), 180.f + 90.f);
    // Both ends are included: the three seasons give 90 + 90 + 180, and the daily span below
    // covers two days on either side of the new year.
    EXPECT_EQ(manager.sumBetween(Historic_TaxIncome, Date(1, 7, 1850), Date(30, 3, 1851)), 90.f + 90.f + 180.f);
    EXPECT_EQ(manager.sumBetween(Historic_PoorCapacity, Date(29, 12, 1850), Date(2, 1, 1851)), 1.f + 1.f + 2.f + 2.f);
    // Last year means the calendar year 1850. The last four finished seasons would give 180 + 3 x
    // 90 = 450 instead.
    EXPECT_EQ(manager.sumLastYear(Historic_TaxIncome), 360.f);
}

TEST(Historic, AfterFiveYearsASlotIsReplacedNotAddedTo) {
    Date today(1, 1, 1850);
    HistoricManager manager(&today, 3);
    // Each day adds its year's number past 1850: 1 in 1851, 6 in 1856.
    play(manager, today, Date(1, 1, 1857), [](const Date& d) { return float(d.m_iYear - 1850); });
    const Historic& season = *manager.getSeries(Historic_TaxIncome);
    // 1851 and 1856 are five years apart and share slots, so 540 shows the old 90 was emptied
    // first; adding on top would give 630.
    EXPECT_EQ(season.valueAt(Date(1, 1, 1856)), 6.f * 90.f); // 1851's first season is gone
    EXPECT_EQ(season.valueAt(Date(1, 1, 1853)), 3.f * 90.f);
    // Today, 1/1/1857, started a period in the slot of 1852's first season.
    EXPECT_EQ(season.valueAt(Date(1, 1, 1852)), 0.f);
    EXPECT_EQ(manager.getSeries(Historic_PoorCapacity)->valueAt(Date(30, 12, 1856)), 6.f);
    EXPECT_EQ(manager.sumLastYear(Historic_TaxIncome), 6.f * 360.f);
    // A span longer than the ring reads the whole ring once: five years less today's period.
    const float ring = (3.f + 4.f + 5.f + 6.f) * 360.f + 2.f * 270.f;
    // The seasonal ring has lost the whole first quarter of 1852 to today's new period, leaving
    // 270 days of that year. The daily ring below has lost a single day, worth 2.
    EXPECT_EQ(manager.sumRecentDays(Historic_TaxIncome, 360 * 9), ring);
    EXPECT_EQ(manager.sumRecentDays(Historic_PoorCapacity, 360 * 9), (2.f + 3.f + 4.f + 5.f + 6.f) * 360.f - 2.f);
    EXPECT_EQ(manager.sumBetween(Historic_Produced, Date(1, 1, 1852), Date(30, 12, 1856), 1), ring);
}

TEST(Historic, UnknownSeriesReadZeroAndIgnoreWrites) {
    Date today(10, 2, 1850);
    HistoricManager manager(&today, 2);
    manager.dailyUpdate();
    // Covers ids outside the known series and rows, entries past the end of a two-resource row,
    // and a plain series asked for with an entry number.
    for (auto [id, index] :
         {std::pair{int(Historic_SeriesCount), -1}, {-1, -1}, {99, 0}, {106, 0}, {100, 2}, {100, -2}, {0, 0}})
        EXPECT_EQ(manager.getSeries(id, index), nullptr) << id << "," << index;
    manager.addToSeries(Historic_SeriesCount, 5.f);
    // These writes have no slot to land in and must pass without effect or crash.
    manager.addToResourceSeries(5.f, 100, -1); // a building without a resource type
    manager.addToResourceSeries(5.f, 100, 2);
    manager.addToResourceSeries(5.f, 106, 0);
    EXPECT_EQ(manager.sumRecentDays(Historic_SeriesCount, 360), 0.f);
    EXPECT_EQ(manager.sumYearToDate(100, 7), 0.f);
    EXPECT_EQ(manager.getRowLength(100), 2u);
    // This row and the next keep 15 entries although the manager was made for two resources, so
    // their length does not follow the resource count.
    EXPECT_EQ(manager.getRowLength(102), 15u);
    EXPECT_EQ(manager.getRowLength(103), 15u);
}

TEST(HistoricDeathTest, ASpanEndingAfterTodayStops) {
    Date today(10, 2, 1850);
    HistoricManager manager(&today, 1);
    // The pattern is matched against the error output of the stopped process, so renaming the
    // checked variable breaks the test. The first span ends after 10 February; the second ends
    // before it starts.
    EXPECT_DEATH(manager.sumBetween(0, Date(1, 1, 1850), Date(1, 3, 1850)), "iStart >= 0");
    EXPECT_DEATH(manager.sumBetween(0, Date(2, 1, 1850), Date(1, 1, 1850)), "iDelay >= 0");
}

TEST(Historic, SavedSeriesReadBackIntoAManagerWithMoreResources) {
    Date today(1, 4, 1851);
    HistoricManager written(&today, 2);
    written.dailyUpdate();
    written.addToSeries(Historic_ConstructionCosts, 1250.f);
    // 0.125 is exact in binary, so it can be compared for equality after going through text.
    written.addToSeries(Historic_RichInhabitants, 0.125f);
    written.addToResourceSeries(300.f, Historic_Exported, 1);
    written.addToResourceSeries(7.f, Historic_HouseLevelCapacity, 14);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* scene = document.NewElement("scene");
    document.InsertEndChild(scene);
    written.save(document, scene);
    const tinyxml2::XMLElement* saved = scene->FirstChildElement("historicManager");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->FirstChildElement("historic")->UnsignedAttribute("enumID"), 0u);
    const tinyxml2::XMLElement* spec = saved->FirstChildElement("historicSpec");
    ASSERT_NE(spec, nullptr);
    // The first row is saved under number 0, although calls address rows by ids from 100.
    EXPECT_EQ(spec->UnsignedAttribute("enumID"), 0u);
    EXPECT_EQ(spec->FirstChildElement("historic")->FirstChildElement("value")->UnsignedAttribute("index"), 0u);

    HistoricManager read(&today, 4);
    // Entry 3 does not exist in the two-resource save. The value is set before loading to show
    // that load leaves such entries alone instead of clearing the row.
    read.getSeries(Historic_Exported, 3)->at(today) = 9.f;
    ASSERT_TRUE(read.load(document, scene));
    EXPECT_EQ(read.getSeries(Historic_ConstructionCosts)->at(today), 1250.f);
    EXPECT_EQ(read.getSeries(Historic_RichInhabitants)->at(today), 0.125f);
    EXPECT_EQ(read.getSeries(Historic_Exported, 1)->at(today), 300.f);
    EXPECT_EQ(read.getSeries(Historic_HouseLevelCapacity, 14)->at(today), 7.f);
    // Entries the save does not have keep what they held.
    EXPECT_EQ(read.getSeries(Historic_Exported, 3)->at(today), 9.f);
    EXPECT_EQ(read.getSeries(Historic_Exported, 2)->at(today), 0.f);
}
