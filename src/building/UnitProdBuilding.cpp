/*
 * Runs a workplace whose product is a walker. The ready flag and the walker's index carry the
 * cycle: a full bar asks for a start tile and sends the walker, which clears the flag, and
 * canProduce then stays false until the walker's removal is reported and sets it again. The save
 * keeps both values, so a walker that is out stays tied to its building after loading.
 */
#include "building/UnitProdBuilding.h"

#include "building/GlobalUnitProdBuilding.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/WorkplaceServices.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

UnitProdBuilding::UnitProdBuilding(const std::string& typeName, const std::vector<float2>& directionOffsets,
                                   int miniMapType)
    : ResProdBuilding(typeName, directionOffsets, miniMapType) {}

// Gives null when the descriptor is missing or of another kind, so callers check it before use.
GlobalUnitProdBuilding* UnitProdBuilding::getUnitProdDescriptor() const {
    return dynamic_cast<GlobalUnitProdBuilding*>(m_pDescriptor);
}

GlobalObject* UnitProdBuilding::loadDescriptor(GlobalObject* into) {
    // A subclass may pass its own descriptor, but it must derive from GlobalUnitProdBuilding
    // because of the unchecked cast below. Without a Lua manager, unitProd keeps its initial
    // value.
    if (!into) into = new GlobalUnitProdBuilding();
    ResProdBuilding::loadDescriptor(into);
    if (g_luaManager)
        askObjectDescriptorString(*g_luaManager, m_sTypeName, "unitProd",
                                  static_cast<GlobalUnitProdBuilding*>(into)->unitProd);
    return into;
}

