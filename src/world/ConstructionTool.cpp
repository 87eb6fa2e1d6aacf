/*
 * Turns the cursor's tile into previews and then into placed or demolished objects. A drag is
 * opened by a begin method, brought up to date by its update method, which also works out the cost
 * shown, and ended by a commit or by cancelling. The drags share m_pObjects, but it holds
 * disposable ghosts while building and placed objects while demolishing, so m_iMode decides how
 * the list may be cleaned up. Placing tests the rules and the money first, then clears the ground,
 * adds the object, pays, and refreshes zones, transitions and networks. Objects read from a map go
 * through the same placing methods with fromMap set, which skips the payment and those refreshes.
 */
#include "world/ConstructionTool.h"

#include "building/Monument.h"
#include "object/BuildingPlacement.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalRoad.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "object/Path.h"
#include "object/PlacementServices.h"
#include "object/Road.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/Map.h"
#include "scene/StoreStatistics.h"
#include "scene/MoneyManager.h"
#include "scene/Tile.h"
#include "scene/UnsavedProgress.h"
#include "script/LuaManager.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/PathFinding.h"
#include "world/ZoneManager.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace {
// The construction sounds; none without a front end.
void playSound(const std::string& name) {
    if (g_frontEnd) g_frontEnd->playSound(name);
}

// Marks the absence of a tile: no drag start is set, or, for createGhost, the ghost belongs under
// the pointer.
const int2 kNoTile{-1, -1};

// These types go through placeLinePiece instead of placeBuilding and are exempt from the building
// limit. Bridge pieces are not among them.
bool isLineKind(const std::string& type) {
    return type == "Building_Road" || type == "Building_Pipeline" || type == "Building_RoadBlock";
}

bool isBridgePiece(const std::string& type) {
    return type == "Building_BridgeStart" || type == "Building_BridgeTransi";
}

bool isBridgePiece(const Object* object) { return object && isBridgePiece(object->getTypeName()); }

// The frame of the map: border and cliff pieces on its outermost ring, whatever the ground.
bool isMapEdgePiece(const std::string& type) { return type == "Building_MapBorder" || type == "Building_MapCliff"; }

// The footprint lies in the map and no other object stands on it.
bool footprintIsEmpty(const Object* object) {
    const TileList tiles = rectTiles(object->getPosition(), object->getSize());
    return std::all_of(tiles->begin(), tiles->end(),
                       [&](const Tile* t) { return t && (!t->getObject() || t->getObject() == object); });
}

// Whether the demolition rectangle may take the object: road pieces always, buildings by
// their "destructible" value, anything else never.
bool isDestructible(Object* object) {
    GlobalObject* descriptor = object->getDescriptor();
    if (dynamic_cast<GlobalRoad*>(descriptor)) return true;
    const auto* building = dynamic_cast<GlobalBuilding*>(descriptor);
    return building && building->destructible;
}

// Answers false for a null object and for one whose descriptor is neither a road nor a building.
bool hasTransition(Object* object) {
    GlobalObject* descriptor = object ? object->getDescriptor() : nullptr;
    if (const auto* road = dynamic_cast<GlobalRoad*>(descriptor)) return road->transition;
    if (const auto* building = dynamic_cast<GlobalBuilding*>(descriptor)) return building->transition;
    return false;
}

// The footprint [position - size + 1, position] meets the rectangle [low, high].
bool footprintMeets(const Object* object, int2 low, int2 high) {
    // An object's position is the high corner of its footprint. With position (5,5) and size (2,2)
    // it covers 4 to 5 on both axes, so a rectangle ending at x = 4 still meets it, since 5 - 2 +
    // 1 = 4.
    const int2 p = object->getPosition(), s = object->getSize();
    return p.x >= low.x && p.x - s.x + 1 <= high.x && p.y >= low.y && p.y - s.y + 1 <= high.y;
}

int2 absolute(int2 v) { return int2(std::abs(v.x), std::abs(v.y)); }
int2 lowCorner(int2 a, int2 b) { return int2(std::min(a.x, b.x), std::min(a.y, b.y)); }
} // namespace

int parseConstructionKind(const std::string& kind) {
    if (kind == "path") return 0;
    if (kind == "rect") return 1;
    if (kind == "bridge") return 2;
    return 3;
}

// Compares positions only, not footprints: a 3x3 ghost is found at its high corner and nowhere
// else. A null list gives -1, as does a tile without a match.
int indexOfObjectAt(int x, int y, const ConstructionTool::ObjectList& list) {
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i]->getPosition() == int2(x, y)) return int(i);
    return -1;
}

ConstructionTool::ConstructionTool(ObjectManager* owner) : m_pOwner(owner) {}

ConstructionTool::~ConstructionTool() = default;

// Only the listed sizes count as small or medium, so a 3x2 footprint gets the big sound as well.
const char* ConstructionTool::sizeSound(int2 size) {
    if (size == int2(1, 1) || size == int2(2, 2)) return "PutSmallBuilding";
    if (size == int2(3, 3) || size == int2(4, 4) || size == int2(4, 2) || size == int2(2, 4))
        return "PutMediumBuilding";
    return "PutBigBuilding";
}

