/*
 * Keeps a market's stock filled by sending getters to storages, and lets its own walker out while
 * there is something to sell. Each active day the stock is compared with the descriptor's shares
 * to flag short resources, the city's total decides whether a trip pays, and the first suitable
 * storage gets one getter. Three availability flags, one per getter type, are cleared when a
 * getter starts and set again through setGetterAvailable. Needs, descriptor tables and saved rows
 * are all indexed by the position in g_resourceNames.
 */
#include "building/Market.h"

#include "building/GlobalMarket.h"
#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/WorkplaceServices.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
// Gives -1 when the list has no such resource. No index matches that, so the utensil getter then
// finds nothing to fetch and the other getters cover the whole list.
int utensilsIndex() {
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), "Utensils");
    return found == g_resourceNames.end() ? -1 : int(found - g_resourceNames.begin());
}

// A missing entry reads as 0. As a share that means the resource is never short, as a least
// quantity that any amount will do.
float entry(const std::shared_ptr<std::vector<float>>& values, int i) {
    return values && i >= 0 && i < int(values->size()) ? (*values)[size_t(i)] : 0.f;
}
} // namespace

// The flags take their size from the resource list here, so the list must be filled before a
// market is made.
Market::Market(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : UnitProdBuilding(typeName, directionOffsets, miniMapType), m_vNeedRes(g_resourceNames.size(), false) {}

// Null when the descriptor is absent or of another type, which the methods using it test for.
GlobalMarket* Market::getMarketDescriptor() const { return dynamic_cast<GlobalMarket*>(m_pDescriptor); }

// An object passed in must be a GlobalMarket or derived from it, since the cast below does not
// check.
GlobalObject* Market::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalMarket();
    UnitProdBuilding::loadDescriptor(into);
    GlobalMarket* descriptor = static_cast<GlobalMarket*>(into);
    // New vectors sized to the resource list, with 0 for each resource the script does not name.
    // Without a script manager the tables stay at 0, and no resource is ever flagged as short.
    descriptor->percent = std::make_shared<std::vector<float>>(g_resourceNames.size(), 0.f);
    descriptor->minQtyToGet = std::make_shared<std::vector<float>>(g_resourceNames.size(), 0.f);
    if (g_luaManager) {
        // Pairs naming a resource outside the list are reported and skipped by the reader.
        askObjectDescriptorLevelPairs(*g_luaManager, m_sTypeName, "percent", descriptor->percent);
        askObjectDescriptorLevelPairs(*g_luaManager, m_sTypeName, "minQtyToGet", descriptor->minQtyToGet);
    }
    return into;
}

