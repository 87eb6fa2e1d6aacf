#include "scene/MoneyManager.h"

#include "gui/GUIManager.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"

#include <algorithm>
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
    if (g_guiManager) g_guiManager->setWindowText("TopBar", "Decoration_TopBar/Text_Money", std::to_string(money));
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

void MoneyManager::clampIndices() {
    taxIndex = std::clamp(taxIndex, 0, std::max(0, int(moneyMTaxVariance.size()) - 1));
    payIndex = std::clamp(payIndex, 0, std::max(0, int(moneyMPayVariance.size()) - 1));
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
    xMoney->QueryIntAttribute("money", &money);
    xMoney->QueryIntAttribute("loan", &loan);
    xMoney->QueryBoolAttribute("canLoan", &canLoan);
    xMoney->QueryIntAttribute("payWorkers", &moneyMPay);
    // A save is outside input: indices that would read past the tables are brought back.
    clampIndices();
    if (XMLElement* xLabor = xMoney->FirstChildElement("nbLarborPerDay")) {
        size_t day = 0;
        for (XMLElement* xDay = xLabor->FirstChildElement("labor"); xDay && day < labor.size();
             xDay = xDay->NextSiblingElement("labor"), ++day)
            xDay->QueryIntAttribute("nb", &labor[day]);
    }
    showMoney();
    return true;
}