// Money.

bool ConstructionTool::canAfford(long long cost) const { return !g_moneyManager || g_moneyManager->canSpend(cost); }

// Takes the money without asking whether it is there: callers go through canAfford first. A batch
// should be passed as one sum where possible, since each call also adds an entry to the cost
// series.
void ConstructionTool::spend(int cost) {
    // Every build and demolition the player pays for passes here.
    markUnsavedProgress();
    if (g_moneyManager) {
        g_moneyManager->addMoney(-(long long)cost);
        g_moneyManager->showMoney();
    }
    if (m_pOwner && m_pOwner->getHistoricManager())
        m_pOwner->getHistoricManager()->addToSeries(Historic_ConstructionCosts, float(cost));
}

// The price of the object plus that of clearing its ground. Callers read it before clearFootprint,
// while the things to be cleared are still standing.
int ConstructionTool::placementCost(Object* object) const {
    return g_placementServices.getClearingCost(object) + int(object->getCost());
}

// INT_MAX stands for "no limit" and is returned for line kinds, for types without a building
// descriptor and for a negative nbLimit. Otherwise a limit of 5 with 3 placed leaves 2, and a map
// that already holds 6 leaves 0 rather than -1.
int ConstructionTool::remainingAllowance(const std::string& typeName) const {
    if (!m_pOwner || isLineKind(typeName)) return INT_MAX;
    const Object* prototype = m_pOwner->getLoader().getPrototype(typeName);
    const auto* descriptor =
        prototype ? dynamic_cast<const GlobalBuilding*>(const_cast<Object*>(prototype)->getDescriptor()) : nullptr;
    if (!descriptor || descriptor->nbLimit < 0) return INT_MAX;
    return std::max(0, descriptor->nbLimit - m_pOwner->countPlacedObjects(typeName));
}

bool ConstructionTool::canBuildMore(const std::string& typeName) const {
    // Without a scene there is nothing to count: the button manager may still enter its mode.
    if (!m_pOwner) return true;
    // A line kind passes without a prototype here, because remainingAllowance does not look one up
    // for it either. Any other unknown type is refused.
    if (!isLineKind(typeName) && !m_pOwner->getLoader().getPrototype(typeName)) return false;
    return remainingAllowance(typeName) > 0;
}

// Ghosts.

Object* ConstructionTool::createGhost(int index, const std::string& typeName, int2 tile) {
    if (!m_pOwner) return nullptr;
    const Object* prototype = m_pOwner->getLoader().getPrototype(typeName);
    // Map files name types too: one the game does not know makes no ghost.
    SOFT_CHECK(prototype != nullptr, ("No object type " + typeName + ": no ghost is made").c_str());
    if (!prototype) return nullptr;
    // Bridge pieces leave the mode alone, so that making one does not end a bridge drag in
    // progress.
    if (!isBridgePiece(typeName)) m_iMode = SingleGhost;
    // kNoTile makes the ghost start at the last known cursor tile and follow the mouse from then
    // on. A real tile pins it there.
    const bool underMouse = tile == kNoTile;
    Object* ghost = m_pOwner->createObject(index, typeName, underMouse ? m_iCursorTile : tile, prototype->getSize());
    if (!ghost) return nullptr;
    ghost->updateTileLists();
    ghost->updateImage();
    m_iCost = placementCost(ghost);
    m_iClearingCost = g_placementServices.getClearingCost(ghost);
    m_parts = {};
    m_sRefusal.clear();
    if (underMouse) ghost->followMouse();
    m_pGhost = ghost;
    return ghost;
}

void ConstructionTool::removeGhost(Object* ghost) {
    // The reference is dropped before the state is tested, so m_pGhost is cleared even when the
    // object turns out to be placed and stays on the map.
    if (ghost == m_pGhost) m_pGhost = nullptr;
    // A placed object is no preview: dropping the preview never takes it off the map.
    if (!ghost || !m_pOwner || ghost->getPlacementState() == PlacementState::Placed) return;
    m_pOwner->deleteObject(ghost, true, true, 0);
}

// Empties the shared list itself, so every holder of the same pointer sees it empty afterwards.
void ConstructionTool::removeGhosts(const ObjectList& list) {
    if (!list) return;
    for (Object* ghost : *list) removeGhost(ghost);
    list->clear();
}

void ConstructionTool::cancel(Object* ghost) {
    // Only in these three modes does the list hold previews that may be deleted. For a bridge the
    // start piece is a separate ghost outside the list, so it has to be removed on its own.
    if (m_iMode == PathDrag || m_iMode == RectDrag || m_iMode == Bridge) {
        removeGhosts(m_pObjects);
        if (m_iMode == Bridge) removeGhost(ghost);
    } else {
        removeGhost(ghost);
    }
    // A demolition selection dropped here must not stay marked.
    if (m_iMode == DestructionDrag && m_pObjects)
        for (Object* object : *m_pObjects) object->setShaderPair(0.f, 0.f);
    m_iMode = Idle;
    m_pObjects.reset();
    m_iCost = 0;
    m_iClearingCost = 0;
    m_parts = {};
    m_sRefusal.clear();
    m_iDragStart = kNoTile;
}

