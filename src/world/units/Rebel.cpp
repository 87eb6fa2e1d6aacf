/*
 * Walks a rebel along a path planned beforehand and wrecks buildings on its way. onAddedToMap
 * brings its followers and takes over the path; frameUpdate then attacks the tile ahead before
 * each move and schedules the rebel's deletion once the path is used up. On removal, onRemoved
 * ends the rebellion if this rebel led it.
 */
#include "world/units/Rebel.h"

#include "object/Building.h"
#include "object/GlobalBuilding.h"
#include "object/Path.h"
#include "scene/FrontEnd.h"
#include "scene/InhabitantManager.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "world/ObjectManager.h"
#include "world/PathManager.h"
#include "world/units/GlobalRebel.h"

#include <algorithm>

namespace {
// Ways and ruins a rebel walks over without harm.
bool isSpared(const std::string& type) {
    // Whole names are compared, so a type that merely starts like one of these is not spared here;
    // its descriptor decides.
    return type == "Building_Remains" || type == "Building_Road" || type == "Building_RoadBlock" ||
           type == "Building_BridgeStart" || type == "Building_BridgeTransi";
}
} // namespace

Rebel::Rebel(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Object* Rebel::clone(Object* into) {
    if (!into) into = new Rebel(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

GlobalObject* Rebel::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalRebel();
    Unit::loadDescriptor(into);
    auto* descriptor = static_cast<GlobalRebel*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    if (const LuaRef bonus = lua.getObjConstants(m_sTypeName, "happinessBonus"); bonus.isNumber())
        descriptor->happinessBonus = bonus.toFloat("happinessBonus");
    if (const LuaRef duration = lua.getObjConstants(m_sTypeName, "happinessDuration"); duration.isNumber())
        descriptor->happinessDuration = duration.toFloat("happinessDuration");
    return into;
}

void Rebel::onAddedToMap(bool loading) {
    // A loaded rebel walks on along its saved path.
    if (loading) return;
    // This replaces Unit::onAddedToMap, so the followers have to be spawned here.
    spawnFollowers(m_iTile);
    // The path the object manager planned for this rebel.
    if (PathManager* paths = g_objectManager ? g_objectManager->getPathManager() : nullptr) paths->giveLastPathTo(this);
}

void Rebel::frameUpdate() {
    if (!hasPath()) {
        scheduleOwnDeletion();
        return;
    }
    // The building ahead is wrecked as soon as the rebel heads for it.
    const int2 next = m_pPath->back();
    // The answer is ignored: the rebel walks on even where it could wreck nothing.
    if (g_objectManager) attackTile(g_objectManager->getTile(next.x, next.y));
    if (moveAlongPath(computeStep())) scheduleOwnDeletion();
}

bool Rebel::attackTile(const Tile* tile) {
    if (!tile || tile->getBlocker() != Blocker_Full || !tile->getObject() || !g_objectManager) return false;
    Object* target = tile->getObject();
    // A copy, because the name is compared with the rebel targets after the building has been
    // handed over for removal.
    const std::string type = target->getTypeName();
    if (type.find("Building") == std::string::npos || isSpared(type)) return false;
    bool leavesRemains = true;
    // A pipeline skips the descriptor's destructible and remains settings: it can be wrecked in
    // any case, and leavesRemains stays true.
    if (type != "Building_Pipeline") {
        const auto* descriptor = dynamic_cast<const GlobalBuilding*>(target->getDescriptor());
        if (!descriptor || !descriptor->destructible) return false;
        leavesRemains = descriptor->remains;
    }
    auto* building = dynamic_cast<Building*>(target);
    // The collapse list takes a Building, so a target of another class is deleted outright even
    // when remains were wanted.
    if (leavesRemains && building) g_objectManager->addToCollapseList(building);
    else g_objectManager->scheduleDeletion(target);
    const auto& targets = g_objectManager->getRebelTargets();
    const auto* descriptor = dynamic_cast<const GlobalRebel*>(m_pDescriptor);
    InhabitantManager* inhabitants = g_objectManager->getInhabitantManager();
    // Happiness changes for the types listed as rebel targets; other buildings wrecked on the way
    // leave it as it is.
    if (descriptor && inhabitants && std::find(targets.begin(), targets.end(), type) != targets.end())
        inhabitants->addHappinessModifier(descriptor->happinessDuration, descriptor->happinessBonus);
    return true;
}

void Rebel::onRemoved(int arg) {
    Unit::onRemoved(arg);
    // Only the rebel that leads the running rebellion ends it.
    InhabitantManager* inhabitants = g_objectManager ? g_objectManager->getInhabitantManager() : nullptr;
    // endRebellion stands before the g_frontEnd test, so the rebellion ends even when there is no
    // front end to update.
    if (inhabitants && inhabitants->endRebellion(m_iIndex) && g_frontEnd) g_frontEnd->setRebellion(false);
}
