#include "world/ObjectManager.h"

#include "events/EventBus.h"
#include "events/Event_MapLoading.h"
#include "inventory/Inventory.h"
#include "building/Monument.h"
#include "building/UnitProdBuilding.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Building.h"
#include "object/ComponentPartialAnimation.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalHouse.h"
#include "object/GlobalRoad.h"
#include "object/GlobalObject.h"
#include "object/Object.h"
#include "object/ObjectConstants.h"
#include "object/HousePoor.h"
#include "object/ObjectLoader.h"
#include "object/Remains.h"
#include "object/Path.h"
#include "object/PlacementServices.h"
#include "object/WorkingPlace.h"
#include "visual/Camera.h"
#include "visual/PartialAnimation.h"
#include "visual/Sprite.h"
#include "visual/TextureNumbers.h"
#include "visual/TransitionManager.h"
#include "scene/FrontEnd.h"
#include "scene/Map.h"
#include "scene/MigrantManager.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "util/SaveFields.h"
#include "util/SaveReader.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/SavedObjectNotes.h"
#include "world/PathManager.h"
#include "world/ZoneManager.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <typeinfo>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_set>

ObjectManager* g_objectManager = nullptr;

namespace {
const char* const kSourceFile = "Object\\ObjectManager\\objectmanager";

// The soft-check form with the original location, for the two registry faults.
void reportRegistryFault(const char* condition, int line, const char* message) {
    std::cerr << "\nAssertion `" << condition << "` failed in " << kSourceFile << " line " << line << ": \n"
              << message << "\n\n";
}

// Names compared as views: a length that differs settles it without reading the text, which
// matters for the draw pass asking for every object in view.
bool isRoadLikePiece(std::string_view type) {
    return type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_BridgeStart" ||
           type == "Building_BridgeTransi";
}

// Drawn flat under everything standing on their tiles: road pieces, bridges and ore.
float flatDepthOffset(std::string_view type) {
    if (isRoadLikePiece(type)) return 100.f;
    static constexpr std::string_view kOre[] = {"Building_Copper1x1", "Building_Gold1x1", "Building_Iron1x1",
                                                "Building_Copper2x2", "Building_Gold2x2", "Building_Iron2x2"};
    for (const std::string_view ore : kOre)
        if (type == ore) return 0.9f;
    return -1.f;
}

// Ruins never stand on water, bridges' water, or the other tile types that carry no ground.
bool leavesRuin(int tileType) {
    switch (tileType) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
    case 11:
    case 12: return false;
    default: return true;
    }
}

} // namespace

ObjectManager::ObjectManager(Map* map, TransitionManager* transitions, TimeManager* time,
                             TotalAnimationManager* animations, SubSpritesManager* subSprites,
                             RectangularManager* rectangulars, PartialAnimationManager* partialAnimations,
                             LuaManager* lua, InhabitantManager* inhabitants, HistoricManager* history, World* world)
    : m_pLua(lua), m_pTransitions(transitions),
      m_pLoader(new ObjectLoader(animations, subSprites, rectangulars, partialAnimations, g_textureNumbers)),
      m_pPathManager(new PathManager(this)), m_pNetworks(new NetworkGrids(this)), m_pZoneManager(new ZoneManager(this)),
      m_vSprites(std::make_shared<std::vector<Sprite*>>()), m_pMap(map), m_pTime(time),
      m_pTool(new ConstructionTool(this)), m_pMigrants(new MigrantManager(lua)), m_pInhabitants(inhabitants),
      m_pHistory(history), m_pWorld(world), m_pGlobalInventory(new Inventory()) {
    m_subscriptions.add(g_eventBus.subscribe<Event_MapLoading>(this, &ObjectManager::onMapLoading));
    g_objectManager = this;
    if (lua) {
        initObjectConstants();
        loadBuildingConstants();
    }
}

ObjectManager::~ObjectManager() {
    // Objects go while the services they may call on their way out still exist.
    m_vSprites->clear();
    releaseDeleted();
    for (Object* object : m_vRegistry) delete object;
    m_vRegistry.clear();
    m_vSlotClocks.clear();
    m_vSlotWork.clear();
    m_vSlotDay.clear();
    m_vSlotFlat.clear();
    m_vSlotViews.clear();
    m_vSlotKept.clear();
    m_vSlotMarked.clear();
    m_vMarkedSlots.clear();
    m_umSlots.clear();
    m_umObjects.clear();
    m_mObjectsByType.clear();
    m_mTypeLists.clear();
    m_lDeletionQueue.clear();
    m_sQueued.clear();
    m_vCollapseList.clear();
    delete m_pTool;
    m_pTool = nullptr;
    delete m_pMigrants;
    delete m_pZoneManager;
    delete m_pNetworks;
    delete m_pPathManager;
    delete m_pLoader;
    // Objects deleted after this point must not reach the city-wide stock.
    if (g_objectManager == this) g_objectManager = nullptr;
    delete m_pGlobalInventory;
}

void ObjectManager::onMapLoading(const Event_MapLoading& event) { m_fMapDiagonal = event.m_fExtent; }

// Registry and lifecycle.

int ObjectManager::freshIndex() {
    if (m_iBiggestIndice < INT_MAX) return m_iBiggestIndice++;
    // Two billion objects later: the first index nobody holds.
    int index = 0;
    while (m_umObjects.count(index)) ++index;
    return index;
}

Object* ObjectManager::createObject(int index, const std::string& typeName, int2 tile, int2 size) {
    Object* object = registerObject(index, typeName, tile, size);
    if (object) object->updateTileLists();
    return object;
}

Object* ObjectManager::registerObject(int index, const std::string& typeName, int2 tile, int2 size) {
    Object* prototype = m_pLoader->getPrototype(typeName);
    SOFT_CHECK(prototype != nullptr, ("No object type " + typeName + ": the object is not created").c_str());
    if (!prototype) return nullptr;
    if (index < 0) index = freshIndex();
    else m_iBiggestIndice = std::max(m_iBiggestIndice, index == INT_MAX ? INT_MAX : index + 1);
    while (m_umObjects.count(index)) {
        reportRegistryFault("bIndiceFree", 614, "Indice for object not free !");
        index = freshIndex();
    }
    Object* object = prototype->clone(nullptr);
    m_umObjects[index] = object;
    m_umSlots[index] = m_vRegistry.size();
    registerSlot(object);
    m_vSlotFlat.back() = flatDepthOffset(typeName);
    object->setDirectionRaw(g_viewRotation);
    object->setIndex(index);
    object->setPosition(tile, false);
    m_mObjectsByType[typeName][index] = object;
    m_mTypeLists.erase(typeName);
    object->setSize(g_viewRotation % 2 == 1 ? int2(size.y, size.x) : size);
    return object;
}

void ObjectManager::registerSlot(Object* object) {
    keepFramePass();
    ++m_iRegistryChanges;
    m_vRegistry.push_back(object);
    ComponentPartialAnimation* parts = object->getPartialAnimationComponent();
    m_vSlotClocks.push_back(parts ? m_clocks.attach(*parts) : PartClocks::Span{});
    m_vSlotWork.push_back(object->frameWork());
    m_vSlotDay.push_back(object->dayWork() == DayWork::None ? kDayNever : kDayAlways);
    m_vSlotFlat.push_back(-1.f);
    m_vSlotViews.push_back(viewOf(object));
    m_vSlotKept.emplace_back();
    // Its index and place come after: it is worked out again before the next pass.
    m_vSlotMarked.push_back(1);
    m_vMarkedSlots.push_back(uint32_t(m_vRegistry.size() - 1));
}

void ObjectManager::unregisterSlot(size_t slot) {
    keepFramePass();
    ++m_iRegistryChanges;
    // The last object takes the slot, with everything kept of it.
    m_vRegistry[slot] = m_vRegistry.back();
    m_vSlotClocks[slot] = m_vSlotClocks.back();
    m_vSlotWork[slot] = m_vSlotWork.back();
    m_vSlotDay[slot] = m_vSlotDay.back();
    m_vSlotFlat[slot] = m_vSlotFlat.back();
    m_vSlotViews[slot] = m_vSlotViews.back();
    m_vSlotKept[slot] = m_vSlotKept.back();
    if (m_vSlotMarked.back() && !m_vSlotMarked[slot]) {
        m_vSlotMarked[slot] = 1;
        m_vMarkedSlots.push_back(uint32_t(slot));
    }
    m_vRegistry.pop_back();
    m_vSlotClocks.pop_back();
    m_vSlotWork.pop_back();
    m_vSlotDay.pop_back();
    m_vSlotFlat.pop_back();
    m_vSlotViews.pop_back();
    m_vSlotKept.pop_back();
    m_vSlotMarked.pop_back();
}

