#include "world/ConstructionTool.h"

#include "object/GlobalBuilding.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "scene/Tile.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

int parseConstructionKind(const std::string& kind) {
    if (kind == "path") return 0;
    if (kind == "rect") return 1;
    if (kind == "bridge") return 2;
    return 3;
}

Object* ConstructionTool::createGhost(int index, const std::string& typeName, int2 tile) {
    if (!m_pObjects) return nullptr;
    const Object* prototype = m_pObjects->getLoader().getPrototype(typeName);
    if (!prototype) return nullptr;
    Object* ghost = m_pObjects->createObject(index, typeName, tile, prototype->getSize());
    if (!ghost) return nullptr;
    m_pGhost = ghost;
    m_iMode = SingleGhost;
    return ghost;
}

bool ConstructionTool::place(Object* ghost, bool free) {
    if (!m_pObjects || !ghost || !free) return false;
    for (const int2& t : ghost->getTileCoords(0)) {
        const Tile* tile = m_pObjects->getTile(t.x, t.y);
        if (!tile || tile->getObject()) return false;
    }
    // Objects placed for free come from the map file: they are loaded, not built.
    ghost->onAddedToMap(free);
    const auto* building = dynamic_cast<const GlobalBuilding*>(ghost->getDescriptor());
    if (ghost->getKind() == KindBuilding)
        m_pObjects->getZoneManager()->setFootprintBlocker(ghost, building ? building->blockerType : Blocker_Full);
    forgetObject(ghost);
    return true;
}

void ConstructionTool::cancel(Object* ghost) {
    if (m_pObjects && ghost) m_pObjects->deleteObject(ghost, true, true, 0);
    forgetObject(ghost);
}

void ConstructionTool::forgetObject(Object* object) {
    if (object != m_pGhost) return;
    m_pGhost = nullptr;
    m_iMode = Idle;
}
