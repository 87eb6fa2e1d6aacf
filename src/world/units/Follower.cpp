/*
 * Keeps a unit behind its leader by planning a path to the leader's current tile each time its own
 * path runs out. Once the leader has turned back, frameUpdate records two tiles and walks them in
 * turn, using m_bGoBackHome and m_bGonnaDie to remember which leg was started. Followers can be
 * chained, since a follower's m_bGonnaDie is the sign that the next one of its type reads. If the
 * leader is removed before that turn, onLinkedRemoved decides how the follower ends.
 */
#include "world/units/Follower.h"

#include "object/DescriptorReaders.h"
#include "object/Path.h"
#include "script/LuaManager.h"
#include "world/ObjectManager.h"
#include "world/units/GlobalFollower.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

Follower::Follower(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Object* Follower::clone(Object* into) {
    if (!into) into = new Follower(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

GlobalObject* Follower::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalFollower();
    Unit::loadDescriptor(into);
    if (g_luaManager)
        getObjConstantUnsigned(*g_luaManager, m_sTypeName, "blocker", static_cast<GlobalFollower*>(into)->blocker);
    return into;
}

bool Follower::plan(int2 tile) {
    // The cast gives null for a missing descriptor or one of another type, and the level then
    // falls back to 0.
    const auto* descriptor = dynamic_cast<const GlobalFollower*>(m_pDescriptor);
    return planPathTo(descriptor ? descriptor->blocker : 0, false, tile);
}

void Follower::frameUpdate() {
    const auto* leader = dynamic_cast<const Unit*>(lookUp(m_iToFollow));
    // NO_POSITION means the turn has not been seen yet. Once the tile is set this block is
    // skipped, so the recorded tiles stay fixed while the leader moves on.
    if (m_iTileToGo == NO_POSITION && leader) {
        const auto* ahead = dynamic_cast<const Follower*>(leader);
        const bool turned = ahead && leader->getTypeName() == m_sTypeName ? ahead->isGonnaDie() : leader->isGoingHome();
        if (turned) {
            m_iTileToGo = leader->getPosition();
            const auto& path = leader->getPath();
            // With no leader path to read, the home tile stays unset and the follower disappears
            // after the first leg.
            m_iTileToHome = path && !path->m_vCoords.empty() ? path->m_vCoords.front() : NO_POSITION;
        }
    }
    // Stages change only when the current path is used up, so a leg under way is finished first.
    // Each flag is set whether or not its plan succeeded; a failed leg is thus skipped on the next
    // update instead of being retried forever.
    if (!hasPath()) {
        if (m_bGonnaDie) {
            scheduleOwnDeletion();
            return;
        }
        if (m_iTileToGo == NO_POSITION) {
            // Without a leader nothing is planned and the follower stands still.
            if (leader) plan(leader->getPosition());
        } else if (!m_bGoBackHome) {
            plan(m_iTileToGo);
            m_bGoBackHome = true;
        } else if (m_iTileToHome != NO_POSITION) {
            plan(m_iTileToHome);
            m_bGonnaDie = true;
        } else {
            scheduleOwnDeletion();
            return;
        }
    }
    // A path planned just above is walked in the same update. The result is not needed, as the
    // next update finds the end through hasPath.
    if (hasPath()) moveAlongPath(computeStep());
}

void Follower::onLinkedRemoved(int index) {
    // A follower that has recorded the turn knows its way and no longer needs the leader.
    if (index != m_iToFollow || m_iTileToGo != NO_POSITION) return;
    const Object* leader = lookUp(m_iToFollow);
    if (leader && leader->getTypeName() == "Unit_Rebel") {
        // Walks to where the rebel ended and disappears there.
        plan(leader->getPosition());
        // Makes frameUpdate delete it when this path ends, or at once if none was found.
        m_bGonnaDie = true;
        return;
    }
    scheduleOwnDeletion();
}

// Replaces Unit::onRemoved instead of extending it, so a step added to the base method does not
// run here.
void Follower::onRemoved(int) {
    if (g_objectManager) g_objectManager->notifyLinkedRemoved(m_iIndex, m_sTypeName);
    removeFromTileList();
}

const SaveFields<Follower>& Follower::saveFields() {
    using F = SaveFields<Follower>;
    static const F fields("obj (follower)", "A follower: the fields of a walker, then these.", [](F& f) {
        f.flag("gonnaDie", &Follower::m_bGonnaDie)
            .number("toFollow", &Follower::m_iToFollow, -1, F::kAny, "an object index")
            .child("tileToGo",
                   [](F& c) {
                       // The accessor returns a reference, so one function serves both reading the
                       // value for a save and setting it on load.
                       c.number("x", [](Follower& o) -> int& {
                            return o.m_iTileToGo.x;
                        }).number("y", [](Follower& o) -> int& { return o.m_iTileToGo.y; });
                   })
            .child("tileToHome", [](F& c) {
                c.number("x", [](Follower& o) -> int& {
                     return o.m_iTileToHome.x;
                 }).number("y", [](Follower& o) -> int& { return o.m_iTileToHome.y; });
            });
    });
    return fields;
}

void Follower::write(savefields::SaveOut& out) {
    Unit::write(out);
    saveFields().save(*this, out);
}

bool Follower::load(XMLDocument& document, XMLElement* element) {
    Unit::load(document, element);
    saveFields().load(*this, element);
    return true;
}
