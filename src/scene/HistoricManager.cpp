/*
 * Holds the city's statistics as a list of fixed series and a set of rows with one series per
 * entry. getSeries turns an id and an index into a series, and the methods that add or sum go
 * through it, so a pair that does not exist drops the amount or sums to 0. The current date is
 * read through the owner's pointer at each use, so that date must outlive the manager. Each game
 * day dailyUpdate comes first, then the additions. Saves number the series by position, and
 * loading checks these numbers before it stores samples.
 */
#include "scene/HistoricManager.h"

#include "script/ScriptReaders.h"
#include "util/Date.h"
#include "util/SaveFields.h"
#include "util/SaveReader.h"

#include <cstdint>
#include <string>

using namespace tinyxml2;

namespace {
// Ids 3 to 11 are sampled daily, which takes 1800 slots each; the other ids get 4 samples a year
// in 20 slots.
int samplesOf(int id) { return id >= Historic_PoorCapacity && id <= Historic_Unemployment ? 360 : 4; }
} // namespace

// The length of the resource rows is fixed here, so the resource names must be in place before the
// manager is built; names added later get no entry.
HistoricManager::HistoricManager(const Date* today) : HistoricManager(today, g_resourceNames.size()) {}

// The date is not read here, only its address is kept.
HistoricManager::HistoricManager(const Date* today, std::size_t resourceCount) : m_pDate(today) {
    m_vSeries.reserve(Historic_SeriesCount);
    for (int id = 0; id < Historic_SeriesCount; ++id) m_vSeries.emplace_back(samplesOf(id));
    for (int row = 0; row < Historic_RowCount; ++row) {
        const int rowId = Historic_FirstRow + row;
        // Rows 102 and 103 get 15 entries, one per house level, whatever the number of resources;
        // the other four rows follow resourceCount.
        const bool perLevel = rowId == Historic_HouseLevelCapacity || rowId == Historic_HouseLevelSpare;
        m_vRows.emplace_back(perLevel ? std::size_t(Historic_HouseLevels) : resourceCount, Historic(4));
    }
}

// A skipped day leaves the amounts of five years ago in that day's slot of the daily series. A
// second run on the same day wipes what was already added to the periods that start on it.
void HistoricManager::dailyUpdate() {
    const Date& date = today();
    for (Historic& series : m_vSeries) series.startPeriod(date);
    for (auto& row : m_vRows)
        for (Historic& entry : row) entry.startPeriod(date);
}

Historic* HistoricManager::getSeries(int id, int index) {
    // The cast to const selects the other overload; without it this method would call itself
    // without end. Casting the result back is allowed because this object is not const.
    return const_cast<Historic*>(static_cast<const HistoricManager*>(this)->getSeries(id, index));
}

const Historic* HistoricManager::getSeries(int id, int index) const {
    // The index decides which group is searched, so the two never mix: (3, -1) is a fixed series,
    // while (3, 0) and (102, -1) are null. (101, 5) is entry 5 of the second row.
    if (index == -1) return id >= 0 && id < Historic_SeriesCount ? &m_vSeries[size_t(id)] : nullptr;
    if (id < Historic_FirstRow || id >= Historic_FirstRow + Historic_RowCount || index < 0) return nullptr;
    const auto& row = m_vRows[size_t(id - Historic_FirstRow)];
    return size_t(index) < row.size() ? &row[size_t(index)] : nullptr;
}

// An unknown row has length 0, so a loop over its entries does nothing.
std::size_t HistoricManager::getRowLength(int rowId) const {
    if (rowId < Historic_FirstRow || rowId >= Historic_FirstRow + Historic_RowCount) return 0;
    return m_vRows[size_t(rowId - Historic_FirstRow)].size();
}

void HistoricManager::addToSeries(int id, float amount) {
    if (Historic* series = getSeries(id, -1)) series->add(today(), amount);
}

void HistoricManager::addToResourceSeries(float amount, int rowId, int index) {
    if (index < 0) return; // -1 would select a fixed series
    if (Historic* series = getSeries(rowId, index)) series->add(today(), amount);
}

float HistoricManager::sumRecentDays(int id, int days, int index) const {
    const Historic* series = getSeries(id, index);
    return series ? series->sumRecentDays(today(), days) : 0.f;
}

float HistoricManager::sumYearToDate(int id, int index) const {
    const Date& d = today();
    // The days gone by since 1 January, today left out: on 10/5 it is 10 + 150 - 31 = 129. A daily
    // series then sums 129 samples, a quarterly one 129 / 90 = 1, the first quarter. On 1/1 it is
    // 0 and so is the sum.
    return sumRecentDays(id, d.m_iDay + d.m_iMonth * 30 - 31, index);
}

float HistoricManager::sumThisYear(int id, int index) const {
    const Historic* series = getSeries(id, index);
    // Today's slot is added because sumYearToDate stops before the current period: on 10/5 a
    // quarterly series gives the first quarter plus the second as far as it has come. The test for
    // null guards the call of valueAt.
    return series ? sumYearToDate(id, index) + series->valueAt(today()) : 0.f;
}

float HistoricManager::sumLastYear(int id, int index) const {
    const int year = today().m_iYear - 1;
    // The span covers 360 days, which makes 4 quarterly or 360 daily samples.
    return sumBetween(id, Date(1, 1, year), Date(30, 12, year), index);
}

float HistoricManager::sumPreviousSeason(int id) const {
    const Date& d = today();
    // Seasons are quarters counted from 0. In month 8 the season is 2 and the one before starts in
    // month 4, so the span is 1/4 to 30/6; in month 2 the season is 0 and the span is months 10 to
    // 12 of last year.
    const int season = (d.m_iMonth - 1) / 3;
    const int year = season == 0 ? d.m_iYear - 1 : d.m_iYear;
    const int firstMonth = season == 0 ? 10 : (season - 1) * 3 + 1;
    return sumBetween(id, Date(1, firstMonth, year), Date(30, firstMonth + 2, year), -1);
}

