/*
 * Fills the table of functions through which the workplaces reach the rest of the game: roads and
 * paths, walkers, statistics, labour figures and pop-ups. Each entry looks up its manager through
 * the globals at the moment it is called and returns a neutral answer, such as 0, false, null or
 * the tile (-1, -1), when that manager is absent. Entries that send a walker create the object,
 * give it its ends or cargo, and only then put it on the map. A separate install function fills
 * the reverse direction, the questions that units ask about stores and markets.
 */
#include "object/WorkplaceServices.h"

#include "scene/StoreStatistics.h"
#include "scene/TimeManager.h"
#include "building/GlobalMarket.h"
#include "building/Market.h"
#include "object/WorkingPlace.h"
#include "world/units/UnitServices.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Building.h"
#include "object/ObjectLoader.h"
#include "util/Checks.h"
#include "world/PathManager.h"
#include "world/units/Carrier.h"
#include "world/units/Collector.h"
#include "world/units/Getter.h"
#include "world/units/GlobalRandomer.h"
#include "world/units/GlobalUnit.h"
#include "world/units/Randomer.h"
#include "world/NetworkGrids.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <cmath>

// Its constructor runs during static initialisation, before the managers need exist. That works
// because the functions it stores capture nothing and read the manager globals only when called.
WorkplaceServices g_workplaceServices;

namespace {
ZoneManager* zones() { return g_objectManager ? g_objectManager->getZoneManager() : nullptr; }
PathManager* pathManager() { return g_objectManager ? g_objectManager->getPathManager() : nullptr; }

// Reads the type's data from the loader's prototype, so no walker has to be on the map. Null when
// the loader knows no such prototype; the callers' dynamic_cast turns that null, or a descriptor
// of another class, into their fallback value.
const GlobalObject* unitDescriptor(const std::string& unitType) {
    Object* prototype = g_objectManager ? g_objectManager->getLoader().getPrototype(unitType) : nullptr;
    return prototype ? prototype->getDescriptor() : nullptr;
}

Object* create(const std::string& unitType, int2 tile) {
    return g_objectManager ? g_objectManager->createObject(-1, unitType, tile, int2(1, 1)) : nullptr;
}

// The new walker as the class the building needs; an object of another class never reaches
// the map: it is taken back at once.
template <class T>
T* createAs(const std::string& unitType, int2 tile) {
    // A failed creation gives null here, the cast keeps it null, and the check below is skipped:
    // the caller sees null both for no object and for an object of the wrong class.
    Object* object = create(unitType, tile);
    T* unit = dynamic_cast<T*>(object);
    if (object && !unit) {
        SOFT_CHECK(false,
                   ("BUG WITH " + unitType + ": its creator is not the walker class the building sends").c_str());
        // The manager needs no null check at this point, since a non-null object can only have
        // come from it.
        g_objectManager->deleteObject(object, true, false, 0);
    }
    return unit;
}
} // namespace

WorkplaceServices::WorkplaceServices() { reset(); }