// Cuts the tool's ties to one object, so that neither m_pGhost nor the list points to it later.
// The object must still be alive at the call, because its tint is reset when it was in the list.
void ConstructionTool::forgetObject(Object* object) {
    if (object == m_pGhost) m_pGhost = nullptr;
    if (!m_pObjects) return;
    const auto found = std::find(m_pObjects->begin(), m_pObjects->end(), object);
    if (found == m_pObjects->end()) return;
    object->setShaderPair(0.f, 0.f);
    m_pObjects->erase(found);
}

int2 ConstructionTool::clampCursorTile(int2 size) const {
    int2 tile = g_placementServices.getCursorTile();
    const int2 map = m_pOwner && m_pOwner->getMap() ? m_pOwner->getMap()->getSize() : getMapSize();
    // The low bound is the size because the position is the high corner: a 3x3 footprint at x = 3
    // covers 1 to 3 and leaves column 0 free. On a map 100 wide x thus stays within 3 to 98,
    // before the offset for the view rotation is added. If the two bounds ever cross, the upper
    // one wins, being applied last.
    tile.x = std::max(tile.x, size.x);
    tile.x = std::min(tile.x, map.x - 2);
    tile.y = std::max(tile.y, size.y);
    tile.y = std::min(tile.y, map.y - 2);
    return tile + rotatedFootprintOrigin(size, g_viewRotation);
}

// Single placement.

bool ConstructionTool::place(Object* ghost, bool fromMap) {
    // The type decides the route: line kinds need a Road object and its own placement test,
    // everything else takes the building rules.
    if (!ghost || !m_pOwner) return false;
    if (isLineKind(ghost->getTypeName())) return placeLinePiece(ghost, fromMap);
    return placeBuilding(ghost, fromMap, false);
}

bool ConstructionTool::clearOfMapEdge(const Object* object) {
    if (isMapEdgePiece(object->getTypeName())) return true;
    // The footprint's low corner must keep off row and column 0, which belong to the frame. A 3x3
    // object at (2,5) has its corner at (0,3) and is refused, while at (3,5) the corner is (1,3)
    // and passes. The high sides are not tested here.
    const int2 corner = object->getPosition() - object->getSize() + int2(1, 1);
    return corner.x >= 1 && corner.y >= 1;
}

bool ConstructionTool::placeBridgeChain(long long startCost) {
    // The whole bridge is paid for at once and placed whole, or not at all: a chain cut
    // short by the money would leave half a bridge, or stray ghosts outside every list.
    const ObjectList chain = m_pObjects;
    // The sum begins with the price of the start piece, which is not in the chain and is paid by
    // placeBuilding afterwards. Leaving it out could let the chain be built with too little money
    // left for its start.
    long long total = startCost;
    if (chain)
        for (Object* piece : *chain) {
            if (!clearOfMapEdge(piece)) return false;
            total += placementCost(piece);
        }
    if (!canAfford(total)) return false;
    if (chain) {
        // skipCheck is set because the pieces are tested as a whole above. It also keeps the end
        // piece, itself a "Building_BridgeStart", from calling this method again.
        for (Object* piece : *chain) placeBuilding(piece, false, true);
        chain->clear();
    }
    return true;
}

// Refusals come before the ghost is added, so a false result leaves it a ghost and takes no money.
// skipCheck marks a piece of a bridge chain: it bypasses the placement rules, the sound and the
// road grid refresh, but the piece still pays its own cost.
bool ConstructionTool::placeBuilding(Object* ghost, bool fromMap, bool skipCheck) {
    if (!ghost || !m_pOwner) return false;
    ghost->updateTileLists();
    if (!clearOfMapEdge(ghost)) return false;
    const int cost = placementCost(ghost);
    // The map's frame stands on sand, rock and cliffs alike, which no placement rule takes:
    // from the map file it only needs its tiles to itself.
    if (fromMap && isMapEdgePiece(ghost->getTypeName())) {
        if (!footprintIsEmpty(ghost)) return false;
    } else if (!skipCheck && !checkPlacement(ghost)) {
        return false;
    }
    if (!fromMap && !canAfford(cost)) return false;
    const bool bridgeStart = ghost->getTypeName() == "Building_BridgeStart";
    // The chain goes down before its start piece. When it is refused, the start is not placed
    // either.
    if (bridgeStart && !fromMap && !skipCheck && !placeBridgeChain(cost)) return false;

    // What stands in the way is found through the tiles, so it is removed before the new object
    // takes them over.
    clearFootprint(ghost, fromMap);
    ghost->onAddedToMap(fromMap);
    if (ghost == m_pGhost) m_pGhost = nullptr;
    if (!fromMap) {
        // A bridge updates the zones once, when its start follows its chain.
        const bool chainPending = isBridgePiece(ghost) && m_pObjects && !m_pObjects->empty();
        if (!chainPending && m_pOwner->getZoneManager()->affectsZones(ghost)) m_pOwner->getZoneManager()->updateZones();
        spend(cost);
        if (hasTransition(ghost)) m_pOwner->updateTransitionsAt({ghost});
        updateMinimap(ghost);
        if (!skipCheck) playSound(sizeSound(ghost->getSize()));
        // A finished bridge joins the road networks on both banks: they are numbered anew.
        if (bridgeStart && !skipCheck) m_pOwner->getNetworkGrids()->refreshGrid("Building_Road");
    }
    // Any other building ends the mode after one placement, whereas a bridge piece leaves it to
    // the caller.
    if (!isBridgePiece(ghost)) m_iMode = Idle;
    return true;
}

