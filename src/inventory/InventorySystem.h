#pragma once
#include "util/ISerializable.h"

#include <memory>
#include <string>
#include <vector>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

class Filter;
class Inventory;
class LuaRef;

// The goods of a building or walker: stock, goods on their way in (incoming) and goods of
// the stock promised to getters (reserved), three inventories of the same shape so that
// slot i of each corresponds, with an optional filter of the player's orders.
class InventorySystem : public ISerializable {
public:
    // Three empty inventories, no filter.
    InventorySystem();
    // count free slots of size in each inventory; withFilter adds a filter of count x size.
    InventorySystem(float size, int count, bool withFilter);
    // One fixed slot per type in each inventory; withFilter adds a filter of 9999.
    InventorySystem(bool withFilter, bool fixedSlot, const std::shared_ptr<std::vector<int>>& types,
                    const std::shared_ptr<std::vector<float>>& sizes);
    ~InventorySystem() override;
    InventorySystem(const InventorySystem&) = delete;
    InventorySystem& operator=(const InventorySystem&) = delete;

    InventorySystem* clone() const;

    // Queries.
    float getAvailable(int type) const;
    float getCapacity(int type) const;
    bool canReceive(float amount, int type) const;
    bool wantsMore(int type) const;
    bool filterAllowsGiving(int type, const std::string& requester, float amount) const;
    bool canGive(int type, const std::string& requester, float amount) const;
    bool isStockFull() const;

    // Orders.
    void setFilterElement(int index, float qty, int mode);
    // Gives the system orders (every resource accepted up to maxSize) when it has none yet.
    void ensureFilter(float maxSize);
    void assignSlotPerResource();
    // Gives stock slot i to types[i] for good (one type per slot, as many as the stock has),
    // the goods in stock moved to their type's slots. Refused, nothing changed, when goods are on
    // their way in or promised, or when a type holds more than its new slots take.
    bool keepSlotsFor(const std::vector<int>& types);

    // Transfers; each moves only what the source held and this stock can take, so goods
    // never vanish nor appear. takeStockFrom answers the amount moved.
    float takeStockFrom(InventorySystem& source, float amount, int type);
    // Answers the quantity left in the source for lack of room.
    float unloadFrom(InventorySystem& source);
    bool fillFrom(const std::string& receiverType, InventorySystem& source);
    bool fillFromVisitor(const std::string& houseType, InventorySystem& visitor, InventorySystem& supplier);

    // Appends "inventorySystem" (the stock, the filter, "global") to the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "inventorySystem" child of the parent. Incoming and reserved are not saved:
    // they start empty, shaped like the loaded stock.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<InventorySystem>& saveFields();
    // What save writes, as a child "inventorySystem" of the element out writes.
    void write(savefields::SaveOut& out);

    Inventory& getStock() { return *m_pStock; }
    Inventory& getIncoming() { return *m_pIncoming; }
    Inventory& getReserved() { return *m_pReserved; }
    const Inventory& getStock() const { return *m_pStock; }
    const Inventory& getIncoming() const { return *m_pIncoming; }
    const Inventory& getReserved() const { return *m_pReserved; }
    const std::shared_ptr<Filter>& getFilter() const { return m_pFilter; }
    bool isGlobal() const { return m_bGlobal; }
    void setGlobal(bool global) { m_bGlobal = global; }

private:
    // The amount of a type that this system (as a source) may hand out to a fill.
    float fillAvailable(int type) const;
    bool fill(const std::string& receiverType, InventorySystem& measured, InventorySystem& supplier,
              InventorySystem* visitor);
    void reshapeTransitInventories();

    Inventory* m_pStock;
    Inventory* m_pIncoming;
    Inventory* m_pReserved;
    std::shared_ptr<Filter> m_pFilter;
    bool m_bGlobal = false;
};

// Builds a type's inventory system from its "inventory" descriptor value: {count, size,
// withFilter} or {{types...}, {sizes...}, withFilter}. Null for nil or an invalid value.
InventorySystem* inventorySystemFromLua(const LuaRef& luaRef);
