/*
 * Runs an object's goods as three inventories of the same shape: the stock, what is on its way in
 * and what is reserved. Slot i stands for the same place in each, which getCapacity relies on and
 * reshapeTransitInventories restores after a load or a change of slot types. An optional filter
 * holds one order per resource: the capacity, request and giving checks and fillAvailable consult
 * it, while takeStockFrom and unloadFrom move stock without asking. Moves put goods that find no
 * room back where they came from.
 */
#include "inventory/InventorySystem.h"
#include "scene/UnsavedProgress.h"
#include "util/SaveFields.h"

#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/Slot.h"
#include "script/LuaRef.h"
#include "script/ScriptReaders.h"
#include "util/Checks.h"

#include <algorithm>
#include <map>

using namespace tinyxml2;

namespace {
bool isHouse(const std::string& typeName) {
    return typeName == "Building_HousePoor" || typeName == "Building_HouseRich";
}
} // namespace

InventorySystem::InventorySystem()
    : m_pStock(new Inventory()), m_pIncoming(new Inventory()), m_pReserved(new Inventory()) {}

InventorySystem::InventorySystem(float size, int count, bool withFilter)
    : m_pStock(new Inventory(size, count)), m_pIncoming(new Inventory(size, count)),
      m_pReserved(new Inventory(size, count)) {
    // The orders start at the whole store: 8 slots of 100 give a maximum of 800 per resource.
    if (withFilter) m_pFilter = std::make_shared<Filter>(float(count) * size);
}

InventorySystem::InventorySystem(bool withFilter, bool fixedSlot, const std::shared_ptr<std::vector<int>>& types,
                                 const std::shared_ptr<std::vector<float>>& sizes)
    : m_pStock(new Inventory(fixedSlot, types, sizes)), m_pIncoming(new Inventory(fixedSlot, types, sizes)),
      m_pReserved(new Inventory(fixedSlot, types, sizes)) {
    // Orders start at 9999 whatever the slot sizes, so the slots remain the limit in getCapacity
    // as long as they hold less than that.
    if (withFilter) m_pFilter = std::make_shared<Filter>(9999.f);
}

InventorySystem::~InventorySystem() {
    delete m_pStock;
    delete m_pIncoming;
    delete m_pReserved;
}

InventorySystem* InventorySystem::clone() const {
    InventorySystem* copy = new InventorySystem();
    copy->m_bGlobal = m_bGlobal;
    // Sharing the pointer instead would make an order given to one object change the other's too.
    if (m_pFilter) copy->m_pFilter = m_pFilter->clone();
    m_pStock->copyTo(*copy->m_pStock);
    m_pIncoming->copyTo(*copy->m_pIncoming);
    m_pReserved->copyTo(*copy->m_pReserved);
    return copy;
}

// Goes negative when more is reserved than the stock holds; fillAvailable cuts that to zero.
float InventorySystem::getAvailable(int type) const {
    return m_pStock->getQuantity(type) - m_pReserved->getQuantity(type);
}

float InventorySystem::getCapacity(int type) const {
    if (m_pFilter && type >= 0 && size_t(type) < m_pFilter->m_vElements.size()) {
        const FilterEl& element = m_pFilter->m_vElements[size_t(type)];
        if (element.m_iType == FilterMode::Refuse || element.m_iType == FilterMode::Empty) return 0.f;
        // Accept 150 in a store with room for 400 answers 150. A quantity at or above the stock's
        // capacity falls through to the slot count below, and so does Keep, whose quantity is a
        // floor and not a ceiling.
        if ((element.m_iType == FilterMode::Accept || element.m_iType == FilterMode::Request) &&
            element.m_fQty < m_pStock->getCapacity(type))
            return element.m_fQty;
    }
    float capacity = 0.f;
    for (size_t i = 0; i < m_pStock->getSlotCount(); ++i) {
        const Slot* stock = m_pStock->getSlot(i);
        const Slot* incoming = m_pIncoming->getSlot(i);
        // A free stock slot whose incoming counterpart already has another type is spoken for: of
        // two free slots of 100, one awaiting another resource, only 100 counts.
        const bool incomingFits = !incoming || incoming->isFree() || incoming->m_iType == type;
        if (stock->m_iType == type || (stock->isFree() && incomingFits)) capacity += stock->m_fSize;
    }
    return capacity;
}

