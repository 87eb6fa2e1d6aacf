#include "object/WorkplaceServices.h"

#include "app/TimeManager.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Building.h"
#include "object/ObjectLoader.h"
#include "world/NetworkGrids.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

WorkplaceServices g_workplaceServices;

namespace {
ZoneManager* zones() { return g_objectManager ? g_objectManager->getZoneManager() : nullptr; }
} // namespace

WorkplaceServices::WorkplaceServices() { reset(); }

void WorkplaceServices::reset() {
    today = [] {
        TimeManager* time = g_objectManager ? g_objectManager->getTimeManager() : nullptr;
        return time ? time->getDate() : Date();
    };
    monthName = [](int month) {
        TimeManager* time = g_objectManager ? g_objectManager->getTimeManager() : nullptr;
        if (!time || month < 1 || month > int(time->getMonths().size())) return std::string();
        return time->getMonths()[size_t(month - 1)];
    };
    firstRoadBeside = [](const Object* building) {
        ZoneManager* z = zones();
        if (!z || !building) return int2(-1, -1);
        const auto tiles = z->getAdjacentRoadTiles(building, 1, false, false);
        return tiles && !tiles->empty() && tiles->front() ? tiles->front()->getPosition() : int2(-1, -1);
    };
    roadEntryTile = [](const Object* building) {
        const Tile* tile = g_objectManager && building ? g_objectManager->getRoadEntryTile(building) : nullptr;
        return tile ? tile->getPosition() : int2(-1, -1);
    };
    hasZoneAccess = [](const Object* building) {
        ZoneManager* z = zones();
        return z && building && z->hasZoneAccess(building);
    };
    unitStartTile = [](const Object* building) {
        NetworkGrids* grids = g_objectManager ? g_objectManager->getNetworkGrids() : nullptr;
        Building* b = dynamic_cast<Building*>(const_cast<Object*>(building));
        return grids && b ? grids->findAdjacentRoadTile(b) : int2(-1, -1);
    };
    walkerDistance = [](const std::string&) { return 0; };
    computeWalkerRange = [](Object*, int) {};
    showWalkerRangeOf = [](const std::string& type) {
        if (g_objectManager) g_objectManager->showWalkerRangeOf(type);
    };
    walkerSpeed = [](const std::string&) { return 0.f; };
    walkerLoad = [](const std::string& unitType) {
        Object* prototype = g_objectManager ? g_objectManager->getLoader().getPrototype(unitType) : nullptr;
        const InventorySystem* system = prototype ? prototype->getInventorySystem() : nullptr;
        const Slot* slot = system ? system->getStock().getSlot(0) : nullptr;
        return slot ? slot->m_fSize : 0.f;
    };
    planCollectorPath = [](int2, int2) { return false; };
    startCollector = [](int, int, const std::string&, int2) -> Object* { return nullptr; };
    reachableBuildings = [](const Object*, const std::string&) { return std::vector<Object*>(); };
    planPathBetween = [](const Object*, const Object*) { return false; };
    sendCarrier = [](int, int, int2, int, float) { return false; };
    startWalker = [](int, const std::string&, int2) -> Object* { return nullptr; };
    startGetter = [](int, int, const std::string&, int2) -> Object* { return nullptr; };
    addToResourceSeries = [](float amount, int row, int type) {
        if (g_objectManager && g_objectManager->getHistoricManager())
            g_objectManager->getHistoricManager()->addToResourceSeries(amount, row, type);
    };
    addProduced = [](int, float) {};
    popUp = [](const std::string& name) {
        if (g_luaManager) g_luaManager->popUp(name);
    };
    harvestBonus = [] { return 1.f; };
    labourMissing = [] { return 0; };
    inhabitants = [](const std::string&) { return 0; };
    percentUnemployment = [] { return 0.f; };
    labourDemand = [](const std::string&) { return 0; };
    employedWorkers = [] { return g_inhabitantManager ? g_inhabitantManager->getEmployedWorkers() : 0; };
}
