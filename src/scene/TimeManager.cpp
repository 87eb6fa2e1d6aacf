/*
 * Turns real frame time into the game calendar and keeps the player's speed and the top bar in
 * step with it. The calendar file comes first, through Event_SceneLoading, as it gives the day
 * length and the speeds; after that advanceBy runs once a frame, adds to m_dTime and derives
 * m_dDate from it. Speed is held as two indices into m_vSpeeds: the requested one, which the
 * player's commands change, and the current one, which a long frame may lower. Time and date must
 * name the same day, so setDate and load bring them together.
 */
#include "scene/TimeManager.h"

#include "scene/FrameTime.h"
#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "scene/FrontEnd.h"
#include "scene/TopBarPaths.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/XmlNumbers.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tinyxml2;

namespace {
const char* const kTopBar = TopBarPaths::Window;
const char* const kDateText = TopBarPaths::Date;
const char* const kSeasonImage = TopBarPaths::Season;
const char* const kPause = TopBarPaths::PauseSign;
const char* const kAcceleration = TopBarPaths::Acceleration;
const char* const kSpeedText = TopBarPaths::SpeedInfo;
} // namespace

Season seasonOfMonth(int month) {
    static const Season seasons[4] = {
        {"Spring", "FF90A34D"}, {"Summer", "FFCD993F"}, {"Fall", "FFE08040"}, {"Winter", "FF6BAAB3"}};
    // Months 1 to 3 give index 0 and month 7 gives 6 / 3 = 2, Fall; a month out of range is
    // clamped to the first or last season.
    return seasons[std::clamp((month - 1) / 3, 0, 3)];
}

// Days since day 1, month 1 of year 0, which is number 0. Day 15 of month 3 in year 2 is 15 + 90 +
// 720 - 31 = 794.
long long dayNumberOf(const Date& date) { return date.m_iDay + 30LL * date.m_iMonth + 360LL * date.m_iYear - 31; }

// The first date is day number 0 and so agrees with a time of 0.
TimeManager::TimeManager()
    : m_dTime(0.0), m_fDayFraction(0.f), m_fSpeed(1.f), m_dDate(1, 1, 0), m_dSeasonDate(m_dDate), m_fDayDuration(0.f),
      m_iMonthDuration(30), m_iYearDuration(12), m_iFrameStepDivisor(1), m_iCurrentSpeedIndex(1),
      m_iRequestedSpeedIndex(1), m_iResumeSpeedIndex(2), m_iSavedSpeedIndex(0), m_bPaused(false), m_pGUI(nullptr) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &TimeManager::onSceneLoading));
}

void TimeManager::onSceneLoading(const Event_SceneLoading& event) { loadCalendarFile(event.m_sCalendarFile); }

void TimeManager::loadCalendarFile(const std::string& name) {
    // May be null, as without a front end; the methods that show something then leave the top bar
    // alone.
    m_pGUI = g_frontEnd;
    const DataFileScope dataFileScope0(name);
    char* myBuf = readPhysfsFile(name);
    readCalendar(myBuf);
    delete[] myBuf;
}

