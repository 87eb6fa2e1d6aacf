/*
 * Runs a city store's day, its stock sprites and its window. A resource belongs to the store when
 * the entry of resLocation at that resource's type number equals the store's own type name;
 * cloning, the daily orders and the window rows all select by this test. The filter, indexed by
 * the same type numbers, holds the player's order for each resource, which the daily update turns
 * into requests and departures. Each frame the slots are compared with the stages last shown, so
 * sprites change only when a slot's stage does.
 */
#include "building/Storage.h"

#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/ObjectConstants.h"
#include "object/WorkplaceServices.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <algorithm>

Storage::Storage(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : ResProdBuilding(typeName, directionOffsets, miniMapType) {}

Object* Storage::clone(Object* into) {
    if (!into) into = new Storage(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    // The base copies into the object made here, so a subclass passing its own object must pass a
    // Storage, as the cast below relies on it.
    ResProdBuilding::clone(into);
    Storage* copy = static_cast<Storage*>(into);
    InventorySystem* system = copy->getInventorySystem();
    if (!system) return into;
    // Every slot starts as empty, so the first placed frame adds sprites just for the slots that
    // hold something.
    copy->m_vStockStages.assign(system->getStock().getSlotCount(), "-1");
    system->setGlobal(true);
    if (const std::shared_ptr<Filter>& filter = system->getFilter())
        for (size_t i = 0; i < resLocation.size() && i < filter->m_vElements.size(); ++i) {
            FilterEl& element = filter->m_vElements[i];
            // The amount starts at the filter's full size, capped: a size of 400 gives 400, and
            // one of 20000000 gives 9999999. The cap also keeps the value within an int, to which
            // the window converts it.
            element.m_fQty = std::min(filter->m_fMaxSize, 9999999.f);
            element.m_iType = resLocation[i] == m_sTypeName ? FilterMode::Accept : FilterMode::Refuse;
        }
    return into;
}

bool Storage::showsResource(int type) {
    return m_pInventorySystem && m_pInventorySystem->getStock().getQuantity(type) > 0.f;
}

// Does nothing when either end is missing. Amount and type change places in the inner call, so
// keep an eye on the order when editing.
void Storage::sendCarrier(Object* store, float amount, Object* requester, int type) {
    if (store && requester) sendCarrierBetween(store, requester, type, amount);
}

void Storage::dailyUpdate() {
    ResProdBuilding::dailyUpdate();
    // The base update has run by now even for an inactive store; only the orders below are held
    // back.
    if (!m_bActive || !isActiveThisMonth() || !m_pInventorySystem) return;
    const std::shared_ptr<Filter>& filter = m_pInventorySystem->getFilter();
    for (size_t i = 0; i < resLocation.size(); ++i) {
        if (resLocation[i] != m_sTypeName) continue;
        const int type = int(i);
        // Asking and sending out are tested separately, so the filter's mode alone decides the
        // second while wantsMore decides the first.
        if (m_pInventorySystem->wantsMore(type)) requestResource(type);
        if (filter && i < filter->m_vElements.size() && filter->m_vElements[i].m_iType == FilterMode::Empty &&
            m_pInventorySystem->getAvailable(type) > 0.f)
            sendOutResource(type);
    }
}

// The comparison with the size is exact. With a size of 400, a quantity of 400 gives "1", 150
// gives "2" and 0 gives "-1"; a slot with both at 0 is empty, not full, because the first test
// also needs a positive quantity.
std::string Storage::fillStage(float qty, float size) {
    if (qty == size && qty > 0.f) return "1";
    if (qty > 0.f && qty < size) return "2";
    return "-1";
}

void Storage::frameUpdate() {
    // A ghost has no stock to show yet, so it gets the placement preview and nothing else.
    if (m_iPlacementState == PlacementState::Ghost) {
        previewPlacement();
        return;
    }
    if (m_iPlacementState != PlacementState::Placed || !m_pInventorySystem) return;
    const auto& slots = m_pInventorySystem->getStock().getSlots();
    // The list only grows here, and new entries count as empty, so the index below stays valid
    // when slots have been added since cloning.
    if (m_vStockStages.size() < slots.size()) m_vStockStages.resize(slots.size(), "-1");
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot* slot = slots[i];
        const std::string stage = fillStage(slot->m_fQty, slot->m_fSize);
        if (stage == m_vStockStages[i]) continue;
        // Sprite names count from 1 while slots count from 0: slot 0 is drawn as "Stock1".
        const std::string name = "Stock" + std::to_string(i + 1);
        // An emptied slot just hides its sprite; a filled one names its resource, or passes an
        // empty name if the slot's type lies outside the resource table.
        if (stage == "-1") setSubSpriteVisible(name, false);
        else
            addSubSprite(true, name,
                         slot->m_iType >= 0 && slot->m_iType < int(g_resourceNames.size())
                             ? g_resourceNames[size_t(slot->m_iType)]
                             : std::string(),
                         stage);
        m_vStockStages[i] = stage;
    }
}

void Storage::onRemoved(int argument) {
    Building::onRemoved(argument);
    if (g_objectManager) {
        // Walkers are linked by this building's index and their type name, so each kind has to be
        // notified in its own call.
        for (const char* type : {"Unit_Carrier", "Unit_GetterFood", "Unit_GetterOther", "Unit_GetterUtensil"})
            g_objectManager->notifyLinkedRemoved(m_iIndex, type);
        // Takes this store's slots out of the city-wide inventory, which would otherwise go on
        // counting the stock of a removed building.
        if (m_pInventorySystem && g_objectManager->getGlobalInventory())
            g_objectManager->getGlobalInventory()->removeSlotsOf(m_pInventorySystem->getStock());
    }
}

// Builds a flat list read by position: five fixed entries (type, window kind, title, index, page),
// then one row per resource of the store, then the forced-active flag.
BuildingWindowInfo Storage::fillInfoPanel() {
    std::string page = "[colour='FFFFFFFF'][padding='l:0 t:0 r:0 b:5'][window = 'Decoration_DisableBuilding']\n";
    page += staffBlock(false, true);
    float total = 0.f, room = 0.f;
    int taken = 0, slotCount = 0;
    if (m_pInventorySystem)
        for (const Slot* slot : m_pInventorySystem->getStock().getSlots()) {
            total += slot->m_fQty;
            // Room is summed slot by slot: two slots of 400 holding 150 and 0 give a total of 150,
            // room for 650 and 1 of 2 slots taken.
            room += slot->m_fSize - slot->m_fQty;
            if (slot->m_fQty > 0.f) ++taken;
            ++slotCount;
        }
    const char* padding = "[colour='FFC8B89C'][font='QRNVelmeRegular-10'][padding='l:0 t:7 r:0 b:0']";
    page += padding;
    // Names and values pair up by position, so both lists must change together. The conversions to
    // int drop fractions: 149.9 is shown as 149.
    page += getTextWithParams(
        {"storage", "resDispo"}, {"nbRes", "colorBasic", "nbSlotTaken", "nbSlotMax", "padding", "allSpace"},
        {"[colour='FFEE7F72']" + std::to_string(int(total)), "[colour='FFC8B89C']", std::to_string(taken),
         std::to_string(slotCount), std::string(padding) + "[colour='FFEE7F72']", std::to_string(int(room))});
    page += "[colour='FFC8B89C'] \n\n";
    page += "[colour='FFFFFFFF'][padding='l:0 t:-8 r:0 b:5'][image = 'GuiButton/BuildingWindow_Separation']\n";
    page += "[colour='FFFFFFFF'][padding='l:0 t:-10 r:0 b:5'][window = 'RessourcesTableHeader']\n";

    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Warehouse");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));
    info->push_back(page);
    const std::shared_ptr<Filter> filter = m_pInventorySystem ? m_pInventorySystem->getFilter() : nullptr;
    for (size_t i = 0; i < resLocation.size() && i < g_resourceNames.size(); ++i) {
        if (resLocation[i] != m_sTypeName) continue;
        const int qty = m_pInventorySystem ? int(m_pInventorySystem->getStock().getQuantity(int(i))) : 0;
        // Store types carry a filter; without one the row shows plain acceptance.
        const FilterEl element = filter && i < filter->m_vElements.size() ? filter->m_vElements[i] : FilterEl();
        // Fields are joined by underscores as name, quantity in stock, filter mode and filter
        // amount; the quantity is 0 without an inventory.
        info->push_back(g_resourceNames[i] + "_" + std::to_string(qty) + "_" + std::to_string(element.m_iType) + "_" +
                        std::to_string(int(element.m_fQty)));
    }
    info->push_back(m_bForcedActive ? "true" : "false");
    return info;
}
