#pragma once
#include "util/ISerializable.h"

class EmperorManager;
class HistoricManager;
class LuaManager;
class ObjectManager;

// The treasury: taxes, pay and loans. Not built yet: it holds no money, collects and pays
// nothing, and saves and loads nothing.
class MoneyManager : public ISerializable {
public:
    explicit MoneyManager(LuaManager*) {}
    ~MoneyManager() override = default;
    MoneyManager(const MoneyManager&) = delete;
    MoneyManager& operator=(const MoneyManager&) = delete;

    void dailyUpdate(LuaManager*, EmperorManager*) {}
    void collectTaxes(ObjectManager*, HistoricManager*) {}
    void payWorkers(HistoricManager*) {}
    // The employed workers of a day of the season, index 0..89.
    void setDailyLabour(int, int) {}

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
};

// The running scene's treasury, null without a scene.
extern MoneyManager* g_moneyManager;
