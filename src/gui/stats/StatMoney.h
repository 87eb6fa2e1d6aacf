#pragma once
#include "gui/stats/StatTab.h"

#include <functional>
#include <string>
#include <vector>

class HistoricManager;

// Statistics tab: money. Income and expenses by kind for this year and last year, the balance
// and the treasury, and the tax level with its minus and plus buttons, the tax collectors and
// the houses that paid.
class StatMoney : public StatTab {
public:
    using StatTab::StatTab;

    void refresh() override;

    // One row of the table: its label, its value window in each column and the history series
    // it adds up, each with its sign (a series -1 adds nothing).
    struct Row {
        struct Term {
            int series = -1;
            float sign = 1.f;
        };
        const char* label;
        const char* key;
        const char* value;
        Term terms[2];
    };
    // The untruncated figures of one column, rows in the table's order.
    struct Column {
        std::vector<float> income, expenses;
        float totalIncome = 0.f, totalExpenses = 0.f;
        float balance() const { return totalIncome - totalExpenses; }
    };
    // The figure of a row: a float sum truncated toward zero.
    static std::string figure(float sum) { return std::to_string(static_cast<long long>(sum)); }
    // This year's sum of a series: from 1 January to today, today's season included.
    static float thisYear(const HistoricManager& history, int series);
    // Last year's sum of a series: its four seasons.
    static float lastYear(const HistoricManager& history, int series);
    // This year's (current) or last year's column.
    static Column column(const HistoricManager& history, bool current);

    struct Paths {
        static constexpr const char* Table = "Decoration_Text/Container_Table/";
        static constexpr const char* IncomeLabels = "Decoration_Text/Container_Table/Decoration_Revenu/";
        static constexpr const char* IncomeThisYear = "Decoration_Text/Container_Table/Container_RevenuThisYear/";
        static constexpr const char* IncomeLastYear = "Decoration_Text/Container_Table/Container_RevenuLastYear/";
        static constexpr const char* ExpenseLabels = "Decoration_Text/Container_Table/Decoration_Depense/";
        static constexpr const char* ExpenseThisYear = "Decoration_Text/Container_Table/Container_DepenseThisYear/";
        static constexpr const char* ExpenseLastYear = "Decoration_Text/Container_Table/Container_DepenseLastYear/";
        static constexpr const char* ThisYearCaption =
            "Decoration_Text/Container_Table/Background_LastYear/Text_ThisYear";
        static constexpr const char* LastYearCaption =
            "Decoration_Text/Container_Table/Background_ThisYear/Text_ThisYear";
        static constexpr const char* Tax = "Decoration_Text/Text_Tax";
        static constexpr const char* Minus = "Decoration_Text/Text_Tax/Button_Minus";
        static constexpr const char* Plus = "Decoration_Text/Text_Tax/Button_Plus";
    };

protected:
    void setTexts() override;
    bool onOwnButton(const std::string& name) override;
    std::vector<std::string> ownButtons() const override { return {Paths::Minus, Paths::Plus}; }
    std::vector<std::string> ownChildren() const override;

private:
    static float rowSum(const Row& row, const std::function<float(int)>& sum);
    // Both columns of the table from the history, the second from last year's.
    void fillColumn(const HistoricManager& history, bool current);
    std::string taxText(const HistoricManager& history) const;
};