void ObjectManager::deleteObject(Object* object, bool ghost, bool keepToolSelection, int removalFlag) {
    const auto found = object ? m_umObjects.find(object->getIndex()) : m_umObjects.end();
    if (found == m_umObjects.end() || found->second != object) {
        reportRegistryFault("bAssert", 641, "Delete inexistant object !");
        return;
    }
    // Only an object that reached the map has tiles, grids and counts to give back.
    if (!ghost && object->getPlacementState() == PlacementState::Placed) {
        object->onRemoved(removalFlag);
        // Whatever its class left behind, no tile keeps pointing at it.
        for (const int2& t : ZoneManager::rectTileCoords(object->getPosition(), object->getSize()))
            if (const Tile* tile = getTile(t.x, t.y); tile && tile->getObject() == object)
                m_pZoneManager->releaseFootprint(t, int2(1, 1));
    } else if (ghost) {
        m_vWalkerRangeTypes.clear();
        setMapFilter(m_sActiveFilter);
    }
    if (!keepToolSelection && m_pTool) m_pTool->forgetObject(object);
    // Collapses are processed from the back of the list: the search starts there.
    if (auto* listed = m_vCollapseList.empty() ? nullptr : dynamic_cast<Building*>(object);
        listed && listed->isOnCollapseList()) {
        listed->setOnCollapseList(false);
        m_vCollapseList.erase(std::next(std::find(m_vCollapseList.rbegin(), m_vCollapseList.rend(), object)).base());
    }
    const std::string& type = object->getTypeName();
    if (isRoadLikePiece(type) || type == "Building_Pipeline") {
        m_pNetworks->removeNode(object);
        if (type != "Building_Pipeline") replanUnitsThrough(0, object->getPosition());
    }
    m_umObjects.erase(found);
    const auto slot = m_umSlots.find(object->getIndex());
    // The object may still be read until it is freed: its clocks go back to its parts.
    if (ComponentPartialAnimation* parts = object->getPartialAnimationComponent())
        m_clocks.detach(*parts, m_vSlotClocks[slot->second]);
    m_umSlots[m_vRegistry.back()->getIndex()] = slot->second;
    unregisterSlot(slot->second);
    m_umSlots.erase(object->getIndex());
    m_mTypeLists.erase(type);
    m_mObjectsByType[type].erase(object->getIndex());
    // A deletion that bypasses the queue must not pull the object from under a running pass.
    if (m_sQueued.erase(object))
        m_lDeletionQueue.erase(std::find(m_lDeletionQueue.begin(), m_lDeletionQueue.end(), object));
    // Freed at the start of the next frame update: until then the draw list of this frame,
    // built before, may still point at its sprites.
    m_sGraveyard.insert(object);
    m_vGraveyard.push_back(object);
}

void ObjectManager::scheduleDeletion(Object* object) {
    if (!object || !m_sQueued.insert(object).second) return;
    m_lDeletionQueue.push_back(object);
}

void ObjectManager::deleteAllObjects() {
    m_lDeletionQueue.clear();
    m_sQueued.clear();
    for (Object* object : snapshot()) {
        m_lDeletionQueue.push_back(object);
        m_sQueued.insert(object);
    }
    while (!m_lDeletionQueue.empty()) {
        Object* object = m_lDeletionQueue.back();
        m_lDeletionQueue.pop_back();
        m_sQueued.erase(object);
        deleteObject(object, object->getPlacementState() != PlacementState::Placed, false, 1);
    }
    endPass();
    m_vSprites->clear();
    releaseDeleted();
}

void ObjectManager::addToCollapseList(Building* building) {
    if (!building || building->isOnCollapseList()) return;
    building->setOnCollapseList(true);
    m_vCollapseList.push_back(building);
}

void ObjectManager::noteCollapseRisk(Building* building) {
    if (building) m_vCollapseWarnings.push_back(building->getPosition());
}

int2 ObjectManager::getCollapsePosition() const {
    return m_vCollapseList.empty() ? int2(-1, -1) : m_vCollapseList.front()->getPosition();
}

void ObjectManager::processCollapses() {
    std::vector<Object*> ruins;
    while (!m_vCollapseList.empty()) {
        Building* building = m_vCollapseList.back();
        const std::string collapsedType = building->getTypeName();
        const std::vector<int2> footprint = ZoneManager::rectTileCoords(building->getPosition(), building->getSize());
        deleteObject(building, false, false, 0); // also takes it off the list
        g_placementServices.countStatistic("STAT_COLLAPSE");
        for (const int2& t : footprint) {
            const Tile* tile = getTile(t.x, t.y);
            if (!tile || !leavesRuin(tile->getTileType())) continue;
            Object* ruin = createObject(-1, "Building_Remains", t, int2(1, 1));
            if (!ruin) continue;
            ruin->onAddedToMap(false);
            g_placementServices.updateMinimapTiles(tilesOfList(ruin, 0));
            if (auto* remains = dynamic_cast<Remains*>(ruin)) remains->setIdFrom(collapsedType);
            if (ComponentPartialAnimation* parts = ruin->getPartialAnimationComponent()) {
                auto effect = parts->getParts().find("Fx" + std::to_string(ruin->getVariant()));
                if (effect == parts->getParts().end()) effect = parts->getParts().find("Fx0");
                if (effect != parts->getParts().end()) {
                    effect->second->setCurrentState(2); // RunningOnce
                    effect->second->clock().frame = 0;
                    effect->second->clock().timer = 0.f;
                }
            }
            if (joinsTransitions(ruin)) ruins.push_back(ruin);
        }
    }
    // The building's own transitions went with it; the ruins blend into the ground as any
    // placed building does, all in one rebuild.
    updateTransitionsAt(ruins);
}

// Lookups.

Object* ObjectManager::getObjectByIndex(int index) const {
    const auto found = m_umObjects.find(index);
    return found == m_umObjects.end() ? nullptr : found->second;
}

const ObjectManager::TypeTable& ObjectManager::objectsOfType(const std::string& typeName) const {
    static const TypeTable kNone;
    const auto found = m_mObjectsByType.find(typeName);
    return found == m_mObjectsByType.end() ? kNone : found->second;
}

ObjectManager::TypeList ObjectManager::listOfType(const std::string& typeName) const {
    TypeList& list = m_mTypeLists[typeName];
    if (!list) {
        auto objects = std::make_shared<std::vector<Object*>>();
        for (const auto& entry : objectsOfType(typeName)) objects->push_back(entry.second);
        list = std::move(objects);
    }
    return list;
}

Object* ObjectManager::getFirstObjectOfType(const std::string& typeName) const {
    for (const auto& [index, object] : objectsOfType(typeName))
        if (object->getPlacementState() == PlacementState::Placed) return object;
    return nullptr;
}

int ObjectManager::countPlacedObjects(const std::string& typeName) const {
    int count = 0;
    for (const auto& [index, object] : objectsOfType(typeName))
        if (object->getPlacementState() == PlacementState::Placed) ++count;
    return count;
}

void ObjectManager::notifyLinkedRemoved(int index, const std::string& typeName) {
    // A home may create or queue walkers while it hears the news: walk a copy.
    std::vector<Object*> placed;
    for (const auto& [i, object] : objectsOfType(typeName))
        if (object->getPlacementState() == PlacementState::Placed) placed.push_back(object);
    for (Object* object : placed) object->onLinkedRemoved(index);
}

void ObjectManager::replanUnitsThrough(int minLevel, int2 tile) {
    for (Object* object : snapshot()) {
        if (isGone(object)) continue;
        const std::shared_ptr<Path> path = object->getPath();
        if (!path || path->m_vCoords.empty() || path->m_iBlocker < minLevel) continue;
        if (std::find(path->m_vCoords.begin(), path->m_vCoords.end(), tile) == path->m_vCoords.end()) continue;
        bool planned;
        if (path->m_iTarget == -1) {
            planned = m_pPathManager->planPathToTile(path->m_iBlocker, path->m_bDiagonal, path->back(),
                                                     path->m_vCoords.front());
            // The new path is this unit's own; a path to an object is given directly.
            if (planned) m_pPathManager->giveLastPathTo(object);
        } else {
            planned = m_pPathManager->planPathToObject(object, getObjectByIndex(path->m_iTarget), path->m_iBlocker,
                                                       path->m_bDiagonal, true, int2(-1, -1));
        }
        if (!planned)
            object->setPath(std::make_shared<Path>(std::vector<int2>(), path->m_iBlocker, path->m_bDiagonal, -1));
    }
    endPass();
}

void ObjectManager::replanUnitsAroundBuilding(int index) {
    const Object* building = getObjectByIndex(index);
    if (!building) return;
    for (const int2& t : ZoneManager::rectTileCoords(building->getPosition(), building->getSize()))
        replanUnitsThrough(3, t);
}

void ObjectManager::updateTransitionsAt(const std::vector<Object*>& objects) {
    if (!m_pTransitions || objects.empty()) return;
    m_pTransitions->setBuildingTransitions(ZoneManager::collectObjectTiles(objects, 0));
    m_pTransitions->refreshTransitionsAround(ZoneManager::collectObjectTiles(objects, 2));
    m_pTransitions->rebuildSprites();
}

