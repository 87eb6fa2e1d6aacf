/*
 * Keeps a calendar of 30-day months and 12-month years. The constructor carries days and months
 * that are out of range, the comparisons order dates by one shared key, and save and load run the
 * same field list.
 */
#include "util/Date.h"
#include "util/SaveFields.h"

#include <tuple>

Date::Date(int day, int month, int year) : m_iDay(day), m_iMonth(month), m_iYear(year) {
    // Each pass moves the day before it looks at the month.
    while (m_iDay < 1 || m_iDay > 30 || m_iMonth < 1 || m_iMonth > 12) {
        // One month moves per pass, and its overflow into the year is settled in the same pass:
        // day 0 of month 1, year 5 becomes day 30 of month 12, year 4.
        if (m_iDay > 30) {
            ++m_iMonth;
            m_iDay -= 30;
        } else if (m_iDay < 1) {
            --m_iMonth;
            m_iDay += 30;
        }
        if (m_iMonth > 12) {
            ++m_iYear;
            m_iMonth -= 12;
        } else if (m_iMonth < 1) {
            --m_iYear;
            m_iMonth += 12;
        }
    }
}

// Tuples compare from the left, so the year decides before the month and the month before the day.
static auto key(const Date& d) { return std::make_tuple(d.m_iYear, d.m_iMonth, d.m_iDay); }

bool Date::operator<(const Date& o) const { return key(*this) < key(o); }
bool Date::operator<=(const Date& o) const { return key(*this) <= key(o); }
bool Date::operator>(const Date& o) const { return key(*this) > key(o); }
bool Date::operator>=(const Date& o) const { return key(*this) >= key(o); }
bool Date::operator==(const Date& o) const { return key(*this) == key(o); }

int Date::daysUntil(const Date& other) const {
    // The last 1 leaves out the end day: the next day gives 0. The same day gives -1, hence 359.
    // With both dates in range the sum is at least -360, so one added year is enough.
    int d = (other.m_iMonth - m_iMonth) * 30 + (other.m_iDay - m_iDay) - 1;
    if (d < 0) d += 360;
    return d;
}

std::string Date::toString() const {
    return "Date(" + std::to_string(m_iDay) + "," + std::to_string(m_iMonth) + "," + std::to_string(m_iYear) + ")";
}

const SaveFields<Date>& Date::saveFields() {
    using F = SaveFields<Date>;
    // Written unsigned, as the calendar has no day before year 0.
    static const F fields("date", "A day of the calendar (30 days a month, 12 months).", [](F& f) {
        // The setters write the members directly, without the constructor's carrying.
        f.computed<unsigned>(
             "day", [](Date& d) { return unsigned(d.m_iDay); }, [](Date& d, unsigned v) { d.m_iDay = int(v); }, 1, 30)
            .computed<unsigned>(
                "month", [](Date& d) { return unsigned(d.m_iMonth); }, [](Date& d, unsigned v) { d.m_iMonth = int(v); },
                1, 12)
            .computed<unsigned>(
                "year", [](Date& d) { return unsigned(d.m_iYear); }, [](Date& d, unsigned v) { d.m_iYear = int(v); }, 0,
                1'000'000);
    });
    return fields;
}

bool Date::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

bool Date::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}
