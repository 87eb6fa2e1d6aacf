/*
 * Builds calendar files as text, feeds them to a TimeManager and checks how frame time turns into
 * days, months, years and seasons. The usual calendar has a two-second day and the speeds 0, 1, 2
 * and 4, so expected times can be worked out by hand. Frames are driven directly through
 * advanceBy, with no game or window. Further tests cover pausing, saving and loading through
 * tinyxml2, and the refusal of inconsistent files. readCalendar has to come before the calendar
 * can move; the last test shows what happens without it.
 */
#include "scene/TimeManager.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
// The defaults describe a valid file, so a test changes just the field it wants to break. The
// durations and speeds are strings because they are pasted into the XML as they stand.
struct CalendarSpec {
    std::string day = "2";
    std::string month = "30";
    std::string year = "12";
    std::vector<std::string> speeds = {"0", "1", "2", "4"};
    int days = 360;
    int months = 12;
};

// Day names count from d0 but month names from M1, so the month's number and its name agree: month
// 4 is "M4".
std::string calendarText(const CalendarSpec& spec) {
    std::ostringstream out;
    out << "<timemanager><duration day=\"" << spec.day << "\" month=\"" << spec.month << "\" year=\"" << spec.year
        << "\"/><speeds>";
    for (const auto& s : spec.speeds) out << "<speed value=\"" << s << "\"/>";
    out << "</speeds><calendar><days>";
    for (int i = 0; i < spec.days; ++i) out << "<day value=\"d" << i << "\"/>";
    out << "</days><months>";
    for (int i = 1; i <= spec.months; ++i) out << "<month value=\"M" << i << "\"/>";
    out << "</months></calendar></timemanager>";
    return out.str();
}

// A calendar with a 2-second day and the speeds 0, 1, 2, 4.
class Calendar : public testing::Test {
protected:
    void SetUp() override { calendar.readCalendar(calendarText({}).c_str()); }
    // Runs frames of the given length until the calendar has passed the given day number.
    int framesToReach(long long dayNumber, double frameSeconds) {
        int frames = 0;
        while (dayNumberOf(calendar.getDate()) < dayNumber && frames < 100000) {
            calendar.advanceBy(frameSeconds);
            ++frames;
        }
        return frames;
    }
    TimeManager calendar;
};
} // namespace

TEST_F(Calendar, ReadsTheFileAndStartsOnTheFirstDayAtNormalSpeed) {
    EXPECT_EQ(calendar.getDays().size(), 360u);
    EXPECT_EQ(calendar.getMonths().size(), 12u);
    EXPECT_EQ(calendar.getSpeeds(), (std::vector<float>{0.f, 1.f, 2.f, 4.f}));
    EXPECT_EQ(calendar.getDate(), Date(1, 1, 0));
    // Index 0 is the pause, so the normal speed x1 sits at index 1.
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 1);
    EXPECT_FALSE(calendar.isPaused());
    EXPECT_EQ(calendar.getDateText(), "1 M1 0");
}

TEST_F(Calendar, DaysAdvanceByFrameTimeAndSpeedWithAtMostOneDayPerFrame) {
    // A frame adds its length times the speed, but at most one day of 2 game seconds. If it would
    // add more, lower running speeds are tried: 0.7 s at x4 is 2.8, too much, and at x2 it is 1.4,
    // which fits. With 9.0 s even x1 is too much, so the time added is cut to 2.0.
    struct Case {
        int speedUps;        // from index 1
        double frameSeconds; // one frame
        double time;         // game time after it
        int day;             // day of the month after it
    } cases[] = {
        {0, 0.5, 0.5, 1}, // a quarter day
        {0, 2.0, 2.0, 2}, // exactly one day
        {0, 5.0, 2.0, 2}, // a stalled frame still adds one day only
        {1, 0.5, 1.0, 1}, // x2
        {1, 1.0, 2.0, 2}, // x2: one second is one day
        {2, 0.4, 1.6, 1}, // x4
        {2, 0.7, 1.4, 1}, // x4 cannot run 0.7 s (2.8 game s): the frame runs at x2
        {2, 9.0, 2.0, 2}, // a very long frame falls back to x1 and one day
    };
    for (const Case& c : cases) {
        // A new calendar for each case, so that neither time nor speed carries over from the one
        // before.
        TimeManager tm;
        tm.readCalendar(calendarText({}).c_str());
        for (int i = 0; i < c.speedUps; ++i) tm.speedUp();
        const bool dayChanged = tm.advanceBy(c.frameSeconds);
        EXPECT_DOUBLE_EQ(tm.getTime(), c.time) << c.speedUps << " " << c.frameSeconds;
        EXPECT_EQ(tm.getDate().m_iDay, c.day) << c.speedUps << " " << c.frameSeconds;
        // Each case starts on day 1, so the return value must be true exactly when the day is no
        // longer 1.
        EXPECT_EQ(dayChanged, c.day != 1);
        // Despite its name the value includes whole days: at time 2.0 it is 1.0, not 0.
        EXPECT_NEAR(tm.getDayFraction(), c.time / 2.0, 1e-6);
    }
}