// The object is created at the most derived level and handed down, so the base classes fill in a
// Market and not a plain building.
Object* Market::clone(Object* into) {
    if (!into) into = new Market(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return UnitProdBuilding::clone(into);
}

// What a market produces is its walker: it must be ready, and at least one slot must hold goods
// for it to take round.
bool Market::canProduce() {
    if (!m_bUnitReady || !m_pInventorySystem) return false;
    for (const Slot* slot : m_pInventorySystem->getStock().getSlots())
        if (slot->m_fQty > 0.f) return true;
    return false;
}

// Rebuilds the flags from nothing. With a capacity of 200 and a share of 0.25, a slot holding 49
// makes its resource short and one holding 50 does not. A resource without a slot is never
// flagged, and one with several slots is short as soon as one of them lies below the mark.
void Market::computeNeeds() {
    std::fill(m_vNeedRes.begin(), m_vNeedRes.end(), false);
    const GlobalMarket* descriptor = getMarketDescriptor();
    if (!m_pInventorySystem || !descriptor) return;
    for (const Slot* slot : m_pInventorySystem->getStock().getSlots()) {
        const int t = slot->m_iType;
        // A slot's type may lie outside the list, and it would then index past the flags.
        if (t < 0 || t >= int(m_vNeedRes.size())) continue;
        if (slot->m_fQty < m_pInventorySystem->getCapacity(t) * entry(descriptor->percent, t))
            m_vNeedRes[size_t(t)] = true;
    }
}

// One short resource that the city holds in sufficient quantity is enough. The total says nothing
// about where the goods lie, so each storage is still tested on its own in storageOffersNeeded.
bool Market::tripWorthIt() const {
    const GlobalMarket* descriptor = getMarketDescriptor();
    const Inventory* city = g_objectManager ? g_objectManager->getGlobalInventory() : nullptr;
    if (!descriptor || !city) return false;
    for (size_t i = 0; i < m_vNeedRes.size(); ++i)
        if (m_vNeedRes[i] && city->getQuantity(int(i)) >= entry(descriptor->minQtyToGet, int(i))) return true;
    return false;
}

// Sends at most one getter a day, trying food, then other goods, then utensils. The flags must be
// fresh before tripWorthIt and findStorage read them, so computeNeeds comes first.
void Market::dailyUpdate() {
    ResProdBuilding::dailyUpdate();
    if (!m_bActive || !isActiveThisMonth()) return;
    computeNeeds();
    if (!tripWorthIt()) return;
    Object* storage = nullptr;
    std::string getterType;
    // The assignment sits inside the condition so that storage and getter type are settled
    // together. A getter already out skips its search, and a search without result leaves storage
    // null for the next branch.
    if (m_bGetterFoodDispo && (storage = findStorage("Building_Granary", "Unit_GetterFood")))
        getterType = "Unit_GetterFood";
    else if (m_bGetterOtherDispo && (storage = findStorage("Building_Warehouse", "Unit_GetterOther")))
        getterType = "Unit_GetterOther";
    else if (m_bGetterUtensilDispo && (storage = findStorage("Building_Warehouse", "Unit_GetterUtensil")))
        getterType = "Unit_GetterUtensil";
    if (!storage) return;
    // A failure from here on ends the day's attempt: the remaining getter types are not tried in
    // its place.
    if (!g_workplaceServices.planPathBetween(this, storage)) return;
    const int2 tile = g_workplaceServices.firstRoadBeside(this);
    if (tile == int2(-1, -1)) return;
    if (!g_workplaceServices.startGetter(m_iIndex, storage->getIndex(), getterType, tile)) return;
    // Marked as out only after the start succeeded. Done earlier, a failed start would leave the
    // getter unavailable with no walker to bring it back.
    if (getterType == "Unit_GetterFood") m_bGetterFoodDispo = false;
    else if (getterType == "Unit_GetterOther") m_bGetterOtherDispo = false;
    else m_bGetterUtensilDispo = false;
}

// Takes the first match in the order the reachable buildings are listed, with no comparison of
// distance or quantity.
Object* Market::findStorage(const std::string& storageType, const std::string& getterType) {
    for (Object* candidate : g_workplaceServices.reachableBuildings(this, storageType))
        if (candidate->getPlacementState() == PlacementState::Placed && storageOffersNeeded(candidate, getterType) &&
            isServing(candidate))
            return candidate;
    return nullptr;
}

// True when the storage can give the least quantity of at least one short resource that this
// getter type carries.
bool Market::storageOffersNeeded(Object* storage, const std::string& getterType) {
    const GlobalMarket* descriptor = getMarketDescriptor();
    InventorySystem* system = storage ? storage->getInventorySystem() : nullptr;
    if (!descriptor || !system) return false;
    const int utensils = utensilsIndex();
    const bool utensilGetter = getterType == "Unit_GetterUtensil";
    for (size_t i = 0; i < m_vNeedRes.size(); ++i) {
        // Utensils go with their own getter and everything else with the other two. Food and other
        // goods are not told apart here: the storage type passed by dailyUpdate, granary or
        // warehouse, makes that difference.
        if ((int(i) == utensils) != utensilGetter) continue;
        if (m_vNeedRes[i] && system->canGive(int(i), "None", entry(descriptor->minQtyToGet, int(i)))) return true;
    }
    return false;
}

// The counterpart of the flags cleared in dailyUpdate; until it is called for a type, no second
// getter of that type leaves. An unknown type name changes nothing.
void Market::setGetterAvailable(const std::string& getterType) {
    if (getterType == "Unit_GetterFood") m_bGetterFoodDispo = true;
    else if (getterType == "Unit_GetterOther") m_bGetterOtherDispo = true;
    else if (getterType == "Unit_GetterUtensil") m_bGetterUtensilDispo = true;
}

// Walkers refer to the market by its index, so those of each type listed are told that this index
// is gone. Both Randomer types are notified, whatever the type of this building.
void Market::onRemoved(int argument) {
    UnitProdBuilding::onRemoved(argument);
    if (!g_objectManager) return;
    for (const char* type :
         {"Unit_GetterFood", "Unit_GetterOther", "Unit_GetterUtensil", "Unit_RandomerMarket", "Unit_RandomerEmporium"})
        g_objectManager->notifyLinkedRemoved(m_iIndex, type);
}

BuildingWindowInfo Market::fillInfoPanel() {
    const GlobalMarket* descriptor = getMarketDescriptor();
    const std::string separator = std::string(PanelMarkup::separator) + "\n";
    std::string page = "[colour='FFFFFFFF'][padding='l:0 t:0 r:0 b:5'][window = 'Decoration_DisableBuilding']\n";
    page += "[colour='FFC8B89C'][padding='l:0 t:0 r:0 b:-5'][font='QRNVelmeRegular-14']" +
            getText("globals", descriptor && descriptor->useAutomaton ? "automaton" : "employees") + " " +
            WorkplaceMarkup::numberFont + std::to_string(m_iWorkers) + "/" + std::to_string(getNbWorkers()) + "\n";
    page += "[colour='FFFFFFFF'][padding='l:0 t:0 r:0 b:5'][image = 'GuiButton/BuildingWindow_Separation']\n";
    page += runningState() + "\n";
    page += separator + WorkplaceMarkup::body + getText("description", m_sTypeName) + "\n";
    page += separator + PanelMarkup::quote + getText("quote", m_sTypeName) + "\n";
    page += separator + "[colour='FFFFFFFF'][padding='l:0 t:0 r:0 b:5'][window = 'RessourcesTableHeader']\n";

    // Six fixed entries come first, then one per stock slot, so a new fixed entry would shift
    // where the slot rows begin.
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Store");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));
    info->push_back(page);
    info->push_back(m_bForcedActive ? "true" : "false");
    if (m_pInventorySystem) {
        const std::shared_ptr<Filter>& filter = m_pInventorySystem->getFilter();
        for (const Slot* slot : m_pInventorySystem->getStock().getSlots()) {
            const int t = slot->m_iType;
            const std::string name = t >= 0 && t < int(g_resourceNames.size()) ? g_resourceNames[size_t(t)] : "";
            const std::string state = slot->m_fQty != 0.f
                                          ? "[vert-alignment='centre'][font='QRNVelmeRegular-14'][colour='FFA9BA6A']" +
                                                getText("storage", "nonEmpty")
                                          : "[vert-alignment='centre'][font='QRNVelmeItalic-14'][colour='FFEE7F72']" +
                                                getText("storage", "empty");
            // Without a filter entry the resource is plainly accepted.
            const int mode = filter && t >= 0 && t < int(filter->m_vElements.size())
                                 ? filter->m_vElements[size_t(t)].m_iType
                                 : int(FilterMode::Accept);
            // One row per slot, as name, styled state text and filter mode number joined by
            // underscores. A slot whose type lies outside the list gets an empty name and the
            // accepting mode.
            info->push_back(name + "_" + state + "_" + std::to_string(mode));
        }
    }
    return info;
}

// The table is built once and serves both directions, so the writer and the reader of the need
// rows must be changed together.
const SaveFields<Market>& Market::saveFields() {
    using F = SaveFields<Market>;
    static const F fields(
        "obj (market)", "A market: the fields of a walker-producing workplace, then these.", [](F& f) {
            f.flag("getterFoodDispo", &Market::m_bGetterFoodDispo)
                .flag("getterOtherDispo", &Market::m_bGetterOtherDispo)
                .flag("getterUtensilDispo", &Market::m_bGetterUtensilDispo)
                .part(
                    "allResNeed/needRes",
                    "one `<needRes resType=\"unsigned\" needed=\"flag\">` per resource, in resource order",
                    [](Market& market, savefields::SaveOut& out) {
                        savefields::SaveOut xAll = out.child("allResNeed");
                        // A row is written for each resource, needed or not, because the reader
                        // expects the full list.
                        for (size_t i = 0; i < market.m_vNeedRes.size(); ++i) {
                            savefields::SaveOut xNeed = xAll.child("needRes");
                            xNeed.number("resType", SaveFormat::Unsigned, double(i));
                            xNeed.text("needed", market.m_vNeedRes[i] ? "1" : "0");
                        }
                    },
                    [](Market& market, XMLElement* e) {
                        XMLElement* xAll = savefields::child(e, "allResNeed");
                        size_t k = 0;
                        for (XMLElement* xNeed = xAll->FirstChildElement("needRes"); xNeed;
                             xNeed = xNeed->NextSiblingElement("needRes"), ++k) {
                            // Called for its check, not its result: lower and upper bound are both
                            // k, so the third row must carry resType 2. Rows out of order cannot
                            // set the wrong flag unnoticed.
                            savefields::readNumber(xNeed, "resType", SaveFormat::Unsigned, double(k), double(k));
                            const bool needed = savefields::readFlag(xNeed, "needed");
                            // Surplus rows are counted but not stored, which keeps the write
                            // inside the vector until the count is compared below.
                            if (k < market.m_vNeedRes.size()) market.m_vNeedRes[k] = needed;
                        }
                        // Catches a list that is too short as well as one too long, for instance a
                        // save made with a different number of resources.
                        if (k != market.m_vNeedRes.size())
                            savefields::refuse(xAll, "holds " + std::to_string(k) + " <needRes> for " +
                                                         std::to_string(market.m_vNeedRes.size()) + " resources");
                    });
        });
    return fields;
}

// Base fields and market fields go into the same element, and load reads them back in the same
// order.
void Market::write(savefields::SaveOut& out) {
    UnitProdBuilding::write(out);
    saveFields().save(*this, out);
}

bool Market::load(XMLDocument& document, XMLElement* element) {
    UnitProdBuilding::load(document, element);
    saveFields().load(*this, element);
    return true;
}
