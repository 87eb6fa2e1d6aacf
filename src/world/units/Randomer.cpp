/*
 * Moves a service walker through its tour and serves the buildings around it. setHome ties it to
 * its building and fills m_infos, which serveHousesAround hands to the buildings it finds.
 * frameUpdate drives the rest: with no path left it begins a new stage, either a random step, the
 * fixed round of startRound or the way home, and then moves along that path. m_iDistance counts
 * the stages and m_bGoBackHome marks the last path, after which the walker deletes itself. The
 * walker tells its home when it is removed, and goes when told that the home is gone.
 */
#include "world/units/Randomer.h"

#include "inventory/InventorySystem.h"
#include "object/Building.h"
#include "object/DescriptorCast.h"
#include "object/DescriptorReaders.h"
#include "object/Path.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "world/ObjectManager.h"
#include "world/PathManager.h"
#include "world/ZoneManager.h"
#include "world/units/GlobalRandomer.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

Randomer::Randomer(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Object* Randomer::clone(Object* into) {
    if (!into) into = new Randomer(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

GlobalObject* Randomer::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalRandomer();
    Unit::loadDescriptor(into);
    auto* descriptor = static_cast<GlobalRandomer*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    getObjConstantUnsigned(lua, m_sTypeName, "distance", descriptor->distance);
    getObjConstantUnsigned(lua, m_sTypeName, "influenceDist", descriptor->influenceDist);
    getObjConstantBool(lua, m_sTypeName, "round", descriptor->round);
    getObjConstantUnsigned(lua, m_sTypeName, "roundTiles", descriptor->roundTiles);
    // A type without "filltype" keeps maintenance.
    getObjConstantUnsigned(lua, m_sTypeName, "filltype", descriptor->filltype);
    // Lua lists count from 1. Names are appended, and an entry that is not a string is skipped
    // while the rest still load.
    const LuaRef influence = lua.getObjConstants(m_sTypeName, "influence");
    if (influence.isTable())
        for (int i = 1; i <= influence.length(); ++i)
            if (influence[i].isString()) descriptor->influence.push_back(influence[i].toString("influence"));
    return into;
}

void Randomer::setHome(int index) {
    m_iObjFrom = index;
    const auto* descriptor = descriptorAs<const GlobalRandomer>(m_pDescriptor);
    m_infos.needType = descriptor ? descriptor->filltype : 5;
    if (m_sTypeName != "Unit_RandomerMarket" && m_sTypeName != "Unit_RandomerEmporium") return;
    Object* home = lookUp(index);
    if (!home) {
        scheduleOwnDeletion();
        return;
    }
    m_infos.objFrom = index;
    // The walker owns this copy, so a second setHome frees the first one before taking the goods
    // again.
    delete m_infos.limit;
    // The goods as they stand when the walker leaves.
    m_infos.limit = home->getInventorySystem() ? home->getInventorySystem()->clone() : nullptr;
}

// A refusal does not break off the loops: the other buildings found are still visited. It raises
// m_iDistance to the full distance, which frameUpdate reads when the next stage begins. With a
// distance of 10 the counter goes to 10, the next stage makes it 11, and the walker heads home.
void Randomer::serveHousesAround() {
    const auto* descriptor = descriptorAs<const GlobalRandomer>(m_pDescriptor);
    if (!descriptor || !g_objectManager) return;
    const ZoneManager* zones = g_objectManager->getZoneManager();
    for (const std::string& type : descriptor->influence)
        for (Object* object : zones->findObjectsInArea(m_iTile, m_iSize, descriptor->influenceDist, type)) {
            auto* building = dynamic_cast<Building*>(object);
            // A refused visit ends the tour.
            if (building && !building->serviceVisit(m_infos)) m_iDistance = descriptor->distance;
        }
}

// Stages are counted before they are compared, so a distance of 3 gives two random steps (1 and 2)
// and the third stage turns home. Without a descriptor the tour is 0 and the first stage already
// does.
void Randomer::frameUpdate() {
    if (!hasPath()) {
        if (!lookUp(m_iObjFrom)) scheduleOwnDeletion();
        if (m_bGoBackHome) {
            scheduleOwnDeletion();
            return;
        }
        ++m_iDistance;
        const auto* descriptor = descriptorAs<const GlobalRandomer>(m_pDescriptor);
        const int tour = descriptor ? descriptor->distance : 0;
        PathManager* paths = g_objectManager->getPathManager();
        if (descriptor && descriptor->round) {
            startRound(tour);
            if (!hasPath()) return;
        } else if (m_iDistance < tour) {
            serveHousesAround();
            // The tile just left is handed in again at the next step, so the walk can tell which
            // way it came from.
            const Tile* left = paths->startRandomStep(this, g_objectManager->getTile(m_iCameFrom.x, m_iCameFrom.y));
            if (!left) {
                scheduleOwnDeletion();
                return;
            }
            m_iCameFrom = left->getPosition();
        } else {
            Object* home = lookUp(m_iObjFrom);
            if (!home || !paths->planPathToObject(this, home, 0, false, true, m_iCameFrom)) {
                scheduleOwnDeletion();
                return;
            }
            m_bGoBackHome = true;
        }
    }
    moveAlongPath(computeStep());
    // On random steps houses are served once, as a stage begins; on the way home the serving below
    // runs in each frame.
    if (!m_bGoBackHome) return;
    const auto* descriptor = descriptorAs<const GlobalRandomer>(m_pDescriptor);
    if (descriptor && descriptor->round) {
        // Once on each tile of the round is enough: nothing wears within a frame.
        if (m_iTile == m_iLastServed) return;
        m_iLastServed = m_iTile;
    }
    serveHousesAround();
}

void Randomer::startRound(int reach) {
    const auto* descriptor = descriptorAs<const GlobalRandomer>(m_pDescriptor);
    const std::vector<int2> walk =
        g_objectManager->getPathManager()->roundFrom(m_iTile, reach, descriptor ? descriptor->roundTiles : 0);
    serveHousesAround();
    // Marks the starting tile as done, so frameUpdate does not serve it again while the walker
    // still stands on it.
    m_iLastServed = m_iTile;
    // A round of tiles A, B, C becomes the path C, B, so B at the back is walked first. With fewer
    // than two tiles nothing would be left after dropping the first.
    if (walk.size() < 2) {
        // A lone road tile: what stands around it is served, and the walker is home.
        scheduleOwnDeletion();
        return;
    }
    // The path is walked from its back; the walker stands on the first tile.
    setPath(std::make_shared<Path>(std::vector<int2>(walk.rbegin(), walk.rend() - 1), 0, false, -1));
    m_iDistance = reach;
    // The round ends beside its building: it serves all the way, as on a way home.
    m_bGoBackHome = true;
}

void Randomer::onLinkedRemoved(int index) {
    if (index == m_iObjFrom) scheduleOwnDeletion();
}

void Randomer::onRemoved(int arg) {
    Unit::onRemoved(arg);
    if (Object* home = lookUp(m_iObjFrom)) home->onLinkedRemoved(m_iIndex);
}

const SaveFields<Randomer>& Randomer::saveFields() {
    using F = SaveFields<Randomer>;
    // Built once, at the first call. m_iLastServed is left out, so a loaded walker on a round
    // serves its current tile once more.
    static const F fields("obj (randomer)", "A walker touring the streets: the fields of a walker, then these.",
                          [](F& f) {
                              f.number("distance", &Randomer::m_iDistance)
                                  .number("objFrom", &Randomer::m_iObjFrom, -1, F::kAny, "an object index")
                                  .child("cameFrom",
                                         [](F& c) {
                                             c.number("x", [](Randomer& o) -> int& {
                                                  return o.m_iCameFrom.x;
                                              }).number("y", [](Randomer& o) -> int& { return o.m_iCameFrom.y; });
                                         })
                                  .part(
                                      "fillType", "see `<fillType>`",
                                      [](Randomer& r, savefields::SaveOut& out) {
                                          savefields::SaveOut xFill = out.child("fillType");
                                          r.m_infos.write(xFill);
                                      },
                                      [](Randomer& r, XMLElement* e) {
                                          r.m_infos.load(*e->GetDocument(), savefields::child(e, "fillType"));
                                      });
                          });
    return fields;
}

void Randomer::write(savefields::SaveOut& out) {
    Unit::write(out);
    saveFields().save(*this, out);
}

bool Randomer::load(XMLDocument& document, XMLElement* element) {
    Unit::load(document, element);
    saveFields().load(*this, element);
    return true;
}
