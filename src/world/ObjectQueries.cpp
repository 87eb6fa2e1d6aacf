// The object manager's queries and city-wide services: lookups by index and type, tiles and
// zones, house figures, coverage, forced collapses and hauntings, resources, rebels, searches.
#include "world/ObjectManager.h"

#include "inventory/Inventory.h"
#include "building/Monument.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Building.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalHouse.h"
#include "object/Object.h"
#include "object/ObjectConstants.h"
#include "object/HousePoor.h"
#include "object/ObjectLoader.h"
#include "object/WorkingPlace.h"
#include "visual/TransitionManager.h"
#include "scene/Map.h"
#include "scene/Tile.h"
#include "world/PathManager.h"
#include "world/ZoneManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>

// Lookups.

Object* ObjectManager::getObjectByIndex(int index) const {
    const auto found = m_umObjects.find(index);
    return found == m_umObjects.end() ? nullptr : found->second.object;
}

// The pointer is compared as well as the index, so an object that is not the one registered under
// its index gets false. On false, slot is left as the caller had it. The object must not be null.
bool ObjectManager::slotOf(const Object* object, size_t& slot) const {
    const auto found = m_umObjects.find(object->getIndex());
    if (found == m_umObjects.end() || found->second.object != object) return false;
    slot = found->second.slot;
    return true;
}

// An unknown type gives one shared empty table, so callers can loop over the result without a
// check, and a mere question adds no entry to the map.
const ObjectManager::TypeTable& ObjectManager::objectsOfType(const std::string& typeName) const {
    static const TypeTable kNone;
    const auto found = m_mObjectsByType.find(typeName);
    return found == m_mObjectsByType.end() ? kNone : found->second;
}

// The flat list is built on the first request and kept until registerCopyOf or deleteObject drops
// it for that type, so a change in the type's objects leads to a new list at a new address. A
// caller that holds the shared pointer keeps its old list alive after the drop. Objects that are
// not placed are in it too.
ObjectManager::TypeList ObjectManager::listOfType(const std::string& typeName) const {
    TypeList& list = m_mTypeLists[typeName];
    if (!list) {
        auto objects = std::make_shared<std::vector<Object*>>();
        for (const auto& entry : objectsOfType(typeName)) objects->push_back(entry.second);
        list = std::move(objects);
    }
    return list;
}

// The first placed object in the table's order is taken; one that is registered but not placed is
// passed over.
Object* ObjectManager::getFirstObjectOfType(const std::string& typeName) const {
    for (const auto& [index, object] : objectsOfType(typeName))
        if (object->getPlacementState() == PlacementState::Placed) return object;
    return nullptr;
}

int ObjectManager::countPlacedObjects(const std::string& typeName) const {
    int count = 0;
    for (const auto& [index, object] : objectsOfType(typeName))
        if (object->getPlacementState() == PlacementState::Placed) ++count;
    return count;
}

// Tiles and zones.

Tile* ObjectManager::getTile(int column, int row) const {
    // Null stands for no map as well as for coordinates outside it, so callers can probe
    // neighbours of a building at the edge without checking bounds first.
    if (!m_pMap) return nullptr;
    const int2 size = m_pMap->getSize();
    if (column < 0 || row < 0 || column >= size.x || row >= size.y) return nullptr;
    const auto& tiles = m_pMap->getTiles();
    // Tiles are stored row after row: on a map 100 wide, column 3 of row 2 is at 3 + 2 * 100 =
    // 203. The last test covers a tile list shorter than the map's size promises.
    const size_t index = size_t(column) + size_t(row) * size_t(size.x);
    return index < tiles.size() ? tiles[index] : nullptr;
}

// True when the footprint or the ring of tiles around it reaches the outermost row or column. The
// position is the footprint's highest corner: on a map 50 wide, x = 48 counts because its
// neighbour 49 is the last column, and a building 2 wide at x = 2 counts because it covers 1 and
// 2, next to column 0. Without a map the size is 0, and every position on or above 0 counts as
// border.
bool ObjectManager::isAtMapBorder(const Object* object) const {
    const int2 map = m_pMap ? m_pMap->getSize() : int2(0, 0);
    const int2 p = object->getPosition(), s = object->getSize();
    return p.x + 1 >= map.x - 1 || p.x - s.x <= 0 || p.y + 1 >= map.y - 1 || p.y - s.y <= 0;
}

