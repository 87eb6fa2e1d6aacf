/*
 * Gives walkers their common motion, followers and bookkeeping. A path is a list of tiles consumed
 * from its back: planPathTo obtains one, computeStep turns the calendar and frame time into
 * pixels, and moveAlongPath spends those pixels and moves the unit from one tile's unit list to
 * the next. m_pListTile remembers which list holds the unit, so that it can be taken out before it
 * moves on or is removed. Followers form a chain linked by object index.
 */
#include "world/units/Unit.h"

#include "inventory/Inventory.h"
#include "object/DescriptorCast.h"
#include "object/DescriptorReaders.h"
#include "object/Path.h"
#include "scene/FrameTime.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "world/ObjectManager.h"
#include "world/PathManager.h"
#include "world/units/Follower.h"
#include "world/units/GlobalUnit.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

using namespace tinyxml2;

namespace {
// Tile (3, 1) gives (128, -128): the difference 2 times 64, and the sum 4 times -32.
float2 tilePoint(int2 tile) { return {float((tile.x - tile.y) * 64), float(-(tile.x + tile.y) * 32)}; }
} // namespace

Unit::Unit(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Object(typeName, directionOffsets, miniMapType) {}

Object* Unit::clone(Object* into) {
    if (!into) into = new Unit(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Object::clone(into);
}

GlobalObject* Unit::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalUnit();
    Object::loadDescriptor(into);
    auto* descriptor = static_cast<GlobalUnit*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    if (const LuaRef speed = lua.getObjConstants(m_sTypeName, "speed"); speed.isNumber())
        descriptor->speed = speed.toFloat("speed");
    if (const LuaRef type = lua.getObjConstants(m_sTypeName, "FOLLOWER_UNIT"); type.isString())
        descriptor->followerType = type.toString("FOLLOWER_UNIT");
    getObjConstantUnsigned(lua, m_sTypeName, "FOLLOWER_NB", descriptor->followerCount);
    return into;
}

// Asked every frame by every walker for its pace.
GlobalUnit* Unit::getUnitDescriptor() const { return descriptorAs<GlobalUnit>(m_pDescriptor); }

const SaveFields<Unit>& Unit::saveFields() {
    using F = SaveFields<Unit>;
    static const F fields("obj (walker)", "A walker: the fields of `<obj>`, then these.",
                          [](F& f) { f.flag("goBackHome", &Unit::m_bGoBackHome); });
    return fields;
}

void Unit::write(savefields::SaveOut& out) {
    Object::write(out);
    saveFields().save(*this, out);
}

bool Unit::load(XMLDocument& document, XMLElement* element) {
    Object::load(document, element);
    saveFields().load(*this, element);
    return true;
}

void Unit::onAddedToMap(bool loading) {
    if (!loading) spawnFollowers(m_iTile);
}

// The tile list holds a raw pointer to the unit, which would outlive it if the entry were not
// taken out here.
void Unit::onRemoved(int) {
    const GlobalUnit* descriptor = getUnitDescriptor();
    if (descriptor && !descriptor->followerType.empty() && g_objectManager)
        g_objectManager->notifyLinkedRemoved(m_iIndex, descriptor->followerType);
    removeFromTileList();
}

// Walking.

float Unit::computeStep() const {
    const GlobalUnit* descriptor = getUnitDescriptor();
    const TimeManager* time = g_objectManager ? g_objectManager->getTimeManager() : nullptr;
    // Without a descriptor, a clock or a positive day duration the unit stands still; the last
    // test also keeps the division below valid.
    if (!descriptor || !time || !g_frameTime || time->getDayDuration() <= 0.f) return 0.f;
    const float frameSeconds = float(g_frameTime->getFrameTime()) / 1000.f;
    // With speed 1, day duration 4, a 20 ms frame and game speed 1: 128 / 4 is 32, times 0.02 is
    // 0.64, halved is 0.32 pixels.
    return descriptor->speed * 128.f / time->getDayDuration() * frameSeconds * 0.5f * time->getSpeed();
}

bool Unit::hasPath() const { return m_pPath && !m_pPath->m_vCoords.empty(); }

bool Unit::moveAlongPath(float step) {
    if (!hasPath()) {
        m_pPath.reset();
        return true;
    }
    const int2 next = m_pPath->back();
    const float2 target = tilePoint(next);
    // A unit already on the point skips the move, which also avoids dividing by a length of zero.
    if (m_vScreenPosition.x != target.x || m_vScreenPosition.y != target.y) {
        faceTowards(next);
        const float dx = target.x - m_vScreenPosition.x, dy = target.y - m_vScreenPosition.y;
        const float distanceSquared = dx * dx + dy * dy;
        const float length = std::sqrt(distanceSquared);
        const float2 moved(m_vScreenPosition.x + dx / length * step, m_vScreenPosition.y + dy / length * step);
        m_vScreenPosition = moved;
        // From (0, 0) to (64, -32) the squared distance is 5120. A step of 10 (squared 100) moves
        // to about (8.9, -4.5) and goes on next frame; a step of 80 (squared 6400) arrives, and
        // the unit is set exactly on the point.
        const bool reached = step * step >= distanceSquared || (moved.x == target.x && moved.y == target.y);
        if (!reached) return false;
        // The rest of the step beyond the point is dropped.
        removeFromTileList();
        // The old list entry goes before addToTileList overwrites m_pListTile, and the new one
        // comes after setPosition, because it is filed under m_iTile.
        m_vScreenPosition = target;
        setPosition(next, true);
        addToTileList();
    }
    if (m_pPath->m_vCoords.size() > 1) {
        m_pPath->m_vCoords.pop_back();
        return false;
    }
    m_pPath.reset();
    return true;
}

bool Unit::planPathTo(int level, bool diagonal, int2 tile) {
    PathManager* paths = g_objectManager ? g_objectManager->getPathManager() : nullptr;
    if (!paths || !paths->planPathToTile(level, diagonal, m_iTile, tile)) return false;
    paths->giveLastPathTo(this);
    // The first entry is the tile the unit stands on.
    if (m_pPath && !m_pPath->m_vCoords.empty()) m_pPath->m_vCoords.pop_back();
    // True even when the popped tile was the only one; moveAlongPath then reports the walk as
    // over.
    return true;
}

void Unit::spawnFollowers(int2 tile) {
    const GlobalUnit* descriptor = getUnitDescriptor();
    if (!descriptor || descriptor->followerType.empty() || descriptor->followerCount <= 0 || !g_objectManager) return;
    int leader = m_iIndex;
    for (int i = 0; i < descriptor->followerCount; ++i) {
        Object* follower = g_objectManager->createObject(-1, descriptor->followerType, tile, int2(1, 1));
        if (!follower) return;
        // A follower type of another class walks alone.
        if (auto* file = dynamic_cast<Follower*>(follower)) file->setLeader(leader);
        // The next follower follows this one, not the unit: with unit 7 and new indices 20 and 21,
        // 20 follows 7 and 21 follows 20.
        leader = follower->getIndex();
    }
}

// Tile lists.

void Unit::addToTileList() {
    Tile* tile = g_objectManager ? g_objectManager->getTile(m_iTile.x, m_iTile.y) : nullptr;
    if (!tile) return;
    // Room for a crowd at the first walker: most tiles never hold one, so none is made ahead.
    if (tile->getUnits().capacity() == 0) tile->getUnits().reserve(10);
    // No check for an earlier entry is made, so the unit must be out of its old list first.
    tile->getUnits().push_back(this);
    m_pListTile = tile;
}

void Unit::removeFromTileList() {
    if (!m_pListTile) return;
    auto& units = m_pListTile->getUnits();
    const auto found = std::find(units.begin(), units.end(), this);
    if (found != units.end()) units.erase(found);
    m_pListTile = nullptr;
}

// Links.

Object* Unit::lookUp(int index) {
    if (index < 0 || !g_objectManager) return nullptr;
    return g_objectManager->getObjectByIndex(index);
}

void Unit::scheduleOwnDeletion() {
    if (g_objectManager) g_objectManager->scheduleDeletion(this);
}

// With 10 to place, 6 fitting the typed slots and 3 the one free slot, left goes to 4, then to 1,
// and the answer is 9.
float Unit::addTypedThenFree(Inventory& inventory, float quantity, int resType) {
    float left = inventory.addToTypeSlots(quantity, resType);
    // Each call takes one free slot, so this ends.
    while (left > 0.f && inventory.hasFreeSlot()) left = inventory.addToFreeSlot(left, resType);
    return quantity - left;
}