TEST_F(Calendar, ALongFrameRunsSlowerOnlyForThatFrame) {
    calendar.speedUp();
    calendar.speedUp();
    // The requested index is what the player chose; the current index is what the last frame
    // really ran at. The two part when a frame is too long.
    ASSERT_EQ(calendar.getRequestedSpeedIndex(), 3);
    calendar.advanceBy(0.7);
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 2);
    EXPECT_FLOAT_EQ(calendar.getSpeed(), 2.f);
    calendar.advanceBy(0.1);
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 3);
    // The first frame ran at x2 and added 1.4, the second ran at x4 again and added 0.4.
    EXPECT_DOUBLE_EQ(calendar.getTime(), 1.4 + 0.4);
}

TEST_F(Calendar, MonthsAndYearsRollOver) {
    calendar.setDate(Date(30, 12, 1850));
    // With a two-second day, 2.0 seconds at x1 is exactly one day, here from the last day of the
    // year to the first of the next.
    EXPECT_TRUE(calendar.advanceBy(2.0));
    EXPECT_EQ(calendar.getDate(), Date(1, 1, 1851));
    calendar.setDate(Date(30, 3, 1851));
    calendar.advanceBy(2.0);
    EXPECT_EQ(calendar.getDate(), Date(1, 4, 1851));
    EXPECT_EQ(calendar.getMonthName(), "M4");
    // Many small frames cross a month one day at a time.
    calendar.setDate(Date(1, 1, 0));
    // Each day takes 2.0 / 0.25 = 8 frames, 360 in all. Day numbers count from 0 and months have
    // 30 days, so day 45 is 30 + 15, the 16th of the second month. A quarter second is exact in
    // binary, so no rounding shifts the count.
    EXPECT_EQ(framesToReach(45, 0.25), 45 * 8);
    EXPECT_EQ(calendar.getDate(), Date(16, 2, 0));
}

TEST_F(Calendar, SeasonsStartOnDayOneOfMonthsOneFourSevenAndTen) {
    const char* names[] = {"Spring", "Summer", "Fall", "Winter"};
    const char* colours[] = {"FF90A34D", "FFCD993F", "FFE08040", "FF6BAAB3"};
    for (int month = 1; month <= 12; ++month) {
        calendar.setDate(Date(15, month, 1851));
        // Integer division groups the months by three: month 8 gives 3 * (7 / 3) + 1 = 7, and
        // month 12 gives 10.
        const int first = 3 * ((month - 1) / 3) + 1;
        EXPECT_EQ(calendar.getSeasonDate(), Date(1, first, 1851)) << month;
        EXPECT_STREQ(seasonOfMonth(month).name, names[(month - 1) / 3]) << month;
        EXPECT_STREQ(seasonOfMonth(month).colour, colours[(month - 1) / 3]) << month;
    }
    // The season date moves exactly when day 1 of a season month is reached.
    calendar.setDate(Date(30, 6, 1851));
    calendar.advanceBy(2.0);
    calendar.showDate(false);
    EXPECT_EQ(calendar.getSeasonDate(), Date(1, 7, 1851));
}