// Tiles and zones.

Tile* ObjectManager::getTile(int column, int row) const {
    if (!m_pMap) return nullptr;
    const int2 size = m_pMap->getSize();
    if (column < 0 || row < 0 || column >= size.x || row >= size.y) return nullptr;
    const auto& tiles = m_pMap->getTiles();
    const size_t index = size_t(column) + size_t(row) * size_t(size.x);
    return index < tiles.size() ? tiles[index] : nullptr;
}

bool ObjectManager::isAtMapBorder(const Object* object) const {
    const int2 map = m_pMap ? m_pMap->getSize() : int2(0, 0);
    const int2 p = object->getPosition(), s = object->getSize();
    return p.x + 1 >= map.x - 1 || p.x - s.x <= 0 || p.y + 1 >= map.y - 1 || p.y - s.y <= 0;
}

std::shared_ptr<std::vector<Tile*>> ObjectManager::getZonedTilesAround(const Object* object) const {
    auto tiles = std::make_shared<std::vector<Tile*>>();
    for (const int2& t : object->getTileCoords(1))
        if (m_pZoneManager->isInZone(t)) tiles->push_back(getTile(t.x, t.y));
    return tiles;
}

Tile* ObjectManager::getRoadEntryTile(const Object* building) const {
    const auto tiles = m_pZoneManager->getAdjacentRoadTiles(building, 1, false, false);
    if (tiles->empty() || !m_pZoneManager->isInZone(tiles->front()->getPosition())) return nullptr;
    return tiles->front();
}

std::shared_ptr<std::vector<Tile*>> ObjectManager::getAdjacentRoadTiles(const Object* building, int maxBlocker,
                                                                        bool corners, bool cornerFirst) const {
    return m_pZoneManager->getAdjacentRoadTiles(building, maxBlocker, corners, cornerFirst);
}

// Passes.

const std::vector<Object*>& ObjectManager::snapshot() {
    ++m_iPassDepth;
    if (m_iPassDepth > 1) {
        // A pass inside a pass (a re-plan during a frame update) walks its own copy.
        static thread_local std::vector<Object*> nested;
        nested = m_vRegistry;
        return nested;
    }
    m_vPass = m_vRegistry;
    return m_vPass;
}

void ObjectManager::endPass() { --m_iPassDepth; }

void ObjectManager::keepFramePass() {
    if (!m_bFramePassOpen) return;
    m_bFramePassOpen = false;
    m_vPass = m_vRegistry;
    m_vPassClocks = m_vSlotClocks;
    m_vPassFlat = m_vSlotFlat;
}

void ObjectManager::releaseDeleted() {
    // Nothing may be freed while a pass walks the registry it took.
    if (m_iPassDepth > 0) return;
    for (Object* object : m_vGraveyard) delete object;
    m_vGraveyard.clear();
    m_sGraveyard.clear();
}

void ObjectManager::update(Camera* camera, float dayFraction) {
    switch (m_pTool ? m_pTool->getMode() : ConstructionTool::Idle) {
    case ConstructionTool::PathDrag: m_pTool->updatePathDrag(); break;
    case ConstructionTool::RectDrag: m_pTool->updateRectDrag(); break;
    case ConstructionTool::DestructionDrag: m_pTool->updateBridgeDrag(); break;
    default: break;
    }
    for (Object* object : m_pPathManager->getHighlighted()) object->setShaderPair(0.f, 0.f);
    m_pPathManager->getHighlighted().clear();
    // Last frame's draw list goes before the objects deleted since are freed.
    m_vSprites->clear();
    m_vItems.clear();
    releaseDeleted();
    processCollapses();
    m_pMigrants->update(this, dayFraction);

    int2 screen = m_iScreenSize;
    if (screen.x <= 0 || screen.y <= 0) {
        const std::optional<int2> resolution = g_frontEnd ? g_frontEnd->getResolution() : std::nullopt;
        screen = resolution ? *resolution : (camera ? camera->getScreenSize() : int2(1, 1));
    }
    const float W = float(std::max(1, screen.x)), H = float(std::max(1, screen.y));
    const float z = camera ? camera->m_fCameraZoom : 1.f;
    const float2 c = camera ? camera->m_fCameraPosition : float2(0.f, 0.f);
    const float minX = (-2.2f * z - c.x) * W / (W + H), maxX = (2.2f * z - c.x) * W / (W + H);
    const float minY = (-2.2f * z - c.y) * H / (W + H), maxY = (2.2f * z - c.y) * H / (W + H);

    // Objects made or deleted meanwhile leave the pass as it began; nothing is copied for
    // the frames that change nothing.
    ++m_iPassDepth;
    m_bFramePassOpen = true;
    if (m_iPassDepth > 1) keepFramePass();
    const std::uint64_t registryAtSnapshot = m_iRegistryChanges;
    // Only the objects whose frame update can do something are reached, in the registry's
    // order as ever: most buildings stand placed, and theirs does nothing.
    m_vPassWorking.clear();
    for (size_t i = 0; i < m_vRegistry.size(); ++i)
        if (m_vSlotWork[i] != FrameWork::None)
            m_vPassWorking.push_back({m_vRegistry[i], std::uint32_t(i), m_vSlotWork[i]});
    // The walkers' records (object, path, next step) are asked for a few working objects
    // before their turn, one hop of the chain per step.
    constexpr size_t kFrameStride = 4;
    for (size_t k = 0; k < m_vPassWorking.size(); ++k) {
        for (int hop = 0; hop < Object::kFrameHops; ++hop)
            if (const size_t ahead = k + size_t(Object::kFrameHops - hop) * kFrameStride; ahead < m_vPassWorking.size())
                m_vPassWorking[ahead].object->prefetchForFrame(hop);
        const size_t i = m_vPassWorking[k].slot;
        Object* object = m_vPassWorking[k].object;
        if (leftOutOfPass(object)) continue;
        if (m_vPassWorking[k].work == FrameWork::WhileGhost && object->getPlacementState() != PlacementState::Ghost) {
            // Placed or dragged, it never follows the cursor again (unless it is woken).
            if (i < m_vRegistry.size() && m_vRegistry[i] == object) m_vSlotWork[i] = FrameWork::None;
            continue;
        }
        object->frameUpdate();
    }

    showFilterWalkerRanges();

    // The registry as the pass found it is the live one unless a frame update made or deleted
    // an object: the bounds kept for its slots then hold.
    if (m_bCullFromBounds && m_iRegistryChanges == registryAtSnapshot)
        drawFromViews(dayFraction, float2(minX, minY), float2(maxX, maxY));
    else {
        keepFramePass();
        drawByWalk(m_vPass, dayFraction, float2(minX, minY), float2(maxX, maxY));
        // The marks are read off here too, or frames that each make an object would pile them up.
        refreshViews();
    }
    m_bFramePassOpen = false;
    endPass();

    sortDrawList();
    m_vSprites->assign(m_vSorted.begin(), m_vSorted.end());

    while (!m_lDeletionQueue.empty()) {
        Object* object = m_lDeletionQueue.back();
        m_lDeletionQueue.pop_back();
        m_sQueued.erase(object);
        deleteObject(object, false, false, 0);
    }
}

void ObjectManager::drawByWalk(const std::vector<Object*>& pass, float dayFraction, float2 viewMin, float2 viewMax) {
    // Nothing is kept of this frame: the registry may have changed under the pass.
    ++m_iDrawFrame;
    // The objects lie scattered on the heap: each is fetched a few objects ahead of its turn.
    // Every object's part clocks run, in the registry's order as the random pauses are drawn,
    // from the flat array; the parts themselves are placed only in view.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < pass.size(); ++i) {
        if (i + 2 * kAhead < pass.size()) pass[i + 2 * kAhead]->prefetchFront();
        if (i + kAhead < pass.size()) pass[i + kAhead]->prefetchDrawingParts();
        Object* object = pass[i];
        if (leftOutOfPass(object)) continue;
        // Most parts are invisible effects: the flat clocks tell it without reaching them.
        const bool partsShown = m_clocks.advance(m_vPassClocks[i], object->getRotatedDirection(), dayFraction);
        if (object->placeInView(dayFraction, viewMin, viewMax, partsShown))
            collectItems(object, object->getIndex(), m_vPassFlat[i], partsShown);
    }
}

