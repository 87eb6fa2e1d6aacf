/*
 * Runs a shopping tour for a home building: choose a storage, reserve there, walk, take, choose
 * again, and finally walk back and unload. chooseSource ties the steps together, reading the
 * home's needs, finding a storage, planning the path and reserving. m_mReservations mirrors what
 * this getter holds reserved at m_iTarget, so it must be released before the target changes or the
 * amounts are recomputed. frameUpdate repeats that release and reservation on every outward frame,
 * and m_bGoBackHome stops it for the way back.
 */
#include "world/units/Getter.h"

#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Path.h"
#include "script/LuaManager.h"
#include "util/XmlNumbers.h"
#include "world/ObjectManager.h"
#include "world/PathManager.h"
#include "world/units/GlobalGetter.h"
#include "world/units/UnitServices.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace tinyxml2;

Getter::Getter(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Object* Getter::clone(Object* into) {
    if (!into) into = new Getter(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

GlobalObject* Getter::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalGetter();
    Unit::loadDescriptor(into);
    // A value that is not a number leaves timeMax as it was, which is 0 for a new descriptor.
    if (g_luaManager)
        if (const LuaRef timeMax = g_luaManager->getObjConstants(m_sTypeName, "timeMax"); timeMax.isNumber())
            static_cast<GlobalGetter*>(into)->timeMax = timeMax.toFloat("timeMax");
    return into;
}

float Getter::getReservation(int resType) const {
    // Uses find, not the index operator, so that asking about an unknown type adds no entry.
    const auto found = m_mReservations.find(resType);
    return found == m_mReservations.end() ? 0.f : found->second;
}

// On null the deletion is already scheduled, so a caller only has to stop.
Object* Getter::homeOrDelete() {
    Object* home = lookUp(m_iFrom);
    if (!home || !home->getInventorySystem()) {
        scheduleOwnDeletion();
        return nullptr;
    }
    return home;
}

float Getter::homeHas(InventorySystem& home, int resType) {
    return home.getStock().getQuantity(resType) - home.getReserved().getQuantity(resType);
}

float Getter::carried(int resType) const {
    return m_pInventorySystem ? m_pInventorySystem->getStock().getQuantity(resType) : 0.f;
}

// The needs of the home.

void Getter::readHomeNeeds() {
    // Cleared before the home is checked, so that without a home the list is empty and
    // chooseSource gives up.
    m_vNeededTypes.clear();
    Object* home = homeOrDelete();
    if (!home || !m_pInventorySystem) return;
    InventorySystem& stock = *home->getInventorySystem();
    // The slots of the getter's own stock define what it may fetch; a negative type marks a slot
    // without a resource.
    for (const Slot* slot : m_pInventorySystem->getStock().getSlots()) {
        const int t = slot->m_iType;
        if (t < 0) continue;
        // The market's share sets the threshold. With a capacity of 1000 and a share of 0.5 it is
        // 500: carrying 100 with 300 at home makes 400, so the type is needed.
        if (g_unitServices.marketPercent(home, t) * stock.getCapacity(t) > carried(t) + homeHas(stock, t))
            m_vNeededTypes.push_back(t);
    }
}

// Sets the amounts to ask for without touching the storage. It overwrites the old ones, so they
// must have been released first or the storage would keep them reserved.
void Getter::computeNeeds() {
    for (auto& [type, amount] : m_mReservations) amount = 0.f;
    Object* home = homeOrDelete();
    if (!home || !m_pInventorySystem) return;
    Object* storage = lookUp(m_iTarget);
    if (!storage || !storage->getInventorySystem()) return;
    InventorySystem& homeStock = *home->getInventorySystem();
    InventorySystem& store = *storage->getInventorySystem();
    for (const Slot* slot : m_pInventorySystem->getStock().getSlots()) {
        const int t = slot->m_iType;
        if (t < 0) continue;
        const float q = carried(t), have = homeHas(homeStock, t), cap = homeStock.getCapacity(t);
        // The share only decides whether to fetch; the amount below aims at the full capacity.
        if (!(g_unitServices.marketPercent(home, t) * cap > q + have)) continue;
        float available = store.getAvailable(t);
        const std::shared_ptr<Filter>& filter = store.getFilter();
        // A storage told to keep a quantity gives only what lies above it: 700 available with 300
        // to keep leaves 400.
        if (filter && t < int(filter->m_vElements.size()) && filter->m_vElements[size_t(t)].m_iType == FilterMode::Keep)
            available = std::max(0.f, available - filter->m_vElements[size_t(t)].m_fQty);
        const float missing = cap - q - have;
        // The smaller of supply and shortage, cut to whole hundreds. With a capacity of 1000, 100
        // carried and 300 at home, 600 are missing; 450 available then gives 400. Anything under
        // 100 gives 0 and reserves nothing.
        const float need = std::floor((available > missing ? missing : available) / 100.f) * 100.f;
        const bool positive = need >= 0.f;
        // A negative amount is logged and stored as 0; the run goes on.
        if (!positive)
            std::cerr << "\nAssertion `bPositive` failed in Object\\Unit\\Getter\\Getter line 270: \n"
                      << "Negative value in reservation for getter\n\n";
        m_mReservations[t] = positive ? need : 0.f;
    }
}

void Getter::reserveAt() {
    Object* storage = lookUp(m_iTarget);
    if (!storage || !storage->getInventorySystem()) return;
    Inventory& reserved = storage->getInventorySystem()->getReserved();
    // The amount is taken by reference and replaced by what was accepted: asking for 400 where 300
    // fit leaves 300 on record.
    for (auto& [type, amount] : m_mReservations)
        if (amount > 0.f) amount = addTypedThenFree(reserved, amount, type);
}

void Getter::releaseReservations() {
    Object* storage = lookUp(m_iTarget);
    if (storage && storage->getInventorySystem()) {
        Inventory& reserved = storage->getInventorySystem()->getReserved();
        for (const auto& [type, amount] : m_mReservations)
            if (amount > 0.f) reserved.remove(amount, type);
    }
    // Zeroed even when the storage is gone, so a second call gives nothing back twice.
    for (auto& [type, amount] : m_mReservations) amount = 0.f;
}

// The order matters: release needs the old amounts, which computeNeeds then overwrites, and
// reserveAt needs the new ones.
void Getter::refreshReservations() {
    releaseReservations();
    computeNeeds();
    reserveAt();
}

// Choosing storages.

bool Getter::storageHasNeededStock(Object* storage) {
    Object* home = homeOrDelete();
    if (!home || !storage || !storage->getInventorySystem()) return false;
    for (const int t : m_vNeededTypes)
        if (storage->getInventorySystem()->canGive(t, "None", g_unitServices.marketMinQtyToGet(home, t))) return true;
    return false;
}

int Getter::findStorageWithStock(const std::string& storageType) {
    updateTileLists();
    const auto candidates = g_objectManager->getPathManager()->findReachableBuildings(this, storageType);
    if (!candidates) return -1;
    // The first match wins, in the order the path manager lists the buildings.
    for (Object* storage : *candidates) {
        if (storage->getPlacementState() != PlacementState::Placed) continue;
        // Storages already visited are skipped, which keeps the tour from going back and forth
        // between the same ones.
        if (std::find(m_vVisited.begin(), m_vVisited.end(), storage->getIndex()) != m_vVisited.end()) continue;
        if (!storageHasNeededStock(storage) || !g_unitServices.isStorageWorking(storage)) continue;
        return storage->getIndex();
    }
    return -1;
}

bool Getter::chooseSource() {
    // Whatever stood reserved at the previous target is given back first.
    releaseReservations();
    // Reset only after the release above, which still needs the old target.
    m_iTarget = -1;
    // The tour ends once it has lasted its days; a type without days never chains.
    const GlobalGetter* descriptor = dynamic_cast<const GlobalGetter*>(m_pDescriptor);
    if (!descriptor || m_fTime >= descriptor->timeMax) return false;
    readHomeNeeds();
    if (m_vNeededTypes.empty()) return false;
    // Every type other than the food getter is sent to warehouses.
    const std::string storageType = m_sTypeName == "Unit_GetterFood" ? "Building_Granary" : "Building_Warehouse";
    m_iTarget = findStorageWithStock(storageType);
    if (m_iTarget == -1) return false;
    Object* storage = g_objectManager->getObjectByIndex(m_iTarget);
    if (!storage) return false;
    if (!g_objectManager->getPathManager()->planPathToObject(this, storage, 1, false, false, NO_POSITION)) return false;
    // Reserved only once a path is found, so an unreachable storage holds nothing back for this
    // getter.
    refreshReservations();
    return true;
}

// Taking and unloading.

void Getter::takeReserved() {
    // Recorded even if nothing can be taken, so that chooseSource does not pick this storage
    // again.
    m_vVisited.push_back(m_iTarget);
    Object* storage = lookUp(m_iTarget);
    if (storage && storage->getInventorySystem() && m_pInventorySystem) {
        Inventory& store = storage->getInventorySystem()->getStock();
        for (const auto& [type, amount] : m_mReservations) {
            if (amount <= 0.f) continue;
            // Only what the getter can carry leaves the storage.
            const float offered = std::min(amount, store.getQuantity(type));
            // The storage loses just what the getter accepted. With 400 reserved, 300 in stock and
            // room for 200, 300 are offered, 200 are loaded and 200 are removed, so no goods
            // appear or vanish.
            const float taken = addTypedThenFree(m_pInventorySystem->getStock(), offered, type);
            store.remove(taken, type);
        }
    }
    // The whole reservation is given back, including any part that was not loaded.
    releaseReservations();
}

void Getter::unloadAtHome() {
    Object* home = homeOrDelete();
    if (!home || !m_pInventorySystem) return;
    home->getInventorySystem()->fillFrom("", *m_pInventorySystem);
    // Topping up fills only the slots that hold the type already; the rest goes to free slots.
    home->getInventorySystem()->unloadFrom(*m_pInventorySystem);
}

// Tries the tile the tour started from, then any path to the home building, and deletes the getter
// if both fail.
void Getter::goHome() {
    Object* home = homeOrDelete();
    if (!home) return;
    if (planPathTo(1, false, m_iOrigin)) return;
    if (g_objectManager->getPathManager()->planPathToObject(this, home, 1, false, false, NO_POSITION)) return;
    scheduleOwnDeletion();
}

// Life on the map.

void Getter::onAddedToMap(bool loading) {
    if (!loading) spawnFollowers(m_iTile);
    // Runs on loading too, because the reserved amounts are not among the saved fields.
    if (!m_bGoBackHome) refreshReservations();
    if (loading) return;
    // The starting tile is kept as the first choice for the way back in goHome.
    m_iOrigin = g_objectManager->getPathManager()->giveLastPathTo(this);
    if (hasPath()) setPosition(m_iOrigin, false);
}

void Getter::frameUpdate() {
    // Runs before the move, so on arrival takeReserved works with amounts fitted to the present
    // stocks.
    if (!m_bGoBackHome) refreshReservations();
    if (hasPath()) {
        if (!moveAlongPath(computeStep())) return;
        if (m_bGoBackHome) {
            unloadAtHome();
            scheduleOwnDeletion();
            return;
        }
        takeReserved();
        chooseSource();
        // The path decides, not the result of chooseSource: without a new one the tour is over.
        if (!hasPath()) {
            goHome();
            m_bGoBackHome = true;
        }
        return;
    }
    // Reached without a path, for instance when none was found at the start: another storage is
    // tried before going home.
    releaseReservations();
    chooseSource();
    if (!hasPath()) {
        goHome();
        m_bGoBackHome = true;
    }
}

// Counts the days that chooseSource compares with timeMax.
void Getter::dailyUpdate() { m_fTime += 1.f; }

void Getter::onLinkedRemoved(int index) {
    if (index == m_iFrom) {
        scheduleOwnDeletion();
        return;
    }
    if (index != m_iTarget) return;
    m_vVisited.push_back(index);
    // The result is tested here, not hasPath, since the getter may still hold its path to the
    // removed storage.
    if (!chooseSource()) {
        goHome();
        m_bGoBackHome = true;
    }
}

void Getter::onRemoved(int arg) {
    Unit::onRemoved(arg);
    // Otherwise the storage would keep goods reserved for a getter that no longer exists.
    releaseReservations();
    // Lets the home send out a getter of this type again.
    if (Object* home = lookUp(m_iFrom)) g_unitServices.setGetterAvailable(home, m_sTypeName);
}

const SaveFields<Getter>& Getter::saveFields() {
    using F = SaveFields<Getter>;
    static const F fields("obj (getter)", "A walker fetching goods: the fields of a walker, then these.", [](F& f) {
        static const SaveFields<int> visited("visited", "A store a getter has been to.", [](SaveFields<int>& v) {
            v.number(
                "index", [](int& index) -> int& { return index; }, -1, F::kAny, "an object index");
        });
        static const SaveFields<int> need("need", "A resource a getter fetches.", [](SaveFields<int>& v) {
            v.number(
                "resType", [](int& type) -> int& { return type; }, -1, F::kAny, "a resource");
        });
        f.number("time", &Getter::m_fTime)
            .number("target", &Getter::m_iTarget, -1, F::kAny, "an object index")
            .number("from", &Getter::m_iFrom, -1, F::kAny, "an object index")
            .child("origin",
                   [](F& c) {
                       c.number("x", [](Getter& o) -> int& {
                            return o.m_iOrigin.x;
                        }).number("y", [](Getter& o) -> int& { return o.m_iOrigin.y; });
                   })
            .list("allVisited", "visited", &Getter::m_vVisited, visited)
            .list("allNeedRes", "need", &Getter::m_vNeededTypes, need);
    });
    return fields;
}

void Getter::write(savefields::SaveOut& out) {
    Unit::write(out);
    saveFields().save(*this, out);
}

bool Getter::load(XMLDocument& document, XMLElement* element) {
    Unit::load(document, element);
    saveFields().load(*this, element);
    return true;
}
