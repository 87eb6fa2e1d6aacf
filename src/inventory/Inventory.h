#pragma once
#include "util/ISerializable.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

class Slot;

// An ordered list of slots. Adds fill from the front, removes take from the back. Every
// amount-changing operation answers what it could not place or find, so goods never vanish
// nor appear.
//
// An inventory owns the slots it creates. The city-wide stock instead collects the very
// slot objects of the placed stores (append) and gives them back (removeSlotsOf) without
// ever freeing them.
class Inventory : public ISerializable {
public:
    // count free slots of the given size.
    Inventory(float size = 0.f, int count = 0);
    // One slot per type with the matching size; lists of different length are reported and
    // only their common length is built.
    Inventory(bool fixedSlot, const std::shared_ptr<std::vector<int>>& types,
              const std::shared_ptr<std::vector<float>>& sizes);
    ~Inventory() override;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    Inventory* clone() const;
    // Appends copies of this inventory's slots to the other one and gives it this fixedSlot.
    void copyTo(Inventory& other) const;
    // Appends the other inventory's slot objects themselves; this inventory never frees them.
    void append(const Inventory& other);
    // Removes (without freeing) every slot object that the other inventory holds.
    void removeSlotsOf(const Inventory& other);
    void addSlot(int type, float qty, float size);

    float getQuantity(int type) const;
    // Sizes of the slots of the type or free.
    float getCapacity(int type) const;
    float getFreeSpace(int type) const { return getCapacity(type) - getQuantity(type); }
    bool hasFreeSlot() const;

    // Each returns the part of the amount left unplaced.
    float addToTypeSlots(float amount, int type);
    float addToFreeSlot(float amount, int type);
    float add(float amount, int type);
    // Returns the part of the amount not found.
    float remove(float amount, int type);
    // Moves every slot of the other inventory here; what finds no room stays there. Returns
    // the quantity left behind.
    float unloadFrom(Inventory& other);
    // Tops every slot up from the other inventory; true when the other still holds goods.
    bool refillFrom(Inventory& other);

    // Appends an "inventory" element to the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the first "inventory" child of the parent; slots beyond the current count are
    // appended free.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Inventory>& saveFields();
    // What save writes, as a child "inventory" of the element out writes.
    void write(savefields::SaveOut& out);

    const std::vector<Slot*>& getSlots() const { return m_vSlots; }
    Slot* getSlot(size_t i) const { return i < m_vSlots.size() ? m_vSlots[i] : nullptr; }
    size_t getSlotCount() const { return m_vSlots.size(); }
    bool isFixedSlot() const { return m_bFixedSlot; }
    void setFixedSlot(bool fixedSlot) { m_bFixedSlot = fixedSlot; }
    // Slots that belong to another inventory.
    bool isBorrowed(const Slot* slot) const { return m_pBorrowed && m_pBorrowed->count(slot) != 0; }

    // The resource types, one bit each, that its slots may hold some of: never less than they
    // hold, so a clear bit means none. Adds set their type's bit and a slot emptied by a remove
    // counts them again. Slots shared with another inventory can change through it: one that
    // lent or borrowed slots may hold anything.
    static constexpr std::uint64_t kMayHoldAnything = ~std::uint64_t(0);
    std::uint64_t mayHold() const { return m_pBorrowed || m_bLent ? kMayHoldAnything : m_iMayHold; }
    // After its slots were written to directly: counts their kinds again.
    void recountHeld();

private:
    // Whether the slot lives in this inventory's own block.
    bool isInBlock(const Slot* slot) const;
    void markHeld(int type) { m_iMayHold |= type >= 0 && type < 64 ? std::uint64_t(1) << type : kMayHoldAnything; }

    std::vector<Slot*> m_vSlots;
    // The slots made with the inventory (or copied into an empty one) sit side by side: the
    // daily rules walk every house's slots.
    std::unique_ptr<Slot[]> m_pBlock;
    // The inventory fills one line: a house's day reads its mayHold() and nothing else of it.
    std::uint32_t m_iBlockSize = 0;
    bool m_bFixedSlot = false;
    // Its slots were appended to another inventory.
    mutable bool m_bLent = false;
    // The slots appended from other inventories, made only for the few inventories that gather
    // others' (a day's pass streams through every building's three inventories).
    std::unique_ptr<std::unordered_set<const Slot*>> m_pBorrowed;
    std::uint64_t m_iMayHold = 0;
};