std::shared_ptr<std::vector<Tile*>> ObjectManager::getZonedTilesAround(const Object* object) const {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    for (const int2& t : object->getTileCoords(1))
        if (m_pZoneManager->isInZone(t)) tiles->push_back(getTile(t.x, t.y));
    return tiles;
}

// Only the first adjacent road tile is considered: if that one lies outside the zone the answer is
// null, even when a later tile in the list is inside.
Tile* ObjectManager::getRoadEntryTile(const Object* building) const {
    const auto tiles = m_pZoneManager->getAdjacentRoadTiles(building, 1, false, false);
    if (tiles->empty() || !m_pZoneManager->isInZone(tiles->front()->getPosition())) return nullptr;
    return tiles->front();
}

std::shared_ptr<std::vector<Tile*>> ObjectManager::getAdjacentRoadTiles(const Object* building, int maxBlocker,
                                                                        bool corners, bool cornerFirst) const {
    return m_pZoneManager->getAdjacentRoadTiles(building, maxBlocker, corners, cornerFirst);
}

// House queries. The GUI's window kinds name a House too: the class is written "class House".

namespace {
// Visits the placed objects of one type that really are houses; the cast drops whatever else is
// registered under the name. The visitor must not create or delete objects of that type, since the
// loop runs over the live table.
template <class F>
void forPlacedHouses(const ObjectManager& objects, const std::string& typeName, F visit) {
    for (const auto& [index, object] : objects.objectsOfType(typeName))
        if (auto* house = dynamic_cast<class House*>(object);
            house && house->getPlacementState() == PlacementState::Placed)
            visit(*house);
}
} // namespace

// Houses above the level count too, so asking for level 2 includes those at level 3.
int ObjectManager::countHousesAtLevel(int level, const std::string& typeName) const {
    int count = 0;
    forPlacedHouses(*this, typeName, [&](class House& house) { count += house.getLevel() >= level ? 1 : 0; });
    return count;
}

int ObjectManager::countInhabitantsAtLevel(int level, const std::string& typeName) const {
    int count = 0;
    forPlacedHouses(*this, typeName, [&](class House& house) {
        if (house.getLevel() >= level) count += house.getInhabitants();
    });
    return count;
}

// Each of these three getters works out all the ratios anew from the kept figures; a caller that
// needs several does better with one getHouseRatios call.
float ObjectManager::getTopLevelHouseRatio() const { return getHouseRatios().topLevel; }

float ObjectManager::getFoodVarietyRatio() const { return getHouseRatios().foodVariety; }

float ObjectManager::getAlcoholVarietyRatio() const { return getHouseRatios().alcoholVariety; }

// Null, an object that is no house and a house not yet placed all give empty figures, which
// getHouseRatios skips while the entry still holds its place in the list. A house that is not of
// the poor kind has 0 for alcohol.
ObjectManager::HouseFigures ObjectManager::figuresOf(const Object* object) {
    // One of the poor kind itself is told from its exact type instead of a cast's search.
    const auto* poor = object && typeid(*object) == typeid(HousePoor) ? static_cast<const HousePoor*>(object)
                                                                      : dynamic_cast<const HousePoor*>(object);
    const auto* house = poor ? poor : dynamic_cast<const class House*>(object);
    if (!house || house->getPlacementState() != PlacementState::Placed) return {};
    return {true, house->getLevel(), house->getFoodVar(), poor ? poor->getAlcoholVar() : 0};
}

// Refreshes one house's entry in place, so that a change to it does not cost a new reading of the
// whole list. Between rebuilds this is the only way a new level, variety or placement state
// reaches the ratios. A slot stamped with another layout number belongs to a list since replaced
// and is ignored, because writing there would overwrite another house's figures.
void ObjectManager::noteHouseFigures(class House& house) {
    const House::FiguresSlot slot = house.figuresSlot();
    if (slot.layout == m_iHouseFiguresLayout && slot.slot < m_vHouseFigures.size())
        m_vHouseFigures[slot.slot] = figuresOf(&house);
}