Object* UnitProdBuilding::clone(Object* into) {
    if (!into) into = new UnitProdBuilding(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return ResProdBuilding::clone(into);
}

bool UnitProdBuilding::sendUnit(int2 tile) {
    const GlobalUnitProdBuilding* descriptor = getUnitProdDescriptor();
    // An unknown walker type has no prototype: nothing leaves and the bar stays full.
    if (!descriptor || descriptor->unitProd.empty()) return false;
    Object* unit = g_workplaceServices.startWalker(m_iIndex, descriptor->unitProd, tile);
    if (!unit) return false;
    // The state changes only once the walker exists, so a failed start leaves the building ready
    // to try again.
    m_iUnitIndex = unit->getIndex();
    m_bUnitReady = false;
    return true;
}

bool UnitProdBuilding::onProductionDone() {
    const int2 tile = g_workplaceServices.unitStartTile(this);
    // The tile (-1, -1) means there is nowhere to start from; the walker stays at home.
    if (tile == int2(-1, -1)) return false;
    return sendUnit(tile);
}

void UnitProdBuilding::onLinkedRemoved(int index) {
    // With index 12 stored, the removal of 9 is ignored and that of 12 brings the walker home.
    // With -1 stored, the walker is unknown and whichever index is reported counts as its own.
    if (m_iUnitIndex == -1 || index == m_iUnitIndex) {
        m_bUnitReady = true;
        m_iUnitIndex = -1;
    }
}

void UnitProdBuilding::setForcedActive(bool on) {
    WorkingPlace::setForcedActive(on);
    const GlobalUnitProdBuilding* descriptor = getUnitProdDescriptor();
    // Switching the building off also notifies the walkers of its type linked to this building;
    // switching it on leaves them alone.
    if (!on && g_objectManager && descriptor && !descriptor->unitProd.empty())
        g_objectManager->notifyLinkedRemoved(m_iIndex, descriptor->unitProd);
}

void UnitProdBuilding::onRemoved(int argument) {
    Building::onRemoved(argument);
    if (!g_objectManager) return;
    g_objectManager->notifyLinkedRemoved(m_iIndex, "Unit_Carrier");
    const GlobalUnitProdBuilding* descriptor = getUnitProdDescriptor();
    // Carriers are notified in every case, the building's own walker only while it is out.
    if (!m_bUnitReady && descriptor && !descriptor->unitProd.empty())
        g_objectManager->notifyLinkedRemoved(m_iIndex, descriptor->unitProd);
}

// Adds the walker's range to the usual preview, looked up by type name rather than from this
// building.
void UnitProdBuilding::previewPlacement() {
    Building::previewPlacement();
    g_workplaceServices.showWalkerRangeOf(m_sTypeName);
}

void UnitProdBuilding::showWalkerRange() {
    updateTileLists();
    const GlobalUnitProdBuilding* descriptor = getUnitProdDescriptor();
    if (!descriptor) return;
    // A walker with a fixed round has that shown instead; the reachable range, computed from its
    // walking distance, is the fallback.
    if (g_workplaceServices.showRound(this, descriptor->unitProd)) return;
    g_workplaceServices.computeWalkerRange(this, g_workplaceServices.walkerDistance(descriptor->unitProd));
}

std::string UnitProdBuilding::roundLine(const std::string& unitType) {
    const WorkplaceServices::Round round = g_workplaceServices.roundOf(this, unitType);
    // A round of 0 tiles means there is no fixed round, and the empty result adds no line.
    // Otherwise the text brings its own leading line break.
    if (round.tiles == 0) return {};
    return "\n" + std::string(WorkplaceMarkup::body) +
           getTextWithParams({"randomer", "round"}, {"tiles", "days", "margin"},
                             {std::to_string(round.tiles), std::to_string(round.days), std::to_string(round.margin)});
}

// Works without a descriptor too: the heading then speaks of employees, the walker state gets an
// empty type and the round line is left out.
BuildingWindowInfo UnitProdBuilding::fillInfoPanel() {
    const GlobalUnitProdBuilding* descriptor = getUnitProdDescriptor();
    const std::string separator = PanelMarkup::separator;
    std::string page = std::string(WorkplaceMarkup::heading) +
                       getText("globals", descriptor && descriptor->useAutomaton ? "automaton" : "employees") + " " +
                       WorkplaceMarkup::numberFont + std::to_string(m_iWorkers) + "/" + std::to_string(getNbWorkers()) +
                       "\n";
    page += separator + runningState() + "\n";
    page += separator + WorkplaceMarkup::body + getText("description", m_sTypeName) + "\n";
    page += separator + PanelMarkup::quote + getText("quote", m_sTypeName) + "\n";
    page += separator + WorkplaceMarkup::walkerState(descriptor ? descriptor->unitProd : std::string(), m_bUnitReady);
    if (descriptor) page += roundLine(descriptor->unitProd);
    page += separator;
    // One name for each of the four icons; those that appendStockLines does not fill stay empty,
    // as all do without an inventory.
    std::vector<std::string> names(4);
    if (m_pInventorySystem) {
        appendStockLines(page, names);
        page += separator;
        page += missingInputLines();
    }
    return unitProdInfo(page, names);
}

const SaveFields<UnitProdBuilding>& UnitProdBuilding::saveFields() {
    using F = SaveFields<UnitProdBuilding>;
    // Built once on first use and shared by write and load, so a field added here is both saved
    // and read back. The condition belongs to the index: a walker at home has none worth saving.
    static const F fields(
        "obj (walker-producing workplace)",
        "A workplace that sends a walker out: the fields of a workplace, then these.", [](F& f) {
            f.flag("unitReady", &UnitProdBuilding::m_bUnitReady)
                .number("unitIndex", &UnitProdBuilding::m_iUnitIndex, 0, F::kAny, "the walker's index")
                .onlyIf([](const UnitProdBuilding& b) { return !b.m_bUnitReady; }, "while the walker is out");
        });
    return fields;
}

void UnitProdBuilding::write(savefields::SaveOut& out) {
    // The workplace's fields go first, and load reads them in the same order.
    WorkingPlace::write(out);
    saveFields().save(*this, out);
}

bool UnitProdBuilding::load(XMLDocument& document, XMLElement* element) {
    WorkingPlace::load(document, element);
    saveFields().load(*this, element);
    // Keeps the rule that a walker at home has no index, whatever the object held before loading.
    if (m_bUnitReady) m_iUnitIndex = -1;
    return true;
}
