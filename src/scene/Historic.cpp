/*
 * Keeps a ring of samples that is addressed by date: slotOf divides the day number by the length
 * of a period and wraps the result round the ring. add only accumulates, so startPeriod has to
 * empty a slot before the first add of its period, or the amounts pile onto those of five years
 * earlier. The sums find the slot of their latest period and walk backwards from there. Saves hold
 * the samples in slot order, which is not the order of time.
 */
#include "scene/Historic.h"

#include "util/Checks.h"
#include "util/Date.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cstdint>

using namespace tinyxml2;

namespace {
// Days since 1/1 of year 0, in the calendar's unsigned 32-bit arithmetic.
std::uint32_t dayNumber(const Date& d) {
    // Months have 30 days and years 360; the 31 takes off the day and the month that count from 1.
    // So 15/4 of year 2 is 15 + 120 + 720 - 31 = 824.
    return std::uint32_t(d.m_iDay) + std::uint32_t(d.m_iMonth) * 30u + std::uint32_t(d.m_iYear) * 360u - 31u;
}
} // namespace

void Historic::add(const Date& today, float amount) {
    float& sample = m_vValues[slotOf(today)];
    // The sum is made in double and clamped before it narrows to float, so an infinite amount also
    // ends at the limit.
    const double sum = double(sample) + double(amount);
    // A NaN amount leaves the sample as it was.
    if (sum == sum) sample = float(std::clamp(sum, -kMaxSample, kMaxSample));
}

// Five years make 20 slots at 4 samples a year and 1800 at 360. The rate must lie within 1 .. 360,
// since other methods divide by 360 / samplesPerYear, and must divide 360 evenly for periods to
// line up with years.
Historic::Historic(int samplesPerYear)
    : m_vValues(size_t(5 * samplesPerYear), 0.f), m_iSamplesPerYear(samplesPerYear) {}

unsigned Historic::slotOf(const Date& date) const {
    const std::uint32_t day = dayNumber(date);
    const auto length = std::uint32_t(m_vValues.size());
    // The memo holds only for the same day, ring length and rate; m_vValues is public, so its
    // length is compared too. This const method writes the memo, so two threads must not call it
    // on one series at once.
    if (day != m_iMemoDay || length != m_iMemoLength || m_iSamplesPerYear != m_iMemoSamples) {
        // With 4 samples a year a period is 90 days: day 824 gives 824 / 90 = 9, slot 9 of 20.
        m_iMemoSlot = (day / std::uint32_t(360 / m_iSamplesPerYear)) % length;
        m_iMemoDay = day;
        m_iMemoLength = length;
        m_iMemoSamples = m_iSamplesPerYear;
    }
    return m_iMemoSlot;
}

void Historic::startPeriod(const Date& today) {
    bool starts = false;
    // At 4 samples a year the periods start on the first day of months 1, 4, 7 and 10. The named
    // rates are shortcuts for the division that the default case does.
    switch (m_iSamplesPerYear) {
    case 360: starts = true; break;
    case 12: starts = today.m_iDay == 1; break;
    case 4: starts = today.m_iDay == 1 && (today.m_iMonth - 1) % 3 == 0; break;
    default: starts = dayNumber(today) % std::uint32_t(360 / m_iSamplesPerYear) == 0; break;
    }
    if (starts) m_vValues[slotOf(today)] = 0.f;
}

float Historic::sumBackFrom(unsigned first, int count) const {
    const unsigned length = unsigned(m_vValues.size());
    float sum = 0.f;
    unsigned slot = first;
    // Starting at slot 1 of 20, a count of 3 adds slots 1, 0 and 19. The count must not exceed the
    // ring, or slots are added twice; the callers cap it.
    for (int i = 0; i < count; ++i) {
        sum += m_vValues[slot];
        slot = slot == 0 ? length - 1 : slot - 1;
    }
    return sum;
}

float Historic::sumRecentDays(const Date& today, int days) const {
    // Only whole periods count: 200 days at 4 samples a year are 200 / 90 = 2 samples, and fewer
    // than 90 days give 0.
    int n = days / (360 / m_iSamplesPerYear);
    if (n <= 0) return 0.f;
    n = std::min(n, int(m_vValues.size()));
    const unsigned length = unsigned(m_vValues.size());
    const unsigned current = slotOf(today);
    return sumBackFrom(current == 0 ? length - 1 : current - 1, n);
}

