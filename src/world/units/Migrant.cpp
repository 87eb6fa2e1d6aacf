/*
 * Walks a migrant along a single path whose end depends on m_iHouse: the road entry of a house, or
 * the map entry tile when it is -1. onAddedToMap plans that path, frameUpdate follows it, and
 * arriveAtHouse ends both kinds of trip. If the house is removed on the way, onLinkedRemoved turns
 * the one kind of trip into the other.
 */
#include "world/units/Migrant.h"

#include "object/House.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

Migrant::Migrant(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Object* Migrant::clone(Object* into) {
    if (!into) into = new Migrant(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

void Migrant::onAddedToMap(bool loading) {
    if (loading) return;
    spawnFollowers(m_iTile);
    if (m_iHouse == -1) planPathTo(3, true, g_mapEntryTile);
    else headForHouse(m_iHouse);
}

void Migrant::headForHouse(int index) {
    Object* house = lookUp(index);
    const Tile* entry = house && g_objectManager ? g_objectManager->getRoadEntryTile(house) : nullptr;
    // Without a road entry no path is planned, and the next frameUpdate deletes the migrant.
    if (!entry) return;
    planPathTo(3, true, entry->getPosition());
    m_iHouse = index;
}

void Migrant::frameUpdate() {
    if (!hasPath()) {
        scheduleOwnDeletion();
        return;
    }
    if (moveAlongPath(computeStep())) arriveAtHouse();
}

void Migrant::arriveAtHouse() {
    // With no house the cast gives null, so someone leaving the map is simply deleted.
    if (auto* house = dynamic_cast<House*>(lookUp(m_iHouse))) house->fillWithInhabitants();
    scheduleOwnDeletion();
}

void Migrant::onLinkedRemoved(int index) {
    if (index != m_iHouse) return;
    // The house is gone: the immigrant turns back and leaves the map.
    m_iHouse = -1;
    // The old path is dropped first: if planning fails, the migrant is deleted instead of walking
    // on to the lost house.
    setPath(nullptr);
    planPathTo(3, true, g_mapEntryTile);
}

void Migrant::onRemoved(int arg) {
    Unit::onRemoved(arg);
    // The house may call for migrants again, whether this one moved in or will not come.
    auto* house = dynamic_cast<House*>(lookUp(m_iHouse));
    // Houses of other types keep their migrant value untouched.
    if (house && (house->getTypeName() == "Building_HousePoor" || house->getTypeName() == "Building_HouseRich"))
        house->setMigrant(0);
}

const SaveFields<Migrant>& Migrant::saveFields() {
    using F = SaveFields<Migrant>;
    static const F fields("obj (migrant)", "A migrant: the fields of a walker, then these.", [](F& f) {
        // The key is "from", although the value is the house the migrant walks to.
        f.number("from", &Migrant::m_iHouse, -1, F::kAny, "the house, an object index");
    });
    return fields;
}

void Migrant::write(savefields::SaveOut& out) {
    Unit::write(out);
    saveFields().save(*this, out);
}

bool Migrant::load(XMLDocument& document, XMLElement* element) {
    Unit::load(document, element);
    saveFields().load(*this, element);
    return true;
}
