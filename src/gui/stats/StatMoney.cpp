#include "gui/stats/StatMoney.h"

#include "scene/HistoricManager.h"
#include "scene/MoneyManager.h"
#include "script/TextLookup.h"
#include "util/Date.h"
#include "world/ObjectManager.h"

#include <algorithm>

namespace {
using Row = StatMoney::Row;
using Paths = StatMoney::Paths;

constexpr Row kIncome[] = {
    {"Text_Tax", "Tax", "Text_Impot", Historic_TaxIncome},
    {"Text_Exportation", "Exportation", "Text_Exportation", Historic_ExportIncome},
    {"Text_Other", "Other", "Text_Other", Historic_ObservatoryIncome},
};
constexpr Row kExpenses[] = {
    {"Text_Construction", "Construction", "Text_Impot", Historic_ConstructionCosts},
    {"Text_Salary", "Salary", "Text_Salaire", Historic_Wages},
    {"Text_Importation", "Importation", "Text_Importation", Historic_ImportSpending},
    {"Text_Gift", "Gifts", "Text_Gift", Historic_EmperorGifts},
    {"Text_Request", "Request", "Text_Request", Historic_EmperorRequests},
    {"Text_Other", "Other", "Text_Other", -1},
};
// The totals add their rows in this order.
constexpr int kIncomeSeries[] = {Historic_TaxIncome, Historic_ExportIncome, Historic_ObservatoryIncome};
constexpr int kExpenseSeries[] = {Historic_Wages, Historic_ImportSpending, Historic_EmperorGifts,
                                  Historic_EmperorRequests, Historic_ConstructionCosts};
constexpr const char* kTotal = "Text_Other2";
// The tax levels' colours, lowest first; a further level keeps the white of the text.
constexpr const char* kTaxColours[] = {"[colour='FFA9BA6A']", "[colour='FFE89A64']", "[colour='FFEE7F72']"};
// The money gauge of the houses, which the tax collectors fill.
constexpr int kMoneyNeed = 6;
} // namespace

float StatMoney::thisYear(const HistoricManager& history, int series) {
    const Date& today = history.today();
    return history.sumRecentDays(series, today.m_iDay - 1 + 30 * (today.m_iMonth - 1));
}

// The calendar has no year before year 0: such a year holds nothing.
float StatMoney::lastYear(const HistoricManager& history, int series) {
    return history.today().m_iYear > 0 ? history.sumLastYear(series) : 0.f;
}

float StatMoney::lastYearTreasury(const HistoricManager& history) {
    const int year = history.today().m_iYear - 1;
    if (year < 0) return 0.f;
    return history.sumBetween(Historic_TreasuryAfterWages, Date(29, 12, year), Date(30, 12, year));
}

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

void StatMoney::fillColumn(const HistoricManager& history, bool current) {
    const auto sum = [&](int series) {
        if (series < 0) return 0.f;
        return current ? thisYear(history, series) : lastYear(history, series);
    };
    const std::string panel = kPanel;
    const std::string income = panel + (current ? Paths::IncomeThisYear : Paths::IncomeLastYear);
    const std::string expenses = panel + (current ? Paths::ExpenseThisYear : Paths::ExpenseLastYear);

    for (const Row& row : kIncome) setChildText(figure(sum(row.series)), income + row.value);
    float totalIncome = 0.f;
    for (int series : kIncomeSeries) totalIncome += sum(series);
    setChildText(figure(totalIncome), income + kTotal);

    for (const Row& row : kExpenses) setChildText(figure(sum(row.series)), expenses + row.value);
    float totalExpenses = 0.f;
    for (int series : kExpenseSeries) totalExpenses += sum(series);
    setChildText(figure(totalExpenses), expenses + kTotal);

    const std::string table = panel + Paths::Table;
    setChildText(figure(totalIncome - totalExpenses),
                 table + (current ? "Text_BalanceThisYear" : "Text_BalanceLastYear"));
    setChildText(current ? std::to_string(g_moneyManager->money) : figure(lastYearTreasury(history)),
                 table + (current ? "Text_TresorieThisYear" : "Text_TresorieLastYear"));
}

std::string StatMoney::taxText(const HistoricManager& history) const {
    const int level = g_moneyManager->taxIndex;
    std::string text = "[colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Minus']  ";
    if (level >= 0 && level < int(std::size(kTaxColours))) text += kTaxColours[level];
    text += "[vert-alignment='bottom']" + getTextWithParams({"Stat", "Money", "TaxRate"}, {"level"},
                                                            {getText({"Stat", "Money", std::to_string(level)})});
    text += "  [colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Plus']\n\n";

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
    text += "[colour = 'FFC8B89C']" +
            getTextWithParams({"Stat", "Money", "TaxInhabitants"}, {"nbInhabitant"},
                              {figure(history.sumRecentDays(Historic_HousesTaxed, 90))}) +
            "\n";
    return text;
}

bool StatMoney::onOwnButton(const std::string& name) {
    const int step = name == "Button_Plus" ? 1 : name == "Button_Minus" ? -1 : 0;
    if (step == 0) return false;
    if (g_moneyManager) g_moneyManager->stepTaxLevel(step);
    refresh();
    return true;
}
