/*
 * Keeps one grid of nodes for roads and one for pipelines, picks a piece's image from what lies on
 * its four sides, and numbers the networks that joined pieces form. addNode and removeNode change
 * a slot and then relink the neighbours; updateNode turns the sides into a letter code, for which
 * applySprite draws one of the image variants. loadSpriteNames has to come first, since it sizes
 * the grids and nothing is stored in an empty one. Network numbers don't follow single changes:
 * refreshGrid must run again before getNetworkId, sameNetwork and arePipeConnected answer for the
 * new layout.
 */
#include "world/NetworkGrids.h"

#include "object/Building.h"
#include "object/ComponentPartialAnimation.h"
#include "object/Object.h"
#include "object/PlacementServices.h"
#include "scene/Tile.h"
#include "util/Coordinates.h"
#include "util/SceneArena.h"
#include "visual/AtlasInfo.h"

#include <algorithm>
#include <span>
#include <cstdlib>
#include <utility>

namespace {
// The order fixes which letter of a sprite code belongs to which side, so it can't be swapped for
// the different order of forEachSide.
const int2 kSides[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

bool isPipelineType(const std::string& type) { return type == "Building_Pipeline"; }

bool isPipelineObject(const Object* object) { return object && isPipelineType(object->getTypeName()); }

char familyOf(const std::string& type) {
    if (isRoadKind(type)) return 'R';
    return isPipelineType(type) ? 'P' : 'N';
}

// Both parts must be exactly -1. Pipes marked this way count neither for a road's crossing nor as
// the far end of a pipe that passes under a road.
bool hasRefusedTint(const Object* object) {
    const float2 tint = object->getShaderPair();
    return tint.x == -1.f && tint.y == -1.f;
}

// The places beside a tile, in the order of its edge neighbours (Tile::getNeighbours4), those
// outside the map left out: found without reading the tiles, which lie far apart.
template <class Visit>
void forEachSide(int2 at, int2 mapSize, Visit visit) {
    static constexpr int kEdges[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (const auto& [dx, dy] : kEdges) {
        const int2 side(at.x + dx, at.y + dy);
        if (side.x >= 0 && side.y >= 0 && side.x < mapSize.x && side.y < mapSize.y) visit(side);
    }
}

// An offset runs from the tile to the object's position, not the other way round. With the object
// at (10, 10), the offset {4, 2} means the tile (6, 8).
bool footprintOffsetIn(const Tile* tile, const std::string& type, std::span<const int2> offsets) {
    const Object* object = tile ? tile->getObject() : nullptr;
    if (!object || object->getTypeName() != type) return false;
    const int2 d = object->getPosition() - tile->getPosition();
    return std::find(offsets.begin(), offsets.end(), d) != offsets.end();
}
} // namespace

// The four road types share one kind; other type names come back unchanged.
std::string networkKindOf(const std::string& typeName) { return isRoadKind(typeName) ? "Building_Road" : typeName; }

bool isRoadKind(const std::string& typeName) {
    return typeName == "Building_Road" || typeName == "Building_RoadBlock" || typeName == "Building_BridgeStart" ||
           typeName == "Building_BridgeTransi";
}

// One tile on each side takes a pipe. For a capacitor at (10, 10) these are (10, 8), (6, 8), (8,
// 10) and (8, 6).
bool acceptsPipeCapacitor(const Tile* tile) {
    // Plain arrays: a table first built while a save's roads enter the map would be the scene's.
    static const int2 offsets[] = {{0, 2}, {4, 2}, {2, 0}, {2, 4}};
    return footprintOffsetIn(tile, "Building_Capacitor", offsets);
}

// Two tiles on each side take a pipe and the corners do not: for a factory at (10, 10), the
// offsets {3, 1} and {3, 2} are the tiles (7, 9) and (7, 8).
bool acceptsPipeAutomatonFactory(const Tile* tile) {
    static const int2 offsets[] = {{0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {1, 3}, {2, 3}};
    return footprintOffsetIn(tile, "Building_AutomatonFactory", offsets);
}

bool isCapacitorPipeSide(const Tile* tile) { return acceptsPipeCapacitor(tile) || acceptsPipeAutomatonFactory(tile); }

NetworkGrids::NetworkGrids(ObjectManager* owner) : m_pOwner(owner), m_vGrids(2) {}

NetworkGrids::~NetworkGrids() {
    for (Grid& grid : m_vGrids)
        for (NetworkNode* node : grid) delete node;
}

// Grid 1 holds pipelines. Any other kind, even one that is no road, falls to grid 0.
size_t NetworkGrids::gridIndex(const std::string& kind) { return isPipelineType(kind) ? 1 : 0; }

void NetworkGrids::loadSpriteNames(const AtlasMap& names) {
    m_mSprites.clear();
    m_mVariantCounts.clear();
    // The cached variant lists hold pointers from the former atlas map, so they must go together
    // with the names.
    m_mVariants.clear();
    // The part before the first underscore is dropped and the last part is the variant number.
    // "a_NRNN_Road_0_2" is stored as "NRNN_Road_0_2" and adds one to the count of "NRNN_Road_0".
    // Names with fewer than two underscores are skipped.
    for (const auto& [name, atlas] : names) {
        const size_t first = name.find('_');
        const size_t last = name.rfind('_');
        if (first == std::string::npos || last <= first) continue;
        m_mSprites[name.substr(first + 1)] = atlas;
        ++m_mVariantCounts[name.substr(first + 1, last - first - 1)];
    }
    m_iMapSize = getMapSize();
    for (Grid& grid : m_vGrids) grid.resize(size_t(std::max(0, m_iMapSize.x * m_iMapSize.y)), nullptr);
}

// The coordinates are checked before the index is built, because a column past the edge would land
// in the next row: on a map 50 wide, (50, 2) gives 150, which is the tile (0, 3). The size check
// covers grids that are still empty.
NetworkNode* NetworkGrids::nodeAt(size_t grid, int2 tile) const {
    if (tile.x < 0 || tile.y < 0 || tile.x >= m_iMapSize.x || tile.y >= m_iMapSize.y) return nullptr;
    const size_t index = size_t(tile.x + tile.y * m_iMapSize.x);
    return index < m_vGrids[grid].size() ? m_vGrids[grid][index] : nullptr;
}

NetworkNode* NetworkGrids::getNode(int2 tile, const std::string& kind) const { return nodeAt(gridIndex(kind), tile); }

// False only when another object of the same family, road or pipeline, stands on the first
// footprint tile. A pipe over a road still registers, as the two live in separate grids.
bool NetworkGrids::wouldRegister(Object* object) const {
    const std::span<const int2> footprint = object->getTileCoords(0);
    const Tile* tile = tileAt(footprint.empty() ? object->getPosition() : footprint.front());
    const Object* standing = tile ? tile->getObject() : nullptr;
    if (!standing || standing == object) return true;
    const bool bothRoads = isRoadKind(standing->getTypeName()) && isRoadKind(object->getTypeName());
    const bool bothPipes = isPipelineObject(standing) && isPipelineObject(object);
    return !bothRoads && !bothPipes;
}

void NetworkGrids::addNode(Object* object) {
    const size_t grid = gridIndex(object->getTypeName());
    object->updateTileLists();
    const int2 position = object->getPosition();
    if (!wouldRegister(object)) {
        // A ghost over a piece of its own family shows as an isolated piece.
        const NetworkNode* existing = nodeAt(grid, position);
        static const std::string isolated = "NNNN";
        applySprite(object, spriteWordOf(object->getTypeName()), existing ? existing->level : 0, isolated);
        return;
    }
    if (position.x < 0 || position.y < 0 || position.x >= m_iMapSize.x || position.y >= m_iMapSize.y) return;
    const size_t index = size_t(position.x + position.y * m_iMapSize.x);
    if (index >= m_vGrids[grid].size()) return;
    auto* node = new NetworkNode();
    node->x = position.x;
    node->y = position.y;
    node->object = object;
    node->family = familyOf(object->getTypeName());
    node->spriteWord = spriteWordOf(object->getTypeName());
    // A node already in the slot is replaced. If its object is removed later, removeNode finds a
    // different owner here and leaves the new node alone.
    delete m_vGrids[grid][index];
    m_vGrids[grid][index] = node;
    // The node has to be in its slot before relinkFrom runs, because the neighbours look it up
    // there to choose their own letters.
    updateNode(node, false);
    relinkFrom(object, false);
}

// The node is looked up at the object's present position, so this must be called before the object
// moves away. The slot is emptied before the neighbours are relinked, or they would still show a
// link to it.
void NetworkGrids::removeNode(Object* object) {
    const size_t grid = gridIndex(object->getTypeName());
    const int2 position = object->getPosition();
    NetworkNode* node = nodeAt(grid, position);
    // Only the object's own node goes: a ghost that was never registered leaves the piece
    // already on the tile alone.
    if (!node || node->object != object || !wouldRegister(object)) return;
    m_vGrids[grid][size_t(position.x + position.y * m_iMapSize.x)] = nullptr;
    delete node;
    relinkFrom(object, false);
}

// A changed pipeline reaches two tiles far. With a pipe at (5, 5), a road at (6, 5) and a pipe at
// (7, 5), a change at (5, 5) updates the road and then, through the nested call, the pipe at (7,
// 5), whose letter towards the road depends on the pipe beyond it.
void NetworkGrids::relinkFrom(Object* object, bool ownKindOnly) {
    const int2 position = object->getPosition();
    if (!tileAt(position)) return;
    forEachSide(position, m_iMapSize, [&](int2 at) {
        if (NetworkNode* road = nodeAt(0, at)) updateNode(road, false);
        if (NetworkNode* pipe = nodeAt(1, at)) updateNode(pipe, false);
        // A road next to a changed pipeline checks its pipe crossing again.
        if (!ownKindOnly && isPipelineObject(object))
            if (NetworkNode* road = nodeAt(0, at)) relinkFrom(road->object, true);
    });
}

void NetworkGrids::refreshNodesAt(const std::shared_ptr<std::vector<Tile*>>& tiles) {
    if (!tiles) return;
    for (const Tile* tile : *tiles) {
        if (!tile) continue;
        if (NetworkNode* road = nodeAt(0, tile->getPosition())) updateNode(road, false);
        if (NetworkNode* pipe = nodeAt(1, tile->getPosition())) updateNode(pipe, false);
    }
}

// The asking pipe's own tile is passed as the exception; otherwise it would count as its own
// continuation. A pipe on any other side of the road will do, not only the one opposite.
bool NetworkGrids::roadCarriesPipeBeyond(Object* road, int2 except) const {
    for (const int2& t : road->getTileCoords(1)) {
        if (t == except) continue;
        const NetworkNode* pipe = nodeAt(1, t);
        if (pipe && !hasRefusedTint(pipe->object)) return true;
    }
    return false;
}

// The first match decides: a node of the same grid gives its family letter, and only pipelines
// look further, at extractors, the pipe sides of capacitors and factories, and roads to pass
// under. Outside the map the letter is N.
char NetworkGrids::computeSideLetter(bool pipelineKind, int2 position, int2 side) const {
    const int2 t = position + side;
    if (t.x < 0 || t.y < 0 || t.x >= m_iMapSize.x || t.y >= m_iMapSize.y) return 'N';
    if (const NetworkNode* node = nodeAt(pipelineKind ? 1 : 0, t)) return node->family;
    if (!pipelineKind) return 'N';
    const Tile* tile = tileAt(t);
    const Object* standing = tile ? tile->getObject() : nullptr;
    if ((standing && standing->getTypeName() == "Building_Extractor") || isCapacitorPipeSide(tile)) return 'P';
    // The pipe goes on under a road to another pipe.
    if (const NetworkNode* road = nodeAt(0, t))
        if (roadCarriesPipeBeyond(road->object, position)) return 'R';
    return 'N';
}

void NetworkGrids::updateNode(NetworkNode* node, bool force) {
    Object* object = node->object;
    const bool pipeline = node->family == 'P';
    const int2 position = object->getPosition();
    char letters[4];
    for (size_t j = 0; j < 4; ++j) letters[j] = computeSideLetter(pipeline, position, kSides[j]);
    const std::string_view sides(letters, 4);
    // A crossing under a road shows only on a pipe that also has a direct P link: "NRNN" becomes
    // "NNNN", while "PRNN" stays.
    if (pipeline && sides.find('R') != std::string_view::npos && sides.find('P') == std::string_view::npos)
        std::replace(std::begin(letters), std::end(letters), 'R', 'N');
    // Pipes don't enter a road's letters, so the crossing must be settled before the early return
    // for an unchanged code below.
    if (node->family == 'R') {
        // A road with pipes beside it on two or more sides shows the crossing with steam.
        int pipes = 0;
        for (const int2& t : object->getTileCoords(1)) {
            if (t == position) continue;
            const NetworkNode* pipe = nodeAt(1, t);
            if (pipe && !hasRefusedTint(pipe->object)) ++pipes;
        }
        const bool crossing = pipes >= 2;
        static const std::string pipeSprite = "Pipeline", steam = "SteamFx";
        object->setSubSpriteVisible(pipeSprite, crossing);
        if (ComponentPartialAnimation* parts = object->getPartialAnimationComponent())
            parts->setPartState(steam, crossing ? 3 : 0);
    }
    char code[4];
    // Shifts the letters with the view: at rotation 1, "RNNN" becomes "NRNN". The rotation must
    // not be negative, or the index would leave the array.
    for (int j = 0; j < 4; ++j) code[size_t((j + g_viewRotation) % 4)] = letters[size_t(j)];
    // Leaving here also spares an unchanged piece a new random draw, so it keeps its variant when
    // a neighbour is updated.
    if (node->code == std::string_view(code, 4) && !force) return;
    node->code.assign(code, 4);
    applySprite(object, node->spriteWord, node->level, node->code);
}

// Gives the word's index in a list that only grows, so indexes held by nodes stay valid. Bridge
// types get -1, which makes applySprite leave their image alone; a road block shares the road's
// images.
int NetworkGrids::spriteWordOf(const std::string& type) {
    if (type == "Building_BridgeStart" || type == "Building_BridgeTransi") return -1;
    const std::string word = type == "Building_RoadBlock" ? "Road" : type.substr(type.find('_') + 1);
    const auto known = std::find(m_vSpriteWords.begin(), m_vSpriteWords.end(), word);
    if (known != m_vSpriteWords.end()) return int(known - m_vSpriteWords.begin());
    m_vSpriteWords.push_back(word);
    return int(m_vSpriteWords.size()) - 1;
}

size_t NetworkGrids::VariantKeyHash::operator()(const VariantKey& key) const {
    return std::hash<std::string>()(key.code) ^ (size_t(unsigned(key.word)) << 40) ^ (size_t(unsigned(key.level)) << 8);
}

// Builds each list once and keeps it, even when empty. Numbers are expected to run from 0 without
// gaps: with variants 0 and 2 the count is 2, so the list holds variant 0 and a null for the
// missing 1, and variant 2 is not reached.
const std::vector<AtlasInfo*>& NetworkGrids::variantsOf(int word, int level, const std::string& code) {
    const auto [slot, added] = m_mVariants.try_emplace(VariantKey{word, level, code});
    if (!added) return slot->second;
    const std::string name = code + "_" + m_vSpriteWords[size_t(word)] + "_" + std::to_string(level);
    const auto count = m_mVariantCounts.find(name);
    for (int n = 0; count != m_mVariantCounts.end() && n < count->second; ++n) {
        const auto sprite = m_mSprites.find(name + "_" + std::to_string(n));
        slot->second.push_back(sprite == m_mSprites.end() ? nullptr : sprite->second);
    }
    return slot->second;
}

void NetworkGrids::applySprite(Object* object, int word, int level, const std::string& code) {
    if (word < 0) return;
    const std::vector<AtlasInfo*>& variants = variantsOf(word, level, code);
    // Also keeps the remainder below from dividing by zero.
    if (variants.empty()) return;
    // The draw is the game's own sequence: it is made whether or not the variant has an image.
    if (AtlasInfo* image = variants[size_t(std::rand() % int(variants.size()))]) object->setImage(*image);
}

// Draws a variant anew even if the level is the same. A ghost without a node of its own changes
// nothing.
void NetworkGrids::setNodeLevel(Object* object, int level) {
    NetworkNode* node = nodeAt(gridIndex(object->getTypeName()), object->getPosition());
    if (!node || node->object != object) return;
    node->level = level;
    applySprite(object, node->spriteWord, level, node->code);
}

// Without force, only nodes whose code has changed, for instance after the view turned, get a new
// image.
void NetworkGrids::refreshSprites(bool force, const std::string& kind) {
    for (NetworkNode* node : gridOf(kind))
        if (node) updateNode(node, force);
}

void NetworkGrids::refreshAll(const std::string& kind) {
    refreshSprites(false, kind);
    refreshGrid(kind);
}

void NetworkGrids::refreshGrid(const std::string& kind) {
    const size_t grid = gridIndex(kind);
    // Each node is numbered in grid order, then every network takes the smallest number among
    // its nodes: the nodes joined by the links are merged into sets whose root is that number.
    thread_local std::vector<int> root;
    // The scratch list outlives the scene.
    const SceneArena::Outside kept;
    root.clear();
    for (NetworkNode* node : m_vGrids[grid])
        if (node) {
            // The number doubles as the node's index in the root list, and each node starts as its
            // own root.
            node->networkId = int(root.size());
            root.push_back(node->networkId);
        }
    // Finds the root, then hangs every node on the way directly under it to shorten later
    // searches. With roots 0, 0, 1, find(2) returns 0 and leaves 0, 0, 0.
    const auto find = [&](int id) {
        int top = id;
        while (root[size_t(top)] != top) top = root[size_t(top)];
        while (root[size_t(id)] != top) id = std::exchange(root[size_t(id)], top);
        return top;
    };
    for (NetworkNode* node : m_vGrids[grid])
        if (node)
            forEachLinked(node, grid, [&](const NetworkNode* other) {
                const int a = find(node->networkId), b = find(other->networkId);
                if (a != b) root[size_t(std::max(a, b))] = std::min(a, b);
            });
    // Needs its own pass, since a later link can still lower a root: after 2-3 and then 1-3 are
    // joined, all three end at 1. The numbers may have gaps and can change with the next run, so
    // they are only good for comparing within one grid.
    for (NetworkNode* node : m_vGrids[grid])
        if (node) node->networkId = find(node->networkId);
}

// Visits the nodes on the four sides and, for pipelines, those one road tile further, round a
// corner too. Two road tiles in a row break the link: pipes at (5, 5) and (8, 5) are not joined
// across roads at (6, 5) and (7, 5).
template <class Visit>
void NetworkGrids::forEachLinked(const NetworkNode* node, size_t grid, Visit visit) const {
    const std::span<const int2> footprint = node->object->getTileCoords(0);
    const int2 first = footprint.empty() ? node->object->getPosition() : footprint.front();
    if (!tileAt(first)) return;
    forEachSide(first, m_iMapSize, [&](int2 n) {
        if (const NetworkNode* other = nodeAt(grid, n)) {
            visit(other);
            return;
        }
        if (grid != 1 || !nodeAt(0, n)) return;
        // Pipelines on the two sides of a road tile belong to one network, as long as the
        // pipe on the far side is laid (stands on its tile).
        forEachSide(n, m_iMapSize, [&](int2 w) {
            const NetworkNode* pipe = nodeAt(1, w);
            const Tile* tile = pipe && pipe != node ? tileAt(w) : nullptr;
            if (tile && tile->getObject() == pipe->object) visit(pipe);
        });
    });
}

// Gives -1 both for a tile without a node and for a node added since the last numbering.
int NetworkGrids::getNetworkId(int2 tile, const std::string& kind) const {
    const NetworkNode* node = nodeAt(gridIndex(kind), tile);
    if (!node || node->networkId == NetworkNode::kUnnumbered) return -1;
    return node->networkId;
}

bool NetworkGrids::sameNetwork(int2 a, int2 b, const std::string& kind) const {
    const int idB = getNetworkId(b, kind);
    // Checking one side is enough: a missing number at the other tile is -1 too and cannot equal a
    // real one.
    if (idB == -1) return false;
    return getNetworkId(a, kind) == idB;
}

// Returns the free tile in the zone beside the building that touches a road, not the road's own
// tile. The first match in the order of the surrounding tiles wins; NO_POSITION means there is
// none.
int2 NetworkGrids::findAdjacentRoadTile(Building* building) const {
    for (const int2& t : building->getTileCoords(1)) {
        const Tile* tile = tileAt(t);
        if (!tile || int(tile->getBlocker()) > 0 || !g_placementServices.isInZone(t)) continue;
        for (const Tile* n : tile->getNeighbours4())
            if (n->getObject() && isRoadKind(n->getObject()->getTypeName())) return t;
    }
    return NO_POSITION;
}

// Reads no network numbers, so the answer holds even before refreshGrid. Capacitors and automaton
// factories must be touched at one of their pipe sides; other buildings may be touched anywhere.
bool NetworkGrids::isPipeJoined(const Object* building) const {
    if (!building) return false;
    const bool sided =
        building->getTypeName() == "Building_Capacitor" || building->getTypeName() == "Building_AutomatonFactory";
    for (const int2& q : building->getTileCoords(1)) {
        const NetworkNode* pipe = nodeAt(1, q);
        const Tile* tile = tileAt(q);
        if (!pipe || !tile || !isPipelineObject(pipe->object) ||
            pipe->object->getPlacementState() != PlacementState::Placed)
            continue;
        for (const Tile* b : tile->getNeighbours4())
            if (b->getObject() == building && (!sided || isCapacitorPipeSide(b))) return true;
    }
    return false;
}

// Looks for a network number found both at a pipe side of the consumer and beside the source. Only
// the consumer is held to its pipe sides, so a consumer that is neither capacitor nor automaton
// factory gets false. Both objects must be non-null.
bool NetworkGrids::arePipeConnected(Object* consumer, Object* source) const {
    for (const int2& q : consumer->getTileCoords(1)) {
        const Tile* tileQ = tileAt(q);
        if (!tileQ || !tileQ->getObject() || tileQ->getObject()->getPlacementState() != PlacementState::Placed)
            continue;
        for (const Tile* b : tileQ->getNeighbours4()) {
            if (b->getObject() != consumer || !isCapacitorPipeSide(b)) continue;
            const int id = getNetworkId(q, "Building_Pipeline");
            // Without this, two unnumbered pipes would match each other on -1.
            if (id == -1) continue;
            for (const int2& s : source->getTileCoords(1)) {
                const Tile* tileS = tileAt(s);
                if (tileS && tileS->getObject() && tileS->getObject()->getPlacementState() == PlacementState::Placed &&
                    getNetworkId(s, "Building_Pipeline") == id)
                    return true;
            }
        }
    }
    return false;
}
