#include "script/WorldApi.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "scene/City.h"
#include "scene/Modificator.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "script/LuaFunction.h"
#include "script/LuaRef.h"
#include "script/ScriptAccess.h"
#include "script/ScriptReaders.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

World& world(const char* function) { return *requireScene(function).getWorld(); }

// The city of the index; null (the call does nothing) outside the list.
City* cityAt(const char* function, int index) { return world(function).getCity(index); }

// A cell of a price table as a save can hold it; nothing for a NaN.
std::optional<float> priceCell(const char* function, double value) {
    const std::optional<double> kept = keepInSavedRange(function, value, 0.0, Price::kMaxCell);
    return kept ? std::optional<float>(float(*kept)) : std::nullopt;
}

// A price table from {{resource, {import, export}}, ...}: the walk stops at the first element
// that is not such a pair; a pair of a resource outside the list, or whose columns are not
// numbers, is skipped.
Price priceFromLuaTable(const char* function, const LuaRef& table) {
    Price price;
    if (!table.isTable()) return price;
    for (int i = 1;; ++i) {
        const LuaRef entry = table[i];
        if (!entry.isTable() || !entry[1].isNumber() || !entry[2].isTable()) break;
        const double resource = entry[1].toDouble();
        const LuaRef pair = entry[2];
        if (resource < 0 || resource >= double(price.size()) || !pair[1].isNumber() || !pair[2].isNumber()) continue;
        const std::optional<float> in = priceCell(function, pair[1].toDouble()),
                                   out = priceCell(function, pair[2].toDouble());
        if (!in || !out) continue;
        price.set(int(resource), TradeImport, *in);
        price.set(int(resource), TradeExport, *out);
    }
    return price;
}

// The orders of an inventory described as {{resources...}, {sizes...}, filter}, one slot of
// the order's limit per resource; no slots for anything else. A limit is kept within what a
// save holds, and a NaN one makes no order.
std::unique_ptr<Inventory> ordersFromLua(const LuaRef& table) {
    auto inventory = std::make_unique<Inventory>();
    if (!table.isTable() || !table[1].isTable() || !table[2].isTable()) return inventory;
    std::unique_ptr<InventorySystem> system(inventorySystemFromLua(table));
    if (!system) return inventory;
    for (const Slot* slot : system->getStock().getSlots()) {
        requireResource("C_AddCity", slot->m_iType);
        if (const std::optional<double> limit =
                keepInSavedRange("C_AddCity", slot->m_fSize, -City::kOrderLimit, City::kOrderLimit))
            inventory->addSlot(slot->m_iType, 0.f, float(*limit));
    }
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
    const Modificator modifier(false, clampAttitude(g_attitudeDefault), priceFromLuaTable("C_AddCity", prices));
    return world("C_AddCity").addCity(active, zone, distance, requireCityName(name), *in, *out, modifier);
}

} // namespace

void registerWorldApi(lua_State* L) {
    registerLuaFunction(L, "C_AddCity", &addCity);
    registerLuaFunction(L, "C_SetWorldPriceGeneral", [](LuaRef prices) {
        world("C_SetWorldPriceGeneral").setBasePrices(priceFromLuaTable("C_SetWorldPriceGeneral", prices));
    });
    // Every price, risk and order limit the script sets is kept within what a save holds.
    registerLuaFunction(L, "C_SetWorldPrice", [](int resource, int column, double value) {
        World& w = world("C_SetWorldPrice");
        if (const std::optional<float> cell = priceCell("C_SetWorldPrice", value))
            w.getBasePrices().set(resource, column, *cell);
    });
    registerLuaFunction(L, "C_SetCityPrice", [](int city, int resource, int column, double value) {
        World& w = world("C_SetCityPrice");
        if (const std::optional<float> cell = priceCell("C_SetCityPrice", value))
            w.setCityPrice(city, resource, column, *cell);
    });
    registerLuaFunction(L, "C_SetCityActive", [](int city, bool active) {
        if (City* c = cityAt("C_SetCityActive", city)) c->setActive(active);
    });
    registerLuaFunction(L, "C_SetCityDistance", [](int city, int distance) {
        if (distance < 0) throw std::runtime_error("C_SetCityDistance: the distance must be 0 or more");
        if (City* c = cityAt("C_SetCityDistance", city)) c->setDistance(distance);
    });
    registerLuaFunction(L, "C_SetCityRiskAttack", [](int city, double risk) {
        City* c = cityAt("C_SetCityRiskAttack", city);
        const std::optional<double> kept = keepInSavedRange("C_SetCityRiskAttack", risk, 0.0, City::kMaxRiskAttack);
        if (c && kept) c->setRiskAttack(float(*kept));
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
    registerLuaFunction(L, "C_SetCityRes", [](int city, int resource, int dir, double quantity) {
        City* c = cityAt("C_SetCityRes", city);
        if (!c || resource < 0 || size_t(resource) >= g_resourceNames.size() ||
            (dir != TradeImport && dir != TradeExport))
            return;
        if (const std::optional<double> limit =
                keepInSavedRange("C_SetCityRes", quantity, -City::kOrderLimit, City::kOrderLimit))
            c->setResourceTrade(resource, dir, float(*limit));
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
