/*
 * Answers road questions by listing the tiles that border an object and asking the network grids
 * or the path search about them. Planning between buildings or to a tile leaves its result in
 * m_pLastPath, where the next successful plan replaces it, so giveLastPathTo has to follow first;
 * planPathToObject and startRandomStep set the unit's path directly. The walker range and the
 * fixed round both spread over four-way neighbours from the road tile beside a building. They
 * share m_vHighlighted and the tint mode on the road objects, which together keep a piece from
 * being listed twice.
 */
#include "world/PathManager.h"

#include "object/Building.h"
#include "object/Path.h"
#include "scene/Map.h"
#include "scene/Tile.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/PathFinding.h"
#include "world/ZoneManager.h"
#include "util/Coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <queue>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace {
const char* const kRoad = "Building_Road";

int manhattan(int2 a, int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The upper bounds are exclusive: on a map 10 tiles wide x runs from 0 to 9. NO_POSITION fails
// here as well.
bool insideMap(int2 tile) {
    const int2 map = getMapSize();
    return tile.x >= 0 && tile.y >= 0 && tile.x < map.x && tile.y < map.y;
}
} // namespace

PathManager::PathManager(ObjectManager* owner) : m_pOwner(owner) {}

std::shared_ptr<PathFinding> PathManager::makePathFinding() { return std::make_shared<PathFinding>(); }

// A position is the footprint's corner with the highest x and y, hence the subtraction: size 3 at
// x 10 covers 8 to 10 and gives 9, size 2 covers 9 to 10 and also gives 9.
int2 PathManager::middleTile(const Object* object) {
    const int2 p = object->getPosition(), s = object->getSize();
    return {p.x - s.x / 2, p.y - s.y / 2};
}

// Null without an owner or a map; the planners test for that before they dereference the result.
const std::vector<Tile*>* PathManager::mapTiles() const {
    return m_pOwner && m_pOwner->getMap() ? &m_pOwner->getMap()->getTiles() : nullptr;
}

// The limit is the highest blocker code a tile may have. The list can be empty but not null, so
// callers loop over it unchecked; the owner they must check themselves.
std::shared_ptr<std::vector<Tile*>> PathManager::tilesBeside(const Object* object, int limit, bool corners,
                                                             bool cornerFirst) const {
    return m_pOwner->getZoneManager()->getAdjacentRoadTiles(object, limit, corners, cornerFirst);
}

std::shared_ptr<std::vector<Object*>> PathManager::findReachableBuildings(const Object* start,
                                                                          const std::string& type) const {
    if (!start) return nullptr;
    auto result = std::make_shared<std::vector<Object*>>();
    if (!m_pOwner || m_pOwner->countPlacedObjects(type) == 0) return result;
    // Ties keep the per-type table's order (ascending index).
    using Entry = std::tuple<int, int, Object*>;
    // std::greater puts the smallest entry on top. Distance is compared first, then index: (4, 9)
    // leaves the heap before (4, 12), and both before (5, 1).
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    const int2 from = middleTile(start);
    for (const auto& [index, object] : m_pOwner->objectsOfType(type)) {
        if (object->getPlacementState() != PlacementState::Placed) continue;
        if (areConnectedByRoad(start, object)) heap.emplace(manhattan(from, middleTile(object)), index, object);
    }
    while (!heap.empty()) {
        result->push_back(std::get<2>(heap.top()));
        heap.pop();
    }
    return result;
}

// One pair of bordering tiles on the same network is enough, so a building that touches two
// separate networks is connected to both. No path is searched; a building without a bordering road
// gives an empty list and therefore false.
bool PathManager::areConnectedByRoad(const Object* a, const Object* b) const {
    if (!a || !b || !m_pOwner) return false;
    const NetworkGrids* grids = m_pOwner->getNetworkGrids();
    const auto besideA = tilesBeside(a, 1, true, false);
    const auto besideB = tilesBeside(b, 1, true, true);
    for (const Tile* ta : *besideA)
        for (const Tile* tb : *besideB)
            if (grids->sameNetwork(ta->getPosition(), tb->getPosition(), kRoad)) return true;
    return false;
}

