/*
 * Holds goods as quantities in slots and moves them between inventories, putting back or reporting
 * what does not fit. Adds top up slots of the type before claiming free ones, removes work from
 * the back, and unloadFrom and refillFrom are built on these two. Slots may sit in the inventory's
 * block, be allocated singly or belong to another inventory, and the destructor has to tell these
 * apart. A bit mask of possibly held types is widened by adds and recounted once slots are emptied
 * or written directly.
 */
#include "inventory/Inventory.h"
#include "util/SaveFields.h"

#include "inventory/Slot.h"
#include "util/Checks.h"

#include <algorithm>
#include <functional>

using namespace tinyxml2;

Inventory::Inventory(float size, int count) {
    if (count <= 0) return;
    m_iBlockSize = std::uint32_t(count);
    // m_vSlots points into this block, so it must not be reallocated while those pointers are in
    // use; slots added later are allocated singly.
    m_pBlock = std::make_unique<Slot[]>(m_iBlockSize);
    for (size_t i = 0; i < m_iBlockSize; ++i) {
        m_pBlock[i] = Slot(-1, 0.f, size);
        m_vSlots.push_back(&m_pBlock[i]);
    }
}

Inventory::Inventory(bool fixedSlot, const std::shared_ptr<std::vector<int>>& types,
                     const std::shared_ptr<std::vector<float>>& sizes)
    : m_bFixedSlot(fixedSlot) {
    const auto vType = types ? types : std::make_shared<std::vector<int>>();
    const auto vSize = sizes ? sizes : std::make_shared<std::vector<float>>();
    SOFT_CHECK(vType->size() == vSize->size(), "Object inventory are not the same");
    // A null list counts as empty. Three types with two sizes build two slots.
    m_iBlockSize = std::uint32_t(std::min(vType->size(), vSize->size()));
    m_pBlock = std::make_unique<Slot[]>(m_iBlockSize);
    for (size_t i = 0; i < m_iBlockSize; ++i) {
        m_pBlock[i] = Slot((*vType)[i], 0.f, (*vSize)[i]);
        m_vSlots.push_back(&m_pBlock[i]);
    }
}

Inventory::~Inventory() {
    // Borrowed slots belong to another inventory and block slots go with m_pBlock, so deleting
    // either here would free it twice.
    for (Slot* slot : m_vSlots)
        if (!isBorrowed(slot) && !isInBlock(slot)) delete slot;
}

bool Inventory::isInBlock(const Slot* slot) const {
    // std::less orders pointers from unrelated allocations too, where the plain < operator
    // promises no consistent result.
    const std::less<const Slot*> before;
    return m_iBlockSize > 0 && !before(slot, m_pBlock.get()) && before(slot, m_pBlock.get() + m_iBlockSize);
}

Inventory* Inventory::clone() const {
    Inventory* copy = new Inventory();
    copyTo(*copy);
    return copy;
}

void Inventory::copyTo(Inventory& other) const {
    other.m_vSlots.reserve(other.m_vSlots.size() + m_vSlots.size());
    // An empty target without a block gets one sized for the copies; otherwise the copies are
    // allocated singly, because a block cannot grow. Either way the target owns them, even where
    // the source had borrowed the slot.
    if (other.m_vSlots.empty() && !other.m_pBlock && !m_vSlots.empty()) {
        other.m_iBlockSize = std::uint32_t(m_vSlots.size());
        other.m_pBlock = std::make_unique<Slot[]>(other.m_iBlockSize);
        for (size_t i = 0; i < m_vSlots.size(); ++i) {
            other.m_pBlock[i] = *m_vSlots[i];
            other.m_vSlots.push_back(&other.m_pBlock[i]);
        }
    } else {
        for (const Slot* slot : m_vSlots) other.m_vSlots.push_back(new Slot(*slot));
    }
    other.m_bFixedSlot = m_bFixedSlot;
    // The quantities were copied past markHeld, so the mask has to be built from the slots.
    other.recountHeld();
}

// The other inventory must be taken out again with removeSlotsOf before it is destroyed, or this
// one keeps dangling pointers. Removing its slots does not reset the lent and borrowed marks, so
// mayHold goes on answering "anything" for both.
void Inventory::append(const Inventory& other) {
    if (other.m_vSlots.empty()) return;
    if (!m_pBorrowed) m_pBorrowed = std::make_unique<std::unordered_set<const Slot*>>();
    other.m_bLent = true;
    for (Slot* slot : other.m_vSlots) {
        m_vSlots.push_back(slot);
        m_pBorrowed->insert(slot);
    }
}