void ObjectManager::drawFromViews(float dayFraction, float2 viewMin, float2 viewMax) {
    refreshViews();
    const uint32_t frame = ++m_iDrawFrame;
    // A filter's overlays follow the day's values: nothing is kept while one is shown.
    const bool keep = m_vFilterTypes.empty() && m_iResourceFilter < 0;
    const size_t n = m_vRegistry.size();
    // Every object's part clocks run first, in the registry's order as the random pauses are
    // drawn: placing and listing sprites draws none and reads only an object's own clocks.
    // Only the objects placed every frame and those whose bounds meet the view are visited;
    // of those, the ones that list last frame's items unchanged are not reached.
    m_vVisit.clear();
    m_vReach.clear();
    for (size_t i = 0; i < n; ++i) {
        const PartClocks::Span span = m_vSlotClocks[i];
        const SlotView& view = m_vSlotViews[i];
        bool partsShown = false;
        if (span.count != 0) {
            Object* object = m_vRegistry[i];
            if (leftOutOfPass(object)) continue;
            // Most parts are invisible effects: the flat clocks tell it without reaching them.
            partsShown = m_clocks.advance(
                span, view.mode == ViewMode::PlacedEveryFrame ? object->getRotatedDirection() : view.direction,
                dayFraction);
        }
        if (view.mode == ViewMode::Hidden ||
            (view.mode == ViewMode::Bounded &&
             (view.left >= viewMax.x || view.right <= viewMin.x || view.top >= viewMax.y || view.bottom <= viewMin.y)))
            continue;
        // A placed object that marked no change and shows no part lists last frame's sprites,
        // which nothing has touched since.
        const bool reuse = keep && !partsShown && frame > 1 && m_vSlotKept[i].frame == frame - 1;
        m_vVisit.push_back({uint32_t(i), reuse, partsShown});
        if (!reuse) m_vReach.push_back(uint32_t(i));
    }
    // The objects reached lie scattered on the heap: each is fetched a few ahead of its turn.
    constexpr size_t kAhead = 8;
    size_t reached = 0;
    for (const Visit& visit : m_vVisit) {
        const size_t i = visit.slot;
        Object* object = m_vRegistry[i];
        if (leftOutOfPass(object)) continue;
        KeptItems& kept = m_vSlotKept[i];
        if (visit.reuse) {
            m_vItems.insert(m_vItems.end(), m_vCollected.begin() + kept.first,
                            m_vCollected.begin() + kept.first + kept.count);
            kept.first = uint32_t(m_vItems.size() - kept.count);
            kept.frame = frame;
            continue;
        }
        if (reached + 2 * kAhead < m_vReach.size()) m_vRegistry[m_vReach[reached + 2 * kAhead]]->prefetchFront();
        if (reached + kAhead < m_vReach.size()) m_vRegistry[m_vReach[reached + kAhead]]->prefetchDrawingParts();
        ++reached;
        const SlotView& view = m_vSlotViews[i];
        const size_t first = m_vItems.size();
        if (object->placeInView(dayFraction, viewMin, viewMax, visit.partsShown))
            collectItems(object, view.index, m_vSlotFlat[i], visit.partsShown);
        const bool keepable = keep && !visit.partsShown && view.placed && view.mode == ViewMode::Bounded;
        kept = {uint32_t(first), uint32_t(m_vItems.size() - first), keepable ? frame : 0};
    }
}

void ObjectManager::collectItems(Object* object, int index, float offset, bool partsShown) {
    // The sort keys are taken while the object's sprites are at hand.
    m_vDrawList.clear();
    collectSprites(object, offset, partsShown, m_vDrawList);
    for (size_t k = 0; k < m_vDrawList.size(); ++k) {
        Sprite* sprite = m_vDrawList[k];
        m_vItems.push_back({sprite->m_fDepth, sprite->m_vPosition.y, index, int(k), sprite});
    }
}

ObjectManager::SlotView ObjectManager::viewOf(const Object* object) {
    SlotView view{0.f,
                  0.f,
                  0.f,
                  0.f,
                  object->getIndex(),
                  std::int8_t(object->getRotatedDirection()),
                  ViewMode::PlacedEveryFrame,
                  object->getPlacementState() == PlacementState::Placed};
    if (object->placedEveryFrame()) return view;
    const Object::CullBounds bounds = object->cullBounds();
    view.left = bounds.left;
    view.right = bounds.right;
    view.top = bounds.top;
    view.bottom = bounds.bottom;
    view.mode = object->isShown() ? ViewMode::Bounded : ViewMode::Hidden;
    return view;
}

void ObjectManager::noteViewChanged(const Object* object) {
    const auto slot = m_umSlots.find(object->getIndex());
    if (slot == m_umSlots.end() || m_vRegistry[slot->second] != object || m_vSlotMarked[slot->second]) return;
    m_vSlotMarked[slot->second] = 1;
    m_vMarkedSlots.push_back(uint32_t(slot->second));
}

void ObjectManager::refreshViews() {
    // A turn of the view or another map moves every object's sprite.
    const bool all = m_iViewsRotation != g_viewRotation || m_iViewsMap != g_mapSize;
    m_iViewsRotation = g_viewRotation;
    m_iViewsMap = g_mapSize;
    for (const uint32_t slot : m_vMarkedSlots) {
        if (slot >= m_vRegistry.size() || !m_vSlotMarked[slot]) continue;
        m_vSlotMarked[slot] = 0;
        m_vSlotKept[slot].frame = 0;
        if (!all) m_vSlotViews[slot] = viewOf(m_vRegistry[slot]);
    }
    m_vMarkedSlots.clear();
    if (all)
        for (size_t i = 0; i < m_vRegistry.size(); ++i) {
            m_vSlotViews[i] = viewOf(m_vRegistry[i]);
            m_vSlotKept[i].frame = 0;
        }
}

void ObjectManager::wakeFrameUpdate(const Object* object) {
    const auto slot = m_umSlots.find(object->getIndex());
    if (slot == m_umSlots.end() || m_vRegistry[slot->second] != object) return;
    m_vSlotWork[slot->second] = object->frameWork();
}

void ObjectManager::wakeDailyUpdate(const Object* object) {
    const auto slot = m_umSlots.find(object->getIndex());
    if (slot == m_umSlots.end() || m_vRegistry[slot->second] != object) return;
    m_vSlotDay[slot->second] = object->dayWork() == DayWork::None ? kDayNever : kDayAlways;
}

bool ObjectManager::drawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.y != b.y) return a.y > b.y;
    if (a.object != b.object) return a.object < b.object;
    return a.rank < b.rank;
}

void ObjectManager::sortDrawList() {
    // An item collected at the same place as last frame with the same keys keeps its place
    // among the kept ones: the order is total, so they stay sorted and the rest merge in.
    const auto same = [](const DrawItem& a, const DrawItem& b) {
        return a.sprite == b.sprite && a.depth == b.depth && a.y == b.y && a.object == b.object && a.rank == b.rank;
    };
    const size_t before = m_vCollected.size();
    m_vKept.assign(before, UINT32_MAX);
    m_vFresh.clear();
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        if (i < before && same(m_vItems[i], m_vCollected[i])) m_vKept[m_vSortedAt[i]] = uint32_t(i);
        else m_vFresh.push_back(uint32_t(i));
    }
    if (m_vFresh.empty() && m_vItems.size() == before) {
        m_vCollected.swap(m_vItems);
        return; // last frame's order stands
    }
    if (m_vFresh.size() * 2 > m_vItems.size()) {
        // Most moved: all are sorted afresh.
        m_vKept.clear();
        m_vFresh.resize(m_vItems.size());
        for (size_t i = 0; i < m_vFresh.size(); ++i) m_vFresh[i] = uint32_t(i);
    } else {
        std::erase(m_vKept, UINT32_MAX);
    }
    sortFreshItems(before);
    // The merge writes the sorted list and where each item stands in it as it goes.
    const size_t count = m_vItems.size();
    m_vOrder.resize(count);
    m_vSortedAt.resize(count);
    m_vSorted.resize(count);
    size_t k = 0, f = 0, o = 0;
    const auto put = [&](uint32_t at, Sprite* sprite) {
        m_vOrder[o] = at;
        m_vSortedAt[at] = uint32_t(o);
        m_vSorted[o++] = sprite;
    };
    while (k < m_vKept.size() && f < m_vFreshItems.size()) {
        const DrawItem& kept = m_vItems[m_vKept[k]];
        if (drawsBefore(m_vFreshItems[f].item, kept)) {
            put(m_vFreshItems[f].at, m_vFreshItems[f].item.sprite);
            ++f;
        } else {
            put(m_vKept[k++], kept.sprite);
        }
    }
    for (; k < m_vKept.size(); ++k) put(m_vKept[k], m_vItems[m_vKept[k]].sprite);
    for (; f < m_vFreshItems.size(); ++f) put(m_vFreshItems[f].at, m_vFreshItems[f].item.sprite);
    m_vCollected.swap(m_vItems);
}