// Puts the default function back into each entry assigned below, so a replacement made for one of
// them lasts until the next call.
void WorkplaceServices::reset() {
    today = [] {
        TimeManager* time = g_objectManager ? g_objectManager->getTimeManager() : nullptr;
        return time ? time->getDate() : Date();
    };
    firstRoadBeside = [](const Object* building) {
        ZoneManager* z = zones();
        return z && building ? z->firstAdjacentRoadPosition(building, 1, false, false) : int2(-1, -1);
    };
    roadEntryTile = [](const Object* building) {
        const Tile* tile = g_objectManager && building ? g_objectManager->getRoadEntryTile(building) : nullptr;
        return tile ? tile->getPosition() : int2(-1, -1);
    };
    hasZoneAccess = [](const Object* building) {
        ZoneManager* z = zones();
        return z && building && z->hasZoneAccess(building);
    };
    // The const_cast is there only because the road search takes a non-const Building. An object
    // that is no Building gets (-1, -1), the same answer as having no road manager.
    unitStartTile = [](const Object* building) {
        NetworkGrids* grids = g_objectManager ? g_objectManager->getNetworkGrids() : nullptr;
        Building* b = dynamic_cast<Building*>(const_cast<Object*>(building));
        return grids && b ? grids->findAdjacentRoadTile(b) : int2(-1, -1);
    };
    walkerDistance = [](const std::string& unitType) {
        const auto* descriptor = dynamic_cast<const GlobalRandomer*>(unitDescriptor(unitType));
        return descriptor ? int(descriptor->distance) : 0;
    };
    computeWalkerRange = [](Object* building, int distance) {
        if (PathManager* paths = pathManager()) paths->computeWalkerRange(building, distance);
    };
    // Measures the round without sending anyone. The Round comes back as constructed when the type
    // has no round, the building is no Building, or no road tile adjoins it.
    roundOf = [](Object* building, const std::string& unitType) {
        Round round;
        const auto* descriptor = dynamic_cast<const GlobalRandomer*>(unitDescriptor(unitType));
        PathManager* paths = pathManager();
        NetworkGrids* grids = g_objectManager ? g_objectManager->getNetworkGrids() : nullptr;
        auto* home = dynamic_cast<Building*>(building);
        if (!descriptor || !descriptor->round || !paths || !grids || !home) return round;
        const int2 root = grids->findAdjacentRoadTile(home);
        if (root == int2(-1, -1)) return round;
        const std::vector<int2> walk = paths->roundFrom(root, descriptor->distance, descriptor->roundTiles);
        // Out and back over each tile but the first: 2n - 1 steps pass n tiles.
        round.tiles = int((walk.size() + 1) / 2);
        // A step between neighbouring tiles is 64 by 32 pixels on screen, and a walker covers
        // speed x 64 pixels a day.
        const float stepPixels = std::sqrt(64.f * 64.f + 32.f * 32.f);
        // Both conditions guard the arithmetic: a zero speed would divide by zero, and an empty
        // walk would wrap the unsigned size() - 1. A step is about 71.55 pixels, so 5 entries at
        // speed 1 take 4 x 71.55 / 64 = 4.47, rounded up to 5 days.
        if (descriptor->speed > 0.f && walk.size() > 1)
            round.days = int(std::ceil(float(walk.size() - 1) * stepPixels / (descriptor->speed * 64.f)));
        round.margin = descriptor->influenceDist;
        return round;
    };
    // False tells the caller that this type walks no round and nothing was drawn.
    showRound = [](Object* building, const std::string& unitType) {
        const auto* descriptor = dynamic_cast<const GlobalRandomer*>(unitDescriptor(unitType));
        PathManager* paths = pathManager();
        if (!descriptor || !descriptor->round || !paths) return false;
        paths->showRound(building, descriptor->distance, descriptor->roundTiles);
        return true;
    };
    showWalkerRangeOf = [](const std::string& type) {
        if (g_objectManager) g_objectManager->showWalkerRangeOf(type);
    };
    walkerSpeed = [](const std::string& unitType) {
        const auto* descriptor = dynamic_cast<const GlobalUnit*>(unitDescriptor(unitType));
        return descriptor ? descriptor->speed : 0.f;
    };
    // The load is the size of the first slot in the prototype's stock, so it follows the type's
    // data; 0 when the type has no inventory or no slot.
    walkerLoad = [](const std::string& unitType) {
        Object* prototype = g_objectManager ? g_objectManager->getLoader().getPrototype(unitType) : nullptr;
        const InventorySystem* system = prototype ? prototype->getInventorySystem() : nullptr;
        const Slot* slot = system ? system->getStock().getSlot(0) : nullptr;
        return slot ? slot->m_fSize : 0.f;
    };
    planCollectorPath = [](int2 from, int2 to) {
        PathManager* paths = pathManager();
        return paths && paths->planPathToTile(3, true, from, to);
    };
    startCollector = [](int home, int target, const std::string& unitType, int2 tile) -> Object* {
        auto* collector = createAs<Collector>(unitType, tile);
        if (!collector) return nullptr;
        // Home and target are set before the collector enters the map, so that onAddedToMap
        // already finds them. The carrier and the getter below keep the same order.
        collector->setHome(home);
        collector->setTarget(target);
        collector->onAddedToMap(false);
        return collector;
    };
    // Hands back a copy of the list, empty when the search yields nothing, so callers can loop
    // over it without a null check.
    reachableBuildings = [](const Object* start, const std::string& type) {
        PathManager* paths = pathManager();
        const auto found = paths ? paths->findReachableBuildings(start, type) : nullptr;
        return found ? *found : std::vector<Object*>();
    };
    planPathBetween = [](const Object* from, const Object* to) {
        PathManager* paths = pathManager();
        return paths && paths->planPathBetweenBuildings(from, to);
    };
    sendCarrier = [](int from, int to, int2 tile, int type, float qty) {
        auto* carrier = createAs<Carrier>("Unit_Carrier", tile);
        if (!carrier) return false;
        carrier->loadCargo(from, to, type, qty);
        carrier->onAddedToMap(false);
        return true;
    };
    // Unlike the other senders it accepts a unit of any class. Only a Randomer is given its home;
    // another unit enters the map without one.
    startWalker = [](int home, const std::string& unitType, int2 tile) -> Object* {
        Object* unit = create(unitType, tile);
        if (!unit) return nullptr;
        if (auto* randomer = dynamic_cast<Randomer*>(unit)) randomer->setHome(home);
        unit->onAddedToMap(false);
        return unit;
    };
    startGetter = [](int market, int storage, const std::string& getterType, int2 tile) -> Object* {
        auto* getter = createAs<Getter>(getterType, tile);
        if (!getter) return nullptr;
        getter->setTarget(storage);
        getter->setHome(market);
        getter->onAddedToMap(false);
        return getter;
    };
    addToResourceSeries = [](float amount, int row, int type) {
        if (g_objectManager && g_objectManager->getHistoricManager())
            g_objectManager->getHistoricManager()->addToResourceSeries(amount, row, type);
    };
    // The argument order is reversed between the two calls: type first here, amount first in the
    // statistics.
    addProduced = [](int type, float amount) {
        if (g_storeStatistics) g_storeStatistics->addProduced(amount, type);
    };
    popUp = [](const std::string& name) {
        if (g_luaManager) g_luaManager->popUp(name);
    };
    // Only the first greenhouse found counts, and only once its wonder is finished. Until then, or
    // with none built, the value is 1.
    harvestBonus = [] {
        const auto* greenhouse =
            g_objectManager
                ? dynamic_cast<const Employer*>(g_objectManager->getFirstObjectOfType("Building_RoyalGreenHouse"))
                : nullptr;
        return greenhouse && greenhouse->isWonderFinished() ? greenhouse->getEffectValue() : 1.f;
    };
    labourMissing = [] { return g_inhabitantManager ? g_inhabitantManager->getLabourMissing() : 0; };
    inhabitants = [](const std::string& houseType) {
        return g_inhabitantManager ? g_inhabitantManager->getInhabitants(houseType) : 0;
    };
    percentUnemployment = [] { return g_inhabitantManager ? g_inhabitantManager->getUnemployment() : 0.f; };
    labourDemand = [](const std::string& pool) {
        return g_inhabitantManager ? g_inhabitantManager->getLabourDemand(pool) : 0;
    };
    employedWorkers = [] { return g_inhabitantManager ? g_inhabitantManager->getEmployedWorkers() : 0; };
}

