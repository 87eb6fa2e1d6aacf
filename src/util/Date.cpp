#include "util/Date.h"

#include <tuple>

Date::Date(int day, int month, int year) : m_iDay(day), m_iMonth(month), m_iYear(year) {
    // Each pass moves the day before it looks at the month.
    while (m_iDay < 1 || m_iDay > 30 || m_iMonth < 1 || m_iMonth > 12) {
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

static auto key(const Date& d) { return std::make_tuple(d.m_iYear, d.m_iMonth, d.m_iDay); }

bool Date::operator<(const Date& o) const { return key(*this) < key(o); }
bool Date::operator<=(const Date& o) const { return key(*this) <= key(o); }
bool Date::operator>(const Date& o) const { return key(*this) > key(o); }
bool Date::operator>=(const Date& o) const { return key(*this) >= key(o); }
bool Date::operator==(const Date& o) const { return key(*this) == key(o); }

int Date::daysUntil(const Date& other) const {
    int d = (other.m_iMonth - m_iMonth) * 30 + (other.m_iDay - m_iDay) - 1;
    if (d < 0) d += 360;
    return d;
}

std::string Date::toString() const {
    return "Date(" + std::to_string(m_iDay) + "," + std::to_string(m_iMonth) + "," +
           std::to_string(m_iYear) + ")";
}

bool Date::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    element->SetAttribute("day", static_cast<unsigned>(m_iDay));
    element->SetAttribute("month", static_cast<unsigned>(m_iMonth));
    element->SetAttribute("year", static_cast<unsigned>(m_iYear));
    return true;
}

bool Date::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    unsigned v = 0;
    if (element->QueryUnsignedAttribute("day", &v) == tinyxml2::XML_SUCCESS) m_iDay = int(v);
    if (element->QueryUnsignedAttribute("month", &v) == tinyxml2::XML_SUCCESS) m_iMonth = int(v);
    if (element->QueryUnsignedAttribute("year", &v) == tinyxml2::XML_SUCCESS) m_iYear = int(v);
    return true;
}
