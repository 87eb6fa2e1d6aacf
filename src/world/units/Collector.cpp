/*
 * Drives one harvesting trip as a small state machine stepped by frameUpdate, with the path,
 * m_bIsCollecting and m_bGoBackHome telling the stages apart. A finished outward path leads to
 * startCollecting, the end of the shot to returnHome, and a finished homeward path to deliver.
 * With neither a path nor a shot in progress the unit deletes itself, so a failed path plan at any
 * stage ends the trip too. Home and target are kept as object indices and looked up again at each
 * use.
 */
#include "world/units/Collector.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/ComponentAnimation.h"
#include "object/DescriptorReaders.h"
#include "object/Direction.h"
#include "object/WorkplaceServices.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "world/ObjectManager.h"
#include "world/PathManager.h"
#include "world/ZoneManager.h"
#include "world/units/GlobalCollector.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

Collector::Collector(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Object* Collector::clone(Object* into) {
    // A null argument means this class creates the object. Home and target are not copied here, so
    // a new clone starts with both at -1 and needs setHome and setTarget.
    if (!into) into = new Collector(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

GlobalObject* Collector::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalCollector();
    Unit::loadDescriptor(into);
    // The cast is unchecked: a caller that passes its own object must pass a GlobalCollector or a
    // class derived from it.
    if (g_luaManager)
        getObjConstantUnsigned(*g_luaManager, m_sTypeName, "distance", static_cast<GlobalCollector*>(into)->distance);
    return into;
}

void Collector::onAddedToMap(bool loading) {
    if (loading) return;
    spawnFollowers(m_iTile);
    PathManager* paths = g_objectManager ? g_objectManager->getPathManager() : nullptr;
    if (!paths) return;
    const int2 first = paths->giveLastPathTo(this);
    // Both tests are needed: a unit left without a path stays where it is, and (-1, -1) is no tile
    // to stand on.
    if (hasPath() && first != int2(-1, -1)) setPosition(first, false);
}

void Collector::frameUpdate() {
    if (hasPath()) {
        Object* home = lookUp(m_iObjFrom);
        // On the way home the harvest is in hand: only the home matters then.
        if (!home || (!m_bGoBackHome && !lookUp(m_iObjTarget))) {
            scheduleOwnDeletion();
            return;
        }
        // False means still walking; the code below runs on arrival.
        if (!moveAlongPath(computeStep())) return;
        if (m_bGoBackHome) deliver(home);
        else if (!m_bIsCollecting) startCollecting();
        return;
    }
    if (m_bIsCollecting) {
        // The null test must come first, because hasShotAnimation dereferences m_pAnimation
        // unchecked.
        if (m_pAnimation && hasShotAnimation() && m_pAnimation->isRunning()) return;
        setState("WalkingNet", "RunningLoop");
        returnHome();
        return;
    }
    scheduleOwnDeletion();
}

bool Collector::hasShotAnimation() const {
    // A type drawn without a shot goes home at once, as one without any animation does.
    for (const auto& [name, animation] : m_pAnimation->getTable())
        if (animation && name.find("_Shot_") != std::string::npos) return true;
    return false;
}

void Collector::startCollecting() {
    setState("Shot", "RunningOnce");
    if (m_pInventorySystem) {
        Inventory& stock = m_pInventorySystem->getStock();
        // Each slot is filled to its size at once; a negative size counts as empty, so 400 gives
        // 400 and -1 gives 0.
        for (Slot* slot : stock.getSlots()) slot->m_fQty = slot->m_fSize < 0.f ? 0.f : slot->m_fSize;
        // The quantities were written straight into the slots, so the inventory has to recount
        // what it holds.
        stock.recountHeld();
    }
    m_bIsCollecting = true;
    const Object* target = lookUp(m_iObjTarget);
    const int2 to = target ? target->getPosition() : m_iTile;
    // The direction comes from the tile difference: from (10, 7) to a target at (12, 7) it is (2,
    // 0). It is stored because returnHome steps the same way once the shot is over.
    m_iDirCollecting = directionFromDelta(int2(to.x - m_iTile.x, to.y - m_iTile.y));
    setDirection(m_iDirCollecting);
}

void Collector::deliver(Object* home) {
    if (!m_pInventorySystem) return;
    const Slot* first = m_pInventorySystem->getStock().getSlot(0);
    if (first && first->m_iType >= 0) {
        // startCollecting filled the slot to its size, so the size stands for the load. The
        // production figures therefore do not depend on how much the home accepts below.
        const float quantity = first->m_fSize;
        g_workplaceServices.addToResourceSeries(quantity, 100, first->m_iType);
        g_workplaceServices.addProduced(first->m_iType, quantity);
    }
    if (home->getInventorySystem()) home->getInventorySystem()->unloadFrom(*m_pInventorySystem);
}

void Collector::returnHome() {
    Object* home = lookUp(m_iObjFrom);
    // A missing home, manager or road entry all end as a null entry, and the trip stops there.
    const Tile* entry = home && g_objectManager ? g_objectManager->getRoadEntryTile(home) : nullptr;
    if (!entry) {
        scheduleOwnDeletion();
        return;
    }
    // One step along the direction it faced while shooting, toward the target (one
    // convention, the object model's, for the turn and the step). A step onto ground no
    // path home can start from (the water of its fishing ground) is not taken: the walk
    // home starts where it stands and the load is not lost.
    const int2 step = deltaFromDirection(m_iDirCollecting);
    const int2 forward(m_iTile.x + step.x, m_iTile.y + step.y);
    const ZoneManager* zones = g_objectManager->getZoneManager();
    const int2 entryTile = entry->getPosition();
    // Without a zone manager the step is taken unchecked.
    if (!zones || zones->sameZone(forward.x, forward.y, entryTile.x, entryTile.y)) setPosition(forward, false);
    // Planned after the step, so that the path starts from the tile the unit now stands on.
    planPathTo(3, true, entryTile);
    m_bGoBackHome = true;
    // Must be cleared, or frameUpdate would take the end of the homeward path for the end of a
    // shot.
    m_bIsCollecting = false;
}

void Collector::onLinkedRemoved(int index) {
    // The loss of the target is not handled here; frameUpdate notices it while the unit is still
    // on its way out.
    if (index == m_iObjFrom) scheduleOwnDeletion();
}

void Collector::onRemoved(int arg) {
    Unit::onRemoved(arg);
    if (Object* home = lookUp(m_iObjFrom)) home->onLinkedRemoved(m_iIndex);
}

const SaveFields<Collector>& Collector::saveFields() {
    using F = SaveFields<Collector>;
    // Built once, on the first call, and shared by every collector.
    static const F fields("obj (collector)", "A collector: the fields of a walker, then these.", [](F& f) {
        f.number("objFrom", &Collector::m_iObjFrom, -1, F::kAny, "an object index")
            .number("objTarget", &Collector::m_iObjTarget, -1, F::kAny, "an object index")
            .number("distance", &Collector::m_iDistance)
            .flag("isCollecting", &Collector::m_bIsCollecting)
            .number("dirCollecting", &Collector::m_iDirCollecting, 0, 7);
    });
    return fields;
}

void Collector::write(savefields::SaveOut& out) {
    Unit::write(out);
    saveFields().save(*this, out);
}

bool Collector::load(XMLDocument& document, XMLElement* element) {
    Unit::load(document, element);
    saveFields().load(*this, element);
    return true;
}
