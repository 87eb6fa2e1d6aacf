#include "building/AutomatonFactory.h"

#include "building/Capacitor.h"
#include "building/GlobalAutomatonFactory.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/DescriptorReaders.h"
#include "object/PlacementServices.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/NetworkGrids.h"

AutomatonFactory::AutomatonFactory(const std::string& typeName, const std::vector<float2>& directionOffsets,
                                   int miniMapType)
    : ResProdBuilding(typeName, directionOffsets, miniMapType) {}

GlobalAutomatonFactory* AutomatonFactory::getFactoryDescriptor() const {
    return dynamic_cast<GlobalAutomatonFactory*>(m_pDescriptor);
}

Object* AutomatonFactory::clone(Object* into) {
    if (!into) into = new AutomatonFactory(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return ResProdBuilding::clone(into);
}

GlobalObject* AutomatonFactory::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalAutomatonFactory();
    ResProdBuilding::loadDescriptor(into);
    if (g_luaManager)
        getObjConstantUnsigned(*g_luaManager, m_sTypeName, "maxAutomaton",
                               static_cast<GlobalAutomatonFactory*>(into)->maxAutomaton);
    return into;
}

int AutomatonFactory::getCapacitorConnections() const {
    // The first placed capacitor only: a capacitor ghost under the mouse never unpowers the
    // factories, and a factory joined to a later capacitor stays unpowered.
    const auto* capacitor =
        dynamic_cast<const Capacitor*>(g_placementServices.getFirstObjectOfType("Building_Capacitor"));
    NetworkGrids* grids = g_placementServices.getNetworkGrids();
    if (!capacitor || !grids ||
        !grids->arePipeConnected(const_cast<AutomatonFactory*>(this), const_cast<Capacitor*>(capacitor)))
        return 0;
    return capacitor->getConnections();
}

bool AutomatonFactory::isWorking() { return WorkingPlace::isWorking() && getCapacitorConnections() > 0; }

void AutomatonFactory::dailyUpdate() {
    m_iAutomatons = 0;
    ResProdBuilding::dailyUpdate();
}

// A missing input stops the day's production and keeps what was delivered, so deliveries
// smaller than a day's need add up until the need is met (ResProdBuilding::canProduce).
void AutomatonFactory::productionTick() {
    if (!canProduce() || !m_bActive || !isActiveThisMonth()) return;
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    if (!descriptor || descriptor->daysToProd < 1) return;
    const int nbWorkers = getNbWorkers();
    const float share = nbWorkers < 1 ? 1.f : float(m_iWorkers) / float(nbWorkers);
    // A production every working day, scaled by that day's progress.
    m_fProgress += 100.f / float(descriptor->daysToProd) * share;
    onProductionDone();
    m_fProgress = 0.001f;
}

bool AutomatonFactory::onProductionDone() {
    if (!ResProdBuilding::onProductionDone()) return false;
    const GlobalAutomatonFactory* descriptor = getFactoryDescriptor();
    if (!descriptor) return true;
    m_iAutomatons = int((m_fProgress / descriptor->progressMax + 0.001f) * float(descriptor->maxAutomaton));
    return true;
}

// Panel: the factory's product is the day's automata, so its page says how many of the
// descriptor's full day it made today instead of a stock of product, and it has no
// progress bar (a production completes every working day).
BuildingWindowInfo AutomatonFactory::fillInfoPanel() {
    const GlobalAutomatonFactory* descriptor = getFactoryDescriptor();
    std::vector<std::string> icons(4);
    std::string page = staffBlock();
    page +=
        std::string(WorkplaceMarkup::body) +
        getTextWithParams({"Menu", "AutomatonsMade"}, {"nbAutomaton", "maxAutomaton"},
                          {std::to_string(m_iAutomatons), std::to_string(descriptor ? descriptor->maxAutomaton : 0)}) +
        "\n" + PanelMarkup::separator;
    if (m_pInventorySystem) {
        page += std::string(WorkplaceMarkup::heading) + getText("globals", "stock") + "\n";
        int k = 0;
        for (const Slot* slot : m_pInventorySystem->getStock().getSlots()) {
            if (slot->m_iType < 0 || slot->m_iType >= int(g_resourceNames.size()) || k >= int(icons.size())) continue;
            page += WorkplaceMarkup::inputIcon(k) + std::to_string(int(slot->m_fQty)) + "/" +
                    std::to_string(int(slot->m_fSize)) + "\n";
            icons[size_t(k++)] = g_resourceNames[size_t(slot->m_iType)];
        }
    }
    std::string notes = missingInputLines();
    if (getCapacitorConnections() == 0)
        notes += std::string(WorkplaceMarkup::warning) + getTextWithIndex("steamConnectionMissing", 0) +
                 PanelMarkup::separator;
    return productionInfo(page, notes + WorkplaceMarkup::closingText(), false, icons);
}
