/*
 * A walker-sending building that pays for each departure out of its stock: production needs both
 * the walker at home and the inputs that ResProdBuilding checks for.
 */
#include "building/UnitProdRes.h"

#include "building/GlobalUnitProdBuilding.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/WorkplaceServices.h"

UnitProdRes::UnitProdRes(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : UnitProdBuilding(typeName, directionOffsets, miniMapType) {}

Object* UnitProdRes::clone(Object* into) {
    if (!into) into = new UnitProdRes(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return UnitProdBuilding::clone(into);
}

bool UnitProdRes::canProduce() { return m_bUnitReady && ResProdBuilding::canProduce(); }

bool UnitProdRes::onProductionDone() {
    const int2 tile = g_workplaceServices.unitStartTile(this);
    // Asked again at departure, since the stock may have changed while the bar was filling.
    if (tile == int2(-1, -1) || !canProduce()) return false;
    const GlobalUnitProdBuilding* descriptor = getUnitProdDescriptor();
    // The walker must be able to leave before its price is paid.
    if (!descriptor || descriptor->unitProd.empty()) return false;
    for (const auto& [type, qty] : *descriptor->resNeeded) {
        // The use is entered in the resource series even without an inventory; only the removal
        // from stock depends on one.
        g_workplaceServices.addToResourceSeries(qty, 101, type);
        if (m_pInventorySystem) m_pInventorySystem->getStock().remove(qty, type);
    }
    return sendUnit(tile);
}
