/*
 * Fills the money tab with a table for this year and last year and a text on taxes. The constant
 * rows tie each line of the table to its windows and its history series; column adds up the
 * figures of one year from them, and fillColumn writes these into the windows. refresh does this
 * for both years, then writes the tax text and sets the state of the two buttons. A click on a
 * button changes the tax level through g_moneyManager and runs refresh again.
 */
#include "gui/stats/StatMoney.h"

#include "scene/Historic.h"
#include "scene/HistoricManager.h"
#include "scene/MoneyManager.h"
#include "script/TextLookup.h"
#include "util/Date.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <iterator>

namespace {
using Row = StatMoney::Row;
using Paths = StatMoney::Paths;

// The tax series holds the observatory's income too, which the row "other" shows: the tax row
// takes it out again, so that every coin is on one line.
constexpr Row kIncome[] = {
    {"Text_Tax", "Tax", "Text_Impot", {{Historic_TaxIncome, 1.f}, {Historic_ObservatoryIncome, -1.f}}},
    {"Text_Exportation", "Exportation", "Text_Exportation", {{Historic_ExportIncome, 1.f}}},
    {"Text_Other", "Other", "Text_Other", {{Historic_ObservatoryIncome, 1.f}, {Historic_OtherIncome, 1.f}}},
};
// A row with one term leaves the second at its default series of -1, which rowSum skips. The first
// name is the label's window and the last the value's, and the two can differ, as for
// construction. The order here is the order of the figures in Column.
constexpr Row kExpenses[] = {
    {"Text_Construction", "Construction", "Text_Impot", {{Historic_ConstructionCosts, 1.f}}},
    {"Text_Salary", "Salary", "Text_Salaire", {{Historic_Wages, 1.f}}},
    {"Text_Importation", "Importation", "Text_Importation", {{Historic_ImportSpending, 1.f}}},
    {"Text_Gift", "Gifts", "Text_Gift", {{Historic_EmperorGifts, 1.f}}},
    {"Text_Request", "Request", "Text_Request", {{Historic_EmperorRequests, 1.f}}},
    {"Text_Other", "Other", "Text_Other", {{Historic_OtherExpenses, 1.f}}},
};
// Names the total's window in the four value columns and among the income labels; the expense
// labels use Text_Total instead.
constexpr const char* kTotal = "Text_Other2";
// The tax levels' colours, lowest first; a further level keeps the white of the text.
constexpr const char* kTaxColours[] = {"[colour='FFA9BA6A']", "[colour='FFE89A64']", "[colour='FFEE7F72']"};
// The money gauge of the houses, which the tax collectors fill.
constexpr int kMoneyNeed = 6;
} // namespace

float StatMoney::thisYear(const HistoricManager& history, int series) { return history.sumThisYear(series); }

// The calendar has no year before year 0: such a year holds nothing.
float StatMoney::lastYear(const HistoricManager& history, int series) {
    return history.today().m_iYear > 0 ? history.sumLastYear(series) : 0.f;
}

// The caller's sum function decides the year, so the same rows serve both columns. With 500 in the
// tax series and 120 from the observatory, the tax row gives 500 - 120 = 380 and the 120 appears
// in the row "other".
float StatMoney::rowSum(const Row& row, const std::function<float(int)>& sum) {
    float total = 0.f;
    for (const Row::Term& term : row.terms)
        if (term.series >= 0) total += term.sign * sum(term.series);
    return total;
}