// The lists are emptied before they are filled, so a second calendar replaces the first.
void TimeManager::readCalendar(const char* myBuf) {
    XMLDocument file;
    FATAL_CHECK(file.Parse(myBuf) == XML_SUCCESS, "file.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xTimeElement = file.FirstChildElement("timemanager");
    FATAL_CHECK(xTimeElement != nullptr, "xTimeElement != nullptr");

    XMLElement* xDurationElement = xTimeElement->FirstChildElement("duration");
    FATAL_CHECK(xDurationElement != nullptr, "xDurationElement != nullptr");
    FATAL_CHECK(xDurationElement->QueryFloatAttribute("day", &m_fDayDuration) == XML_SUCCESS,
                "xDurationElement->QueryFloatAttribute(\"day\", &m_fDayDuration) == XML_SUCCESS");
    FATAL_CHECK(xDurationElement->QueryIntAttribute("month", &m_iMonthDuration) == XML_SUCCESS,
                "xDurationElement->QueryIntAttribute(\"month\", &m_iMonthDuration) == XML_SUCCESS");
    FATAL_CHECK(xDurationElement->QueryIntAttribute("year", &m_iYearDuration) == XML_SUCCESS,
                "xDurationElement->QueryIntAttribute(\"year\", &m_iYearDuration) == XML_SUCCESS");
    // A zero day divides by zero; the date arithmetic everywhere assumes 30 x 12.
    FATAL_CHECK(m_fDayDuration > 0.f && std::isfinite(m_fDayDuration),
                "m_fDayDuration > 0 (the calendar file's day length must be a positive number of seconds)");
    // dayNumberOf has 30 and 360 written into it, while setDateFromDayNumber divides by these
    // members; the two undo each other just when the members are 30 and 12.
    FATAL_CHECK(m_iMonthDuration == 30, "m_iMonthDuration == 30 (the calendar file's month must have 30 days)");
    FATAL_CHECK(m_iYearDuration == 12, "m_iYearDuration == 12 (the calendar file's year must have 12 months)");

    XMLElement* xSpeeds = xTimeElement->FirstChildElement("speeds");
    FATAL_CHECK(xSpeeds != nullptr, "xSpeeds != nullptr");
    m_vSpeeds.clear();
    for (XMLElement* xSpeed = xSpeeds->FirstChildElement("speed"); xSpeed; xSpeed = xSpeed->NextSiblingElement()) {
        float fSpeed = 0.f;
        FATAL_CHECK(xSpeed->QueryFloatAttribute("value", &fSpeed) == XML_SUCCESS,
                    "xSpeed->QueryFloatAttribute(\"value\", &fSpeed) == XML_SUCCESS");
        m_vSpeeds.push_back(fSpeed);
    }
    // Index 0 is the pause, 1 the normal speed, and resume starts at 2.
    FATAL_CHECK(m_vSpeeds.size() >= 3,
                "m_vSpeeds.size() >= 3 (the calendar file needs the pause and at least two running speeds)");
    FATAL_CHECK(m_vSpeeds[0] == 0.f, "m_vSpeeds[0] == 0 (the calendar file's first speed is the pause)");
    // longestFrame takes a speed of 0 or less as standing still, so with this check index 0 alone
    // means the pause.
    FATAL_CHECK(
        std::all_of(m_vSpeeds.begin() + 1, m_vSpeeds.end(), [](float s) { return s > 0.f && std::isfinite(s); }),
        "m_vSpeeds[i] > 0 for i >= 1 (only the calendar file's first speed may stand still)");

    XMLElement* xCalendar = xTimeElement->FirstChildElement("calendar");
    FATAL_CHECK(xCalendar != nullptr, "xCalendar != nullptr");
    XMLElement* xDays = xCalendar->FirstChildElement("days");
    FATAL_CHECK(xDays != nullptr, "xDays != nullptr");
    m_vDays.clear();
    // A day without a value is kept as an empty text, so the days after it do not move up.
    for (XMLElement* xDay = xDays->FirstChildElement("day"); xDay; xDay = xDay->NextSiblingElement("day"))
        m_vDays.emplace_back(xDay->Attribute("value") ? xDay->Attribute("value") : "");
    FATAL_CHECK(m_vDays.size() == 360, "m_vDays.size() == 360");

    XMLElement* xMonths = xCalendar->FirstChildElement("months");
    FATAL_CHECK(xMonths != nullptr, "xMonths != nullptr");
    m_vMonths.clear();
    for (XMLElement* xMonth = xMonths->FirstChildElement("month"); xMonth; xMonth = xMonth->NextSiblingElement("month"))
        m_vMonths.emplace_back(xMonth->Attribute("value") ? xMonth->Attribute("value") : "");
    FATAL_CHECK(m_vMonths.size() == 12, "m_vMonths.size() == 12");
    // The file names the months once for every language; the script's texts name them in the
    // player's (the language is fixed for the run, so this is done once, not every frame).
    if (g_luaManager)
        for (int month = 1; month <= 12; ++month) m_vMonths[size_t(month - 1)] = getTextWithIndex("months", month);
}

// Real seconds a frame may last before it passes one day, divided by m_iFrameStepDivisor. With a
// day of 10 s, speed 2 and divisor 1 that is 5 s. The pause has no limit, which also ends the loop
// in advanceBy.
double TimeManager::longestFrame(float speed) const {
    if (speed <= 0.f) return std::numeric_limits<double>::infinity();
    return double(m_fDayDuration) / speed / m_iFrameStepDivisor;
}

bool TimeManager::advance() {
    // The frame time comes in milliseconds; without a frame clock no time passes.
    const double frameMs = g_frameTime ? double(g_frameTime->getFrameTime()) : 0.0;
    return advanceBy(frameMs / 1000.0);
}

// Returns true when the date moved to another day, and false before the calendar is read.
bool TimeManager::advanceBy(double frameSeconds) {
    if (!isConfigured()) return false;
    // Kept at its full length, before any cut below, for speedUp to judge by.
    m_dLastFrameSeconds = frameSeconds;

    // Starts from the requested speed again in each frame, so a slowdown forced by one long frame
    // does not outlast it.
    m_iCurrentSpeedIndex = m_iRequestedSpeedIndex;
    m_fSpeed = m_vSpeeds[m_iCurrentSpeedIndex];
    m_bPaused = m_iCurrentSpeedIndex == 0;
    showSpeed();

    // A frame longer than one game day runs at a lower speed, and at speed 1 or below it
    // is cut to one day, so a stalled frame never skips days.
    while (frameSeconds > longestFrame(m_fSpeed)) {
        // With a day of 4 s and speeds 0, 1, 2 and 4, a frame of 1.5 s at speed 4 is over its
        // limit of 1 s and runs at 2, whose limit is 2 s. A frame of 5 s falls to speed 1 and is
        // cut to 4 s, one whole day.
        if (m_fSpeed > 1.f) {
            m_iCurrentSpeedIndex = std::max(0, m_iCurrentSpeedIndex - 1);
            // Reached when the speed at index 1 is itself above 1 and the frame is too long even
            // for it; the game then stands still for this frame.
            if (m_iCurrentSpeedIndex == 0) {
                m_bPaused = true;
                m_iResumeSpeedIndex = 1;
                m_iSavedSpeedIndex = 0;
            } else {
                m_bPaused = false;
            }
            m_fSpeed = m_vSpeeds[m_iCurrentSpeedIndex];
            showSpeed();
        } else {
            frameSeconds = longestFrame(m_fSpeed);
        }
    }

    // The share of a day that this frame covers: 2 s at speed 3 with a day of 10 s is 0.6.
    m_fDayFraction = float(frameSeconds / m_fDayDuration * m_fSpeed);
    m_dTime += m_fSpeed * frameSeconds;

    const int previousDay = m_dDate.m_iDay;
    // Rounding of the time may not let the calendar skip a day: it catches up one a frame.
    const long long dayNumber = std::min(static_cast<long long>(m_dTime / m_fDayDuration), dayNumberOf(m_dDate) + 1);
    // If the time has reached day number 12 while the date is at 10, this frame shows 11 and the
    // next one 12.
    setDateFromDayNumber(dayNumber);
    showDateText();
    // Comparing the day of the month is enough: the date moves on by at most one day here, and
    // from day 30 it goes to 1.
    return m_dDate.m_iDay != previousDay;
}

// The inverse of dayNumberOf: 794 gives day 794 % 30 + 1 = 15, month 26 % 12 + 1 = 3 and year 26 /
// 12 = 2.
void TimeManager::setDateFromDayNumber(long long dayNumber) {
    m_dDate.m_iDay = int(dayNumber % m_iMonthDuration) + 1;
    m_dDate.m_iMonth = int(dayNumber / m_iMonthDuration % m_iYearDuration) + 1;
    m_dDate.m_iYear = int(dayNumber / m_iMonthDuration / m_iYearDuration);
}

// Takes the request over at once instead of in the next frame, so the top bar answers right away.
// Slowing down to the pause makes resume go to speed 1, unlike pause(), which remembers the speed
// before it. The speeds must be loaded and the index must lie within them.
void TimeManager::applyRequestedSpeed() {
    if (m_iRequestedSpeedIndex == 0) {
        m_bPaused = true;
        m_iResumeSpeedIndex = 1;
        m_iSavedSpeedIndex = 0;
    } else {
        m_bPaused = false;
    }
    m_iCurrentSpeedIndex = m_iRequestedSpeedIndex;
    m_fSpeed = m_vSpeeds[m_iCurrentSpeedIndex];
    showSpeed();
}

void TimeManager::speedUp() {
    if (!isConfigured()) return;
    // No faster request while the last frame already filled the longest one allowed at the present
    // speed, as advanceBy would only lower it again. From the pause this test always passes, the
    // limit being infinite.
    if (m_iRequestedSpeedIndex < int(m_vSpeeds.size()) - 1 && m_dLastFrameSeconds < longestFrame(m_fSpeed))
        ++m_iRequestedSpeedIndex;
    applyRequestedSpeed();
}

void TimeManager::speedDown() {
    if (!isConfigured()) return;
    if (m_iRequestedSpeedIndex > 0) --m_iRequestedSpeedIndex;
    applyRequestedSpeed();
}

void TimeManager::pause() {
    // A second pause is ignored; it would overwrite the remembered speed with 0, and resume would
    // then stay paused.
    if (m_vSpeeds.empty() || m_iCurrentSpeedIndex == 0) return;
    m_iResumeSpeedIndex = m_iSavedSpeedIndex = m_iRequestedSpeedIndex;
    // The request goes to 0 as well, or the next advanceBy would start the game again.
    m_iCurrentSpeedIndex = m_iRequestedSpeedIndex = 0;
    m_fSpeed = m_vSpeeds[0];
    m_bPaused = true;
    showSpeed();
}

void TimeManager::resume() {
    if (m_vSpeeds.empty() || m_iCurrentSpeedIndex != 0) return;
    m_iCurrentSpeedIndex = m_iRequestedSpeedIndex = m_iResumeSpeedIndex;
    m_fSpeed = m_vSpeeds[m_iCurrentSpeedIndex];
    m_bPaused = false;
    showSpeed();
}

void TimeManager::setDate(const Date& date) {
    m_dDate = date;
    // A whole number of days, so the clock stands at the start of the given day and the next frame
    // goes on from there.
    m_dTime = double(dayNumberOf(date)) * m_fDayDuration;
    showDate(true);
}

void TimeManager::showDate(bool quiet) {
    // The first day of the season's first month: month 8 gives 3 * (7 / 3) + 1 = 7. Set before the
    // front end is looked for, so it also holds without one.
    m_dSeasonDate = Date(1, 3 * ((m_dDate.m_iMonth - 1) / 3) + 1, m_dDate.m_iYear);
    const Season season = seasonOfMonth(m_dDate.m_iMonth);
    if (!m_pGUI) return;
    // The animation belongs to the first three months, and setDate suppresses it by asking for
    // quiet.
    if (!quiet && m_dDate.m_iMonth <= 3) {
        m_pGUI->playDateAnimation();
    }
    m_pGUI->setWindowTextColour(kTopBar, kDateText, season.colour);
    m_pGUI->setWindowImage(kTopBar, kSeasonImage, std::string("GuiButton/") + season.name);
}

std::string TimeManager::getMonthName() const {
    const int i = m_dDate.m_iMonth - 1;
    // Empty while no calendar is loaded or the month is out of range.
    return i >= 0 && i < int(m_vMonths.size()) ? m_vMonths[i] : std::string();
}

std::string TimeManager::getDateText() const {
    if (g_luaManager) return dateText(m_dDate.m_iDay, m_dDate.m_iMonth, m_dDate.m_iYear);
    // Without the script (the calendar on its own) the file's month names are all there is.
    return std::to_string(m_dDate.m_iDay) + " " + getMonthName() + " " + std::to_string(m_dDate.m_iYear);
}

void TimeManager::showDateText() {
    if (m_pGUI) m_pGUI->setWindowText(kTopBar, kDateText, getDateText());
}

void TimeManager::showSpeed() {
    if (!m_pGUI) return;
    // Goes by the current index and not the requested one, so a slowdown forced by a long frame is
    // shown too. Speed index 1 shows none of the three signs.
    const bool paused = m_iCurrentSpeedIndex == 0;
    const bool fast = m_iCurrentSpeedIndex >= 2;
    m_pGUI->setWindowVisible(kTopBar, kPause, paused);
    m_pGUI->setWindowVisible(kTopBar, kAcceleration, fast);
    m_pGUI->setWindowVisible(kTopBar, kSpeedText, fast);
    // The fraction is dropped: a speed of 2.5 reads "x2".
    if (fast) m_pGUI->setWindowText(kTopBar, kSpeedText, "x" + std::to_string(int(m_fSpeed)));
}

const SaveFields<TimeManager>& TimeManager::saveFields() {
    using F = SaveFields<TimeManager>;
    // Built once, at the first call, and used by both save and load, so the two agree on names and
    // ranges.
    static const F fields("timeManager", "The calendar.", [](F& f) {
        f.sub("date", &TimeManager::m_dDate, Date::saveFields(), "today")
            .sub("seasonDate", &TimeManager::m_dSeasonDate, Date::saveFields(), "the start of the season")
            .child("time", [](F& c) { c.number("time", &TimeManager::m_dTime, 0, kMaxTime, "game time in seconds"); })
            .child(
                "speed",
                [](F& c) {
                    // Loading just notes the index in m_iLoadedSpeedIndex; load() fits it to the
                    // calendar's speeds and applies it afterwards.
                    c.computed<int>(
                        "index", [](TimeManager& t) { return t.getPlayerSpeedIndex(); },
                        [](TimeManager& t, int index) { t.m_iLoadedSpeedIndex = index; }, 0, kMaxSpeedIndex,
                        "the speed the player chose, 0 for his pause; a faster one than the calendar "
                        "offers runs at its fastest");
                },
                "the player's speed");
    });
    return fields;
}

int TimeManager::getPlayerSpeedIndex() const {
    // A pause held by a window is not the player's choice, so the speed put aside by pause() is
    // given: if he ran at 3, the save gets 3 and not 0.
    return m_bPaused && m_bHeldByWindow ? m_iResumeSpeedIndex : m_iRequestedSpeedIndex;
}

bool TimeManager::save(XMLDocument& document, XMLElement* element) {
    XMLElement* xTimeManager = document.NewElement("timeManager");
    element->InsertEndChild(xTimeManager);
    saveFields().save(*this, xTimeManager);
    return true;
}

bool TimeManager::load(XMLDocument&, XMLElement* element) {
    XMLElement* xTimeManager = element ? element->FirstChildElement("timeManager") : nullptr;
    // Without the element the calendar stays as it is, and this still counts as success.
    if (!xTimeManager) return true;
    // Marks that no speed has been read; it stays -1 if the fields give none.
    m_iLoadedSpeedIndex = -1;
    saveFields().load(*this, xTimeManager);

    // The date and the time must name the same day, or the next frame would jump. The date
    // is what the player and the script saw, so it wins.
    if (m_fDayDuration > 0.f) {
        const long long timeDay = static_cast<long long>(m_dTime / m_fDayDuration);
        // With a day of 10 s, a time of 57 s is day number 5; if the date says 6, the time becomes
        // 60 s. When they agree, the time keeps its part of the day.
        if (timeDay != dayNumberOf(m_dDate)) {
            m_dTime = double(dayNumberOf(m_dDate)) * m_fDayDuration;
        }
    }

    if (m_iLoadedSpeedIndex >= 0 && !m_vSpeeds.empty()) {
        // An index of 5 under a calendar with four speeds becomes 3, its fastest.
        m_iRequestedSpeedIndex = std::min(m_iLoadedSpeedIndex, int(m_vSpeeds.size()) - 1);
        applyRequestedSpeed();
    } else if (m_pGUI) {
        m_pGUI->setWindowVisible(kTopBar, kPause, false);
        m_pGUI->setWindowVisible(kTopBar, kAcceleration, false);
        m_pGUI->setWindowVisible(kTopBar, kSpeedText, false);
    }
    return true;
}