// The order of the two border lists decides where the path starts and ends. On failure m_pLastPath
// keeps whatever it held before.
bool PathManager::planPathBetweenBuildings(const Object* a, const Object* b) {
    if (!a || !b || !m_pOwner || !mapTiles()) return false;
    const NetworkGrids* grids = m_pOwner->getNetworkGrids();
    const auto besideA = tilesBeside(a, 1, true, false);
    const auto besideB = tilesBeside(b, 1, true, true);
    for (const Tile* ta : *besideA)
        for (const Tile* tb : *besideB) {
            // Asking the grids first means the path search runs only for a pair known to be
            // joined.
            if (!grids->sameNetwork(ta->getPosition(), tb->getPosition(), kRoad)) continue;
            // The first pair on a common network decides.
            std::shared_ptr<Path> path =
                makePathFinding()->findPath(*mapTiles(), 1, false, NO_POSITION, ta->getPosition(), tb->getPosition());
            // The grids said the tiles are joined, so a missing path means the two disagree. That
            // is reported and ends the planning; no further pair is tried.
            if (!path) {
                std::cerr
                    << "\nAssertion `bValidPath` failed in Object\\ObjectManager\\PathManager\\PathManager line 151: \n"
                    << "BUG SAME ROAD FOR PATHFINDING !\n\n";
                return false;
            }
            path->m_iTarget = b->getIndex();
            m_pLastPath = path;
            return true;
        }
    return false;
}

// Tries the target's border tiles in list order and takes the first that can be reached, which
// need not be the nearest. The level serves twice: as the blocker limit for those tiles and as the
// level of the search. The last planned path is not touched.
bool PathManager::planPathToObject(Object* unit, const Object* target, int level, bool diagonal, bool cornerFirst,
                                   int2 avoid) {
    if (!unit || !target || !m_pOwner || !mapTiles()) return false;
    const int2 from = unit->getPosition();
    if (!insideMap(from)) return false;
    std::shared_ptr<Path> path;
    const auto beside = tilesBeside(target, level, true, cornerFirst);
    for (const Tile* t : *beside) {
        path = makePathFinding()->findPath(*mapTiles(), level, diagonal, avoid, from, t->getPosition());
        if (path) break;
    }
    // A unit already beside the target gets no path.
    if (!path || path->m_vCoords.size() < 2) return false;
    path->m_iTarget = target->getIndex();
    unit->setPath(path);
    return true;
}

bool PathManager::planPathToTile(int level, bool diagonal, int2 from, int2 to) {
    if (!m_pOwner || !mapTiles() || !insideMap(from) || !insideMap(to)) return false;
    // Comparing zones is a cheap refusal before a search that could not succeed within one zone.
    if (level != 6 && level != 7 && !m_pOwner->getZoneManager()->sameZone(from.x, from.y, to.x, to.y)) return false;
    std::shared_ptr<Path> path = makePathFinding()->findPath(*mapTiles(), level, diagonal, NO_POSITION, from, to);
    if (!path) return false;
    m_pLastPath = path;
    return true;
}

// Only edge neighbours with a blocker code of at most 0 are choices, so the unit does not step
// diagonally.
Tile* PathManager::startRandomStep(Object* unit, const Tile* cameFrom) {
    if (!unit || !m_pOwner) return nullptr;
    unit->updateTileLists();
    std::vector<Tile*> choices = *tilesBeside(unit, 0, false, false);
    if (choices.empty()) return nullptr;
    // With a single choice cameFrom stays in, which lets a unit turn round in a dead end. Taking
    // one tile from two or more leaves at least one, as the modulo below needs.
    if (choices.size() > 1) choices.erase(std::remove(choices.begin(), choices.end(), cameFrom), choices.end());
    const Tile* chosen = choices.size() == 1 ? choices.front() : choices[size_t(std::rand()) % choices.size()];
    unit->setPath(std::make_shared<Path>(std::vector<int2>{chosen->getPosition()}, 0, false, -1));
    // This is the tile the unit is about to leave, in the form that cameFrom takes.
    return m_pOwner->getTile(unit->getPosition().x, unit->getPosition().y);
}