void Inventory::removeSlotsOf(const Inventory& other) {
    // Slots are matched by address, so an equal slot from another store stays.
    const std::unordered_set<const Slot*> gone(other.m_vSlots.begin(), other.m_vSlots.end());
    std::erase_if(m_vSlots, [&](Slot* slot) { return gone.count(slot) != 0; });
    if (m_pBorrowed)
        for (const Slot* slot : gone) m_pBorrowed->erase(slot);
}

void Inventory::addSlot(int type, float qty, float size) {
    m_vSlots.push_back(new Slot(type, qty, size));
    // Written as a negation so that a NaN quantity sets the bit too; a clear bit must mean that
    // nothing is held.
    if (!(qty <= 0.f)) markHeld(type);
}

void Inventory::recountHeld() {
    m_iMayHold = 0;
    for (const Slot* slot : m_vSlots)
        if (!(slot->m_fQty <= 0.f)) markHeld(slot->m_iType);
}

float Inventory::getQuantity(int type) const {
    float sum = 0.f;
    for (const Slot* slot : m_vSlots)
        if (slot->m_iType == type) sum += slot->m_fQty;
    return sum;
}

// With one slot of 100 holding the type, one free slot of 100 and one of another type, the
// capacity is 200.
float Inventory::getCapacity(int type) const {
    float sum = 0.f;
    for (const Slot* slot : m_vSlots)
        if (slot->m_iType == type || slot->isFree()) sum += slot->m_fSize;
    return sum;
}

bool Inventory::hasFreeSlot() const {
    return std::any_of(m_vSlots.begin(), m_vSlots.end(), [](const Slot* s) { return s->isFree(); });
}

float Inventory::addToTypeSlots(float amount, int type) {
    if (amount <= 0.f) return 0.f;
    for (Slot* slot : m_vSlots) {
        // Adding 50 to slots at 80 and 90 of 100 places 20, then 10, and returns 20. Free slots
        // are left to addToFreeSlot.
        if (slot->m_iType != type || slot->m_fQty >= slot->m_fSize) continue;
        const float room = slot->m_fSize - slot->m_fQty;
        markHeld(type);
        if (room >= amount) {
            slot->m_fQty += amount;
            return 0.f;
        }
        // Setting the size itself, instead of adding the room, keeps rounding from leaving the
        // slot a hair short of full.
        slot->m_fQty = slot->m_fSize;
        amount -= room;
    }
    return amount;
}

// Fills one free slot per call; add repeats it for larger amounts.
float Inventory::addToFreeSlot(float amount, int type) {
    if (amount <= 0.f) return 0.f;
    auto it = std::find_if(m_vSlots.begin(), m_vSlots.end(), [](const Slot* s) { return s->isFree(); });
    if (it == m_vSlots.end()) return amount;
    Slot* slot = *it;
    slot->m_iType = type;
    markHeld(type);
    // A free slot normally holds nothing; whatever it holds counts against its room.
    const float room = std::max(0.f, slot->m_fSize - std::max(0.f, slot->m_fQty));
    const float placed = std::min(amount, room);
    slot->m_fQty = std::clamp(slot->m_fQty + placed, 0.f, slot->m_fSize);
    return amount - placed;
}

float Inventory::add(float amount, int type) {
    float rest = addToTypeSlots(amount, type);
    // A pass gives one free slot a type, so the loop runs out of free slots at the latest; this
    // needs a real type, not -1. Adding 250 to free slots of 100 places 100, 100 and 50.
    while (rest > 0.f && hasFreeSlot()) {
        const float before = rest;
        rest = addToFreeSlot(rest, type);
        // A free slot of size 0 takes the type and nothing else; stop once nothing moves
        // and no free slot is left to try.
        if (rest == before && !hasFreeSlot()) break;
    }
    return rest;
}