// Takes one road, pipeline or roadblock piece, tested by its own canBePlaced rather than
// checkPlacement. An object that is not a Road is refused, and m_iMode is left as it was, so
// laying can go on.
bool ConstructionTool::placeLinePiece(Object* ghost, bool fromMap) {
    Road* piece = dynamic_cast<Road*>(ghost);
    if (!piece || !m_pOwner) return false;
    piece->updateTileLists();
    const int cost = placementCost(piece);
    if (!piece->canBePlaced(nullptr, false)) return false;
    if (!fromMap && !canAfford(cost)) return false;
    clearFootprint(piece, fromMap);
    piece->onAddedToMap(fromMap);
    if (ghost == m_pGhost) m_pGhost = nullptr;
    if (!fromMap) {
        if (m_pOwner->getZoneManager()->affectsZones(piece)) m_pOwner->getZoneManager()->updateZones();
        spend(cost);
        if (hasTransition(piece)) m_pOwner->updateTransitionsAt({piece});
        updateMinimap(piece);
        // The piece may join or split networks, as a dragged line does.
        m_pOwner->getNetworkGrids()->refreshGrid(networkKindOf(piece->getTypeName()));
    }
    playSound("PutRoad1");
    return true;
}

// Lists what would have to be cleared for this footprint, leaving out the object itself and
// anything not clearable. The list is never null, only empty.
ConstructionTool::ObjectList ConstructionTool::getObjectsUnder(Object* object) const {
    auto under = std::make_shared<std::vector<Object*>>();
    if (!object || !m_pOwner) return under;
    const TileList tiles = m_pOwner->getZoneManager()->getRectTiles(object->getPosition(), object->getSize());
    for (const Tile* tile : *tiles) {
        Object* standing = tile ? tile->getObject() : nullptr;
        // The search in the list keeps an object standing on several tiles from being entered more
        // than once: a 2x2 object fully covered is met four times but must be deleted once.
        if (standing && standing != object && isClearable(standing) &&
            std::find(under->begin(), under->end(), standing) == under->end())
            under->push_back(standing);
    }
    return under;
}

void ConstructionTool::clearFootprint(Object* object, bool fromMap) {
    // The list is complete before the first deletion, so removing an object cannot disturb the
    // walk over the tiles.
    const ObjectList under = getObjectsUnder(object);
    for (Object* standing : *under) m_pOwner->deleteObject(standing, false, true, fromMap ? 1 : 0);
}

void ConstructionTool::updateTransitions(const std::vector<Object*>& objects, bool transition) {
    if (transition && !objects.empty()) m_pOwner->updateTransitionsAt(objects);
}

void ConstructionTool::updateMinimap(Object* object) { g_placementServices.updateMinimapTiles(tilesOfList(object, 0)); }

// Drags.

void ConstructionTool::beginDrag(int kind, const std::string& typeName) {
    const Object* prototype = m_pOwner ? m_pOwner->getLoader().getPrototype(typeName) : nullptr;
    if (!prototype) return;
    m_iMode = kind;
    m_pObjects = std::make_shared<std::vector<Object*>>();
    m_sTypeName = typeName;
    m_parts = {};
    m_iDragStart = clampCursorTile(prototype->getSize());
}