void ObjectManager::sortFreshItems(size_t before) {
    // A fresh item listed at the same place as last frame (a walker a step further) is taken
    // in last frame's sorted order: it moves little, so the sort has little left to do.
    m_vFreshFlag.assign(before, 0);
    size_t placed = 0;
    for (const uint32_t i : m_vFresh)
        if (i < before && m_vItems[i].sprite == m_vCollected[i].sprite) {
            m_vFreshFlag[i] = 1;
            ++placed;
        }
    m_vFreshItems.clear();
    if (placed > 0)
        for (const uint32_t at : m_vOrder)
            if (at < before && m_vFreshFlag[at]) m_vFreshItems.push_back({m_vItems[at], at});
    for (const uint32_t i : m_vFresh)
        if (i >= before || !m_vFreshFlag[i]) m_vFreshItems.push_back({m_vItems[i], i});
    // An insertion sort while the items are nearly in order; past a few moves per item the
    // rest goes to the general sort. The order is total: both give the same list.
    const auto first = [](const FreshItem& a, const FreshItem& b) { return drawsBefore(a.item, b.item); };
    const size_t budget = 8 * m_vFreshItems.size() + 64;
    size_t moves = 0;
    for (size_t a = 1; a < m_vFreshItems.size() && moves <= budget; ++a) {
        const FreshItem item = m_vFreshItems[a];
        size_t b = a;
        for (; b > 0 && moves <= budget && first(item, m_vFreshItems[b - 1]); --b, ++moves)
            m_vFreshItems[b] = m_vFreshItems[b - 1];
        m_vFreshItems[b] = item;
    }
    if (moves > budget) std::sort(m_vFreshItems.begin(), m_vFreshItems.end(), first);
}

std::vector<Sprite*> ObjectManager::sortDrawListAnew() const {
    std::vector<DrawItem> items = m_vCollected;
    std::sort(items.begin(), items.end(), drawsBefore);
    std::vector<Sprite*> sprites;
    for (const DrawItem& item : items) sprites.push_back(item.sprite);
    return sprites;
}

void ObjectManager::collectSprites(Object* object, float offset, bool partsShown, std::vector<Sprite*>& list) {
    const std::string& type = object->getTypeName();
    const bool placed = object->getPlacementState() == PlacementState::Placed;
    // A large building cut into pieces is drawn by its pieces alone: its main image is the
    // whole picture, which would hide the walkers between them.
    const auto pieces = [&] {
        const bool cut = object->appendRectangularSprites(false, nullptr, list);
        object->appendSubSprites(list);
        if (partsShown) object->appendPartialAnimationSprites(list);
        if (!cut) list.push_back(object->getMainSprite());
    };
    const auto full = [&] {
        object->updateDepth();
        pieces();
    };
    if (!m_vFilterTypes.empty() && placed && object->getDescriptor() && object->getDescriptor()->affectedByFilter &&
        std::find(m_vFilterTypes.begin(), m_vFilterTypes.end(), type) == m_vFilterTypes.end()) {
        drawOverlay(object, list);
        return;
    }
    if (m_iResourceFilter < 0) {
        if (!placed) {
            object->updateGhostSprites();
            pieces();
        } else if (offset >= 0.f) {
            drawFlat(object, offset, partsShown, list);
        } else {
            full();
        }
        return;
    }
    if (!object->showsResource(m_iResourceFilter)) drawOverlay(object, list);
    else if (offset >= 0.f) drawFlat(object, 0.9f, partsShown, list);
    else full();
}

void ObjectManager::drawOverlay(Object* object, std::vector<Sprite*>& list) {
    Sprite* overlay = object->updateOverlaySprite(m_sActiveFilter);
    object->updateDepth();
    if (!overlay) return;
    object->appendRectangularSprites(true, overlay, list);
    list.push_back(overlay);
}

void ObjectManager::drawFlat(Object* object, float offset, bool partsShown, std::vector<Sprite*>& list) {
    const int2 v = directionToVector(g_viewRotation);
    const int2 p = object->getPosition(), s = object->getSize();
    const float base = (float(p.y) - 0.5f * float(s.y)) * float(v.y) + (float(p.x) - 0.5f * float(s.x)) * float(v.x);
    Sprite* main = object->getMainSprite();
    main->m_fDepth = base - offset;
    list.push_back(main);
    size_t first = list.size();
    object->appendSubSprites(list);
    for (size_t i = first; i < list.size(); ++i) list[i]->m_fDepth = base - 0.8f;
    first = list.size();
    if (partsShown) object->appendPartialAnimationSprites(list);
    for (size_t i = first; i < list.size(); ++i) list[i]->m_fDepth = base - 0.7f;
}

void ObjectManager::setMapFilter(const std::string& name) {
    m_sActiveFilter = name;
    m_vWalkerRangeTypes.clear();
    if (name.empty()) {
        m_vFilterTypes.clear();
        return;
    }
    const auto found = m_mFilters.find(name);
    if (found == m_mFilters.end()) return;
    const MapFilter& filter = found->second;
    const size_t count = size_t(std::clamp(filter.walkerRangeCount, 0, int(filter.types.size())));
    m_vWalkerRangeTypes.assign(filter.types.begin(), filter.types.begin() + long(count));
    m_vFilterTypes = filter.types;
}

void ObjectManager::setResourceFilter(const std::string& resourceName) {
    m_iResourceFilter = -1;
    if (resourceName == "None") return;
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), resourceName);
    if (found != g_resourceNames.end()) m_iResourceFilter = int(found - g_resourceNames.begin());
}

void ObjectManager::showFilterWalkerRanges() {
    // Each listed type's placed buildings and allowed previews tint the road pieces their
    // walker reaches; a refused preview shows nothing.
    for (const std::string& type : m_vWalkerRangeTypes)
        for (const auto& [index, object] : objectsOfType(type)) {
            auto* building = dynamic_cast<UnitProdBuilding*>(object);
            if (!building || building->getShaderPair() == float2(-1.f, 1.f)) continue;
            if (building->getPlacementState() == PlacementState::Placed ||
                building->getPlacementState() == PlacementState::Ghost)
                building->showWalkerRange();
        }
}

void ObjectManager::refreshAfterRotation() {
    for (Object* object : snapshot()) {
        if (isGone(object)) continue;
        object->updateImage();
        object->frameUpdate();
        object->updateScreenPosition(0.f);
    }
    endPass();
}

// Daily pass and scene start.

void ObjectManager::dailyUpdate() {
    m_lastOutZone = int2(-1, -1);
    const std::vector<Object*>& pass = snapshot();
    // What the day of each object is waiting for, as the pass began; an object created or
    // moved in the registry meanwhile keeps its own entry to be written.
    m_vDayWaits = m_vSlotDay;
    const std::vector<std::uint64_t>& waits = m_vDayWaits;
    const auto tileChanges = [] { return g_influenceChanges + g_groundChanges; };
    const std::uint64_t changesAtStart = tileChanges();
    const auto skipped = [&](size_t i) { return waits[i] == kDayNever || waits[i] == changesAtStart; };
    // Hop h of an object's records is asked for (hops - h) x stride objects before its turn.
    constexpr size_t kStride = 3;
    for (size_t i = 0; i < pass.size(); ++i) {
        for (int hop = 0; hop < Object::kDayHops; ++hop) {
            const size_t ahead = i + size_t(Object::kDayHops - hop) * kStride;
            if (ahead < pass.size() && !skipped(ahead) && !isGone(pass[ahead])) pass[ahead]->prefetchForDay(hop);
        }
        Object* object = pass[i];
        // A settled object stays left out only while no change came since it settled; one woken
        // by an earlier object's day has its live entry written.
        const std::uint64_t wait = i < m_vRegistry.size() && m_vRegistry[i] == object ? m_vSlotDay[i] : waits[i];
        if (wait == kDayNever || wait == tileChanges()) continue;
        if (isGone(object) || object->getPlacementState() != PlacementState::Placed) continue;
        object->dailyUpdate();
        if (!isGone(object)) object->rememberDayRecords();
        if (wait == kDayNever || i >= m_vRegistry.size() || m_vRegistry[i] != object) continue;
        if (object->dayWork() == DayWork::UntilTilesChange)
            m_vSlotDay[i] = object->daySettled() ? tileChanges() : kDayAlways;
    }
    endPass();
    // One notice a day however many buildings wore down together: it points at the first.
    if (!m_vCollapseWarnings.empty() && m_pLua) m_pLua->popUp("CollapseWarning", m_vCollapseWarnings.front());
    m_vCollapseWarnings.clear();
    if (m_vCollapseList.empty())
        m_iDaysWithoutCollapse = m_iDaysWithoutCollapse == UINT_MAX ? 0 : m_iDaysWithoutCollapse + 1;
    else m_iDaysWithoutCollapse = 0;
    updateAdviser();
}

void ObjectManager::updateAdviser() {
    // The adviser sits in the first town hall: the statistics open while it is switched on
    // and works this month.
    const auto* townhall = dynamic_cast<const WorkingPlace*>(getFirstObjectOfType("Building_Townhall"));
    const bool advises = townhall && townhall->isActive() && townhall->isActiveThisMonth();
    if (m_pGUI) m_pGUI->setButtonActive(advises, "Container_BotBar/Decoration_Botbar/Button_Adviser");
}