bool InventorySystem::canReceive(float amount, int type) const {
    // With a capacity of 150, 80 in stock and 40 on the way, 30 more can come but 31 cannot.
    return amount <= getCapacity(type) - (m_pStock->getQuantity(type) + m_pIncoming->getQuantity(type));
}

bool InventorySystem::wantsMore(int type) const {
    if (!m_pFilter || type < 0 || size_t(type) >= m_pFilter->m_vElements.size()) return false;
    const FilterEl& element = m_pFilter->m_vElements[size_t(type)];
    return (element.m_iType == FilterMode::Request || element.m_iType == FilterMode::Keep) &&
           element.m_fQty > m_pStock->getQuantity(type) + m_pIncoming->getQuantity(type);
}

bool InventorySystem::filterAllowsGiving(int type, const std::string& requester, float amount) const {
    // Without an order for the type nothing is held back; the stock itself is checked in canGive.
    if (!m_pFilter || type < 0 || size_t(type) >= m_pFilter->m_vElements.size()) return true;
    const FilterEl& element = m_pFilter->m_vElements[size_t(type)];
    // Keep holds its quantity back from everyone, Request just from other storages, so one store's
    // request is not met out of what another is collecting.
    const bool keepsBack =
        element.m_iType == FilterMode::Keep || (element.m_iType == FilterMode::Request &&
                                                (requester == "Building_Warehouse" || requester == "Building_Granary"));
    // Keep 50 with 70 available lets 20 go, but not 21.
    return !keepsBack || element.m_fQty <= getAvailable(type) - amount;
}

bool InventorySystem::canGive(int type, const std::string& requester, float amount) const {
    return filterAllowsGiving(type, requester, amount) && amount <= getAvailable(type);
}

// A stock without slots counts as full, and a single slot with room makes the answer false.
bool InventorySystem::isStockFull() const {
    return std::all_of(m_pStock->getSlots().begin(), m_pStock->getSlots().end(),
                       [](const Slot* s) { return s->m_fQty >= s->m_fSize; });
}

void InventorySystem::ensureFilter(float maxSize) {
    // An existing filter keeps its orders and its own maxSize; the argument is then ignored.
    if (!m_pFilter) m_pFilter = std::make_shared<Filter>(maxSize);
}

void InventorySystem::setFilterElement(int index, float qty, int mode) {
    if (!m_pFilter || index < 0 || size_t(index) >= m_pFilter->m_vElements.size()) return;
    // Comes after the guard, so a call that changes nothing does not mark the game as unsaved.
    markUnsavedProgress();
    // An order of 900 in a filter with a maxSize of 800 is stored as 800. The mode is stored as
    // given and must be a FilterMode value, since loading refuses others.
    m_pFilter->m_vElements[size_t(index)].m_fQty = std::min(qty, m_pFilter->m_fMaxSize);
    m_pFilter->m_vElements[size_t(index)].m_iType = mode;
}

// Ties slot i to resource i in all three inventories, so the slot count should follow the resource
// list.
void InventorySystem::assignSlotPerResource() {
    for (Inventory* inventory : {m_pStock, m_pIncoming, m_pReserved}) {
        inventory->setFixedSlot(true);
        for (size_t i = 0; i < inventory->getSlotCount(); ++i) inventory->getSlot(i)->m_iType = int(i);
        inventory->recountHeld();
    }
}

// Checks everything before it changes anything, so a false answer leaves the stock untouched. Two
// slots of 100 holding 60 and 30 of type 3, given the types 3 and 5, end as 90 of type 3 and an
// empty slot kept for type 5.
bool InventorySystem::keepSlotsFor(const std::vector<int>& types) {
    if (types.size() != m_pStock->getSlotCount()) return false;
    const auto holds = [](const Inventory& inventory) {
        return std::any_of(inventory.getSlots().begin(), inventory.getSlots().end(),
                           [](const Slot* s) { return s->m_fQty > 0.f; });
    };
    // The reshaping at the end empties both of these, so goods in them would be lost.
    if (holds(*m_pIncoming) || holds(*m_pReserved)) return false;
    std::map<int, float> held, room;
    for (size_t i = 0; i < types.size(); ++i) {
        const Slot* slot = m_pStock->getSlot(i);
        if (!slot->isFree() && slot->m_fQty > 0.f) held[slot->m_iType] += slot->m_fQty;
        room[types[i]] += slot->m_fSize;
    }
    for (const auto& [type, qty] : held)
        if (qty > room[type]) return false;
    for (size_t i = 0; i < types.size(); ++i) {
        Slot* slot = m_pStock->getSlot(i);
        slot->m_iType = types[i];
        // The quantities are safe in held by now; left in place, they would turn into goods of the
        // slot's new type.
        slot->m_fQty = 0.f;
    }
    m_pStock->setFixedSlot(true);
    // The room check above lets each quantity fit into the slots of its type, so no remainder is
    // expected.
    for (const auto& [type, qty] : held) m_pStock->add(qty, type);
    reshapeTransitInventories();
    return true;
}

