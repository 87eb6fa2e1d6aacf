#pragma once
#include "events/EventBus.h"
#include "util/Date.h"
#include "util/ISerializable.h"

#include <memory>
#include <string>
#include <vector>

template <class T>
class SaveFields;

class Event_SceneLoading;
class FrontEnd;

// The season a month belongs to, with the top bar's image name and date colour.
struct Season {
    const char* name;   // "Spring", "Summer", "Fall", "Winter"
    const char* colour; // CEGUI colour string
};
Season seasonOfMonth(int month);

// The game calendar of one scene: turns frame time into game time at the chosen speed,
// decides when a new game day begins and keeps the top bar's date, season and speed.
class TimeManager : public ISerializable {
public:
    // The most game time a save holds, in seconds: millions of years past the calendar's last
    // day, and still a whole day count once divided by a day's length.
    static constexpr double kMaxTime = 1e15;
    static constexpr int kMaxSpeedIndex = 15;

    TimeManager();

    void onSceneLoading(const Event_SceneLoading& event);
    // Reads the calendar file from the mounted archives.
    void loadCalendarFile(const std::string& name);
    // Reads a calendar file's text; a malformed or inconsistent file stops the program.
    void readCalendar(const char* text);

    // Once per frame, with the last frame's duration from the frame timer. True when the
    // day of the month changed in this frame.
    bool advance();
    bool advanceBy(double frameSeconds);

    void pause();
    void resume();
    void speedUp();
    void speedDown();
    void setDate(const Date& date);
    void showDate(bool quiet);
    void showDateText();
    void showSpeed();
    std::string getMonthName() const;
    // "15 August 1851".
    std::string getDateText() const;

    double getTime() const { return m_dTime; }
    const Date& getDate() const { return m_dDate; }
    const Date& getSeasonDate() const { return m_dSeasonDate; }
    float getDayFraction() const { return m_fDayFraction; }
    float getSpeed() const { return m_fSpeed; }
    bool isPaused() const { return m_bPaused; }
    int getCurrentSpeedIndex() const { return m_iCurrentSpeedIndex; }
    int getRequestedSpeedIndex() const { return m_iRequestedSpeedIndex; }
    int getSavedSpeedIndex() const { return m_iSavedSpeedIndex; }
    // The speed the player chose, which a save keeps: 0 for his own pause, and while a window
    // holds the calendar the speed that window gives back.
    int getPlayerSpeedIndex() const;
    // Told by the interface before a save: the pause in force is a window's, not the player's.
    void setHeldByWindow(bool held) { m_bHeldByWindow = held; }
    float getDayDuration() const { return m_fDayDuration; }
    const std::vector<float>& getSpeeds() const { return m_vSpeeds; }
    const std::vector<std::string>& getDays() const { return m_vDays; }
    const std::vector<std::string>& getMonths() const { return m_vMonths; }
    void setFrameStepDivisor(int divisor) { m_iFrameStepDivisor = divisor > 0 ? divisor : 1; }

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<TimeManager>& saveFields();

private:
    bool isConfigured() const { return !m_vSpeeds.empty() && m_fDayDuration > 0.f; }
    // The longest frame, in seconds, that adds no more than one day at the given speed.
    double longestFrame(float speed) const;
    // The common end of every speed change: paused state, current index, speed, display.
    void applyRequestedSpeed();
    void setDateFromDayNumber(long long dayNumber);

    double m_dTime;
    float m_fDayFraction;
    float m_fSpeed;
    Date m_dDate;
    Date m_dSeasonDate;
    float m_fDayDuration;
    int m_iMonthDuration;
    int m_iYearDuration;
    int m_iFrameStepDivisor;
    std::vector<std::string> m_vDays;
    std::vector<std::string> m_vMonths;
    std::vector<float> m_vSpeeds;
    int m_iCurrentSpeedIndex;
    int m_iRequestedSpeedIndex;
    int m_iResumeSpeedIndex;
    int m_iSavedSpeedIndex;
    bool m_bPaused;
    FrontEnd* m_pGUI;
    bool m_bHeldByWindow = false;
    // The player's speed a loaded save names, -1 when it names none (saves written before it).
    int m_iLoadedSpeedIndex = -1;

    // The duration of the frame last advanced; speedUp refuses a speed that frame could not
    // have run at.
    double m_dLastFrameSeconds = 0.0;
    EventSubscriptions m_subscriptions;
};

// Day number of a date, 0 for 1 January of year 0.
long long dayNumberOf(const Date& date);
