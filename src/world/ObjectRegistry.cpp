// The object manager's registry and the objects' lifecycle: the manager's own construction,
// creating, registering and deleting objects, the deletion queue, collapses and re-planning.
#include "world/ObjectManager.h"

#include "events/EventBus.h"
#include "events/Event_MapLoading.h"
#include "inventory/Inventory.h"
#include "object/Building.h"
#include "object/ComponentPartialAnimation.h"
#include "object/Object.h"
#include "object/ObjectConstants.h"
#include "object/ObjectLoader.h"
#include "object/Remains.h"
#include "object/Path.h"
#include "object/PlacementServices.h"
#include "script/LuaManager.h"
#include "visual/PartialAnimation.h"
#include "visual/TextureNumbers.h"
#include "scene/MigrantManager.h"
#include "scene/Tile.h"
#include "util/SceneArena.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/PathManager.h"
#include "world/ZoneManager.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <string>
#include <string_view>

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
    m_umObjects.clear();
    m_pLastTypeTable = nullptr;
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
    return registerCopyOf(*prototype, index, typeName, tile, size);
}

Object* ObjectManager::registerCopyOf(Object& prototype, int index, const std::string& typeName, int2 tile, int2 size) {
    if (index < 0) index = freshIndex();
    else m_iBiggestIndice = std::max(m_iBiggestIndice, index == INT_MAX ? INT_MAX : index + 1);
    // The index's entry is made as it is found free, and filled once the object stands.
    auto entry = m_umObjects.try_emplace(index).first;
    while (entry->second.object) {
        reportRegistryFault("bIndiceFree", 614, "Indice for object not free !");
        index = freshIndex();
        entry = m_umObjects.try_emplace(index).first;
    }
    Object* object = nullptr;
    try {
        // A city built in play has its objects' records side by side too, and freed with it.
        const SceneArena::Scope inArena(m_pArena);
        object = prototype.clone(nullptr);
    } catch (...) {
        m_umObjects.erase(entry);
        throw;
    }
    entry->second = Registered{object, m_vRegistry.size()};
    registerSlot(object);
    m_vSlotFlat.back() = flatDepthOffset(typeName);
    object->setDirectionRaw(g_viewRotation);
    object->setIndex(index);
    object->setPosition(tile, false);
    // Indices mostly come in rising order: the hint then saves the table's search.
    TypeTable& table = typeTable(typeName);
    table.emplace_hint(table.end(), index, object);
    // While a save is read no list has been asked for yet: the name need not be hashed.
    if (!m_mTypeLists.empty()) m_mTypeLists.erase(typeName);
    object->setSize(g_viewRotation % 2 == 1 ? int2(size.y, size.x) : size);
    return object;
}

ObjectManager::TypeTable& ObjectManager::typeTable(const std::string& typeName) {
    if (!m_pLastTypeTable || m_pLastTypeTable->first != typeName)
        m_pLastTypeTable = &*m_mObjectsByType.try_emplace(typeName).first;
    return m_pLastTypeTable->second;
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
    m_vSlotKept.emplace_back();
    // Its index and place come after: its view is worked out before the next draw, which
    // reads none before it refreshes the marked slots.
    m_vSlotViews.push_back(SlotView{0.f, 0.f, 0.f, 0.f, object->getIndex(), 0, ViewMode::Hidden, false});
    m_vSlotMarked.push_back(1);
    m_vMarkedSlots.push_back(uint32_t(m_vRegistry.size() - 1));
}

void ObjectManager::unregisterSlot(size_t slot) {
    keepFramePass();
    keepDayPass();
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
    if (found == m_umObjects.end() || found->second.object != object) {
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
    const size_t slot = found->second.slot;
    m_umObjects.erase(found);
    // The object may still be read until it is freed: its clocks go back to its parts.
    if (ComponentPartialAnimation* parts = object->getPartialAnimationComponent())
        m_clocks.detach(*parts, m_vSlotClocks[slot]);
    // The last object takes its place.
    if (const Object* last = m_vRegistry.back(); last != object) m_umObjects.find(last->getIndex())->second.slot = slot;
    unregisterSlot(slot);
    m_mTypeLists.erase(type);
    typeTable(type).erase(object->getIndex());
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
    if (building) m_vCollapseWarnings.emplace_back(building->getPosition(), building->getTypeName());
}

void ObjectManager::processCollapses() {
    std::vector<Object*> ruins;
    while (!m_vCollapseList.empty()) {
        Building* building = m_vCollapseList.back();
        const std::string collapsedType = building->getTypeName();
        const std::vector<int2> footprint = ZoneManager::rectTileCoords(building->getPosition(), building->getSize());
        const int2 where = building->getPosition();
        deleteObject(building, false, false, 0); // also takes it off the list
        m_iDaysWithoutCollapse = 0;
        g_placementServices.countStatistic("STAT_COLLAPSE");
        // The notice names the building and leads the player to the ruin: its tile is the
        // building's first. Without a town hall the taxes and the statistics stop: that is said.
        if (m_pLua)
            m_pLua->popUp(collapsedType == "Building_Townhall" ? "CollapseTownhall" : "Collapse", where, collapsedType,
                          1);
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