float InventorySystem::takeStockFrom(InventorySystem& source, float amount, int type) {
    // Asked for 50 from a source holding 30, with room for 20 here: 30 are taken, 10 go back and
    // the answer is 20.
    const float taken = amount - source.m_pStock->remove(amount, type);
    const float rest = m_pStock->add(taken, type);
    if (rest > 0.f) source.m_pStock->add(rest, type);
    return taken - rest;
}

float InventorySystem::unloadFrom(InventorySystem& source) { return m_pStock->unloadFrom(*source.m_pStock); }

// Keep 50 with 70 available offers 20. Request holds nothing back here, unlike in
// filterAllowsGiving.
float InventorySystem::fillAvailable(int type) const {
    if (m_pFilter && type >= 0 && size_t(type) < m_pFilter->m_vElements.size() &&
        m_pFilter->m_vElements[size_t(type)].m_iType == FilterMode::Keep)
        return std::max(0.f, getAvailable(type) - m_pFilter->m_vElements[size_t(type)].m_fQty);
    return std::max(0.f, getAvailable(type));
}

// The measured system decides how much may be taken, the supplier gives the goods up, and the
// visitor, if there is one, is lowered by the same amount. fillFrom uses one system for the first
// two roles; fillFromVisitor measures the visitor but draws from the supplier.
bool InventorySystem::fill(const std::string& receiverType, InventorySystem& measured, InventorySystem& supplier,
                           InventorySystem* visitor) {
    for (Slot* slot : m_pStock->getSlots()) {
        if (slot->isFree() || slot->m_fQty >= slot->m_fSize) continue;
        const int type = slot->m_iType;
        const float missing = slot->m_fSize - slot->m_fQty;
        float available = measured.fillAvailable(type);
        // Limits a house to half a slot's size per slot and call: a slot of 10 holding 2 misses 8
        // but gets 5 at most.
        if (isHouse(receiverType)) available = std::min(available, slot->m_fSize * 0.5f);
        const float wanted = available < missing ? available : missing;
        if (wanted <= 0.f) continue;
        const float taken = wanted - supplier.m_pStock->remove(wanted, type);
        const float rest = m_pStock->add(taken, type);
        if (rest > 0.f) supplier.m_pStock->add(rest, type);
        // Just what was really placed is deducted, so goods returned to the supplier stay with the
        // visitor as well.
        if (visitor) visitor->m_pStock->remove(taken - rest, type);
    }
    const auto& slots = measured.m_pStock->getSlots();
    // Looks at raw stock of any type, so reserved or kept goods also make this true.
    return std::any_of(slots.begin(), slots.end(), [](const Slot* s) { return s->m_fQty > 0.f; });
}

bool InventorySystem::fillFrom(const std::string& receiverType, InventorySystem& source) {
    return fill(receiverType, source, source, nullptr);
}

bool InventorySystem::fillFromVisitor(const std::string& houseType, InventorySystem& visitor,
                                      InventorySystem& supplier) {
    return fill(houseType, visitor, supplier, &visitor);
}

const SaveFields<InventorySystem>& InventorySystem::saveFields() {
    static const SaveFields<InventorySystem> fields(
        "inventorySystem", "The stock of an object and its store orders.", [](SaveFields<InventorySystem>& f) {
            f.part(
                 "inventory", "see `<inventory>`",
                 [](InventorySystem& s, savefields::SaveOut& out) { s.m_pStock->write(out); },
                 [](InventorySystem& s, XMLElement* e) { s.m_pStock->load(*e->GetDocument(), e); })
                .part(
                    "filters", "see `<filters>`; only for a storage, or a market the player gave orders",
                    [](InventorySystem& s, savefields::SaveOut& out) {
                        if (s.m_pFilter) s.m_pFilter->write(out);
                    },
                    [](InventorySystem& s, XMLElement* e) {
                        XMLElement* xFilters = savefields::findChild(e, "filters");
                        // A save without orders leaves the present filter as it is.
                        if (!xFilters) return;
                        if (!s.m_pFilter) s.m_pFilter = std::make_shared<Filter>(9999.f);
                        Filter::saveFields().load(*s.m_pFilter, xFilters);
                    })
                .flag("global", &InventorySystem::m_bGlobal);
        });
    return fields;
}