void ObjectManager::init() {
    m_pZoneManager->loadSettings(m_pLua);
    m_pNetworks->loadSpriteNames(m_pLoader->getTextureData()->getCircuitSprites());
    m_pGUI = g_frontEnd;
    if (m_pLua) readFilters(*m_pLua);
}

void ObjectManager::readFilters(LuaManager& lua) {
    // A scene start reads the tables anew, whatever an earlier start left.
    m_mFilters.clear();
    m_vRebelTargets.clear();
    const LuaRef filters = LuaRef::global(lua.getState(), "filters");
    if (filters.isTable()) {
        for (int i = 1; i <= filters.length(); ++i) {
            const LuaRef entry = filters[i];
            if (!entry.isTable() || !entry[1].isString() || !entry[2].isTable()) continue;
            const LuaRef body = entry[2];
            if (!body[1].isNumber() || !body[2].isTable()) continue;
            MapFilter filter;
            filter.walkerRangeCount = body[1].toInt("filters");
            const LuaRef types = body[2];
            for (int k = 1; k <= types.length(); ++k)
                if (types[k].isString()) filter.types.push_back(types[k].toString("filters"));
            m_mFilters.emplace(entry[1].toString("filters"), std::move(filter));
        }
    }
    const LuaRef targets = LuaRef::global(lua.getState(), "rebelTarget");
    if (targets.isTable())
        for (int i = 1; i <= targets.length(); ++i)
            if (targets[i].isString()) m_vRebelTargets.push_back(targets[i].toString("rebelTarget"));
}

void ObjectManager::applyLevelVariant(Object* object, int level, bool faceRoad) {
    const auto& counts = object->getVariantCounts();
    const auto found = counts.find(level);
    const int count = found == counts.end() ? 0 : found->second;
    object->setLevelAndVariant(int2(level, count > 0 ? std::rand() % count : 0));
    if (faceRoad) object->setDirectionRaw(findRoadFacingDirection(object));
    object->updateImage();
}

// Terrain transitions.

bool ObjectManager::joinsTransitions(Object* object) {
    const std::string& type = object->getTypeName();
    if (type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_Pipeline") {
        const auto* road = dynamic_cast<const GlobalRoad*>(object->getDescriptor());
        return road && road->transition;
    }
    if (type.find("Building") == std::string::npos) return false;
    const auto* descriptor = dynamic_cast<const GlobalBuilding*>(object->getDescriptor());
    return descriptor && descriptor->transition;
}

void ObjectManager::applyBuildingTransitions(const std::vector<Object*>& objects) {
    if (!m_pTransitions || objects.empty()) return;
    // Each tile is listed once, where it is first met, flagged by map cell.
    const int2 mapSize = m_pMap ? m_pMap->getSize() : int2(0, 0);
    const size_t cells = size_t(std::max(mapSize.x, 0)) * size_t(std::max(mapSize.y, 0));
    std::vector<bool> inFootprints(cells), inAround(cells);
    TransitionTiles footprints, around;
    for (const Object* object : objects) {
        m_pZoneManager->appendObjectTiles(object, 0, inFootprints, footprints);
        m_pZoneManager->appendTilesAround(object->getPosition(), object->getSize(), 2, inAround, around);
    }
    m_pTransitions->setBuildingTransitions(footprints);
    m_pTransitions->refreshTransitionsAround(around);
    m_pTransitions->rebuildSprites();
}

// Save form.

const SaveFields<ObjectManager>& ObjectManager::saveFields() {
    using F = SaveFields<ObjectManager>;
    static const F fields(
        "objManager", "The objects: the index counter, two switches, the migrants and every placed object.", [](F& f) {
            f.number("biggestIndice", &ObjectManager::m_iBiggestIndice, 0, F::kAny,
                     "the largest object index handed out")
                .flag("isGhost", &ObjectManager::m_bIsGhost)
                .flag("isMaintenance", &ObjectManager::m_bIsMaintenance)
                .part(
                    "migrantManager",
                    "described under `<migrantManager>`; an old save without it keeps the migrants as they are",
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        manager.m_pMigrants->save(*e->GetDocument(), e);
                    },
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        if (e->FirstChildElement("migrantManager")) manager.m_pMigrants->load(*e->GetDocument(), e);
                    })
                // No index is handed out twice in a scene, so none is free for reuse: the counter
                // already lies beyond every index given, the unsaved ghosts' included.
                .child(
                    "deletedIndex", [](F&) {}, "always empty; what an old save lists in it is not read")
                .part(
                    "objects",
                    "one `<obj>` per placed object in the order they update, described under `<obj>`; "
                    "one of an unknown type or off the map is left out and counted",
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        savefields::ElementStream xObjects(e, "objects");
                        // Registry order, so that a loaded city updates its objects in the order it did.
                        for (Object* object : manager.m_vRegistry) {
                            // Ghosts never reached the map; what is queued for deletion is already gone.
                            if (object->getPlacementState() != PlacementState::Placed ||
                                manager.m_sQueued.count(object))
                                continue;
                            savefields::SaveOut obj = xObjects.write("obj");
                            object->write(obj);
                        }
                    },
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        manager.loadSavedObjects(savefields::child(e, "objects"));
                    });
        });
    return fields;
}

bool ObjectManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xManager = document.NewElement("objManager");
    parent->InsertEndChild(xManager);
    saveFields().save(*this, xManager);
    return true;
}

bool ObjectManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xManager = parent ? parent->FirstChildElement("objManager") : nullptr;
    // A save without objects has nothing to replace the scene's with.
    if (!xManager) return true;
    deleteAllObjects();
    m_iBiggestIndice = 0;
    m_iObjectsLeftOutOnLoad = 0;
    saveFields().load(*this, xManager);
    return true;
}

void ObjectManager::loadSavedObjects(tinyxml2::XMLElement* xObjects) {
    std::vector<int> transitions;
    // A save is the player's file: what cannot be trusted in it is left out or mended, and said so.
    SavedObjectNotes notes;
    // A save read by a SaveReader keeps its objects as text, each batch parsed as it comes.
    SaveReader::forEachItem(xObjects, "obj", [&](tinyxml2::XMLDocument& document, tinyxml2::XMLElement* xObj) {
        if (Object* object = loadSavedObject(document, xObj, notes); !object) ++m_iObjectsLeftOutOnLoad;
        else if (joinsTransitions(object)) transitions.push_back(object->getIndex());
    });
    notes.report();

    // Every object is back before any enters the map, so links between them hold. Each one's
    // tile lists were made after its fields were read, on this same map: entering it keeps them
    // unless the object moved or turned.
    {
        const Object::KeepBuiltTileLists keep;
        for (Object* object : snapshot())
            if (!isGone(object)) object->onAddedToMap(true);
    }
    endPass();

    std::vector<Object*> transitionObjects;
    for (int index : transitions)
        if (Object* object = getObjectByIndex(index)) transitionObjects.push_back(object);
    applyBuildingTransitions(transitionObjects);
    m_pNetworks->refreshAll("Building_Road");
    m_pNetworks->refreshAll("Building_Pipeline");
    m_pZoneManager->updateZones();
}

namespace {
// The text as QueryIntAttribute reads it, true when it did; the value is unchanged otherwise.
// A plain decimal number, as a save holds, is read without its sscanf.
bool queryInt(const char* text, int& value) {
    if (!text) return false;
    const char* digits = text + (*text == '-' ? 1 : 0);
    const size_t length = std::strlen(digits);
    // Nine digits always fit an int.
    if (length >= 1 && length <= 9 && std::all_of(digits, digits + length, [](char c) { return c >= '0' && c <= '9'; }))
        return std::from_chars(text, digits + length, value).ec == std::errc();
    int read = 0;
    if (!tinyxml2::XMLUtil::ToInt(text, &read)) return false;
    value = read;
    return true;
}

// What a saved object's element says before it is made, found in one walk over its attributes
// (an element's names are unique, so each is the one Attribute finds).
struct SavedHead {
    const char* id = nullptr;
    const char* index = nullptr;
    const char* x = nullptr;
    const char* y = nullptr;
    const char* direction = nullptr;
};
SavedHead savedHead(const tinyxml2::XMLElement* xObj) {
    SavedHead head;
    for (const tinyxml2::XMLAttribute* a = xObj->FirstAttribute(); a; a = a->Next()) {
        const char* name = a->Name();
        const char** slot = std::strcmp(name, "ID") == 0          ? &head.id
                            : std::strcmp(name, "index") == 0     ? &head.index
                            : std::strcmp(name, "x") == 0         ? &head.x
                            : std::strcmp(name, "y") == 0         ? &head.y
                            : std::strcmp(name, "direction") == 0 ? &head.direction
                                                                  : nullptr;
        if (slot) *slot = a->Value();
    }
    return head;
}
} // namespace

