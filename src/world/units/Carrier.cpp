/*
 * Moves one load between two buildings and keeps the destination's incoming count in step with it.
 * loadCargo sets the ends and an empty inventory, onAddedToMap takes the goods from the source and
 * records them as incoming, and frameUpdate walks and unloads. Whatever cannot be delivered goes
 * through headBackToSource, which turns the same carrier round by setting m_bGoBackHome. The
 * buildings are kept as indices and looked up at each use, since either can vanish during the
 * walk.
 */
#include "world/units/Carrier.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Path.h"
#include "script/ScriptReaders.h"
#include "util/XmlNumbers.h"
#include "world/ObjectManager.h"
#include "world/PathManager.h"
#include "world/ZoneManager.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

#include <algorithm>

using namespace tinyxml2;

Carrier::Carrier(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Object* Carrier::clone(Object* into) {
    if (!into) into = new Carrier(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

// The quantity is a wish at this point: no goods move until the carrier is placed, where it is cut
// to what the source gives.
void Carrier::loadCargo(int objFrom, int objTo, int resType, float quantity) {
    m_iObjFrom = objFrom;
    m_iObjTo = objTo;
    m_iResType = resType;
    m_fResQty = quantity;
    setInventorySystem(new InventorySystem(quantity, 1, false));
}

void Carrier::onAddedToMap(bool loading) {
    if (!loading) spawnFollowers(m_iTile);
    Object* destination = lookUp(m_iObjTo);
    Object* source = lookUp(m_iObjFrom);
    // A new carrier needs both ends. A loaded one is kept without them, and frameUpdate decides
    // what becomes of its goods.
    if (!loading && (!destination || !source)) {
        scheduleOwnDeletion();
        return;
    }
    if (!loading) {
        if (!m_pInventorySystem) setInventorySystem(new InventorySystem(m_fResQty, 1, false));
        // Only what the source held leaves it.
        if (source->getInventorySystem())
            m_fResQty = m_pInventorySystem->takeStockFrom(*source->getInventorySystem(), m_fResQty, m_iResType);
        else m_fResQty = 0.f;
        PathManager* paths = g_objectManager->getPathManager();
        // The walker is put on the tile this returns only if it got a path; otherwise it stays put
        // and its first frame tries to return the goods.
        const int2 first = paths->giveLastPathTo(this);
        if (hasPath()) setPosition(first, false);
    }
    // Must follow the taking of the goods, as it uses the corrected quantity: with 8 wanted and 5
    // in the source, 5 are expected. It runs after loading too, because the incoming share is not
    // among the saved fields.
    recordIncoming();
    const std::string name = m_iResType >= 0 && size_t(m_iResType) < g_resourceNames.size()
                                 ? g_resourceNames[size_t(m_iResType)]
                                 : std::string();
    addSubSprite(true, "Carry", name, "NoQuantity");
}

void Carrier::recordIncoming() {
    m_fIncoming = 0.f;
    // A carrier on its way back is no longer expected.
    if (m_bGoBackHome) return;
    Object* destination = lookUp(m_iObjTo);
    if (!destination || !destination->getInventorySystem()) return;
    // The incoming inventory may accept less than the load, so its answer is kept: if it takes 6
    // of 8, releaseIncoming later removes 6.
    m_fIncoming = addTypedThenFree(destination->getInventorySystem()->getIncoming(), m_fResQty, m_iResType);
}

// Resetting the share to zero makes repeated calls harmless, which matters because arrival,
// turning back and removal each call this.
void Carrier::releaseIncoming() {
    if (m_fIncoming <= 0.f) return;
    Object* destination = lookUp(m_iObjTo);
    if (destination && destination->getInventorySystem())
        destination->getInventorySystem()->getIncoming().remove(m_fIncoming, m_iResType);
    m_fIncoming = 0.f;
}

// Goods the receiver has no room for stay in the carrier's inventory, where frameUpdate finds
// them.
void Carrier::deliver(Object* receiver) {
    if (receiver && receiver->getInventorySystem() && m_pInventorySystem)
        receiver->getInventorySystem()->unloadFrom(*m_pInventorySystem);
}

// True means a path home is set. On false the caller has to schedule the deletion, even when the
// goods were just handed back on the spot. The flag is set before any test, so the carrier does
// not count as outward bound again.
bool Carrier::headBackToSource() {
    releaseIncoming();
    m_bGoBackHome = true;
    Object* source = lookUp(m_iObjFrom);
    const float carried = m_pInventorySystem ? m_pInventorySystem->getStock().getQuantity(m_iResType) : 0.f;
    if (!source || carried <= 0.f) return false;
    PathManager* paths = g_objectManager->getPathManager();
    if (paths->planPathToObject(this, source, 1, false, false, NO_POSITION)) return true;
    // Already standing beside the source: hand the goods back at once.
    const auto beside = g_objectManager->getAdjacentRoadTiles(source, 1, true, false);
    for (const Tile* t : *beside)
        if (t == g_objectManager->getTile(m_iTile.x, m_iTile.y)) {
            deliver(source);
            break;
        }
    return false;
}

// The receiver is looked up on each frame, so a building lost on the way is noticed before the
// next step.
void Carrier::frameUpdate() {
    if (hasPath()) {
        Object* receiver = lookUp(m_bGoBackHome ? m_iObjFrom : m_iObjTo);
        if (!receiver) {
            // The destination went on the way: the goods go home; the source went: lost.
            if (m_bGoBackHome || !headBackToSource()) scheduleOwnDeletion();
            return;
        }
        if (!moveAlongPath(computeStep())) return;
        // The expected amount is dropped before the goods move in, so the load is not counted both
        // as incoming and as stock.
        releaseIncoming();
        deliver(receiver);
        setSubSpriteVisible("Carry", false);
        const bool leftOver = m_pInventorySystem && m_pInventorySystem->getStock().getQuantity(m_iResType) > 0.f;
        // What the destination had no room for goes back to the source.
        if (m_bGoBackHome || !leftOver || !headBackToSource()) scheduleOwnDeletion();
        else setSubSpriteVisible("Carry", true);
        return;
    }
    // No path (none planned, or the way was cut): bring the goods back if possible.
    if (m_bGoBackHome || !headBackToSource()) scheduleOwnDeletion();
}

// Only the destination matters, and only on the way out. The loss of the source shows when the
// carrier needs it for the return.
void Carrier::onLinkedRemoved(int index) {
    if (index != m_iObjTo || m_bGoBackHome) return;
    if (!headBackToSource()) scheduleOwnDeletion();
}

// Covers a carrier removed in mid-walk, whose load would otherwise stay expected at the
// destination for good.
void Carrier::onRemoved(int arg) {
    Unit::onRemoved(arg);
    releaseIncoming();
}

const SaveFields<Carrier>& Carrier::saveFields() {
    using F = SaveFields<Carrier>;
    // The quantity is saved but not the incoming share, which onAddedToMap works out again from
    // it.
    static const F fields("obj (carrier)", "A carrier: the fields of a walker, then these.", [](F& f) {
        f.number("objFrom", &Carrier::m_iObjFrom, -1, F::kAny, "an object index")
            .number("objTo", &Carrier::m_iObjTo, -1, F::kAny, "an object index")
            .number("resType", &Carrier::m_iResType, -1, F::kAny, "a resource")
            .number("resQty", &Carrier::m_fResQty, 0, F::kAny);
    });
    return fields;
}

void Carrier::write(savefields::SaveOut& out) {
    Unit::write(out);
    saveFields().save(*this, out);
}

bool Carrier::load(XMLDocument& document, XMLElement* element) {
    Unit::load(document, element);
    saveFields().load(*this, element);
    return true;
}