// A row added to kIncome or kExpenses enters this list by itself, with its label and its window in
// both years. The fixed labels, balances and treasuries are named by hand. Paths stand without
// kPanel.
std::vector<std::string> StatMoney::ownChildren() const {
    std::vector<std::string> paths{Paths::ThisYearCaption, Paths::LastYearCaption, Paths::Tax, Paths::Minus,
                                   Paths::Plus};
    for (const char* columns : {Paths::IncomeThisYear, Paths::IncomeLastYear}) {
        for (const Row& row : kIncome) paths.push_back(std::string(columns) + row.value);
        paths.push_back(std::string(columns) + kTotal);
    }
    for (const char* columns : {Paths::ExpenseThisYear, Paths::ExpenseLastYear}) {
        for (const Row& row : kExpenses) paths.push_back(std::string(columns) + row.value);
        paths.push_back(std::string(columns) + kTotal);
    }
    for (const Row& row : kIncome) paths.push_back(std::string(Paths::IncomeLabels) + row.label);
    for (const Row& row : kExpenses) paths.push_back(std::string(Paths::ExpenseLabels) + row.label);
    for (const char* label :
         {"Decoration_Revenu/Text_Title", "Decoration_Revenu/Text_Other2", "Decoration_Depense/Text_Title",
          "Decoration_Depense/Text_Total", "Text_Balance", "Text_BalanceThisYear", "Text_BalanceLastYear",
          "Text_TotalMoney", "Text_TresorieThisYear", "Text_TresorieLastYear"})
        paths.push_back(std::string(Paths::Table) + label);
    return paths;
}

void StatMoney::setTexts() {
    StatTab::setTexts();
    const std::string panel = kPanel;
    setChildText(getText("Stat", "Income"), panel + Paths::IncomeLabels + "Text_Title");
    for (const Row& row : kIncome)
        setChildText(getText({"Stat", "Money", row.key}), panel + Paths::IncomeLabels + row.label);
    setChildText(getText({"Stat", "Money", "TotalIncome"}), panel + Paths::IncomeLabels + kTotal);
    setChildText(getText({"Stat", "Money", "Expense"}), panel + Paths::ExpenseLabels + "Text_Title");
    for (const Row& row : kExpenses)
        setChildText(getText({"Stat", "Money", row.key}), panel + Paths::ExpenseLabels + row.label);
    setChildText(getText({"Stat", "Money", "TotalExpense"}), panel + Paths::ExpenseLabels + "Text_Total");
    setChildText(getText({"Stat", "Money", "Balance"}), panel + Paths::Table + "Text_Balance");
    setChildText(getText({"Stat", "Money", "TotalTreasury"}), panel + Paths::Table + "Text_TotalMoney");
    setChildText(getText({"Stat", "Money", "ThisYear"}), panel + Paths::ThisYearCaption);
    setChildText(getText({"Stat", "Money", "LastYear"}), panel + Paths::LastYearCaption);
}

void StatMoney::refresh() {
    // fillColumn and taxText use both pointers without a check of their own, so this test must
    // stay ahead of them.
    if (!m_pObjectManager || !g_moneyManager) return;
    const HistoricManager& history = *m_pObjectManager->getHistoricManager();
    fillColumn(history, true);
    fillColumn(history, false);
    setChildText(taxText(history), std::string(kPanel) + Paths::Tax);
    // Without tax levels there is no level to go to.
    const bool levels = !g_moneyManager->moneyMTaxVariance.empty();
    setChildEnabled(levels, std::string(kPanel) + Paths::Minus);
    setChildEnabled(levels, std::string(kPanel) + Paths::Plus);
}

// Touches no window, so the figures can be had without drawing; fillColumn also uses it to work
// out last year's treasury.
StatMoney::Column StatMoney::column(const HistoricManager& history, bool current) {
    const std::function<float(int)> sum = [&](int series) {
        return current ? thisYear(history, series) : lastYear(history, series);
    };
    Column figures;
    for (const Row& row : kIncome) {
        figures.income.push_back(rowSum(row, sum));
        // The total adds the untruncated rows, and figure cuts the decimals only on display. Rows
        // of 10.6 and 5.6 show as 10 and 5, yet their total of 16.2 shows as 16.
        figures.totalIncome += figures.income.back();
    }
    for (const Row& row : kExpenses) {
        figures.expenses.push_back(rowSum(row, sum));
        figures.totalExpenses += figures.expenses.back();
    }
    return figures;
}

