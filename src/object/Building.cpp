#include "object/Building.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/DescriptorReaders.h"
#include "object/GlobalBuilding.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/Checks.h"
#include "world/ObjectManager.h"

Building::Building(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Object(typeName, directionOffsets, miniMapType) {}

Object* Building::clone(Object* into) {
    if (!into) into = new Building(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Object::clone(into);
}

GlobalObject* Building::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalBuilding();
    Object::loadDescriptor(into);
    GlobalBuilding* descriptor = static_cast<GlobalBuilding*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    getObjConstantBool(lua, m_sTypeName, "destructible", descriptor->destructible);
    getObjConstantBool(lua, m_sTypeName, "transition", descriptor->transition);
    getObjConstantBool(lua, m_sTypeName, "collapse", descriptor->collapse);
    getObjConstantBool(lua, m_sTypeName, "remains", descriptor->remains);
    getObjConstantInt2(lua, m_sTypeName, "size", descriptor->buildingSize);
    descriptor->buildingSize = descriptor->size; // the same footprint, already checked
    getObjConstantUnsigned(lua, m_sTypeName, "cost", descriptor->cost);
    getObjConstantUnsigned(lua, m_sTypeName, "nbLimit", descriptor->nbLimit);
    descriptor->allure = getObjConstantRef(lua, m_sTypeName, "allure");
    getObjConstantUnsigned(lua, m_sTypeName, "blockerType", descriptor->blockerType);
    getObjConstantUnsigned(lua, m_sTypeName, "tileType", descriptor->tileType);

    const LuaRef luaRef = lua.getObjConstants(m_sTypeName, "blocker");
    if (luaRef.isNil()) return into;
    SOFT_CHECK(luaRef.isTable(), ("BUG WITH blocker of " + m_sTypeName + ": the rule is written {kind, {...}, {...}}").c_str());
    // A rule that is not a table keeps the default rule.
    if (!luaRef.isTable()) return into;
    descriptor->blockerKind = luaRef[1].isNil() ? 0 : luaRef[1].toInt(("blocker of " + m_sTypeName).c_str());
    if (luaRef[2].isTable()) {
        descriptor->blockerFirst = luaArrayToIntVector(luaRef[2], true);
        if (luaRef[3].isTable()) descriptor->blockerSecond = luaArrayToIntVector(luaRef[3], true);
    }
    return into;
}

void Building::onAddedToMap(bool) {
    m_iPlacementState = PlacementState::Placed;
    if (m_pInventorySystem && m_pInventorySystem->isGlobal() && g_objectManager)
        g_objectManager->getGlobalInventory()->append(m_pInventorySystem->getStock());
}

float Building::getCost() { return float(getBuildingDescriptor() ? getBuildingDescriptor()->cost : 0); }

GlobalBuilding* Building::getBuildingDescriptor() const { return dynamic_cast<GlobalBuilding*>(m_pDescriptor); }