// Brings the ghosts in line with the rectangle from the drag start to the cursor: missing ones are
// made, those outside are removed, and the rest are tested and priced. Ghosts still inside are
// reused, so a step creates only what the rectangle gained.
void ConstructionTool::updateRectDrag() {
    const Object* prototype = m_pOwner ? m_pOwner->getLoader().getPrototype(m_sTypeName) : nullptr;
    if (!prototype || !m_pObjects) return;
    const int2 size = prototype->getSize();
    const int2 cursor = clampCursorTile(size);
    // Separates direction from extent, so that a drag works towards any side. From (10,10) to
    // (7,12) d is (-3,2) and span (3,2), which gives low (7,10) and high (10,12), with sx = -1 and
    // sy = 1.
    const int2 d = cursor - m_iDragStart, span = absolute(d);
    const int2 low = lowCorner(m_iDragStart, cursor), high = low + span;
    const int sx = d.x >= 0 ? 1 : -1, sy = d.y >= 0 ? 1 : -1;

    // Steps by the size keep neighbouring footprints from overlapping. In the example above a 2x2
    // type gets ghosts at (10,10), (10,12), (8,10) and (8,12).
    for (int i = 0; i <= span.x; i += size.x)
        for (int j = 0; j <= span.y; j += size.y) {
            const int2 tile = m_iDragStart + int2(sx * i, sy * j);
            if (indexOfObjectAt(tile.x, tile.y, m_pObjects) != -1) continue;
            Object* ghost = m_pOwner->createObject(-1, m_sTypeName, tile, size);
            if (!ghost) continue;
            ghost->setPlacementState(PlacementState::RectangleGhost);
            m_pObjects->push_back(ghost);
            ghost->updateTileLists();
        }

    // Ghosts beyond the type's limit show as refused and cost nothing.
    int allowed = remainingAllowance(m_sTypeName);
    const int rotation = g_placementServices.getBuildingRotation();
    m_iCost = 0;
    m_iClearingCost = 0;
    m_parts = {};
    m_parts.price = int(const_cast<Object*>(prototype)->getCost());
    std::vector<Object*> kept;
    for (Object* ghost : *m_pObjects) {
        const int2 p = ghost->getPosition();
        // Testing the position is enough here: the start tile stays fixed during a drag, so old
        // and new ghosts lie on the same grid of steps.
        if (p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y) {
            removeGhost(ghost);
            continue;
        }
        kept.push_back(ghost);
        // Only a ghost that passes uses up the allowance. With 2 left, a blocked ghost first in
        // the list is refused and the next two good ones still count.
        if (allowed > 0 && checkPlacement(ghost)) {
            --allowed;
            ghost->setShaderPair(1.f, 1.f);
            m_iCost += placementCost(ghost);
            m_iClearingCost += g_placementServices.getClearingCost(ghost);
            ++m_parts.pieces;
        } else {
            ghost->setShaderPair(-1.f, 1.f);
            ++m_parts.refused;
        }
        // Turned only on a difference, so an unchanged rotation costs nothing per step.
        if (ghost->getDirection() != rotation) ghost->setDirection(rotation);
    }
    *m_pObjects = kept;
    // Too little money tints the whole selection as refused, since the commit places all or
    // nothing. The cost and the piece counts keep their values for display.
    if (!canAfford(m_iCost))
        for (Object* ghost : *m_pObjects) ghost->setShaderPair(-1.f, 1.f);
}

void ConstructionTool::commitRectDrag(const std::string& typeName) {
    // A click presses and releases within one frame, before any step of the drag: the drag
    // is stepped to the release's tile first, so that a click places the one building.
    if (m_iMode == RectDrag) updateRectDrag();
    m_iDragStart = kNoTile;
    m_iCost = 0;
    m_iClearingCost = 0;
    m_parts = {};
    const Object* prototype = m_pOwner ? m_pOwner->getLoader().getPrototype(typeName) : nullptr;
    // Without a prototype or a list there is nothing to place, but the mode must still end here.
    if (!prototype || !m_pObjects) {
        m_pObjects.reset();
        m_iMode = Idle;
        return;
    }
    const int rotation = g_placementServices.getBuildingRotation();
    // The ghosts to place: those that pass, in list order, up to the type's limit.
    int allowed = remainingAllowance(typeName);
    // Holds one verdict per ghost, in the same order as m_pObjects, because the second pass looks
    // it up by index.
    std::vector<char> valid;
    long long total = 0;
    for (Object* ghost : *m_pObjects) {
        ghost->setDirection(rotation);
        const bool ok = allowed > 0 && checkPlacement(ghost);
        valid.push_back(ok);
        if (!ok) continue;
        --allowed;
        total += placementCost(ghost);
    }
    // Every valid ghost is placed or none: the money test is of the whole sum.
    const bool affordable = canAfford(total);
    std::vector<Object*> placed;
    int cost = 0;
    for (size_t i = 0; i < m_pObjects->size(); ++i) {
        Object* ghost = (*m_pObjects)[i];
        // A ghost placed before may have changed the ground of this one: it is tested again.
        if (affordable && valid[i] && checkPlacement(ghost)) {
            // The cost is summed again from the ghosts really placed. If three ghosts at 100 each
            // passed but the second test drops one, the player pays 200, not the 300 tested above.
            cost += placementCost(ghost);
            clearFootprint(ghost, false);
            ghost->onAddedToMap(false);
            updateMinimap(ghost);
            placed.push_back(ghost);
        } else {
            // Everything not placed is deleted here, so no preview is left behind when the list is
            // dropped.
            removeGhost(ghost);
        }
    }
    if (!placed.empty()) {
        // One payment and one zone update serve the whole batch.
        spend(cost);
        m_pOwner->getZoneManager()->updateZones();
        updateTransitions(placed, hasTransition(placed.front()));
        // Only a placement is announced with the placement sound.
        playSound(sizeSound(prototype->getSize()));
        // The last permitted building switches its button off, so the type cannot be chosen again
        // beyond its limit.
        if (remainingAllowance(typeName) <= 0) g_placementServices.setButtonActive(false, typeName);
    }
    m_pObjects.reset();
    m_iMode = Idle;
}