// Works in two passes: the first builds a tree of road tiles with their distances, the second
// turns the tree into a walk in which consecutive tiles are neighbours.
std::vector<int2> PathManager::roundFrom(int2 root, int reach, int maxTiles) const {
    std::vector<int2> walk;
    if (!m_pOwner || !m_pOwner->getMap() || !insideMap(root)) return walk;
    const ZoneManager* zones = m_pOwner->getZoneManager();
    auto isRoad = [&](const Tile* t) {
        return t && int(t->getBlocker()) <= int(Blocker_Road) && zones->isInZone(t->getPosition());
    };
    Tile* start = m_pOwner->getTile(root.x, root.y);
    if (!isRoad(start)) return walk;
    // Breadth first, so that each tile hangs from the tree at its road distance.
    struct Node {
        Tile* tile;
        int depth;
        std::vector<int> children;
    };
    std::vector<Node> nodes{{start, 0, {}}};
    std::unordered_set<const Tile*> seen{start};
    // A type that names no cap walks everything within reach.
    const bool capped = maxTiles > 0;
    // The loop goes by index because nodes grows inside it. Tiles at depth reach stay in the tree
    // but get no children, so a reach of 0 yields the root alone.
    for (size_t n = 0; n < nodes.size(); ++n) {
        if (nodes[n].depth >= reach) continue;
        for (Tile* next : nodes[n].tile->getNeighbours4()) {
            // Nodes are added in order of distance, so stopping at the cap drops the farthest.
            // Later nodes stop at their first neighbour in the same way.
            if (capped && int(nodes.size()) >= maxTiles) break;
            // A tile already taken by another branch is refused, which cuts a ring of roads open
            // into a tree.
            if (!isRoad(next) || !seen.insert(next).second) continue;
            // The size before the push is the index the new node will get, so this line must come
            // first.
            nodes[n].children.push_back(int(nodes.size()));
            nodes.push_back({next, nodes[n].depth + 1, {}});
        }
    }
    // Depth first through the tree, stepping back over each branch once it is walked.
    walk.reserve(nodes.size() * 2);
    // Each pair holds a node and its next child to visit. For a root R with branches A-B and C the
    // walk is R A B A R C R: every node but the root adds two entries.
    std::vector<std::pair<int, size_t>> stack{{0, 0}};
    walk.push_back(root);
    while (!stack.empty()) {
        // These are references into the stack. The counter has to be advanced before push_back,
        // which may move the storage they point to.
        auto& [node, child] = stack.back();
        if (child < nodes[size_t(node)].children.size()) {
            const int next = nodes[size_t(node)].children[child++];
            walk.push_back(nodes[size_t(next)].tile->getPosition());
            stack.push_back({next, 0});
        } else {
            stack.pop_back();
            // Popping the root adds nothing, as the last step back has already returned to it.
            if (!stack.empty()) walk.push_back(nodes[size_t(stack.back().first)].tile->getPosition());
        }
    }
    return walk;
}

void PathManager::showRound(Object* building, int reach, int maxTiles) {
    Building* home = dynamic_cast<Building*>(building);
    if (!home || !m_pOwner || !m_pOwner->getMap()) return;
    const int2 root = m_pOwner->getNetworkGrids()->findAdjacentRoadTile(home);
    if (root == NO_POSITION) return;
    for (const int2& t : roundFrom(root, reach, maxTiles)) {
        Object* road = m_pOwner->getTile(t.x, t.y)->getObject();
        if (!road) continue;
        // As in computeWalkerRange: mode 2 marks a piece already listed this frame.
        const bool listed = road->getShaderPair().y == 2.f;
        // A round meets tiles again on its way back. Setting a fixed strength makes the repeat
        // harmless, and the mode read above keeps the piece from being listed again.
        road->setShaderPair(1.f, 2.f);
        if (!listed) m_vHighlighted.push_back(road);
    }
}

