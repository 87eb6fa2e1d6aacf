/*
 * Runs a workplace whose production is a trip: when the bar is full, onProductionDone picks a
 * target, a tile to stand on and a path, then starts one walker and marks it as out. Until
 * onLinkedRemoved marks the walker home again, no second one leaves. The flag and the walker's
 * index change together, and the save fields carry that pair across a load. Unit type, target and
 * resource come from the script through the descriptor. Apart from the trips, dailyUpdate offers
 * the stock to be taken away.
 */
#include "building/CollectorBuilding.h"

#include "building/GlobalCollectorBuilding.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/DescriptorReaders.h"
#include "object/WorkplaceServices.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "scene/Tile.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"
#include "util/SaveFields.h"

#include <cstdlib>
#include <tinyxml2.h>

using namespace tinyxml2;

CollectorBuilding::CollectorBuilding(const std::string& typeName, const std::vector<float2>& directionOffsets,
                                     int miniMapType)
    : WorkingPlace(typeName, directionOffsets, miniMapType) {}

GlobalCollectorBuilding* CollectorBuilding::getCollectorDescriptor() const {
    return dynamic_cast<GlobalCollectorBuilding*>(m_pDescriptor);
}

// A subclass may pass its own descriptor, but it must derive from GlobalCollectorBuilding, because
// the cast is not checked. Without a script manager the three values read here keep what the
// descriptor was built with.
GlobalObject* CollectorBuilding::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalCollectorBuilding();
    WorkingPlace::loadDescriptor(into);
    GlobalCollectorBuilding* descriptor = static_cast<GlobalCollectorBuilding*>(into);
    if (!g_luaManager) return into;
    askObjectDescriptorString(*g_luaManager, m_sTypeName, "unitProd", descriptor->unitProd);
    askObjectDescriptorString(*g_luaManager, m_sTypeName, "targetID", descriptor->targetID);
    getObjConstantUnsigned(*g_luaManager, m_sTypeName, "resType", descriptor->resType);
    return into;
}