TEST_F(Calendar, PauseAndResumeKeepTheChosenSpeed) {
    calendar.speedUp();
    calendar.speedUp();
    calendar.pause();
    calendar.pause(); // a second pause must not forget the speed
    EXPECT_TRUE(calendar.isPaused());
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 0);
    // The chosen speed is kept apart from the current index, which is 0 during the pause; resume
    // reads it back.
    EXPECT_EQ(calendar.getSavedSpeedIndex(), 3);
    // Time stands while paused.
    EXPECT_FALSE(calendar.advanceBy(5.0));
    EXPECT_EQ(calendar.getTime(), 0.0);
    calendar.resume();
    EXPECT_FALSE(calendar.isPaused());
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 3);
    EXPECT_EQ(calendar.getRequestedSpeedIndex(), 3);
    // Resume while running does nothing.
    calendar.resume();
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 3);
}

TEST_F(Calendar, SpeedStepsStopAtBothEnds) {
    // Five steps are more than the list allows from index 1, so the extra ones must leave the
    // index at the end it has reached.
    for (int i = 0; i < 5; ++i) calendar.speedUp();
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 3);
    for (int i = 0; i < 5; ++i) calendar.speedDown();
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 0);
    EXPECT_TRUE(calendar.isPaused());
    // Slowed down to a stop, resume returns to the normal speed.
    calendar.resume();
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 1);
    EXPECT_FALSE(calendar.isPaused());
    // A speed the last frame could not have run at is refused.
    calendar.advanceBy(3.0);
    // The last frame took 3.0 s, which at x2 would be 6 game seconds, far over the two-second day,
    // so the step up is turned down.
    calendar.speedUp();
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 1);
}

TEST_F(Calendar, SaveFormRoundTrips) {
    calendar.setDate(Date(17, 8, 1852));
    calendar.showDate(true);
    // A time with many digits, about 1333892.123456789 with the date before it, shows whether the
    // save keeps full precision: the loaded time is compared for exact equality below.
    calendar.advanceBy(0.123456789);
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* scene = doc.NewElement("scene");
    doc.InsertEndChild(scene);
    ASSERT_TRUE(calendar.save(doc, scene));
    tinyxml2::XMLElement* saved = scene->FirstChildElement("timeManager");
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(saved->FirstChildElement("date")->Attribute("day"), "17");
    EXPECT_STREQ(saved->FirstChildElement("seasonDate")->Attribute("month"), "7");
    ASSERT_NE(saved->FirstChildElement("time")->Attribute("time"), nullptr);

    // Printing and parsing again sends the values through real text, as a file would, instead of
    // reading back the same document in memory.
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    tinyxml2::XMLDocument reread;
    ASSERT_EQ(reread.Parse(printer.CStr()), tinyxml2::XML_SUCCESS);
    TimeManager loaded;
    // The loaded calendar needs its own readCalendar first, since the save does not stand in for
    // the calendar file.
    loaded.readCalendar(calendarText({}).c_str());
    ASSERT_TRUE(loaded.load(reread, reread.FirstChildElement("scene")));
    EXPECT_EQ(loaded.getDate(), calendar.getDate());
    EXPECT_EQ(loaded.getSeasonDate(), Date(1, 7, 1852));
    EXPECT_EQ(loaded.getTime(), calendar.getTime());
    EXPECT_EQ(loaded.getCurrentSpeedIndex(), 1);
}