ObjectManager::HouseRatios ObjectManager::getHouseRatios() const {
    const TypeList poorHouses = listOfType("Building_HousePoor");
    // Comparing pointers is enough to notice a change: listOfType makes a new list after any
    // creation or deletion of the type, and m_houseFiguresList keeps the old one alive, so its
    // address cannot be reused for the new.
    if (poorHouses != m_houseFiguresList) {
        // A new list: its houses' figures are read once, each house given its place.
        static std::uint32_t layouts = 0;
        m_houseFiguresList = poorHouses;
        // The counter is shared by all managers, so a slot stamped by one does not pass for a slot
        // of another.
        m_iHouseFiguresLayout = ++layouts;
        m_vHouseFigures.clear();
        const std::vector<Object*>& list = *poorHouses;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i + 8 < list.size() && list[i + 8]) list[i + 8]->prefetchForDay(0);
            // An entry is added even for an object that is not a placed house, because the index i
            // must stay the same in the list, in the figures and in the slot handed to the house.
            m_vHouseFigures.push_back(figuresOf(list[i]));
            if (auto* house = dynamic_cast<class House*>(list[i]))
                house->setFiguresSlot({std::uint32_t(i), m_iHouseFiguresLayout});
        }
    }
    // The top level is that of the highest house (0 at least): the houses at it are counted
    // as the walk finds higher ones.
    int houses = 0, top = 0, atTop = 0, foodKinds = 0, alcoholKinds = 0;
    for (const HouseFigures& house : m_vHouseFigures) {
        if (!house.placed) continue;
        ++houses;
        // With levels 2, 3, 3, 1 the first sets top to 2, the second sets it to 3 and restarts
        // atTop at 1, the third makes it 2 and the last changes nothing: the ratio is 2 / 4 = 0.5.
        if (house.level > top) {
            top = house.level;
            atTop = 1;
        } else if (house.level == top) {
            ++atTop;
        }
        foodKinds += house.foodVar;
        alcoholKinds += house.alcoholVar;
    }
    HouseRatios ratios;
    // Without a placed house the default ratios are returned, which also avoids dividing by zero
    // below.
    if (houses == 0) return ratios;
    ratios.topLevel = float(atTop) / float(houses);
    // The average variety per house, as a share of the kinds there are: 4 houses with 6 kinds
    // between them, out of 3 food resources, give 6 / 4 / 3 = 0.5.
    if (!foodResources.empty()) ratios.foodVariety = float(foodKinds) / float(houses) / float(foodResources.size());
    if (!alcoholResources.empty())
        ratios.alcoholVariety = float(alcoholKinds) / float(houses) / float(alcoholResources.size());
    return ratios;
}

// Queries and whole-city services.