Object* ObjectManager::loadSavedObject(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* xObj,
                                       SavedObjectNotes& notes) {
    using Kind = SavedObjectNotes::Kind;
    const SavedHead head = savedHead(xObj);
    const char* id = head.id;
    if (!notes.accept(id && *id, Kind::NoType, "", [] { return "a saved object without an ID is left out"; }))
        return nullptr;
    const std::string type = id;
    const Object* prototype = m_pLoader->getPrototype(type);
    if (!notes.accept(prototype != nullptr, Kind::UnknownType, type,
                      [&] { return "saved object of the unknown type " + type + " is left out"; }))
        return nullptr;

    // An index that is not a number or is already taken gets a fresh one, as every new object
    // does: the object is kept, only what pointed at that index by mistake loses it.
    int index = -1;
    if (head.index) {
        const bool valid = queryInt(head.index, index) && index >= 0;
        if (!notes.accept(valid, Kind::BadIndex, type,
                          [&] { return "saved " + type + " with the index " + head.index + " gets a fresh index"; }))
            index = -1;
        else if (!notes.accept(!m_umObjects.count(index), Kind::TakenIndex, type, [&] {
                     return "saved " + type + " with the index " + std::to_string(index) +
                            ", already taken, gets a fresh index";
                 }))
            index = -1;
    }

    int2 tile(0, 0);
    queryInt(head.x, tile.x);
    queryInt(head.y, tile.y);
    int direction = 0;
    queryInt(head.direction, direction);
    int2 size = prototype->getSize();
    if (direction == 1 || direction == 3) std::swap(size.x, size.y);
    if (m_pMap) {
        // The footprint runs from tile - size + (1, 1) to tile.
        const int2 map = m_pMap->getSize();
        const bool inside = tile.x - size.x + 1 >= 0 && tile.y - size.y + 1 >= 0 && tile.x < map.x && tile.y < map.y;
        if (!notes.accept(inside, Kind::OffMap, type, [&] {
                return "saved " + type + " at (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) +
                       ") lies outside the map and is left out";
            }))
            return nullptr;
    }

    // Its tile lists wait for the saved direction and size: they are made once, below.
    Object* object = registerObject(index, type, tile, prototype->getSize());
    if (!object) return nullptr;
    const int registered = object->getIndex();
    // The saved direction turns the prototype's footprint, whatever the view rotation is.
    object->setDirectionRaw(0);
    object->setSize(prototype->getSize());
    object->load(document, xObj);
    object->setIndex(registered);
    object->updateTileLists();
    return object;
}

// House queries. The GUI's window kinds name a House too: the class is written "class House".

namespace {
template <class F>
void forPlacedHouses(const ObjectManager& objects, const std::string& typeName, F visit) {
    for (const auto& [index, object] : objects.objectsOfType(typeName))
        if (auto* house = dynamic_cast<class House*>(object);
            house && house->getPlacementState() == PlacementState::Placed)
            visit(*house);
}
} // namespace

int ObjectManager::countHousesAtLevel(int level, const std::string& typeName) const {
    int count = 0;
    forPlacedHouses(*this, typeName, [&](class House& house) { count += house.getLevel() >= level ? 1 : 0; });
    return count;
}

int ObjectManager::countInhabitantsAtLevel(int level, const std::string& typeName) const {
    int count = 0;
    forPlacedHouses(*this, typeName, [&](class House& house) {
        if (house.getLevel() >= level) count += house.getInhabitants();
    });
    return count;
}

float ObjectManager::getTopLevelHouseRatio() const { return getHouseRatios().topLevel; }

float ObjectManager::getFoodVarietyRatio() const { return getHouseRatios().foodVariety; }

float ObjectManager::getAlcoholVarietyRatio() const { return getHouseRatios().alcoholVariety; }

ObjectManager::HouseRatios ObjectManager::getHouseRatios() const {
    // The top level is that of the highest house (0 at least): the houses at it are counted
    // as the walk finds higher ones.
    int houses = 0, top = 0, atTop = 0, foodKinds = 0, alcoholKinds = 0;
    const auto& poorHouses = *listOfType("Building_HousePoor");
    for (size_t i = 0; i < poorHouses.size(); ++i) {
        // One walk over thousands of houses a day: each is asked for a few places ahead, and
        // one of the poor kind itself is told from its exact type instead of a cast's search.
        if (i + 8 < poorHouses.size() && poorHouses[i + 8]) poorHouses[i + 8]->prefetchForDay(0);
        Object* object = poorHouses[i];
        const auto* poor = object && typeid(*object) == typeid(HousePoor) ? static_cast<const HousePoor*>(object)
                                                                          : dynamic_cast<const HousePoor*>(object);
        const auto* house = poor ? poor : dynamic_cast<const class House*>(object);
        if (!house || house->getPlacementState() != PlacementState::Placed) continue;
        ++houses;
        if (house->getLevel() > top) {
            top = house->getLevel();
            atTop = 1;
        } else if (house->getLevel() == top) {
            ++atTop;
        }
        foodKinds += house->getFoodVar();
        if (poor) alcoholKinds += poor->getAlcoholVar();
    }
    HouseRatios ratios;
    if (houses == 0) return ratios;
    ratios.topLevel = float(atTop) / float(houses);
    if (!foodResources.empty()) ratios.foodVariety = float(foodKinds) / float(houses) / float(foodResources.size());
    if (!alcoholResources.empty())
        ratios.alcoholVariety = float(alcoholKinds) / float(houses) / float(alcoholResources.size());
    return ratios;
}

// Queries and whole-city services.