float Historic::sumBetweenDates(const Date& today, const Date& from, const Date& to) const {
    // Days from to until today: from 30/12 of year 4 to 10/2 of year 5 it is 10 + (2 + 12 - 12) *
    // 30 - 30 = 40. The two checks demand from <= to <= today.
    const int iStart =
        today.m_iDay + (today.m_iMonth + (today.m_iYear - to.m_iYear) * 12 - to.m_iMonth) * 30 - to.m_iDay;
    FATAL_CHECK(iStart >= 0, "iStart >= 0");
    const int iDelay = ((to.m_iYear - from.m_iYear) * 12 + to.m_iMonth - from.m_iMonth) * 30 + to.m_iDay - from.m_iDay;
    FATAL_CHECK(iDelay >= 0, "iDelay >= 0");
    return sumWithSampling(today, iStart, iDelay);
}

float Historic::sumWithSampling(const Date& today, int start, int delay) const {
    const std::uint32_t period = std::uint32_t(360 / m_iSamplesPerYear);
    // The last period of the span. For today 10/2 of year 5 and a start of 40, (1839 - 40) / 90 =
    // 19, the last quarter of year 4.
    const unsigned iStartWithSampling =
        ((dayNumber(today) - std::uint32_t(start)) / period) % std::uint32_t(m_vValues.size());
    FATAL_CHECK(iStartWithSampling < m_vValues.size(), "iStartWithSampling < m_vValues.size()");
    // The 1 counts both end days: a whole year has a delay of 359, and 360 / 90 = 4 samples. The
    // clamp below makes a span shorter than a period count as one sample and keeps a long one
    // within the ring.
    int iDelayWithSampling = (delay + 1) / int(period);
    FATAL_CHECK(iDelayWithSampling >= 0, "iDelayWithSampling >= 0");
    iDelayWithSampling = std::clamp(iDelayWithSampling, 1, int(m_vValues.size()));
    return sumBackFrom(iStartWithSampling, iDelayWithSampling);
}

const SaveFields<Historic>& Historic::saveFields() {
    using F = SaveFields<Historic>;
    static const F fields(
        "historic", "A series of the city's history: one value per sample of the years kept.", [](F& f) {
            f.part(
                "value",
                "one `<value index=\"unsigned\" value=\"float\">` per sample, in order; a value lies within "
                "-1e+15 .. 1e+15",
                [](Historic& h, savefields::SaveOut& out) {
                    for (size_t i = 0; i < h.m_vValues.size(); ++i) {
                        savefields::SaveOut value = out.child("value");
                        value.number("index", SaveFormat::Unsigned, double(i));
                        value.number("value", SaveFormat::Float, double(h.m_vValues[i]));
                    }
                },
                [](Historic& h, XMLElement* e) {
                    size_t i = 0;
                    // Values beyond the ring are counted but not stored, so that the refusal below
                    // can name the full number. The index gets i as both its limits, which leaves
                    // i as the only number in range.
                    for (XMLElement* value = e->FirstChildElement("value"); value;
                         value = value->NextSiblingElement("value"), ++i) {
                        savefields::readNumber(value, "index", SaveFormat::Unsigned, double(i), double(i));
                        const float v =
                            float(savefields::readNumber(value, "value", SaveFormat::Float, -kMaxSample, kMaxSample));
                        if (i < h.m_vValues.size()) h.m_vValues[i] = v;
                    }
                    if (i != h.m_vValues.size())
                        savefields::refuse(e, "holds " + std::to_string(i) + " values where the series keeps " +
                                                  std::to_string(h.m_vValues.size()));
                });
        });
    return fields;
}

bool Historic::save(XMLDocument&, XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

void Historic::write(savefields::SaveOut& out) { saveFields().save(*this, out); }

// The result carries no verdict on the data: a series of the wrong length is reported through
// savefields::refuse.
bool Historic::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}
