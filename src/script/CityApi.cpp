/*
 * Gives mission scripts their functions for reading and changing the running city: people,
 * buildings, migration, treasury, stock and history. registerCityApi binds each Lua name to a
 * short function that checks its arguments where needed and passes the call to the manager in
 * charge. The managers are looked up at call time through the small helpers and not kept, so one
 * registration serves whichever scene runs later. The Lua name goes along into the checks, so that
 * an error can name the function the script called.
 */
#include "script/CityApi.h"

#include "inventory/Inventory.h"
#include "object/Object.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MigrantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "script/LuaFunction.h"
#include "script/ScriptAccess.h"
#include "script/ScriptReaders.h"
#include "script/ValueClasses.h"
#include "script/ScriptException.h"
#include "world/ObjectManager.h"

#include <cmath>
#include <stdexcept>

namespace {

// The running scene's treasury (a treasury may run without the rest of a scene).
MoneyManager& treasury(const char* function) {
    if (!g_moneyManager) throw std::runtime_error(std::string(function) + " needs a running mission");
    return *g_moneyManager;
}
InhabitantManager& inhabitants(const char* function) { return *requireScene(function).getInhabitantManager(); }
ObjectManager& objects(const char* function) { return *requireScene(function).getObjectManager(); }
Inventory& cityStock(const char* function) { return *objects(function).getGlobalInventory(); }

// The level of the first object of the type when it stands placed; 0 otherwise.
int monumentLevel(const std::string& typeName) {
    // The first entry of the table is the one that counts: if it is still unplaced while a second
    // one stands at level 3, the answer is 0. The count of placed objects does not show which of
    // them is placed, hence the second test on the object itself.
    ObjectManager& manager = objects("C_GetMonumentLevel");
    const auto& table = manager.objectsOfType(typeName);
    if (table.empty() || manager.countPlacedObjects(typeName) == 0) return 0;
    const Object* first = table.begin()->second;
    return first->getPlacementState() == PlacementState::Placed ? first->getLevel() : 0;
}

// Stores what the storages of the resource's own kind have room for (each storage's
// capacity for it, its reserved stock kept aside) and answers the quantity left over, which
// the script may act on (nothing is lost without the script knowing).
float addResource(int resource, float quantity) {
    // Both arguments are checked before the storages are touched. Adding 50 where 30 fit stores
    // 30, reports the rest and answers 20.
    static const char* const kName = "C_AddRes";
    ObjectManager& manager = objects(kName);
    requireResource(kName, resource);
    requireQuantity(kName, quantity);
    const float left = manager.addResource(resource, quantity);
    if (left > 0.f)
        ScriptException::report(std::string(kName) + ": no room for " + std::to_string(left) + " of resource " +
                                std::to_string(resource));
    return left;
}

// Removes up to the quantity from the storages of the resource's kind, never what is
// reserved for a carrier or a getter, and answers what was not found.
float deleteResource(int resource, float quantity) {
    // Unlike in addResource, a shortfall is answered without a report: asking for 50 where 30 are
    // free removes 30 and answers 20.
    static const char* const kName = "C_DeleteRes";
    ObjectManager& manager = objects(kName);
    requireResource(kName, resource);
    requireQuantity(kName, quantity);
    return manager.removeResource(resource, quantity);
}

// NaN is the one value refused, because no comparison against a bound can catch it. Infinities and
// shares such as 1.5 pass unchanged, for the manager to bound.
float float01(float value, const char* function) {
    if (std::isnan(value)) throw std::runtime_error(std::string(function) + ": the share must be a number");
    return value;
}

} // namespace

