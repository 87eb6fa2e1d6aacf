#pragma once
#include "util/ISerializable.h"

#include <cstdint>
#include <vector>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

class Date;

// One statistics series over the last five game years: a ring of samples taken 4 or 360
// times a year, indexed directly by the calendar date, so the same slot comes back every
// five years.
class Historic : public ISerializable {
public:
    // The largest sample a save holds, either way: no city comes near it, and a sum over all
    // the samples of five years still fits the whole number the statistics show.
    static constexpr double kMaxSample = 1e15;

    explicit Historic(int samplesPerYear = 4);
    ~Historic() override = default;

    int getSamplesPerYear() const { return m_iSamplesPerYear; }
    // The ring slot of a date.
    unsigned slotOf(const Date& date) const;
    float& at(const Date& date) { return m_vValues[slotOf(date)]; }
    float valueAt(const Date& date) const { return m_vValues[slotOf(date)]; }
    // Adds to today's sample, kept within what a save holds.
    void add(const Date& today, float amount);
    // Empties today's slot when a sampling period starts today.
    void startPeriod(const Date& today);

    // The samples of the last whole periods that fit in days, today's own period excluded.
    float sumRecentDays(const Date& today, int days) const;
    // The samples from the period of from to the period of to, both included.
    float sumBetweenDates(const Date& today, const Date& from, const Date& to) const;
    // The samples covering delay + 1 days, going back from the period that lies start days
    // before today.
    float sumWithSampling(const Date& today, int start, int delay) const;

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The fields onto an element being written.
    void write(savefields::SaveOut& out);
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Historic>& saveFields();

    std::vector<float> m_vValues;

private:
    // Sums count samples going back from slot first, wrapping round the ring.
    float sumBackFrom(unsigned first, int count) const;

    int m_iSamplesPerYear;
    // The last slot found and what it was found for: a day adds to one slot once per house.
    mutable std::uint32_t m_iMemoDay = UINT32_MAX;
    mutable std::uint32_t m_iMemoLength = 0;
    mutable int m_iMemoSamples = 0;
    mutable unsigned m_iMemoSlot = 0;
};