float Inventory::remove(float amount, int type) {
    if (amount <= 0.f) return 0.f;
    float remaining = amount;
    bool emptied = false;
    // Slots holding 100, 100 and 40 of the type, asked for 90, give up the last 40 and then 50
    // from the middle one, leaving 100, 50 and an empty slot.
    for (auto it = m_vSlots.rbegin(); it != m_vSlots.rend(); ++it) {
        Slot* slot = *it;
        if (slot->m_iType != type || slot->m_fQty <= 0.f) continue;
        if (slot->m_fQty > remaining) {
            slot->m_fQty = std::clamp(slot->m_fQty - remaining, 0.f, slot->m_fSize);
            remaining = 0.f;
            break;
        }
        remaining -= slot->m_fQty;
        slot->m_fQty = 0.f;
        emptied = true;
        // A fixed slot keeps its type when empty, so refillFrom still knows what to top it up
        // with.
        if (!m_bFixedSlot) slot->m_iType = -1;
        if (remaining <= 0.f) {
            remaining = 0.f;
            break;
        }
    }
    // The kind may be out now: what is still held says. Shared slots are never counted.
    if (emptied && !m_pBorrowed && !m_bLent) recountHeld();
    return remaining;
}

float Inventory::unloadFrom(Inventory& other) {
    float leftBehind = 0.f;
    // The other inventory's slots change while they are moved: take their contents first.
    std::vector<std::pair<int, float>> loads;
    for (const Slot* slot : other.m_vSlots)
        if (!slot->isFree() && slot->m_fQty > 0.f) loads.emplace_back(slot->m_iType, slot->m_fQty);
    for (const auto& [type, qty] : loads) {
        const float taken = qty - other.remove(qty, type);
        const float rest = add(taken, type);
        // The remove has just freed at least this much room in the other inventory, so the rest
        // fits back there.
        if (rest > 0.f) other.add(rest, type);
        leftBehind += rest;
    }
    return leftBehind;
}

bool Inventory::refillFrom(Inventory& other) {
    for (Slot* slot : m_vSlots) {
        // Free slots are skipped, as they have no type to ask for.
        if (slot->isFree() || slot->m_fQty >= slot->m_fSize) continue;
        const float wanted = std::min(other.getQuantity(slot->m_iType), slot->m_fSize - slot->m_fQty);
        const float taken = wanted - other.remove(wanted, slot->m_iType);
        const float rest = add(taken, slot->m_iType);
        if (rest > 0.f) other.add(rest, slot->m_iType);
    }
    // Counts goods of any type, including those that no slot here could take.
    return std::any_of(other.m_vSlots.begin(), other.m_vSlots.end(), [](const Slot* s) { return s->m_fQty > 0.f; });
}

const SaveFields<Inventory>& Inventory::saveFields() {
    static const SaveFields<Inventory> fields("inventory", "The slots of a stock.", [](SaveFields<Inventory>& f) {
        f.flag("fixedSlot", &Inventory::m_bFixedSlot, "each slot keeps its resource")
            .part(
                "slots/slot", "one `<slot>` per slot, in order",
                [](Inventory& inventory, savefields::SaveOut& out) {
                    savefields::SaveOut xSlots = out.child("slots");
                    for (Slot* slot : inventory.m_vSlots) slot->write(xSlots);
                },
                [](Inventory& inventory, XMLElement* e) {
                    size_t i = 0;
                    savefields::eachChild(savefields::child(e, "slots"), "slot", [&](XMLElement* x) {
                        // Slots are loaded in place, and one beyond the current count starts with
                        // size 0 until its element is read. When the save has fewer, the remaining
                        // slots keep what they had.
                        if (i >= inventory.m_vSlots.size()) inventory.m_vSlots.push_back(new Slot(-1, 0.f, 0.f));
                        inventory.m_vSlots[i++]->load(*e->GetDocument(), x);
                    });
                    inventory.recountHeld();
                });
    });
    return fields;
}

bool Inventory::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    savefields::SaveOut out(parent);
    write(out);
    return true;
}

void Inventory::write(savefields::SaveOut& parent) {
    savefields::SaveOut out = parent.child("inventory");
    saveFields().save(*this, out);
}

bool Inventory::load(XMLDocument&, XMLElement* parent) {
    XMLElement* xInventory = savefields::findChild(parent, "inventory");
    // A missing element counts as success and leaves the slots as they are.
    if (!xInventory) return true;
    saveFields().load(*this, xInventory);
    return true;
}