void registerCityApi(lua_State* L) {
    // Population, labour and happiness.
    registerLuaFunction(L, "C_GetInhabitant", [](const std::string& houseType) {
        return inhabitants("C_GetInhabitant").getInhabitants(houseType);
    });
    registerLuaFunction(L, "C_GetLabourMissing", [] { return inhabitants("C_GetLabourMissing").getLabourMissing(); });
    registerLuaFunction(L, "C_GetUnemployment", [] { return inhabitants("C_GetUnemployment").getUnemployment(); });
    registerLuaFunction(L, "C_GetHappiness", [] { return inhabitants("C_GetHappiness").getHappiness(); });
    registerLuaFunction(L, "C_ActiveHappiness",
                        [](bool on) { inhabitants("C_ActiveHappiness").setHappinessActivated(on); });
    registerLuaFunction(L, "C_AddHappinessModif", [](float days, float value) {
        // Infinity is refused along with NaN, while negative numbers pass for both arguments.
        if (!std::isfinite(days) || !std::isfinite(value))
            throw std::runtime_error("C_AddHappinessModif: days and value must be numbers");
        inhabitants("C_AddHappinessModif").addHappinessModifier(days, value);
    });
    registerLuaFunction(L, "C_SetTimerNoWorker", [](int days) {
        if (days < 0) throw std::runtime_error("C_SetTimerNoWorker: the days must be 0 or more");
        inhabitants("C_SetTimerNoWorker").setTimerNoWorker(days);
    });
    // The share of the population (0..1) that leaves; the manager bounds it.
    registerLuaFunction(L, "C_KillPercentPop", [](float share) {
        inhabitants("C_KillPercentPop").killPercentPop(float01(share, "C_KillPercentPop"));
    });
    registerLuaFunction(L, "C_SetInactiveIDs", [](LuaRef names) {
        inhabitants("C_SetInactiveIDs").setInactiveIDs(luaTableToStringVector(names, true));
    });
    registerLuaFunction(L, "C_SetReactiveIDs", [](LuaRef names) {
        inhabitants("C_SetReactiveIDs").setReactiveIDs(luaTableToStringVector(names, true));
    });
    // The count is made by the inhabitant manager with the object manager it is handed, so this
    // call needs both managers of the scene.
    registerLuaFunction(L, "C_GetNbAutomaton",
                        [] { return inhabitants("C_GetNbAutomaton").countAutomatons(&objects("C_GetNbAutomaton")); });

    // Buildings.
    registerLuaFunction(L, "C_GetBuildingNumber", [](const std::string& type) {
        return objects("C_GetBuildingNumber").countPlacedObjects(type);
    });
    // The script gives type then level, the manager takes level then type; the same swap is made
    // in C_GetHouseInhabNb, C_ForceCollapse and C_ForceGhost.
    registerLuaFunction(L, "C_GetHouseLevelNb", [](const std::string& type, int level) {
        return objects("C_GetHouseLevelNb").countHousesAtLevel(level, type);
    });
    registerLuaFunction(L, "C_GetHouseInhabNb", [](const std::string& type, int level) {
        return objects("C_GetHouseInhabNb").countInhabitantsAtLevel(level, type);
    });
    registerLuaFunction(L, "C_GetMonumentLevel", &monumentLevel);
    registerLuaFunction(L, "C_GetCollapsePos", [] { return objects("C_GetCollapsePos").getCollapsePosition(); });
    registerLuaFunction(L, "C_GetCollapseNb", [] { return int(objects("C_GetCollapseNb").getCollapseList().size()); });
    registerLuaFunction(L, "C_ForceCollapse", [](const std::string& typeName, int count) {
        // Tested before the scene is asked for, so a negative count is reported as such even when
        // no mission runs.
        if (count < 0) throw std::runtime_error("C_ForceCollapse: the count must be 0 or more");
        objects("C_ForceCollapse").forceCollapse(count, typeName);
    });
    registerLuaFunction(L, "C_ForceGhost", [](const std::string& typeName, int count) {
        if (count < 0) throw std::runtime_error("C_ForceGhost: the count must be 0 or more");
        objects("C_ForceGhost").forceGhost(count, typeName);
    });
    registerLuaFunction(L, "C_ActiveMaintenance", [](bool on) { objects("C_ActiveMaintenance").setMaintenance(on); });
    registerLuaFunction(L, "C_ActiveGhost", [](bool on) { objects("C_ActiveGhost").setGhost(on); });
    registerLuaFunction(L, "C_GetLastOutZone", [] { return objects("C_GetLastOutZone").getLastOutZone(); });

    // Migration.
    // Beyond what a save holds, the count and the factor are cut to it.
    registerLuaFunction(L, "C_SetMigrantPerSeason", [](int count) {
        // A negative count is an error, whereas one above kMaxCount is only lowered to it, so the
        // limit a script sets still fits in a save.
        if (count < 0) throw std::runtime_error("C_SetMigrantPerSeason: the count must be 0 or more");
        MigrantManager* migrants = objects("C_SetMigrantPerSeason").getMigrantManager();
        migrants->setMaxPerSeason(keepWholeInSavedRange("C_SetMigrantPerSeason", count, 0, MigrantManager::kMaxCount));
    });
    registerLuaFunction(L, "C_SetMigrantModificator", [](double factor) {
        // NaN needs its own test, as comparing it with 0.0 is false. Infinity passes here and is
        // left to the range cut below.
        if (std::isnan(factor) || factor < 0.0)
            throw std::runtime_error("C_SetMigrantModificator: the factor must be a number of 0 or more");
        MigrantManager* migrants = objects("C_SetMigrantModificator").getMigrantManager();
        // The factor stays a double until it has been cut to the range; turned into a float first,
        // a value such as 1e300 would not fit.
        migrants->setModificator(
            float(*keepInSavedRange("C_SetMigrantModificator", factor, 0.0, MigrantManager::kMaxFactor)));
    });

    // Treasury, stock and history.
    registerLuaFunction(L, "C_GetMoney", [] { return treasury("C_GetMoney").money; });
    registerLuaFunction(L, "C_SetCanLoan", [](bool allowed) { treasury("C_SetCanLoan").canLoan = allowed; });
    registerLuaFunction(L, "C_AddRes", &addResource);
    registerLuaFunction(L, "C_DeleteRes", &deleteResource);
    registerLuaFunction(L, "C_ResInGlobalInvent", [](int resource) {
        Inventory& stock = cityStock("C_ResInGlobalInvent");
        // requireResource hands back the number it has checked, so check and use stay in one
        // expression.
        return stock.getQuantity(requireResource("C_ResInGlobalInvent", resource));
    });
    // A series that does not exist sums to 0.
    registerLuaFunction(L, "C_GetHistoricDelay", [](int id, int days, int resource) {
        // Every negative resource becomes -1, so -7 asks the history the same question as -1.
        return requireScene("C_GetHistoricDelay")
            .getHistoricManager()
            ->sumRecentDays(id, days, resource < 0 ? -1 : resource);
    });
    registerLuaFunction(L, "C_GetProd", [](int days, int resource) {
        // A negative resource answers 0 without asking for a scene, where C_GetHistoricDelay would
        // pass it on as -1.
        if (resource < 0) return 0.f;
        return requireScene("C_GetProd").getHistoricManager()->sumRecentDays(Historic_Produced, days, resource);
    });
}
