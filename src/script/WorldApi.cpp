#include "script/WorldApi.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "scene/Modificator.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "script/LuaFunction.h"
#include "script/LuaRef.h"
#include "script/ScriptAccess.h"
#include "script/ScriptReaders.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

World& world(const char* function) { return *requireScene(function).getWorld(); }

// The city of the index; null (the call does nothing) outside the list.
City* cityAt(const char* function, int index) { return world(function).getCity(index); }

// A price table from {{resource, {import, export}}, ...}: the walk stops at the first element
// that is not such a pair; a pair of a resource outside the list, or whose columns are not
// numbers, is skipped.
Price priceFromLuaTable(const LuaRef& table) {
    Price price;
    if (!table.isTable()) return price;
    for (int i = 1;; ++i) {
        const LuaRef entry = table[i];
        if (!entry.isTable() || !entry[1].isNumber() || !entry[2].isTable()) break;
        const double resource = entry[1].toDouble();
        const LuaRef pair = entry[2];
        if (resource < 0 || resource >= double(price.size()) || !pair[1].isNumber() || !pair[2].isNumber()) continue;
        price.set(int(resource), TradeImport, pair[1].toFloat());
        price.set(int(resource), TradeExport, pair[2].toFloat());
    }
    return price;
}

// The stock of an inventory described as {{resources...}, {sizes...}, filter}; no slots for
// anything else.
std::unique_ptr<Inventory> ordersFromLua(const LuaRef& table) {
    auto inventory = std::make_unique<Inventory>();
    if (!table.isTable() || !table[1].isTable() || !table[2].isTable()) return inventory;
    std::unique_ptr<InventorySystem> system(inventorySystemFromLua(table));
    if (system) system->getStock().copyTo(*inventory);
    for (Slot* slot : inventory->getSlots()) requireResource("C_AddCity", slot->m_iType);
    return inventory;
}

// City names name windows and markers: no blanks, "_" or "/".
const std::string& requireCityName(const std::string& name) {
    if (name.empty() || name.find_first_of(" _/\\\t\n") != std::string::npos)
        throw std::runtime_error("C_AddCity: the city name \"" + name + "\" must be a word without blanks, '_' or '/'");
    return name;
}

int addCity(bool active, int zone, int distance, std::string name, LuaRef imports, LuaRef exports, LuaRef prices) {
    if (distance < 0) throw std::runtime_error("C_AddCity: the distance must be 0 or more");
    const std::unique_ptr<Inventory> in = ordersFromLua(imports), out = ordersFromLua(exports);
    const Modificator modifier(false, clampAttitude(g_attitudeDefault), priceFromLuaTable(prices));
    return world("C_AddCity").addCity(active, zone, distance, requireCityName(name), *in, *out, modifier);
}

} // namespace

void registerWorldApi(lua_State* L) {
    registerLuaFunction(L, "C_AddCity", &addCity);
    registerLuaFunction(L, "C_SetWorldPriceGeneral", [](LuaRef prices) {
        world("C_SetWorldPriceGeneral").setBasePrices(priceFromLuaTable(prices));
    });
    registerLuaFunction(L, "C_SetWorldPrice", [](int resource, int column, float value) {
        world("C_SetWorldPrice").getBasePrices().set(resource, column, value);
    });
    registerLuaFunction(L, "C_SetCityPrice", [](int city, int resource, int column, float value) {
        world("C_SetCityPrice").setCityPrice(city, resource, column, value);
    });
    registerLuaFunction(L, "C_SetCityActive", [](int city, bool active) {
        if (City* c = cityAt("C_SetCityActive", city)) c->setActive(active);
    });
    registerLuaFunction(L, "C_SetCityDistance", [](int city, int distance) {
        if (distance < 0) throw std::runtime_error("C_SetCityDistance: the distance must be 0 or more");
        if (City* c = cityAt("C_SetCityDistance", city)) c->setDistance(distance);
    });
    registerLuaFunction(L, "C_SetCityRiskAttack", [](int city, float risk) {
        if (!std::isfinite(risk)) throw std::runtime_error("C_SetCityRiskAttack: the risk must be a number");
        if (City* c = cityAt("C_SetCityRiskAttack", city)) c->setRiskAttack(risk);
    });
    registerLuaFunction(L, "C_SetCityCostToOpen", [](int city, int cost) {
        if (City* c = cityAt("C_SetCityCostToOpen", city)) c->setCostToOpen(cost);
    });
    registerLuaFunction(L, "C_SetCityRoadOpening", [](int city, bool open) {
        if (City* c = cityAt("C_SetCityRoadOpening", city)) c->setRoadOpen(open);
    });
    // The attitude indexes the attitude ratios: it is kept within them.
    registerLuaFunction(L, "C_SetCityAttitude", [](int city, int attitude) {
        if (City* c = cityAt("C_SetCityAttitude", city)) c->getModifier().attitude = clampAttitude(attitude);
    });
    registerLuaFunction(L, "C_SetCityRes", [](int city, int resource, int dir, float quantity) {
        City* c = cityAt("C_SetCityRes", city);
        if (!c || resource < 0 || size_t(resource) >= g_resourceNames.size() ||
            (dir != TradeImport && dir != TradeExport))
            return;
        c->setResourceTrade(resource, dir, quantity);
    });
    registerLuaFunction(L, "C_CommerceBanRes", [](int resource) {
        for (City& c : world("C_CommerceBanRes").getCities()) c.setResourceTrade(resource, TradeImport, 0.f);
    });
    registerLuaFunction(L, "C_IsCommercialRoad", [](int city) {
        const City* c = cityAt("C_IsCommercialRoad", city);
        return c && c->isRoadOpen();
    });
    registerLuaFunction(L, "C_GetCityName", [](int city) { return world("C_GetCityName").getCityName(city); });
}