// Lays ghosts along the path found from the drag start to the cursor, then tests and prices them.
// Ghosts on tiles that both the old and the new path use are carried over.
void ConstructionTool::updatePathDrag() {
    if (!m_pOwner || !m_pOwner->getMap() || !m_pObjects) return;
    const int2 size(1, 1);
    const int2 cursor = clampCursorTile(size);
    PathFinding search;
    const std::shared_ptr<Path> path =
        search.findPath(m_pOwner->getMap()->getTiles(), 6, false, kNoTile, m_iDragStart, cursor);
    // Without a path the ghosts of the last successful step stay, along with their cost.
    if (!path || path->m_vCoords.empty()) return;
    // The path is copied back to front, and this reversed order becomes the order of the list, in
    // which the commit later lays the pieces.
    std::vector<int2> steps(path->m_vCoords.rbegin(), path->m_vCoords.rend());

    const ObjectList old = m_pObjects;
    m_pObjects = std::make_shared<std::vector<Object*>>();
    // Road pieces show how they would join. A joined pipe is a thin line that a tint barely
    // shows, so a pipeline's pieces keep the whole tile of a lone piece, as its single ghost.
    const bool network = m_sTypeName == "Building_Road";
    for (const int2& tile : steps) {
        const int found = indexOfObjectAt(tile.x, tile.y, old);
        if (found != -1) {
            m_pObjects->push_back((*old)[size_t(found)]);
            // A carried-over ghost leaves the old list at once. Otherwise removeGhosts below would
            // delete an object the new list still points to.
            old->erase(old->begin() + found);
            continue;
        }
        Object* ghost = m_pOwner->createObject(-1, m_sTypeName, tile, size);
        if (!ghost) continue;
        ghost->setPlacementState(PlacementState::PathGhost);
        // Only new road ghosts are entered as nodes; a reused ghost was entered when it was made.
        if (network) m_pOwner->getNetworkGrids()->addNode(ghost);
        m_pObjects->push_back(ghost);
    }
    removeGhosts(old);

    m_iCost = 0;
    m_iClearingCost = 0;
    m_parts = {};
    for (Object* ghost : *m_pObjects) {
        Road* piece = dynamic_cast<Road*>(ghost);
        // Pieces are judged one by one, so a blocked tile in the middle is shown as refused and
        // adds no cost, while the rest of the line stays valid.
        if (piece && piece->canBePlaced(nullptr, false)) {
            ghost->setShaderPair(1.f, 1.f);
            m_iCost += placementCost(ghost);
            m_iClearingCost += g_placementServices.getClearingCost(ghost);
            m_parts.price = int(ghost->getCost());
            ++m_parts.pieces;
        } else {
            ghost->setShaderPair(-1.f, 1.f);
            ++m_parts.refused;
        }
    }
    if (!canAfford(m_iCost))
        for (Object* ghost : *m_pObjects) ghost->setShaderPair(-1.f, 1.f);
}

void ConstructionTool::commitPathDrag(const std::string& typeName) {
    // As for rectangles: a click lays the one piece under the pointer.
    if (m_iMode == PathDrag) updatePathDrag();
    m_iDragStart = kNoTile;
    m_iCost = 0;
    m_iClearingCost = 0;
    m_parts = {};
    // Nothing can be laid without an owner or a list, yet the drag still has to be closed.
    if (!m_pOwner || !m_pObjects) {
        m_pObjects.reset();
        m_iMode = Idle;
        return;
    }
    std::vector<char> valid;
    long long total = 0;
    for (Object* ghost : *m_pObjects) {
        Road* piece = dynamic_cast<Road*>(ghost);
        // An object that is not a Road gets a false verdict here, and the second pass relies on
        // that.
        const bool ok = piece && piece->canBePlaced(nullptr, false);
        valid.push_back(ok);
        if (ok) total += placementCost(ghost);
    }
    // All valid pieces or none.
    const bool affordable = canAfford(total);
    std::vector<Object*> placed;
    int cost = 0;
    for (size_t i = 0; i < m_pObjects->size(); ++i) {
        Object* ghost = (*m_pObjects)[i];
        // The cast needs no test of its own: valid[i] is false for anything but a Road and is read
        // before piece is used.
        Road* piece = dynamic_cast<Road*>(ghost);
        // A piece laid before may have taken the pipeline this one was to cross.
        if (affordable && valid[i] && piece->canBePlaced(nullptr, false)) {
            // Read before the ground is cleared and added up only for pieces laid, so a piece
            // dropped by the repeated test is not charged.
            cost += placementCost(ghost);
            clearFootprint(ghost, false);
            ghost->onAddedToMap(false);
            updateMinimap(ghost);
            placed.push_back(ghost);
        } else {
            removeGhost(ghost);
        }
    }
    m_pOwner->getZoneManager()->updateZones();
    if (!placed.empty()) {
        spend(cost);
        NetworkGrids* grids = m_pOwner->getNetworkGrids();
        // The networks are numbered once for the whole line, not per piece. A new road can cross
        // pipelines or clear its ground, so the pipeline grid is brought up to date with it.
        if (typeName == "Building_Road" || typeName == "Building_Pipeline") grids->refreshGrid(typeName);
        if (typeName == "Building_Road") grids->refreshGrid("Building_Pipeline");
        updateTransitions(placed, hasTransition(placed.front()));
        playSound("PutRoad1");
    }
    m_pObjects.reset();
    m_iMode = Idle;
}

