#include "scene/MoneyManager.h"

// The GUI's window kinds name a House too: the class is written "class House" here.
#include "object/House.h"
#include "scene/EmperorManager.h"
#include "scene/Employer.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/XmlNumbers.h"
#include "world/ObjectManager.h"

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

MoneyManager::~MoneyManager() {
    if (g_moneyManager == this) g_moneyManager = nullptr;
}

void MoneyManager::showMoney() {
    if (g_frontEnd) g_frontEnd->setWindowText("TopBar", "Decoration_TopBar/Text_Money", std::to_string(money));
}

bool MoneyManager::canSpend(long long cost) const {
    return (long long)money + (long long)maxNegativeAuthorized - cost >= 0;
}

void MoneyManager::clampPayIndex() {
    payIndex = std::min(payIndex, int(moneyMPayVariance.size()) - 1);
    payIndex = std::max(payIndex, 0);
}

void MoneyManager::setDailyLabour(int day, int workers) {
    if (day >= 0 && day < int(labor.size())) labor[size_t(day)] = workers;
}

void MoneyManager::addMoney(long long amount) {
    money = int(std::clamp((long long)money + amount, -(long long)kMoneyLimit, (long long)kMoneyLimit));
}


void MoneyManager::clampIndices() {
    taxIndex = std::clamp(taxIndex, 0, std::max(0, int(moneyMTaxVariance.size()) - 1));
    payIndex = std::clamp(payIndex, 0, std::max(0, int(moneyMPayVariance.size()) - 1));
}

void MoneyManager::dailyUpdate(LuaManager* lua, EmperorManager* emperor) {
    if (money >= 0) return;
    if (canLoan && emperor && emperor->iRep >= emperor->repLostLoan) {
        if (lua) lua->textWindow("EventWindowTEMP", "commonEvents", "loan");
        emperor->iRep -= emperor->repLostLoan;
        addMoney(loan);
        canLoan = false;
        showMoney();
        return;
    }
    // Checked again every day: a treasury still negative after the loan loses the next day.
    if (g_frontEnd) g_frontEnd->openEventWindow(-1, "", "DefeatWindow");
    if (lua) lua->textWindow("DefeatWindow", "commonEvents", "defeat");
}

void MoneyManager::collectTaxes(ObjectManager* objects, HistoricManager* history) {
    seasonTaxes = 0.f;
    if (!objects) return;
    if (const auto* observatory = dynamic_cast<const Employer*>(objects->getFirstObjectOfType("Building_Observatory"));
        observatory && observatory->isWonderFinished()) {
        if (history) history->addToSeries(Historic_ObservatoryIncome, observatory->getEffectValue());
        seasonTaxes += observatory->getEffectValue();
    }
    if (objects->countPlacedObjects("Building_Townhall") < 1) {
        if (objects->countPlacedObjects("Building_Taxman") >= 1 && g_luaManager) g_luaManager->popUp("NoTownhallSeason");
    } else {
        const float rate = taxIndex >= 0 && size_t(taxIndex) < moneyMTaxVariance.size()
                               ? moneyMTaxVariance[size_t(taxIndex)]
                               : 0.f;
        for (const char* type : {"Building_HousePoor", "Building_HouseRich"})
            for (const auto& [index, object] : objects->objectsOfType(type)) {
                auto* house = dynamic_cast<class House*>(object);
                if (!house || house->getPlacementState() != PlacementState::Placed) continue;
                const float paid = house->collectTax(rate);
                seasonTaxes += paid;
                if (paid > 0.f && history) history->addToSeries(Historic_HousesTaxed, 1.f);
            }
    }
    const int income = int(std::clamp(std::floor(double(seasonTaxes)), 0.0, double(kMoneyLimit)));
    if (history) history->addToSeries(Historic_TaxIncome, float(income));
    addMoney(income);
    showMoney();
    std::cout << "TAXE : " << income << std::endl;
}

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
    if (history) history->addToSeries(Historic_TreasuryAfterWages, float(money));
}

bool MoneyManager::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* xMoney = document.NewElement("moneyManager");
    xMoney->SetAttribute("taxIndex", taxIndex);
    xMoney->SetAttribute("payIndex", payIndex);
    xMoney->SetAttribute("money", money);
    xMoney->SetAttribute("loan", loan);
    xMoney->SetAttribute("canLoan", canLoan ? 1 : 0);
    xMoney->SetAttribute("payWorkers", moneyMPay);
    XMLElement* xLabor = document.NewElement("nbLarborPerDay");
    for (size_t day = 0; day < labor.size(); ++day) {
        XMLElement* xDay = document.NewElement("labor");
        xDay->SetAttribute("day", unsigned(day));
        xDay->SetAttribute("nb", labor[day]);
        xLabor->InsertEndChild(xDay);
    }
    xMoney->InsertEndChild(xLabor);
    parent->InsertEndChild(xMoney);
    return true;
}

bool MoneyManager::load(XMLDocument&, XMLElement* parent) {
    XMLElement* xMoney = parent->FirstChildElement("moneyManager");
    if (!xMoney) return false;
    xMoney->QueryIntAttribute("taxIndex", &taxIndex);
    xMoney->QueryIntAttribute("payIndex", &payIndex);
    xMoney->QueryBoolAttribute("canLoan", &canLoan);
    // A save is outside input: sums the game could not add to are brought within bounds, and
    // indices that would read past the tables are brought back.
    readBounded(xMoney, "money", -kMoneyLimit, kMoneyLimit, money);
    readBounded(xMoney, "loan", 0, kMoneyLimit, loan);
    readBounded(xMoney, "payWorkers", 0, kWageLimit, moneyMPay);
    clampIndices();
    if (XMLElement* xLabor = xMoney->FirstChildElement("nbLarborPerDay")) {
        size_t day = 0;
        for (XMLElement* xDay = xLabor->FirstChildElement("labor"); xDay && day < labor.size();
             xDay = xDay->NextSiblingElement("labor"), ++day)
            readBounded(xDay, "nb", 0, kLabourLimit, labor[day]);
    }
    showMoney();
    return true;
}