namespace {
bool isPlaced(const Object* object) { return object && object->getPlacementState() == PlacementState::Placed; }

bool isNetworkPiece(const std::string& type) {
    return type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_BridgeStart" ||
           type == "Building_BridgeTransi" || type == "Building_Pipeline";
}

// The storages that keep a resource, placed, in the type-table order.
std::vector<Object*> storagesOf(const ObjectManager& manager, int type) {
    std::vector<Object*> stores;
    // The resource number is the index into resLocation, which names the one building type that
    // stores it. A number out of range gives no storages, so removeResource and addResource then
    // hand back the whole quantity.
    if (type < 0 || type >= int(resLocation.size())) return stores;
    for (const auto& [index, object] : manager.objectsOfType(resLocation[size_t(type)]))
        if (isPlaced(object) && object->getInventorySystem()) stores.push_back(object);
    return stores;
}

int manhattan(int2 a, int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
} // namespace

// Judges the first placed wonder of the type only; with none placed the cast of null stays null
// and the answer is false.
bool ObjectManager::isFirstWonderFinished(const std::string& typeName) const {
    const auto* wonder = dynamic_cast<const Monument*>(getFirstObjectOfType(typeName));
    return wonder && wonder->isWonderFinished();
}

// At most one wonder of each type is raised, the first placed one, and a finished one is left
// alone.
void ObjectManager::completeWonders() {
    for (const char* type :
         {"Building_WorldExpo", "Building_Observatory", "Building_ZeppelinHangar", "Building_RoyalGreenHouse"})
        if (auto* wonder = dynamic_cast<Monument*>(getFirstObjectOfType(type)); wonder && !wonder->isWonderFinished())
            wonder->setLevel(wonder->getLastLevel());
}

float ObjectManager::getCityStock(int type) const {
    return m_pGlobalInventory ? m_pGlobalInventory->getQuantity(type) : 0.f;
}

int ObjectManager::countActiveWorkingPlaces(const std::string& typeName) const {
    int count = 0;
    for (const auto& [index, object] : objectsOfType(typeName)) {
        const WorkingPlace* place = dynamic_cast<const WorkingPlace*>(object);
        if (isPlaced(object) && place && place->isActive() && place->isActiveThisMonth()) ++count;
    }
    return count;
}

// Returns covered first and counted second, the reverse of getMaintenanceCoverage: mind the order
// when unpacking either.
std::pair<int, int> ObjectManager::getHouseGaugeCoverage(const std::string& houseType, int needType,
                                                         float floor) const {
    int covered = 0, counted = 0;
    auto* prototype = dynamic_cast<class House*>(m_pLoader->getPrototype(houseType));
    const auto* descriptor = prototype ? dynamic_cast<const GlobalHouse*>(prototype->getDescriptor()) : nullptr;
    if (!prototype || !descriptor) return {0, 0};
    // For maintenance the lowest level counted is the descriptor's collapse level. For other needs
    // it is one below the level that needs the gauge: if level 3 needs it, houses at level 2
    // already count. The type's prototype answers this for all its houses.
    const int minimum =
        needType == Need_Maintenance ? descriptor->collapseLevelMin : prototype->getLevelNeedingGauge(needType) - 1;
    for (const auto& [index, object] : objectsOfType(houseType)) {
        auto* house = dynamic_cast<class House*>(object);
        if (!house || !isPlaced(house) || !house->findGauge(needType) || house->getLevel() < minimum) continue;
        ++counted;
        // Served as the house's own needs count it, so that the house window agrees.
        if (house->isServed(needType, floor)) ++covered;
    }
    return {covered, counted};
}

// Houses already haunted, not placed or below the level for ghosts are passed over without
// counting, so up to n new hauntings come out of one call.
void ObjectManager::forceGhost(int n, const std::string& houseType) {
    int haunted = 0;
    for (const auto& [index, object] : objectsOfType(houseType)) {
        if (haunted >= n) break;
        auto* house = dynamic_cast<class House*>(object);
        const auto* descriptor = house ? dynamic_cast<const GlobalHouse*>(house->getDescriptor()) : nullptr;
        if (!descriptor || !isPlaced(house) || house->isHaunted() || house->getLevel() < descriptor->ghostTransLevelMin)
            continue;
        house->setHaunted(true);
        if (Gauge* ghost = house->findGauge(Need_Ghost)) ghost->actual = 0.f;
        ++haunted;
    }
}

// Returns counted first and covered second. A building counts only if its descriptor lets it
// collapse and it has a maintenance gauge, and it is covered when the gauge stands strictly above
// the floor.
std::pair<int, int> ObjectManager::getMaintenanceCoverage(float floor) const {
    int counted = 0, covered = 0;
    for (Object* object : m_vRegistry) {
        const std::string& type = object->getTypeName();
        // The two house types are left out here because they are added after the loop under their
        // own rules of level and service; keeping them in would count them twice.
        if (type.find("Building") == std::string::npos || !isPlaced(object) || isNetworkPiece(type) ||
            type == "Building_HousePoor" || type == "Building_HouseRich")
            continue;
        Building* building = dynamic_cast<Building*>(object);
        const GlobalBuilding* descriptor = building ? building->getBuildingDescriptor() : nullptr;
        const Gauge* gauge = building ? building->findGauge(Need_Maintenance) : nullptr;
        if (!descriptor || !descriptor->collapse || !gauge) continue;
        ++counted;
        if (gauge->actual > floor) ++covered;
    }
    for (const char* houseType : {"Building_HousePoor", "Building_HouseRich"}) {
        const auto [houseCovered, houseCounted] = getHouseGaugeCoverage(houseType, Need_Maintenance, floor);
        counted += houseCounted;
        covered += houseCovered;
    }
    return {counted, covered};
}

// Here n limits the placed objects looked at, not the new collapses: with n = 3 and one of the
// first three already on the list, two are added. The buildings are only queued; processCollapses
// takes them down.
void ObjectManager::forceCollapse(int n, const std::string& typeName) {
    int seen = 0;
    for (const auto& [index, object] : objectsOfType(typeName)) {
        if (seen >= n) break;
        if (!isPlaced(object)) continue;
        ++seen;
        if (Building* building = dynamic_cast<Building*>(object)) addToCollapseList(building);
    }
}

// The front of the list is the building queued longest, and the one processCollapses reaches last,
// as it works from the back. An empty list gives (-1, -1).
int2 ObjectManager::getCollapsePosition() const {
    return m_vCollapseList.empty() ? int2(-1, -1) : m_vCollapseList.front()->getPosition();
}

void ObjectManager::collapseNearMaintenance() {
    static const char* const kSpared[] = {"Building_Remains",     "Building_Road",         "Building_RoadBlock",
                                          "Building_BridgeStart", "Building_BridgeTransi", "Building_Maintenance"};
    std::vector<Building*> doomed;
    for (const auto& [index, object] : objectsOfType("Building_Maintenance")) {
        if (!isPlaced(object)) continue;
        for (const int2& t : object->getTileCoords(2)) {
            const Tile* tile = getTile(t.x, t.y);
            Object* occupant = tile && tile->getBlocker() == 5 ? tile->getObject() : nullptr;
            if (!occupant) continue;
            const std::string& type = occupant->getTypeName();
            if (type.find("Building") == std::string::npos ||
                std::any_of(std::begin(kSpared), std::end(kSpared), [&](const char* spared) { return type == spared; }))
                continue;
            Building* building = dynamic_cast<Building*>(occupant);
            const GlobalBuilding* descriptor = building ? building->getBuildingDescriptor() : nullptr;
            if (descriptor && descriptor->destructible && descriptor->remains) doomed.push_back(building);
        }
    }
    // A building on several tiles in range, or near two maintenance buildings, is in doomed more
    // than once; addToCollapseList ignores the repeats through the building's own flag.
    for (Building* building : doomed) addToCollapseList(building);
}

// Returns what could not be taken, 0 when the whole quantity was found. The storages are emptied
// one after the other in table order.
float ObjectManager::removeResource(int type, float quantity) {
    float rest = quantity;
    for (Object* store : storagesOf(*this, type)) {
        if (rest <= 0.f) break;
        InventorySystem* system = store->getInventorySystem();
        // Reserved goods stay where they are: a stock of 10 with 4 reserved offers 6.
        const float free = system->getStock().getQuantity(type) - system->getReserved().getQuantity(type);
        if (free <= 0.f) continue;
        const float wanted = std::min(rest, free);
        // The result of remove is taken as the part it failed to remove: if 6 were wanted and it
        // returns 1, the rest falls by 5 and the next storage is asked for what remains.
        rest -= wanted - system->getStock().remove(wanted, type);
    }
    return std::max(0.f, rest);
}

// Returns what found no room, so the caller can tell a full delivery (0) from a partial one.
float ObjectManager::addResource(int type, float quantity) {
    float rest = quantity;
    for (Object* store : storagesOf(*this, type)) {
        if (rest <= 0.f) break;
        InventorySystem* system = store->getInventorySystem();
        Inventory& stock = system->getStock();
        const bool hasRoom = std::any_of(stock.getSlots().begin(), stock.getSlots().end(),
                                         [](const Slot* slot) { return slot->m_fSize > slot->m_fQty; });
        if (!hasRoom) continue;
        // Reserved goods count as room: capacity 100, stock 80 and 20 reserved give 100 - (80 -
        // 20) = 40. That can be more than the slots accept now, hence the count of what is left
        // over below.
        const float room =
            system->getCapacity(type) - (stock.getQuantity(type) - system->getReserved().getQuantity(type));
        const float offered = std::min(rest, room);
        if (offered <= 0.f) continue;
        // Only what the storage took counts: the rest goes on to the next storage.
        float left = stock.addToTypeSlots(offered, type);
        // Slots already holding the type are filled first, then free ones. A round that places
        // nothing ends the loop, which would otherwise never finish. If 40 were offered and 10 are
        // left, the rest falls by 30.
        while (left > 0.f && stock.hasFreeSlot()) {
            const float before = left;
            left = stock.addToFreeSlot(left, type);
            if (left >= before) break;
        }
        rest -= offered - left;
    }
    return std::max(0.f, rest);
}

void ObjectManager::fillResourceStorages(int type) {
    for (Object* store : storagesOf(*this, type)) {
        Inventory& stock = store->getInventorySystem()->getStock();
        // Unlike addResource, this looks at neither capacity nor reservations: the slots alone
        // limit what goes in, and the surplus is dropped.
        float left = stock.addToTypeSlots(999999.875f, type);
        while (left > 0.f && stock.hasFreeSlot()) {
            const float before = left;
            left = stock.addToFreeSlot(left, type);
            if (left >= before) break;
        }
    }
}

// Picks a random poor house with a road beside it, then a target, and creates the rebel on that
// road only if a path joins the two. Returns the start tile, or (-1, -1) when no rebel appears;
// rebelIndex is written on success only and may be null.
int2 ObjectManager::spawnRebel(int* rebelIndex) {
    const int2 none(-1, -1);
    // Asked every day while the poor are unhappy enough: the types' flat lists are read in place,
    // and a placed object is looked for instead of counting them all.
    const auto anyPlaced = [](const std::vector<Object*>& objects) {
        return std::any_of(objects.begin(), objects.end(), isPlaced);
    };
    const TypeList houseList = listOfType("Building_HousePoor");
    const std::vector<Object*>& houses = *houseList;
    // Besides the early exit, this guarantees a list that is not empty, as the random pick below
    // divides by its size.
    if (!anyPlaced(houses)) return none;
    const auto startTiles = [this](const Object* object) {
        return m_pZoneManager->getAdjacentRoadTiles(object, 1, true, false);
    };
    // Only an unsuitable house uses up a try. Once a house is found, a missing target or path ends
    // the search at once.
    for (int tries = 0; tries < 100; ++tries) {
        Object* house = houses[size_t(std::rand()) % houses.size()];
        const TileList starts = startTiles(house);
        if (!starts || starts->empty() || !isPlaced(house)) continue;
        Object* target = nullptr;
        // The target types are tried in order of preference: a later type is reached only when an
        // earlier one has nothing placed or 100 random picks found none suitable.
        for (const std::string& type : m_vRebelTargets) {
            const TypeList candidateList = listOfType(type);
            const std::vector<Object*>& candidates = *candidateList;
            if (!anyPlaced(candidates)) continue;
            for (int pick = 0; pick < 100 && !target; ++pick) {
                Object* candidate = candidates[size_t(std::rand()) % candidates.size()];
                const TileList around = startTiles(candidate);
                if (around && !around->empty() && isPlaced(candidate) && m_pZoneManager->hasZoneAccess(candidate))
                    target = candidate;
            }
            if (target) break;
        }
        if (!target) return none;
        const int2 start = starts->front()->getPosition();
        // The path is planned before the unit exists, so a target out of reach leaves no rebel to
        // delete again.
        if (!m_pPathManager || !m_pPathManager->planPathToTile(7, false, start, target->getPosition())) return none;
        Object* rebel = createObject(-1, "Unit_Rebel", start, int2(1, 1));
        if (!rebel) return none;
        rebel->onAddedToMap(false);
        if (rebelIndex) *rebelIndex = rebel->getIndex();
        return start;
    }
    return none;
}

// The text may be any part of the type name, and the radius itself is excluded: with radius 5, an
// object 3 columns and 1 row away (4) is found, one 3 columns and 2 rows away (5) is not. The
// placement state is not checked, and the centre is in the result if it matches.
std::vector<Object*> ObjectManager::findObjectsNear(Object* centre, const std::string& text, int radius,
                                                    bool strict) const {
    std::vector<Object*> found;
    if (!centre) return found;
    const int2 from = centre->getPosition();
    for (Object* object : m_vRegistry) {
        if (object->getTypeName().find(text) == std::string::npos) continue;
        if (manhattan(object->getPosition(), from) >= radius) continue;
        if (!object->touchesZone() || (strict && !object->touchesZoneInLine())) continue;
        found.push_back(object);
    }
    return found;
}

// The centre itself is not excluded: if its type name contains the text and it passes the zone
// tests, it wins at distance 0. Among equals the earliest in the registry wins, an order that
// deletions change because the last object takes the freed slot.
Object* ObjectManager::findNearestObject(Object* centre, const std::string& text, bool strict) const {
    if (!centre) return nullptr;
    const int2 from = centre->getPosition();
    Object* nearest = nullptr;
    int best = 9999999;
    for (Object* object : m_vRegistry) {
        if (object->getTypeName().find(text) == std::string::npos) continue;
        if (!object->touchesZone() || (strict && !object->touchesZoneInLine())) continue;
        const int distance = manhattan(object->getPosition(), from);
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    return nearest;
}

// The four sides are tried in a fixed order and the first road tile decides; corners are not
// looked at. A building with no road beside it gets direction 1.
int ObjectManager::findRoadFacingDirection(const Object* building) const {
    const int2 p = building->getPosition(), s = building->getSize();
    const auto isRoad = [this](int x, int y) {
        const Tile* tile = getTile(x, y);
        return tile && (tile->getBlocker() == 0 || tile->getBlocker() == 1);
    };
    // The footprint runs back from its position: a 2 by 2 building at (10, 10) covers 9 to 10 both
    // ways. Its sides are thus column 11, row 11, column 8 and row 8, in the order tried. Tiles
    // off the map come back null and are no road.
    for (int y = p.y - s.y + 1; y <= p.y; ++y)
        if (isRoad(p.x + 1, y)) return 1;
    for (int x = p.x; x >= p.x - s.x + 1; --x)
        if (isRoad(x, p.y + 1)) return 2;
    for (int y = p.y; y >= p.y - s.y + 1; --y)
        if (isRoad(p.x - s.x, y)) return 3;
    for (int x = p.x - s.x + 1; x <= p.x; ++x)
        if (isRoad(x, p.y - s.y)) return 0;
    return 1;
}

// Building services.

void ObjectManager::applyLevelVariant(Object* object, int level, bool faceRoad) {
    const auto& counts = object->getVariantCounts();
    const auto found = counts.find(level);
    // A level without an entry counts as having no variants and gets variant 0, which also keeps
    // the remainder from dividing by zero. With 3 variants the pick is 0, 1 or 2.
    const int count = found == counts.end() ? 0 : found->second;
    object->setLevelAndVariant(int2(level, count > 0 ? std::rand() % count : 0));
    if (faceRoad) object->setDirectionRaw(findRoadFacingDirection(object));
    // The image is updated last, once level, variant and direction are all set.
    object->updateImage();
}

void ObjectManager::updateTransitionsAt(const std::vector<Object*>& objects) {
    if (!m_pTransitions || objects.empty()) return;
    // The objects' own tiles are set first, then a wider area is refreshed so that the neighbours
    // match, and the sprites are rebuilt once at the end. Passing many objects in one call, as
    // processCollapses does with its ruins, therefore costs a single rebuild.
    m_pTransitions->setBuildingTransitions(ZoneManager::collectObjectTiles(objects, 0));
    m_pTransitions->refreshTransitionsAround(ZoneManager::collectObjectTiles(objects, 2));
    m_pTransitions->rebuildSprites();
}