// Bridges.

void ConstructionTool::updateBridgeGhosts(int direction, const TileList& tiles) {
    if (!m_pOwner) return;
    const Object* start = m_pOwner->getLoader().getPrototype("Building_BridgeStart");
    const Object* middle = m_pOwner->getLoader().getPrototype("Building_BridgeTransi");
    if (!start || !middle) return;
    const int startCost = int(const_cast<Object*>(start)->getCost());
    const int middleCost = int(const_cast<Object*>(middle)->getCost());
    if (!m_pObjects) beginDrag(Bridge, "Building_BridgeStart");
    if (!m_pObjects) return;
    const bool hasSpan = tiles && !tiles->empty();
    // The same last tile is taken to mean the same span, so the ghosts are kept instead of being
    // made anew at each call.
    if (hasSpan && !m_pObjects->empty() && m_pObjects->back()->getPosition() == tiles->back()->getPosition()) return;

    m_iCost = startCost;
    m_iClearingCost = 0;
    m_parts = {};
    m_parts.ends = 1;
    m_parts.endPrice = startCost;
    removeGhosts(m_pObjects);
    if (!hasSpan) return;
    const int n = int(tiles->size());
    // The start is already in the sum, so this adds the middles and the far end. For 4 tiles that
    // makes 2 start prices and 3 middle prices in all.
    m_iCost += (n - 1) * middleCost + startCost;
    m_parts.ends = 2;
    m_parts.pieces = n - 1;
    m_parts.price = middleCost;
    const bool affordable = canAfford(m_iCost);
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        Object* ghost = m_pOwner->createObject(-1, last ? "Building_BridgeStart" : "Building_BridgeTransi",
                                               (*tiles)[size_t(i)]->getPosition(), int2(1, 1));
        if (!ghost) continue;
        ghost->updateTileLists();
        ghost->setPlacementState(PlacementState::BridgeGhost);
        // The far end faces back along the bridge: direction 1 becomes 3, and 3 becomes (3 + 2) %
        // 4 = 1.
        ghost->setDirectionRaw(last ? (direction + 2) % 4 : direction);
        ghost->setShaderPair(affordable ? 1.f : -1.f, 1.f);
        ghost->updateImage();
        m_pObjects->push_back(ghost);
    }
}

// Demolition.

void ConstructionTool::beginBridgeDrag() {
    m_pObjects = std::make_shared<std::vector<Object*>>();
    m_iDragStart = clampCursorTile(int2(1, 1));
    m_iMode = DestructionDrag;
    m_iCost = 0;
    m_iClearingCost = 0;
    m_parts = {};
}

// Adjusts the selection to the rectangle between the drag start and the cursor: destructible
// objects are added and tinted, and those no longer touched lose their tint. One tile of an object
// is enough to select it.
void ConstructionTool::updateBridgeDrag() {
    if (!m_pOwner || !m_pObjects) return;
    const int2 cursor = clampCursorTile(int2(1, 1));
    const int2 d = cursor - m_iDragStart, span = absolute(d);
    const int2 low = lowCorner(m_iDragStart, cursor), high = low + span;
    const int sx = d.x >= 0 ? 1 : -1, sy = d.y >= 0 ? 1 : -1;
    auto pieces = std::make_shared<std::vector<Object*>>();
    // A set beside the list answers quickly whether an object is selected already, which is asked
    // for each occupied tile of the rectangle.
    std::unordered_set<const Object*> selected(m_pObjects->begin(), m_pObjects->end());
    std::unordered_set<const Object*> seenPieces;

    for (int i = 0; i <= span.x; ++i)
        for (int j = 0; j <= span.y; ++j) {
            const int2 tile = m_iDragStart + int2(sx * i, sy * j);
            const Tile* at = m_pOwner->getTile(tile.x, tile.y);
            Object* object = at ? at->getObject() : nullptr;
            if (!object) continue;
            if (!selected.count(object) && isDestructible(object)) {
                m_pObjects->push_back(object);
                selected.insert(object);
                object->setShaderPair(-1.f, 1.f);
            }
            // Bridge pieces are gathered even if they were selected in an earlier step, since they
            // are the seeds from which the rest of the bridge is found. The set keeps each one
            // from being entered twice.
            if (isBridgePiece(object) && seenPieces.insert(object).second) pieces->push_back(object);
        }

    // What the rectangle no longer covers leaves the selection.
    std::vector<Object*> kept;
    for (Object* object : *m_pObjects) {
        if (footprintMeets(object, low, high)) {
            kept.push_back(object);
        } else {
            object->setShaderPair(0.f, 0.f);
        }
    }
    *m_pObjects = kept;
    const int perTile = m_pOwner->getZoneManager()->getCostDestroyTile();
    m_iCost = int(m_pObjects->size()) * perTile;
    m_iClearingCost = 0;
    isBridgeSpanValid(pieces);
}