// The slot is emptied even when the unit is null, so the plan is then dropped.
int2 PathManager::giveLastPathTo(Object* unit) {
    std::shared_ptr<Path> path = std::move(m_pLastPath);
    m_pLastPath.reset();
    if (unit) unit->setPath(path);
    // Coordinates are stored in reverse, with the next step at the back.
    return path && !path->m_vCoords.empty() ? path->back() : NO_POSITION;
}

// Spreads an intensity of 100 from the road beside the building, splitting it evenly at each
// junction. Tiles are not marked as visited, so one tile can appear in several chains and collects
// the share of each. The value, split alongside the share, ends branches that have become too
// thin.
void PathManager::computeWalkerRange(Object* building, int distance) {
    if (!building || !m_pOwner || !m_pOwner->getMap()) return;
    Building* home = dynamic_cast<Building*>(building);
    if (!home) return;
    const int2 rootTile = m_pOwner->getNetworkGrids()->findAdjacentRoadTile(home);
    if (rootTile == NO_POSITION) return;
    struct Node {
        int parent;
        Tile* tile;
        int depth;
        float share;
        float value;
    };
    // Nodes in creation order, which is also the order of the first-in, first-out queue.
    std::vector<Node> nodes;
    nodes.push_back({-1, m_pOwner->getTile(rootTile.x, rootTile.y), 0, 100.f, 100.f});
    for (size_t n = 0; n < nodes.size(); ++n) {
        // A copy, because push_back below may move the nodes.
        const Node node = nodes[n];
        const Tile* parentTile = node.parent >= 0 ? nodes[size_t(node.parent)].tile : nullptr;
        const auto& candidates = node.tile->getNeighbours4();
        int k = 0;
        for (const Tile* c : candidates)
            if (int(c->getBlocker()) <= 0 && c != parentTile) ++k;
        float base = 0.f;
        // A share of 0 means the chain has already been on this tile. The intensity to pass on is
        // then taken from the closest earlier visit, so that new tiles beyond it are still tinted.
        if (node.share > 0.f) {
            base = node.share;
        } else {
            for (int a = node.parent; a >= 0; a = nodes[size_t(a)].parent)
                if (nodes[size_t(a)].tile == node.tile && nodes[size_t(a)].share > 0.f) {
                    base = nodes[size_t(a)].share;
                    break;
                }
        }
        const bool deadEnd = k == 0;
        // In a dead end the way back is the only one, so nothing is split.
        const float childShare = deadEnd ? base : base / float(k);
        const float childValue = deadEnd ? node.value : node.value / float(k);
        // From 100, a crossing with four ways gives 25 each, three ways then give 8.3, three more
        // 2.8, and a fork after that 1.4, which ends the branch. A dead end does not lower the
        // value, so the distance limit is what stops walking back and forth.
        if (childValue <= 2.f || node.depth + 1 >= distance) continue;
        for (Tile* c : candidates) {
            if (c == parentTile && !deadEnd) continue;
            if (int(c->getBlocker()) > 0) continue;
            float share = childShare;
            // A tile met again along its own chain adds no intensity.
            for (int a = int(n); a >= 0; a = nodes[size_t(a)].parent)
                if (nodes[size_t(a)].tile == c) {
                    share = 0.f;
                    break;
                }
            nodes.push_back({int(n), c, node.depth + 1, share, childValue});
        }
    }
    for (const Node& node : nodes) {
        Object* road = node.tile->getObject();
        if (!road) continue;
        // Mode 2 is only ever set here, and the list is emptied with the tints each frame:
        // an object in that mode is listed already.
        const float2 tint = road->getShaderPair();
        const bool listed = tint.y == 2.f;
        // The first share of a frame replaces the old tint and later ones add to it: shares of 25
        // and 50 give 0.75, and the sum stops at 1.
        road->setShaderPair(std::min(1.f, (listed ? tint.x : 0.f) + node.share / 100.f), 2.f);
        if (!listed) m_vHighlighted.push_back(road);
    }
}