Object* CollectorBuilding::clone(Object* into) {
    if (!into) into = new CollectorBuilding(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return WorkingPlace::clone(into);
}

// Sending out does not depend on the trip: on each active day the resource is offered, whether the
// collector is home or away.
void CollectorBuilding::dailyUpdate() {
    WorkingPlace::dailyUpdate();
    const GlobalCollectorBuilding* descriptor = getCollectorDescriptor();
    if (descriptor && m_bActive && isActiveThisMonth()) sendOutResource(descriptor->resType);
}

int CollectorBuilding::searchRadius() const {
    const GlobalCollectorBuilding* descriptor = getCollectorDescriptor();
    if (!descriptor) return 0;
    // With 15 days and a speed of 3 this is 22.5, cut to 22.
    return int(float(descriptor->daysToProd) * g_workplaceServices.walkerSpeed(descriptor->unitProd) * 0.5f);
}

std::vector<Object*> CollectorBuilding::findTargets() const {
    const GlobalCollectorBuilding* descriptor = getCollectorDescriptor();
    if (!descriptor || !g_objectManager) return {};
    Object* self = const_cast<CollectorBuilding*>(this);
    std::vector<Object*> targets =
        g_objectManager->findObjectsNear(self, descriptor->targetID, searchRadius(), isHunting());
    // The radius limits only the first search, so a list still empty after this step means no
    // match was found at any distance.
    if (targets.empty())
        if (Object* nearest = g_objectManager->findNearestObject(self, descriptor->targetID, isHunting()))
            targets.push_back(nearest);
    return targets;
}

std::vector<int2> CollectorBuilding::standingTiles(const Object* target) const {
    std::vector<int2> tiles;
    if (!target || !g_objectManager) return tiles;
    if (isHunting()) {
        ZoneManager* zones = g_objectManager->getZoneManager();
        const int2 p = target->getPosition();
        for (const int2& t : target->getTileCoords(1)) {
            // The point as far again beyond t as t is from the target: a target at (10,10) and t
            // at (11,10) give (12,10). Points outside the zone are dropped, and without a zone
            // manager the list stays empty, so no hunt starts.
            const int2 beyond(2 * t.x - p.x, 2 * t.y - p.y);
            if (zones && zones->isInZone(beyond)) tiles.push_back(beyond);
        }
        return tiles;
    }
    for (const Tile* tile : *g_objectManager->getZonedTilesAround(target))
        if (tile) tiles.push_back(tile->getPosition());
    return tiles;
}

// Returns true only once the collector is on its way; each earlier exit leaves the flag and the
// index untouched, so the attempt can be repeated.
bool CollectorBuilding::onProductionDone() {
    const GlobalCollectorBuilding* descriptor = getCollectorDescriptor();
    if (!descriptor || descriptor->unitProd.empty() || !m_bCollectorDispo) return false;
    const float load = g_workplaceServices.walkerLoad(descriptor->unitProd);
    // The stock must have room for a full load before the walker leaves, not just when it comes
    // back.
    if (!m_pInventorySystem || !m_pInventorySystem->canReceive(load, descriptor->resType)) return false;
    const std::vector<Object*> targets = findTargets();
    if (targets.empty()) return false;
    Object* target = targets[size_t(std::rand()) % targets.size()];
    const std::vector<int2> standing = standingTiles(target);
    if (standing.empty()) return false;
    const int2 stand = standing[size_t(std::rand()) % standing.size()];
    const int2 start = g_workplaceServices.roadEntryTile(this);
    if (start == int2(-1, -1)) return false;
    // Never send a collector without its own way out: it would walk whatever path was
    // planned last. The bar stays full and the next day tries again.
    if (!g_workplaceServices.planCollectorPath(start, stand)) return false;
    // Must follow planCollectorPath with no other planning in between, since the walker takes the
    // path planned last.
    Object* collector = g_workplaceServices.startCollector(m_iIndex, target->getIndex(), descriptor->unitProd, start);
    if (!collector) return false;
    m_iCollectorIndex = collector->getIndex();
    m_bCollectorDispo = false;
    return true;
}

// With -1 stored, the removal of any linked object counts as the collector's return. While
// collector 15 is out, the removal of carrier 12 changes nothing.
void CollectorBuilding::onLinkedRemoved(int index) {
    // Only its own collector coming back frees the building.
    if (m_iCollectorIndex == -1 || index == m_iCollectorIndex) {
        m_bCollectorDispo = true;
        m_iCollectorIndex = -1;
    }
}

void CollectorBuilding::onRemoved(int argument) {
    Building::onRemoved(argument);
    if (!g_objectManager) return;
    // Walkers out for this building are told by its index and their type: carriers first, then the
    // type named in the descriptor, if one is set.
    g_objectManager->notifyLinkedRemoved(m_iIndex, "Unit_Carrier");
    const GlobalCollectorBuilding* descriptor = getCollectorDescriptor();
    if (descriptor && !descriptor->unitProd.empty())
        g_objectManager->notifyLinkedRemoved(m_iIndex, descriptor->unitProd);
}

BuildingWindowInfo CollectorBuilding::fillInfoPanel() {
    const GlobalCollectorBuilding* descriptor = getCollectorDescriptor();
    const std::string separator = PanelMarkup::separator;
    std::string page = std::string(WorkplaceMarkup::heading) + getText("globals", "employees") + " " +
                       WorkplaceMarkup::numberFont + std::to_string(m_iWorkers) + "/" + std::to_string(getNbWorkers()) +
                       "\n";
    page += separator + runningState() + "\n";
    page += separator + WorkplaceMarkup::body + getText("description", m_sTypeName) + "\n";
    page += separator + PanelMarkup::quote + getText("quote", m_sTypeName) + "\n";
    page +=
        separator + WorkplaceMarkup::walkerState(descriptor ? descriptor->unitProd : std::string(), m_bCollectorDispo);
    page += separator;
    std::vector<std::string> names(4);
    if (m_pInventorySystem) {
        appendStockLines(page, names);
        page += separator;
    }
    return unitProdInfo(page, names);
}

const SaveFields<CollectorBuilding>& CollectorBuilding::saveFields() {
    using F = SaveFields<CollectorBuilding>;
    static const F fields(
        "obj (collector's workplace)", "A workplace whose walker collects: the fields of a workplace, then these.",
        [](F& f) {
            f.flag("collectorDispo", &CollectorBuilding::m_bCollectorDispo)
                .number("collectorIndex", &CollectorBuilding::m_iCollectorIndex, 0, F::kAny, "the walker's index")
                .onlyIf([](const CollectorBuilding& b) { return !b.m_bCollectorDispo; }, "while the walker is out");
        });
    return fields;
}

void CollectorBuilding::write(savefields::SaveOut& out) {
    WorkingPlace::write(out);
    saveFields().save(*this, out);
}

bool CollectorBuilding::load(XMLDocument& document, XMLElement* element) {
    WorkingPlace::load(document, element);
    saveFields().load(*this, element);
    // Clears an index left in the object, so that a collector at home goes with -1, as
    // onLinkedRemoved leaves it.
    if (m_bCollectorDispo) m_iCollectorIndex = -1;
    return true;
}