// Extends the selection from the bridge pieces given to all pieces connected with them, so that a
// bridge is taken as a whole. The list passed in grows with the pieces found.
void ConstructionTool::isBridgeSpanValid(const ObjectList& pieces) {
    if (!pieces || !m_pObjects || !m_pOwner) return;
    const size_t entrySize = pieces->size();
    std::unordered_set<const Object*> known(pieces->begin(), pieces->end());
    // Walks by index because the list grows during the loop, which would invalidate iterators. For
    // a bridge A-B-C-D with only B in the rectangle, B brings in A and C, and C brings in D. The
    // known set ends the walk once no new neighbour turns up.
    for (size_t i = 0; i < pieces->size(); ++i) {
        // The ring without corners: the pieces of a bridge touch along its line.
        for (const int2& t : (*pieces)[i]->getTileCoords(1)) {
            const Tile* tile = m_pOwner->getTile(t.x, t.y);
            Object* neighbour = tile ? tile->getObject() : nullptr;
            if (isBridgePiece(neighbour) && known.insert(neighbour).second) pieces->push_back(neighbour);
        }
    }
    std::unordered_set<const Object*> selected(m_pObjects->begin(), m_pObjects->end());
    // Starts behind the seeds, which the caller has dealt with. In the example entrySize is 1, so
    // A, C and D are looked at, and those already selected are passed over.
    for (size_t i = entrySize; i < pieces->size(); ++i) {
        Object* piece = (*pieces)[i];
        if (!selected.insert(piece).second) continue;
        m_pObjects->push_back(piece);
        piece->setShaderPair(-1.f, 1.f);
    }
}

// Takes the tint off the selected objects and forgets them; nothing is deleted. The tool's own
// state is reset even without an owner.
void ConstructionTool::cancelDestruction() {
    if (m_pObjects)
        for (Object* object : *m_pObjects) object->setShaderPair(0.f, 0.f);
    m_pObjects.reset();
    m_iMode = Idle;
    m_iDragStart = kNoTile;
    if (!m_pOwner) return;
    m_pOwner->getNetworkGrids()->refreshGrid("Building_Road");
    m_pOwner->getNetworkGrids()->refreshGrid("Building_Pipeline");
}

void ConstructionTool::commitDestruction() {
    if (!m_pObjects) return;
    // Too little money removes nothing: the player is told, where scripts are running, and the
    // objects get their normal look back.
    if (m_pOwner && !canAfford(m_iCost)) {
        if (g_luaManager) g_luaManager->popUp("NoMoney");
        for (Object* object : *m_pObjects) object->setShaderPair(0.f, 0.f);
    } else if (m_pOwner && !m_pObjects->empty()) {
        // By index: a removal may take others with it, and an index is never given twice.
        std::vector<int> indices;
        for (const Object* object : *m_pObjects) indices.push_back(object->getIndex());
        int trees = 0;
        bool finishedWonder = false;
        for (int index : indices) {
            Object* object = m_pOwner->getObjectByIndex(index);
            // An object that went away with an earlier one of this selection is no longer found by
            // its index and is passed over.
            if (!object || object->getPlacementState() != PlacementState::Placed) continue;
            const std::string& type = object->getTypeName();
            // rfind with position 0 tests the beginning of the name, so "Building_Tree" followed
            // by anything counts as a tree. Counting happens here because the type cannot be read
            // after the deletion.
            if (type.rfind("Building_Tree", 0) == 0 || type.rfind("Building_Bush", 0) == 0) ++trees;
            // Asked before the object is deleted and remembered over the whole selection, so one
            // finished wonder among many objects is enough.
            if (const auto* wonder = dynamic_cast<const Monument*>(object))
                finishedWonder |= wonder->isWonderFinished();
            if (object->getTypeName() == "Building_RoadBlock") {
                // A roadblock leaves the road it stood on.
                const int2 tile = object->getPosition();
                m_pOwner->deleteObject(object, false, true, 0);
                if (Object* road = m_pOwner->createObject(-1, "Building_Road", tile, int2(1, 1))) {
                    road->onAddedToMap(false);
                    m_pOwner->updateTransitionsAt({road});
                }
            } else {
                m_pOwner->deleteObject(object, false, true, 0);
            }
        }
        spend(m_iCost);
        if (g_storeStatistics) {
            if (finishedWonder) g_storeStatistics->onWonderDestroyedAtLastLevel();
            if (trees > 0) g_storeStatistics->addTreesChopped(trees);
        }
        // Zones and networks are worked out once, after the last removal, so they see the final
        // state of the map.
        m_pOwner->getZoneManager()->updateZones();
        m_pOwner->getNetworkGrids()->refreshAll("Building_Road");
        m_pOwner->getNetworkGrids()->refreshAll("Building_Pipeline");
        playSound("Destruction");
    }
    // The selection ends whether it was carried out, unaffordable or empty.
    m_iMode = Idle;
    m_iDragStart = kNoTile;
    m_pObjects.reset();
}