float HistoricManager::sumBetween(int id, const Date& from, const Date& to, int index) const {
    const Historic* series = getSeries(id, index);
    // For a series that exists the dates must satisfy from <= to <= today, which sumBetweenDates
    // checks; for a missing one they are not looked at.
    return series ? series->sumBetweenDates(today(), from, to) : 0.f;
}

// The table is built on the first call and shared by all managers, so its functions get the
// manager as an argument. The readers capture the two helpers by value because the table outlives
// these local variables.
const SaveFields<HistoricManager>& HistoricManager::saveFields() {
    using F = SaveFields<HistoricManager>;
    // Entries are matched by position; their number is the manager's own.
    const auto refuseCount = [](XMLElement* e, const char* what, size_t read, size_t kept) {
        if (read != kept)
            savefields::refuse(
                e, "holds " + std::to_string(read) + " " + what + " where " + std::to_string(kept) + " are kept");
    };
    // Entries come numbered in order from 0: one numbered otherwise says which came before it
    // is missing, or that they are out of order.
    const auto checkNumber = [](XMLElement* element, const char* name, const char* what, size_t expected) {
        const double number = savefields::readNumber(element, name, SaveFormat::Unsigned, 0, UINT32_MAX);
        if (number != double(expected))
            savefields::refuse(element, std::string("is the ") + what + " " +
                                            savefields::format(SaveFormat::Unsigned, number) + " where the " + what +
                                            " " + std::to_string(expected) +
                                            " comes: one before it is missing or they are out of order");
    };
    static const F fields("historicManager", "The city's history.", [&](F& f) {
        f.part(
             "historic", "one `<historic enumID=\"unsigned\">` per series, in order; see `<historic>`",
             [](HistoricManager& m, savefields::SaveOut& out) {
                 for (size_t id = 0; id < m.m_vSeries.size(); ++id) {
                     savefields::SaveOut element = out.child("historic");
                     element.number("enumID", SaveFormat::Unsigned, double(id));
                     m.m_vSeries[id].write(element);
                 }
             },
             [refuseCount, checkNumber](HistoricManager& m, XMLElement* e) {
                 size_t id = 0;
                 for (XMLElement* element = e->FirstChildElement("historic"); element;
                      element = element->NextSiblingElement("historic"), ++id) {
                     // The number is checked before the samples are loaded, so a gap is noticed
                     // before a series takes the values of its neighbour. Series beyond the known
                     // ones are still counted, for the message about the total.
                     checkNumber(element, "enumID", "series", id);
                     if (id < m.m_vSeries.size()) m.m_vSeries[id].load(*e->GetDocument(), element);
                 }
                 refuseCount(e, "series", id, m.m_vSeries.size());
             })
            .part(
                "historicSpec",
                "one `<historicSpec enumID=\"unsigned\">` per table, in order, holding one "
                "`<historic index=\"unsigned\">` per entry, at most as many as the table has; see `<historic>`",
                [](HistoricManager& m, savefields::SaveOut& out) {
                    for (size_t row = 0; row < m.m_vRows.size(); ++row) {
                        savefields::SaveOut spec = out.child("historicSpec");
                        // The number written is the position from 0, not the row's id: row 102 is
                        // saved as 2. Reordering the rows would therefore change what older saves
                        // mean.
                        spec.number("enumID", SaveFormat::Unsigned, double(row));
                        for (size_t i = 0; i < m.m_vRows[row].size(); ++i) {
                            savefields::SaveOut element = spec.child("historic");
                            element.number("index", SaveFormat::Unsigned, double(i));
                            m.m_vRows[row][i].write(element);
                        }
                    }
                },
                [refuseCount, checkNumber](HistoricManager& m, XMLElement* e) {
                    size_t row = 0;
                    for (XMLElement* spec = e->FirstChildElement("historicSpec"); spec;
                         spec = spec->NextSiblingElement("historicSpec"), ++row) {
                        checkNumber(spec, "enumID", "table", row);
                        // A table too many is skipped but still counted, as the loop's step runs
                        // on continue too, and the count after the loop refuses it.
                        if (row >= m.m_vRows.size()) continue;
                        auto& entries = m.m_vRows[row];
                        size_t i = 0;
                        for (XMLElement* element = spec->FirstChildElement("historic"); element;
                             element = element->NextSiblingElement("historic"), ++i) {
                            checkNumber(element, "index", "entry", i);
                            if (i < entries.size()) entries[i].load(*e->GetDocument(), element);
                        }
                        // A table of resources may have grown since the save: the entries it
                        // does not hold keep their values.
                        if (i > entries.size()) refuseCount(spec, "entries", i, entries.size());
                    }
                    // Unlike the entries within a table, the number of tables must match exactly:
                    // a save with 5 of the 6 is refused.
                    refuseCount(e, "tables", row, m.m_vRows.size());
                });
    });
    return fields;
}

bool HistoricManager::save(XMLDocument&, XMLElement* parent) {
    // Tens of thousands of samples: inside a printed save they go straight to its text.
    savefields::ElementStream manager(parent, "historicManager");
    savefields::SaveOut out = manager.items();
    saveFields().save(*this, out);
    return true;
}

bool HistoricManager::load(XMLDocument&, XMLElement* parent) {
    // A save's reader may parse the history apart, beside the load's first steps.
    XMLElement* manager = SaveReader::whole(parent->FirstChildElement("historicManager"));
    // Without a history element the result is false and the series keep the values they had.
    if (!manager) return false;
    saveFields().load(*this, manager);
    return true;
}
