#pragma once
#include "util/ISerializable.h"

#include <string>

template <class T>
class SaveFields;

// Game calendar date: 30-day months, 12 months, 360-day years.
class Date : public ISerializable {
public:
    int m_iDay = 1;
    int m_iMonth = 1;
    int m_iYear = 0;

    Date() = default;
    Date(int day, int month, int year);
    Date(const Date&) = default;
    Date& operator=(const Date&) = default;

    bool operator<(const Date& o) const;
    bool operator<=(const Date& o) const;
    bool operator>(const Date& o) const;
    bool operator>=(const Date& o) const;
    bool operator==(const Date& o) const;

    // Whole days strictly between this date and the next occurrence of other's day and
    // month (the year is ignored): 0..359.
    int daysUntil(const Date& other) const;
    std::string toString() const;

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Date>& saveFields();
};
