/*
 * Keeps the city's money between plus and minus kMoneyLimit and moves it through single payments,
 * seasonal taxes and wages, and a daily check for debt. The constructor takes the starting sums
 * and the tax and pay tables from the script, and a load later replaces the sums and indices but
 * not the tables. Each change of money passes through addMoney, which applies the limits, and its
 * callers then refresh the top bar. Wages depend on the labour array, so the days have to be
 * filled in through setDailyLabour before payWorkers runs.
 */
#include "scene/MoneyManager.h"

// The GUI's window kinds name a House too: the class is written "class House" here.
#include "object/House.h"
#include "scene/EmperorManager.h"
#include "scene/Employer.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/TopBarPaths.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/XmlNumbers.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <tinyxml2.h>

using namespace tinyxml2;

MoneyManager* g_moneyManager = nullptr;

namespace {
constexpr int kDaysPerSeason = 90;
}

// Without a script the sums stay at their defaults and both tables are empty. The indices are
// clamped last because their limits come from the table sizes.
MoneyManager::MoneyManager(LuaManager* lua) : labor(kDaysPerSeason, 0) {
    if (lua) {
        money = getConstantInt(*lua, "startingMoney");
        loan = getConstantInt(*lua, "loan");
        maxNegativeAuthorized = getConstantInt(*lua, "maxNegativeAuthorized");
        moneyMPay = getConstantInt(*lua, "moneyMPay");
        taxIndex = getConstantInt(*lua, "moneyMTaxDefault");
        payIndex = getConstantInt(*lua, "moneyMPayDefault");
        moneyMTaxVariance = *getConstantFloatVector(*lua, "moneyMTaxVariance", true);
        moneyMPayVariance = *getConstantFloatVector(*lua, "moneyMPayVariance", true);
    }
    clampIndices();
    showMoney();
}

// The global is cleared only if it points here, so destroying one treasury leaves another that has
// taken its place registered.
MoneyManager::~MoneyManager() {
    if (g_moneyManager == this) g_moneyManager = nullptr;
}

void MoneyManager::showMoney() {
    if (g_frontEnd) g_frontEnd->setWindowText(TopBarPaths::Window, TopBarPaths::Money, std::to_string(money));
}

// The sum is done in long long so that a large cost cannot overflow. With 100 in hand and 500 of
// debt allowed, a cost of 600 passes and 601 does not.
bool MoneyManager::canSpend(long long cost) const {
    return (long long)money + (long long)maxNegativeAuthorized - cost >= 0;
}

// The order matters for an empty table: the first line gives -1 and the second lifts it back to 0.
void MoneyManager::clampPayIndex() {
    payIndex = std::min(payIndex, int(moneyMPayVariance.size()) - 1);
    payIndex = std::max(payIndex, 0);
}

void MoneyManager::stepTaxLevel(int step) {
    // Without tax levels there is nothing to choose.
    if (moneyMTaxVariance.empty()) return;
    // The early return above guarantees an upper bound of at least 0, which std::clamp needs. With
    // three levels, a plus at index 2 stays at 2.
    taxIndex = std::clamp(taxIndex + step, 0, int(moneyMTaxVariance.size()) - 1);
}

void MoneyManager::stepPayLevel(int step) {
    payIndex = std::max(payIndex + step, 0);
    clampPayIndex();
}

void MoneyManager::setDailyLabour(int day, int workers) {
    if (day >= 0 && day < int(labor.size())) labor[size_t(day)] = workers;
}

// Adding in long long and clamping before the cast keeps the result within int.
void MoneyManager::addMoney(long long amount) {
    money = int(std::clamp((long long)money + amount, -(long long)kMoneyLimit, (long long)kMoneyLimit));
}

// The old treasury is read first so that the history gets the difference really made. At
// 999,999,900, receiving 500 adds and records only 100.
void MoneyManager::receive(long long amount, int series) {
    const int before = money;
    addMoney(amount);
    // What the treasury's bounds kept out did not come in.
    if (m_pHistory) m_pHistory->addToSeries(series, float((long long)money - before));
    showMoney();
}