namespace {
bool isPlaced(const Object* object) { return object && object->getPlacementState() == PlacementState::Placed; }

bool isNetworkPiece(const std::string& type) {
    return type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_BridgeStart" ||
           type == "Building_BridgeTransi" || type == "Building_Pipeline";
}

// The storages that keep a resource, placed, in the type-table order.
std::vector<Object*> storagesOf(const ObjectManager& manager, int type) {
    std::vector<Object*> stores;
    if (type < 0 || type >= int(resLocation.size())) return stores;
    for (const auto& [index, object] : manager.objectsOfType(resLocation[size_t(type)]))
        if (isPlaced(object) && object->getInventorySystem()) stores.push_back(object);
    return stores;
}

int manhattan(int2 a, int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
} // namespace

bool ObjectManager::isFirstWonderFinished(const std::string& typeName) const {
    const auto* wonder = dynamic_cast<const Monument*>(getFirstObjectOfType(typeName));
    return wonder && wonder->isWonderFinished();
}

void ObjectManager::completeWonders() {
    for (const char* type :
         {"Building_WorldExpo", "Building_Observatory", "Building_ZeppelinHangar", "Building_RoyalGreenHouse"})
        if (auto* wonder = dynamic_cast<Monument*>(getFirstObjectOfType(type)); wonder && !wonder->isWonderFinished())
            wonder->setLevel(wonder->getLastLevel());
}

float ObjectManager::getCityStock(int type) const {
    return m_pGlobalInventory ? m_pGlobalInventory->getQuantity(type) : 0.f;
}

int ObjectManager::countActiveWorkingPlaces(const std::string& typeName) const {
    int count = 0;
    for (const auto& [index, object] : objectsOfType(typeName)) {
        const WorkingPlace* place = dynamic_cast<const WorkingPlace*>(object);
        if (isPlaced(object) && place && place->isActive() && place->isActiveThisMonth()) ++count;
    }
    return count;
}

std::pair<int, int> ObjectManager::getHouseGaugeCoverage(const std::string& houseType, int needType,
                                                         float floor) const {
    int covered = 0, counted = 0;
    auto* prototype = dynamic_cast<class House*>(m_pLoader->getPrototype(houseType));
    const auto* descriptor = prototype ? dynamic_cast<const GlobalHouse*>(prototype->getDescriptor()) : nullptr;
    if (!prototype || !descriptor) return {0, 0};
    const int minimum =
        needType == Need_Maintenance ? descriptor->collapseLevelMin : prototype->getLevelNeedingGauge(needType) - 1;
    for (const auto& [index, object] : objectsOfType(houseType)) {
        auto* house = dynamic_cast<class House*>(object);
        const Gauge* gauge = house && isPlaced(house) ? house->findGauge(needType) : nullptr;
        if (!gauge || house->getLevel() < minimum) continue;
        ++counted;
        if (gauge->actual > floor) ++covered;
    }
    return {covered, counted};
}

void ObjectManager::forceGhost(int n, const std::string& houseType) {
    int haunted = 0;
    for (const auto& [index, object] : objectsOfType(houseType)) {
        if (haunted >= n) break;
        auto* house = dynamic_cast<class House*>(object);
        const auto* descriptor = house ? dynamic_cast<const GlobalHouse*>(house->getDescriptor()) : nullptr;
        if (!descriptor || !isPlaced(house) || house->isHaunted() || house->getLevel() < descriptor->ghostTransLevelMin)
            continue;
        house->setHaunted(true);
        if (Gauge* ghost = house->findGauge(Need_Ghost)) ghost->actual = 0.f;
        ++haunted;
    }
}

std::pair<int, int> ObjectManager::getMaintenanceCoverage(float floor) const {
    int counted = 0, covered = 0;
    for (Object* object : m_vRegistry) {
        const std::string& type = object->getTypeName();
        if (type.find("Building") == std::string::npos || !isPlaced(object) || isNetworkPiece(type) ||
            type == "Building_HousePoor" || type == "Building_HouseRich")
            continue;
        Building* building = dynamic_cast<Building*>(object);
        const GlobalBuilding* descriptor = building ? building->getBuildingDescriptor() : nullptr;
        const Gauge* gauge = building ? building->findGauge(Need_Maintenance) : nullptr;
        if (!descriptor || !descriptor->collapse || !gauge) continue;
        ++counted;
        if (gauge->actual > floor) ++covered;
    }
    for (const char* houseType : {"Building_HousePoor", "Building_HouseRich"}) {
        const auto [houseCovered, houseCounted] = getHouseGaugeCoverage(houseType, Need_Maintenance, floor);
        counted += houseCounted;
        covered += houseCovered;
    }
    return {counted, covered};
}

void ObjectManager::forceCollapse(int n, const std::string& typeName) {
    int seen = 0;
    for (const auto& [index, object] : objectsOfType(typeName)) {
        if (seen >= n) break;
        if (!isPlaced(object)) continue;
        ++seen;
        if (Building* building = dynamic_cast<Building*>(object)) addToCollapseList(building);
    }
}

void ObjectManager::collapseNearMaintenance() {
    static const char* const kSpared[] = {"Building_Remains",     "Building_Road",         "Building_RoadBlock",
                                          "Building_BridgeStart", "Building_BridgeTransi", "Building_Maintenance"};
    std::vector<Building*> doomed;
    for (const auto& [index, object] : objectsOfType("Building_Maintenance")) {
        if (!isPlaced(object)) continue;
        for (const int2& t : object->getTileCoords(2)) {
            const Tile* tile = getTile(t.x, t.y);
            Object* occupant = tile && tile->getBlocker() == 5 ? tile->getObject() : nullptr;
            if (!occupant) continue;
            const std::string& type = occupant->getTypeName();
            if (type.find("Building") == std::string::npos ||
                std::any_of(std::begin(kSpared), std::end(kSpared), [&](const char* spared) { return type == spared; }))
                continue;
            Building* building = dynamic_cast<Building*>(occupant);
            const GlobalBuilding* descriptor = building ? building->getBuildingDescriptor() : nullptr;
            if (descriptor && descriptor->destructible && descriptor->remains) doomed.push_back(building);
        }
    }
    for (Building* building : doomed) addToCollapseList(building);
}

float ObjectManager::removeResource(int type, float quantity) {
    float rest = quantity;
    for (Object* store : storagesOf(*this, type)) {
        if (rest <= 0.f) break;
        InventorySystem* system = store->getInventorySystem();
        const float free = system->getStock().getQuantity(type) - system->getReserved().getQuantity(type);
        if (free <= 0.f) continue;
        const float wanted = std::min(rest, free);
        rest -= wanted - system->getStock().remove(wanted, type);
    }
    return std::max(0.f, rest);
}

float ObjectManager::addResource(int type, float quantity) {
    float rest = quantity;
    for (Object* store : storagesOf(*this, type)) {
        if (rest <= 0.f) break;
        InventorySystem* system = store->getInventorySystem();
        Inventory& stock = system->getStock();
        const bool hasRoom = std::any_of(stock.getSlots().begin(), stock.getSlots().end(),
                                         [](const Slot* slot) { return slot->m_fSize > slot->m_fQty; });
        if (!hasRoom) continue;
        const float room =
            system->getCapacity(type) - (stock.getQuantity(type) - system->getReserved().getQuantity(type));
        const float offered = std::min(rest, room);
        if (offered <= 0.f) continue;
        // Only what the storage took counts: the rest goes on to the next storage.
        float left = stock.addToTypeSlots(offered, type);
        while (left > 0.f && stock.hasFreeSlot()) {
            const float before = left;
            left = stock.addToFreeSlot(left, type);
            if (left >= before) break;
        }
        rest -= offered - left;
    }
    return std::max(0.f, rest);
}

void ObjectManager::fillResourceStorages(int type) {
    for (Object* store : storagesOf(*this, type)) {
        Inventory& stock = store->getInventorySystem()->getStock();
        float left = stock.addToTypeSlots(999999.875f, type);
        while (left > 0.f && stock.hasFreeSlot()) {
            const float before = left;
            left = stock.addToFreeSlot(left, type);
            if (left >= before) break;
        }
    }
}

int2 ObjectManager::spawnRebel(int* rebelIndex) {
    const int2 none(-1, -1);
    // Asked every day while the poor are unhappy enough: the types' flat lists are read in place,
    // and a placed object is looked for instead of counting them all.
    const auto anyPlaced = [](const std::vector<Object*>& objects) {
        return std::any_of(objects.begin(), objects.end(), isPlaced);
    };
    const TypeList houseList = listOfType("Building_HousePoor");
    const std::vector<Object*>& houses = *houseList;
    if (!anyPlaced(houses)) return none;
    const auto startTiles = [this](const Object* object) {
        return m_pZoneManager->getAdjacentRoadTiles(object, 1, true, false);
    };
    for (int tries = 0; tries < 100; ++tries) {
        Object* house = houses[size_t(std::rand()) % houses.size()];
        const TileList starts = startTiles(house);
        if (!starts || starts->empty() || !isPlaced(house)) continue;
        Object* target = nullptr;
        for (const std::string& type : m_vRebelTargets) {
            const TypeList candidateList = listOfType(type);
            const std::vector<Object*>& candidates = *candidateList;
            if (!anyPlaced(candidates)) continue;
            for (int pick = 0; pick < 100 && !target; ++pick) {
                Object* candidate = candidates[size_t(std::rand()) % candidates.size()];
                const TileList around = startTiles(candidate);
                if (around && !around->empty() && isPlaced(candidate) && m_pZoneManager->hasZoneAccess(candidate))
                    target = candidate;
            }
            if (target) break;
        }
        if (!target) return none;
        const int2 start = starts->front()->getPosition();
        if (!m_pPathManager || !m_pPathManager->planPathToTile(7, false, start, target->getPosition())) return none;
        Object* rebel = createObject(-1, "Unit_Rebel", start, int2(1, 1));
        if (!rebel) return none;
        rebel->onAddedToMap(false);
        if (rebelIndex) *rebelIndex = rebel->getIndex();
        return start;
    }
    return none;
}

std::vector<Object*> ObjectManager::findObjectsNear(Object* centre, const std::string& text, int radius,
                                                    bool strict) const {
    std::vector<Object*> found;
    if (!centre) return found;
    const int2 from = centre->getPosition();
    for (Object* object : m_vRegistry) {
        if (object->getTypeName().find(text) == std::string::npos) continue;
        if (manhattan(object->getPosition(), from) >= radius) continue;
        if (!object->touchesZone() || (strict && !object->touchesZoneInLine())) continue;
        found.push_back(object);
    }
    return found;
}

Object* ObjectManager::findNearestObject(Object* centre, const std::string& text, bool strict) const {
    if (!centre) return nullptr;
    const int2 from = centre->getPosition();
    Object* nearest = nullptr;
    int best = 9999999;
    for (Object* object : m_vRegistry) {
        if (object->getTypeName().find(text) == std::string::npos) continue;
        if (!object->touchesZone() || (strict && !object->touchesZoneInLine())) continue;
        const int distance = manhattan(object->getPosition(), from);
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    return nearest;
}

int ObjectManager::findRoadFacingDirection(const Object* building) const {
    const int2 p = building->getPosition(), s = building->getSize();
    const auto isRoad = [this](int x, int y) {
        const Tile* tile = getTile(x, y);
        return tile && (tile->getBlocker() == 0 || tile->getBlocker() == 1);
    };
    for (int y = p.y - s.y + 1; y <= p.y; ++y)
        if (isRoad(p.x + 1, y)) return 1;
    for (int x = p.x; x >= p.x - s.x + 1; --x)
        if (isRoad(x, p.y + 1)) return 2;
    for (int y = p.y; y >= p.y - s.y + 1; --y)
        if (isRoad(p.x - s.x, y)) return 3;
    for (int x = p.x - s.x + 1; x <= p.x; ++x)
        if (isRoad(x, p.y - s.y)) return 0;
    return 1;
}

void ObjectManager::showWalkerRangeOf(const std::string& typeName) {
    m_vWalkerRangeTypes.clear();
    m_vWalkerRangeTypes.push_back(typeName);
}