void StatMoney::fillColumn(const HistoricManager& history, bool current) {
    const std::string panel = kPanel;
    const std::string income = panel + (current ? Paths::IncomeThisYear : Paths::IncomeLastYear);
    const std::string expenses = panel + (current ? Paths::ExpenseThisYear : Paths::ExpenseLastYear);
    const Column figures = column(history, current);
    // Index i pairs figure and window, which works because column filled the vectors in the order
    // of the same rows.
    for (size_t i = 0; i < std::size(kIncome); ++i) setChildText(figure(figures.income[i]), income + kIncome[i].value);
    setChildText(figure(figures.totalIncome), income + kTotal);
    for (size_t i = 0; i < std::size(kExpenses); ++i)
        setChildText(figure(figures.expenses[i]), expenses + kExpenses[i].value);
    setChildText(figure(figures.totalExpenses), expenses + kTotal);

    const std::string table = panel + Paths::Table;
    const float balance = figures.totalIncome - figures.totalExpenses;
    setChildText(figure(balance), table + (current ? "Text_BalanceThisYear" : "Text_BalanceLastYear"));
    // Last year's treasury is the one this year started from: today's less this year's balance,
    // every coin that moved this year being on one of its lines.
    const float treasury =
        current ? float(g_moneyManager->money) : float(g_moneyManager->money) - column(history, true).balance();
    // Today's money is printed directly and not through the float, which holds whole numbers
    // exactly only up to 16,777,216.
    setChildText(current ? std::to_string(g_moneyManager->money) : figure(treasury),
                 table + (current ? "Text_TresorieThisYear" : "Text_TresorieLastYear"));
}

std::string StatMoney::taxText(const HistoricManager& history) const {
    const int level = g_moneyManager->taxIndex;
    // The window tags embed the two buttons in the line of text, around the tax level. The names
    // must be those of the children under Text_Tax.
    std::string text = "[colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Minus']  ";
    // The bounds check keeps a level outside the three colours from reading past the table.
    if (level >= 0 && level < int(std::size(kTaxColours))) text += kTaxColours[level];
    text += "[vert-alignment='bottom']" + getTextWithParams({"Stat", "Money", "TaxRate"}, {"level"},
                                                            {getText({"Stat", "Money", std::to_string(level)})});
    text += "  [colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Plus']\n\n";

    // Both house types are added into one coverage: 12 of 20 and 3 of 5 show as 15/25.
    int covered = 0, counted = 0;
    for (const char* house : {"Building_HousePoor", "Building_HouseRich"}) {
        const auto [c, t] = m_pObjectManager->getHouseGaugeCoverage(house, kMoneyNeed);
        covered += c;
        counted += t;
    }
    text += "[colour = 'FFC8B89C']" +
            getTextWithParams({"Stat", "Money", "Perceptor"}, {"nbPercepteur", "coverage"},
                              {std::to_string(m_pObjectManager->countPlacedObjects("Building_Taxman")),
                               std::to_string(covered) + "/" + std::to_string(counted)}) +
            "\n\n\n";
    // The houses of the collection that opened this season: the one whose taxes this year's
    // column already holds, and after which the house windows wait for a collector again.
    const Date& today = history.today();
    // The date in this line is the first day of the current season. Integer division does the
    // rounding: for August (8 - 1) / 3 * 3 + 1 is 7, so 1 July, and January to March all give 1. A
    // missing series shows as 0 houses.
    const Historic* taxed = history.getSeries(Historic_HousesTaxed);
    text += "[colour = 'FFC8B89C']" +
            getTextWithParams(
                {"Stat", "Money", "TaxInhabitants"}, {"nbInhabitant", "date"},
                {figure(taxed ? taxed->valueAt(today) : 0.f), dayMonthText(1, (today.m_iMonth - 1) / 3 * 3 + 1)}) +
            "\n";
    return text;
}

bool StatMoney::onOwnButton(const std::string& name) {
    const int step = name == "Button_Plus" ? 1 : name == "Button_Minus" ? -1 : 0;
    // Any other button is reported as not handled, with nothing changed.
    if (step == 0) return false;
    if (g_moneyManager) g_moneyManager->stepTaxLevel(step);
    // The new level shows only after the text is rebuilt, so the refresh must follow the step.
    refresh();
    return true;
}