// Separate from reset(), which leaves these unit entries untouched.
void installWorkplaceUnitServices() {
    g_unitServices.isStorageWorking = [](Object* storage) {
        const auto* place = dynamic_cast<const WorkingPlace*>(storage);
        return place && place->isActive() && place->isActiveThisMonth();
    };
    // Shared lookup for both market tables. A type outside the table reads as 0: with 3 entries,
    // types 0 to 2 are answered from it, while -1 and 3 give 0. So does an object whose descriptor
    // is not a market's.
    const auto marketEntry = [](Object* market, int resType, bool percent) {
        const auto* descriptor = market ? dynamic_cast<const GlobalMarket*>(market->getDescriptor()) : nullptr;
        const auto& values = descriptor ? (percent ? descriptor->percent : descriptor->minQtyToGet) : nullptr;
        return values && resType >= 0 && resType < int(values->size()) ? (*values)[size_t(resType)] : 0.f;
    };
    // The helper is captured by copy because it is a local of this function, while the stored
    // function outlives the call.
    g_unitServices.marketPercent = [marketEntry](Object* market, int resType) {
        return marketEntry(market, resType, true);
    };
    g_unitServices.marketMinQtyToGet = [marketEntry](Object* market, int resType) {
        return marketEntry(market, resType, false);
    };
    g_unitServices.setGetterAvailable = [](Object* market, const std::string& getterType) {
        if (auto* home = dynamic_cast<Market*>(market)) home->setGetterAvailable(getterType);
    };
}