bool InventorySystem::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    savefields::SaveOut out(parent);
    write(out);
    return true;
}

void InventorySystem::write(savefields::SaveOut& parent) {
    savefields::SaveOut out = parent.child("inventorySystem");
    saveFields().save(*this, out);
}

bool InventorySystem::load(XMLDocument&, XMLElement* parent) {
    XMLElement* xSystem = savefields::findChild(parent, "inventorySystem");
    // Returns before the reshaping, so an object without saved stock keeps all three inventories
    // unchanged.
    if (!xSystem) return true;
    saveFields().load(*this, xSystem);
    // Incoming and reserved goods are not saved, so after a load both start empty in the shape of
    // the loaded stock.
    reshapeTransitInventories();
    return true;
}

void InventorySystem::reshapeTransitInventories() {
    // Slot i of the three inventories must correspond, whatever the save held.
    const bool fixed = m_pStock->isFixedSlot();
    // Goes through the addresses of the members, so that a replacement inventory ends up in the
    // object itself.
    for (Inventory** transit : {&m_pIncoming, &m_pReserved}) {
        // One with as many slots of its own (as a copy of the type has, for each object a city
        // loads) is emptied and shaped in place rather than made anew.
        Inventory* own = *transit;
        const auto reusable = [&] {
            if (!own || own->getSlotCount() != m_pStock->getSlotCount()) return false;
            // Writing into a borrowed slot would change the inventory that owns it.
            for (const Slot* slot : own->getSlots())
                if (own->isBorrowed(slot)) return false;
            return true;
        };
        if (reusable()) {
            own->setFixedSlot(fixed);
            for (size_t i = 0; i < own->getSlotCount(); ++i) {
                const Slot* from = m_pStock->getSlot(i);
                *own->getSlot(i) = Slot(fixed ? from->m_iType : -1, 0.f, from->m_fSize);
            }
            // The mask needs no recount: emptied slots can at most leave bits set too many, which
            // mayHold allows.
            continue;
        }
        Inventory* fresh = new Inventory();
        fresh->setFixedSlot(fixed);
        // Without fixed slots the new ones start free, whatever the stock slot holds.
        for (const Slot* slot : m_pStock->getSlots()) fresh->addSlot(fixed ? slot->m_iType : -1, 0.f, slot->m_fSize);
        delete *transit;
        *transit = fresh;
    }
}

// The caller owns the result. Null comes back for nil, for a negative count or size, and when the
// first two entries are neither both tables nor both numbers.
InventorySystem* inventorySystemFromLua(const LuaRef& luaRef) {
    if (luaRef.isNil()) return nullptr;
    SOFT_CHECK(!luaRef[1].isNil() && !luaRef[2].isNil() && !luaRef[3].isNil(), "INVENTORY is invalid");
    // Nil and false mean no filter; any other value, even the number 0, asks for one.
    const bool withFilter = !luaRef[3].isNil() && !(luaRef[3].isBool() && !luaRef[3].toBool());
    if (luaRef[1].isTable() && luaRef[2].isTable()) {
        // Two tables give a type and a size per slot, and such slots are fixed.
        auto vType = std::make_shared<std::vector<int>>(luaArrayToIntVector(luaRef[1], true));
        auto vSize = std::make_shared<std::vector<float>>(luaTableToFloatVector(luaRef[2], true));
        SOFT_CHECK(vSize->size() == vType->size(), "INVENTORY is invalid");
        return new InventorySystem(withFilter, true, vType, vSize);
    }
    if (luaRef[1].isNumber() && luaRef[2].isNumber()) {
        const int count = luaRef[1].toInt("inventory slot count");
        const float size = luaRef[2].toFloat("inventory slot size");
        // Zero is allowed: a count of 0 builds a system without slots.
        const bool valid = count >= 0 && size >= 0.f;
        SOFT_CHECK(valid, "INVENTORY is invalid");
        if (!valid) return nullptr;
        return new InventorySystem(size, count, withFilter);
    }
    SOFT_CHECK(false, "INVENTORY is invalid");
    return nullptr;
}