// The difference is taken the other way round, so spending is recorded as a positive number.
void MoneyManager::pay(long long amount, int series) {
    const int before = money;
    addMoney(-amount);
    if (m_pHistory) m_pHistory->addToSeries(series, float((long long)before - money));
    showMoney();
}

// The inner max keeps the upper bound at 0 for an empty table, so the index becomes 0 and the
// clamp range stays valid.
void MoneyManager::clampIndices() {
    taxIndex = std::clamp(taxIndex, 0, std::max(0, int(moneyMTaxVariance.size()) - 1));
    payIndex = std::clamp(payIndex, 0, std::max(0, int(moneyMPayVariance.size()) - 1));
}

// The loan costs repLostLoan of the emperor's standing, so a standing of 30 with a cost of 20 ends
// at 10. Clearing canLoan makes it a single chance, and the return gives the city until the next
// check to recover.
void MoneyManager::dailyUpdate(LuaManager* lua, EmperorManager* emperor) {
    if (money >= 0) return;
    if (canLoan && emperor && emperor->iRep >= emperor->repLostLoan) {
        if (lua) lua->textWindow("EventWindowTEMP", "commonEvents", "loan");
        emperor->iRep -= emperor->repLostLoan;
        receive(loan, Historic_OtherIncome);
        canLoan = false;
        return;
    }
    // Checked again every day: a treasury still negative after the loan loses the next day.
    if (g_frontEnd) g_frontEnd->openEventWindow(-1, "", "DefeatWindow");
    if (lua) lua->textWindow("DefeatWindow", "commonEvents", "defeat");
}

void MoneyManager::collectTaxes(ObjectManager* objects, HistoricManager* history) {
    // Reset before any return, so a call without objects leaves 0 and not last season's figure.
    seasonTaxes = 0.f;
    if (!objects) return;
    // The observatory's income is added before the townhall test and so does not depend on one.
    if (const auto* observatory = dynamic_cast<const Employer*>(objects->getFirstObjectOfType("Building_Observatory"));
        observatory && observatory->isWonderFinished()) {
        if (history) history->addToSeries(Historic_ObservatoryIncome, observatory->getEffectValue());
        seasonTaxes += observatory->getEffectValue();
    }
    // The player is told about the missing townhall only if a taxman stands.
    if (objects->countPlacedObjects("Building_Townhall") < 1) {
        if (objects->countPlacedObjects("Building_Taxman") >= 1 && g_luaManager)
            g_luaManager->popUp("NoTownhallSeason");
    } else {
        // An index outside the table gives a rate of 0.
        const float rate =
            taxIndex >= 0 && size_t(taxIndex) < moneyMTaxVariance.size() ? moneyMTaxVariance[size_t(taxIndex)] : 0.f;
        for (const char* type : {"Building_HousePoor", "Building_HouseRich"})
            for (const auto& [index, object] : objects->objectsOfType(type)) {
                auto* house = dynamic_cast<class House*>(object);
                if (!house || house->getPlacementState() != PlacementState::Placed) continue;
                const float paid = house->collectTax(rate);
                seasonTaxes += paid;
                // This series counts the houses that paid, not the money.
                if (paid > 0.f && history) history->addToSeries(Historic_HousesTaxed, 1.f);
            }
    }
    // Fractions are summed over all sources and rounded down once: two payments of 0.6 bring in 1.
    // Clamping as a double comes before the cast, so the value always fits an int.
    const int income = int(std::clamp(std::floor(double(seasonTaxes)), 0.0, double(kMoneyLimit)));
    if (history) history->addToSeries(Historic_TaxIncome, float(income));
    addMoney(income);
    showMoney();
    std::cout << "TAXE : " << income << std::endl;
}

// Each day costs a ninetieth of moneyMPay per worker, times the pay level's factor. With a pay of
// 90, a factor of 1 and 10 workers every day, the season costs 900.
void MoneyManager::payWorkers(HistoricManager* history) {
    seasonPay = 0.f;
    const float factor =
        payIndex >= 0 && size_t(payIndex) < moneyMPayVariance.size() ? moneyMPayVariance[size_t(payIndex)] : 0.f;
    for (int workers : labor) seasonPay += float(moneyMPay) / float(kDaysPerSeason) * factor * float(workers);
    const int wages = int(std::clamp(std::floor(double(seasonPay)), 0.0, double(kMoneyLimit)));
    addMoney(-(long long)wages);
    showMoney();
    if (history) history->addToSeries(Historic_Wages, float(wages));
    std::cout << "Pay : " << wages << std::endl;
    // Written after the deduction, so it holds what is left.
    if (history) history->addToSeries(Historic_TreasuryAfterWages, float(money));
}