TEST_F(Calendar, LoadingResynchronisesADateAndTimeThatDisagree) {
    const std::string season = "<seasonDate day=\"1\" month=\"1\" year=\"0\"/><speed index=\"1\"/>";
    struct Case {
        const char* xml;
        Date date;
        double time;
    } cases[] = {
        // The date wins over a time of another day.
        {"<date day=\"15\" month=\"8\" year=\"1851\"/><time time=\"4\"/>", Date(15, 8, 1851),
         2.0 * dayNumberOf(Date(15, 8, 1851))},
        // A time within the date's day is kept.
        {"<date day=\"3\" month=\"1\" year=\"0\"/><time time=\"5.5\"/>", Date(3, 1, 0), 5.5},
    };
    for (const Case& c : cases) {
        TimeManager tm;
        tm.readCalendar(calendarText({}).c_str());
        tinyxml2::XMLDocument doc;
        const std::string xml = std::string("<scene><timeManager>") + c.xml + season + "</timeManager></scene>";
        ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
        tm.load(doc, doc.FirstChildElement("scene"));
        EXPECT_EQ(tm.getDate(), c.date) << c.xml;
        EXPECT_DOUBLE_EQ(tm.getTime(), c.time) << c.xml;
        // The next frame goes on from there, one day at most.
        const long long before = dayNumberOf(tm.getDate());
        // A hundred seconds would be fifty days; a calendar left out of step by the load would
        // show here as a jump or a standstill.
        tm.advanceBy(100.0);
        EXPECT_EQ(dayNumberOf(tm.getDate()), before + 1) << c.xml;
    }

    // An impossible date, a negative time or a missing part refuses the save.
    for (const std::string& bad : {"<date day=\"45\" month=\"13\" year=\"2\"/><time time=\"10\"/>" + season,
                                   "<date day=\"2\" month=\"2\" year=\"0\"/><time time=\"-1\"/>" + season,
                                   "<date day=\"2\" month=\"2\" year=\"0\"/>" + season,
                                   std::string("<date day=\"2\" month=\"2\" year=\"0\"/><time time=\"10\"/>")}) {
        TimeManager tm;
        tm.readCalendar(calendarText({}).c_str());
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(("<scene><timeManager>" + bad + "</timeManager></scene>").c_str()), tinyxml2::XML_SUCCESS);
        // The refusal is an exception, not a false return. The last text lacks both the season
        // date and the speed, since it is the one without the shared ending.
        EXPECT_THROW(tm.load(doc, doc.FirstChildElement("scene")), SaveError) << bad;
    }
}

TEST(CalendarFile, InconsistentFilesAreRefusedWithAClearMessage) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Each spec departs from the valid defaults in one place, so one check alone can be the cause.
    // The messages are regular expressions matched against what the dying process prints, hence
    // the escaped parentheses in "size\\(\\)".
    struct Case {
        const char* what;
        CalendarSpec spec;
        const char* message;
    } cases[] = {
        {"two speeds", {.speeds = {"0", "1"}}, "needs the pause and at least two running speeds"},
        {"moving first speed", {.speeds = {"1", "2", "4"}}, "first speed is the pause"},
        {"a second pause", {.speeds = {"0", "0", "2"}}, "only the calendar file's first speed"},
        {"zero day", {.day = "0"}, "day length must be a positive"},
        {"31-day month", {.month = "31"}, "month must have 30 days"},
        {"10-month year", {.year = "10"}, "year must have 12 months"},
        {"359 days", {.days = 359}, "m_vDays.size\\(\\) == 360"},
        {"11 months", {.months = 11}, "m_vMonths.size\\(\\) == 12"},
    };
    for (const Case& c : cases) {
        // The text is built before the death test, so the statement that has to die contains only
        // the reading.
        const std::string text = calendarText(c.spec);
        EXPECT_DEATH(
            {
                TimeManager tm;
                tm.readCalendar(text.c_str());
            },
            c.message)
            << c.what;
    }
    // The first text is never closed and already fails to parse; the second is well-formed XML but
    // has no duration element.
    EXPECT_DEATH({ TimeManager().readCalendar("<timemanager>"); }, "file.Parse");
    EXPECT_DEATH({ TimeManager().readCalendar("<timemanager/>"); }, "xDurationElement != nullptr");
}

TEST(CalendarFile, AnUnconfiguredCalendarStandsStill) {
    TimeManager tm;
    // Without readCalendar there is no list of speeds, so each of these calls must cope with an
    // empty list and leave both the time and the starting index 1 as they were, even pause.
    EXPECT_FALSE(tm.advanceBy(10.0));
    tm.speedUp();
    tm.speedDown();
    tm.pause();
    tm.resume();
    EXPECT_EQ(tm.getTime(), 0.0);
    EXPECT_EQ(tm.getCurrentSpeedIndex(), 1);
}
