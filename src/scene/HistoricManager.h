#pragma once
#include "scene/Historic.h"
#include "util/ISerializable.h"

#include <cstddef>
#include <vector>

template <class T>
class SaveFields;

class Date;

// Ids of the history series. The fixed series 0..24 are selected with the index -1; the rows
// from 100 on hold one entry per resource type (per house level for 102 and 103).
enum HistoricSeries : int {
    Historic_TaxIncome = 0,              // 4 a year
    Historic_Wages = 1,                  // 4
    Historic_TreasuryAfterWages = 2,     // 4
    Historic_PoorCapacity = 3,           // 360
    Historic_PoorLeft = 4,               // 360
    Historic_PoorArrived = 5,            // 360
    Historic_PoorInhabitants = 6,        // 360
    Historic_RichCapacity = 7,           // 360
    Historic_RichLeft = 8,               // 360
    Historic_RichArrived = 9,            // 360
    Historic_RichInhabitants = 10,       // 360
    Historic_Unemployment = 11,          // 360
    Historic_ImportSpending = 12,        // 4
    Historic_ExportIncome = 13,          // 4
    Historic_ImportCaravansSent = 14,    // 4
    Historic_ExportCaravansSent = 15,    // 4
    Historic_ImportCaravansArrived = 16, // 4
    Historic_ExportCaravansArrived = 17, // 4
    Historic_EmperorRequests = 18,       // 4
    Historic_EmperorGifts = 19,          // 4
    Historic_ObservatoryIncome = 20,     // 4
    Historic_ConstructionCosts = 21,     // 4
    Historic_HousesTaxed = 22,           // 4
    // The money that no other series counts: the emperor's loan and the like coming in, the
    // trade roads opened going out. With them every coin of the treasury is on a line.
    Historic_OtherIncome = 23,   // 4
    Historic_OtherExpenses = 24, // 4
    Historic_SeriesCount = 25,

    Historic_Produced = 100,
    Historic_Consumed = 101,
    Historic_HouseLevelCapacity = 102,
    Historic_HouseLevelSpare = 103,
    Historic_Exported = 104,
    // What import caravans unloaded at the trading post, as paid for.
    Historic_Imported = 105,
    Historic_FirstRow = 100,
    Historic_RowCount = 6,
    Historic_HouseLevels = 15,
};

// The city's statistics over the last five game years. Rules add amounts to today's sample;
// the statistics windows and the script read sums over recent days or calendar spans. Today
// is read through the calendar's current date, which the owner hands in.
class HistoricManager : public ISerializable {
public:
    // The rows of resources get one entry per name of the script's resource list.
    explicit HistoricManager(const Date* today);
    HistoricManager(const Date* today, std::size_t resourceCount);
    ~HistoricManager() override = default;

    // Once per game day, before any rule adds to today's samples: empties the slots whose
    // sampling period starts today.
    void dailyUpdate();

    // Adds to today's sample of a fixed series; an unknown id is ignored.
    void addToSeries(int id, float amount);
    // Adds to today's sample of entry index of a row; an entry that does not exist is ignored.
    void addToResourceSeries(float amount, int rowId, int index);

    // The series (id, -1) for a fixed id, (id, index) for a row entry; null for any other pair.
    Historic* getSeries(int id, int index = -1);
    const Historic* getSeries(int id, int index = -1) const;

    // Sums of a series; 0 for a series that does not exist.
    float sumRecentDays(int id, int days, int index = -1) const;
    float sumYearToDate(int id, int index = -1) const;
    // The year so far, today's own period included: what has come and gone since 1 January.
    float sumThisYear(int id, int index = -1) const;
    float sumLastYear(int id, int index = -1) const;
    float sumPreviousSeason(int id) const;
    float sumBetween(int id, const Date& from, const Date& to, int index = -1) const;

    const Date& today() const { return *m_pDate; }
    std::size_t getRowLength(int rowId) const;

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<HistoricManager>& saveFields();

private:
    std::vector<Historic> m_vSeries;
    std::vector<std::vector<Historic>> m_vRows;
    const Date* m_pDate;
};