// The description is built on the first call and shared by later ones. The labour days need their
// own writer and reader because they form a list and not a single value.
const SaveFields<MoneyManager>& MoneyManager::saveFields() {
    using F = SaveFields<MoneyManager>;
    static const SaveFields<int> day("labor", "The workers a day of the season needed.", [](SaveFields<int>& f) {
        f.number(
            "nb", [](int& nb) -> int& { return nb; }, 0, kLabourLimit);
    });
    static const F fields("moneyManager", "The treasury.", [](F& f) {
        f.number("taxIndex", &MoneyManager::taxIndex, 0, F::kAny, "a tax level of the script's table")
            .number("payIndex", &MoneyManager::payIndex, 0, F::kAny, "a pay level of the script's table")
            .number("money", &MoneyManager::money, -kMoneyLimit, kMoneyLimit)
            .number("loan", &MoneyManager::loan, 0, kMoneyLimit)
            .flag("canLoan", &MoneyManager::canLoan)
            .number("payWorkers", &MoneyManager::moneyMPay, 0, kWageLimit)
            .part(
                "nbLarborPerDay/labor",
                "one `<labor day=\"unsigned\" nb=\"0 .. 10000000\">` per day of the season, in order",
                [](MoneyManager& m, XMLElement* e) {
                    XMLElement* xLabor = e->GetDocument()->NewElement("nbLarborPerDay");
                    for (size_t d = 0; d < m.labor.size(); ++d) {
                        XMLElement* xDay = e->GetDocument()->NewElement("labor");
                        xDay->SetAttribute("day", unsigned(d));
                        day.save(m.labor[d], xDay);
                        xLabor->InsertEndChild(xDay);
                    }
                    e->InsertEndChild(xLabor);
                },
                [](MoneyManager& m, XMLElement* e) {
                    XMLElement* xLabor = savefields::child(e, "nbLarborPerDay");
                    size_t d = 0;
                    for (XMLElement* xDay = xLabor->FirstChildElement("labor"); xDay;
                         xDay = xDay->NextSiblingElement("labor"), ++d) {
                        // Both bounds are d, so only the number matching the element's position is
                        // in range; the days must be in order without gaps.
                        savefields::readNumber(xDay, "day", SaveFormat::Unsigned, double(d), double(d));
                        // Surplus days are counted but not stored, which keeps the write inside
                        // the array and lets the check below see the wrong total.
                        if (d < m.labor.size()) day.load(m.labor[d], xDay);
                    }
                    if (d != m.labor.size())
                        savefields::refuse(xLabor, "holds " + std::to_string(d) + " days where the season has " +
                                                       std::to_string(m.labor.size()));
                });
    });
    return fields;
}

bool MoneyManager::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* xMoney = document.NewElement("moneyManager");
    saveFields().save(*this, xMoney);
    parent->InsertEndChild(xMoney);
    return true;
}

// Returns false, with the treasury untouched, when the parent has no such child.
bool MoneyManager::load(XMLDocument&, XMLElement* parent) {
    XMLElement* xMoney = parent->FirstChildElement("moneyManager");
    if (!xMoney) return false;
    saveFields().load(*this, xMoney);
    // The tables come from the script, so a saved index can exceed them: with three levels, 2 is
    // accepted and 3 refused. An empty table skips the check.
    if (taxIndex >= int(moneyMTaxVariance.size()) && !moneyMTaxVariance.empty())
        savefields::refuse(xMoney, "tax level " + std::to_string(taxIndex) + " is not one of the script's");
    if (payIndex >= int(moneyMPayVariance.size()) && !moneyMPayVariance.empty())
        savefields::refuse(xMoney, "pay level " + std::to_string(payIndex) + " is not one of the script's");
    showMoney();
    return true;
}
