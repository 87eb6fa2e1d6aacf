#pragma once
#include "events/EventBus.h"
#include "object/PartClocks.h"
#include "util/ISerializable.h"
#include "util/float2.h"
#include "util/int2.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class Building;
class SceneArena;
class Camera;
class ConstructionTool;
class FrontEnd;
class HistoricManager;
class Event_MapLoading;
class InhabitantManager;
class Inventory;
class LuaManager;
class Map;
class MigrantManager;
class NetworkGrids;
class Object;
class ObjectLoader;
class SavedObjectNotes;
template <class T>
class SaveFields;
class PartialAnimationManager;
class PathManager;
class RectangularManager;
class Sprite;
enum class FrameWork : std::uint8_t;
class SubSpritesManager;
class Tile;
class TimeManager;
class TotalAnimationManager;
class TransitionManager;
class World;
class ZoneManager;

// A map filter of the bottom bar: how many of its types show their walkers' range, and the
// types drawn normally while the others show their indicator overlay.
struct MapFilter {
    int walkerRangeCount = 0;
    std::vector<std::string> types;
};

// The registry of every object of a running mission: placed buildings, roads, ruins,
// walkers and the construction tool's ghosts. It creates objects as clones of their type's
// prototype, keeps them by index and by type, updates them every frame and every game day,
// builds the depth-sorted draw list, turns collapsed buildings into ruins and deletes
// objects at once or at the end of the frame. It owns the object loader and the services of
// the world: zones, networks, path planning, migrants and the construction tool.
//
// Its implementation is split by role: ObjectRegistry.cpp (registry, lifecycle, collapses),
// ObjectFramePass.cpp (frame update, draw list, filters), ObjectDailyPass.cpp (daily pass,
// scene start, save form) and ObjectQueries.cpp (lookups, tiles, queries and services).
//
// An object index is never handed out twice in a scene, so a link that outlives its object
// finds nothing rather than a stranger.
class ObjectManager : public ISerializable {
public:
    using TypeTable = std::map<int, Object*>;
    // A type's objects in a flat list, as its table held them when the list was asked for.
    using TypeList = std::shared_ptr<const std::vector<Object*>>;

    ObjectManager(Map* map = nullptr, TransitionManager* transitions = nullptr, TimeManager* time = nullptr,
                  TotalAnimationManager* animations = nullptr, SubSpritesManager* subSprites = nullptr,
                  RectangularManager* rectangulars = nullptr, PartialAnimationManager* partialAnimations = nullptr,
                  LuaManager* lua = nullptr, InhabitantManager* inhabitants = nullptr,
                  HistoricManager* history = nullptr, World* world = nullptr);
    ~ObjectManager() override;
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

    // The object part of a save: element "objManager" under the parent, with the migrants,
    // the index counter, the two switches and every placed object through its own save.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Replaces every object by those of the parent's "objManager" child: each is created by
    // its type's factory under its saved index and restored by its own load, then all enter
    // the map together. A save is the player's file: an element it cannot trust is skipped
    // with a message, and the others load; a value of the manager's own outside its range
    // refuses the save.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<ObjectManager>& saveFields();
    // How many saved objects the last load had to leave out for bad values.
    int getObjectsLeftOutOnLoad() const { return m_iObjectsLeftOutOnLoad; }

    void onMapLoading(const Event_MapLoading& event);

    // Registry and lifecycle (ObjectRegistry.cpp).
    // A clone of the type's prototype under a fresh index (index -1) or the given one, facing
    // the view rotation; null for a type without a prototype. Not yet on the map's tiles.
    Object* createObject(int index, const std::string& typeName, int2 tile, int2 size);
    // ghost: the object never reached the map, so it has nothing to leave.
    void deleteObject(Object* object, bool ghost, bool keepToolSelection, int removalFlag);
    // Deletes the object at the end of this frame's update; queued once.
    void scheduleDeletion(Object* object);
    bool isScheduledForDeletion(const Object* object) const { return m_sQueued.count(object) != 0; }
    void deleteAllObjects();
    void addToCollapseList(Building* building);
    void processCollapses();
    const std::vector<Building*>& getCollapseList() const { return m_vCollapseList; }
    // A building whose maintenance reached the warning level today; the day pass posts one
    // "CollapseWarning" notice for each type among them, pointing at the first of the type.
    void noteCollapseRisk(Building* building);
    void notifyLinkedRemoved(int index, const std::string& typeName);
    void replanUnitsThrough(int minLevel, int2 tile);
    void replanUnitsAroundBuilding(int index);

    // Lookups (ObjectQueries.cpp, as are the tiles, services and queries below).
    Object* getObjectByIndex(int index) const;
    // The placed object of the type with the lowest index; null when none is placed.
    Object* getFirstObjectOfType(const std::string& typeName) const;
    int countPlacedObjects(const std::string& typeName) const;
    // The type's objects in any state, by ascending index.
    const TypeTable& objectsOfType(const std::string& typeName) const;
    // The same objects in the same order, in a flat list that is made once after each change
    // of the type's table: the same list comes back until the table changes, and a holder's
    // list stays valid whatever happens meanwhile.
    TypeList listOfType(const std::string& typeName) const;
    int2 getCollapsePosition() const;
    size_t getObjectCount() const { return m_umObjects.size(); }
    // The part clocks in the flat array: those of the registered objects.
    size_t getPartClockCount() const { return m_clocks.size(); }
    // Every registered object, in the order the passes walk them.
    const std::vector<Object*>& getRegistry() const { return m_vRegistry; }
    int getBiggestIndex() const { return m_iBiggestIndice; }
    int m_iObjectsLeftOutOnLoad = 0;

    // Tiles and zones.
    Tile* getTile(int column, int row) const;
    Map* getMap() const { return m_pMap; }
    bool isAtMapBorder(const Object* object) const;
    std::shared_ptr<std::vector<Tile*>> getZonedTilesAround(const Object* object) const;
    Tile* getRoadEntryTile(const Object* building) const;
    std::shared_ptr<std::vector<Tile*>> getAdjacentRoadTiles(const Object* building, int maxBlocker, bool corners,
                                                             bool cornerFirst) const;

    // Frame update and draw pass (ObjectFramePass.cpp).
    void update(Camera* camera, float dayFraction);
    // The object's frame update runs again from the next frame on (it became a ghost).
    void wakeFrameUpdate(const Object* object);
    // The object's daily update runs again from the next day on (something outside its day
    // changed what it settled).
    void wakeDailyUpdate(const Object* object);
    void setMapFilter(const std::string& name);
    void setResourceFilter(const std::string& resourceName);
    void clearFilterSelection() { m_vWalkerRangeTypes.clear(); }
    void showFilterWalkerRanges();
    // While the single ghost asks for ore below it (a mine), the deposits of that ore glow as
    // an allowed ghost does, so that the player sees where it may stand.
    void showDepositsForGhost();
    // The placement preview of a walker-sending building: only its type shows its range, for
    // the frame it asks in; the filter's own types show again once no ghost asks.
    void showWalkerRangeOf(const std::string& typeName);
    std::shared_ptr<std::vector<Sprite*>> getSpriteList() const { return m_vSprites; }
    // The last frame's collected sprites sorted from scratch in the draw list's order: what the
    // list kept up frame by frame must equal.
    std::vector<Sprite*> sortDrawListAnew() const;
    // The screen size the culling rectangle uses; the settings' resolution by default.
    void setScreenSize(int2 size) { m_iScreenSize = size; }
    // Where the object is drawn may have changed: its culling bounds are worked out again
    // before the next draw pass.
    void noteViewChanged(const Object* object);
    // The draw pass culls from the kept bounds (the default) or by reaching every object: the
    // two list the same sprites.
    void setCullFromBounds(bool on) { m_bCullFromBounds = on; }

    // After a view rotation: every object takes its image, frame and screen position anew.
    void refreshAfterRotation();

    // Daily pass and scene start (ObjectDailyPass.cpp, with the save form above).
    void dailyUpdate();
    // The day's "CollapseWarning" notices, one for each type worn down today.
    void postCollapseWarnings();
    // The bottom bar's adviser button, from the first town hall; daily and at scene start.
    void updateAdviser();
    // Scene start. For a scene whose objects come from a save, the zones are filled once they
    // stand (see ZoneManager::loadSettings).
    void init(bool objectsFromSave = false);

    // Whether a placed object takes part in the terrain transitions around buildings.
    static bool joinsTransitions(Object* object);
    // The footprints of the objects get the building transition; the ground within two
    // tiles of them follows.
    void applyBuildingTransitions(const std::vector<Object*>& objects);

    // Services and state.
    // The terrain transitions of newly placed objects: their footprints and the ring around.
    void updateTransitionsAt(const std::vector<Object*>& objects);
    // Level := level, variant := a random variant of that level; the image follows.
    void applyLevelVariant(Object* object, int level, bool faceRoad);
    Inventory* getGlobalInventory() const { return m_pGlobalInventory; }
    ZoneManager* getZoneManager() const { return m_pZoneManager; }
    ConstructionTool* getConstructionTool() const { return m_pTool; }
    ObjectLoader& getLoader() { return *m_pLoader; }
    PathManager* getPathManager() const { return m_pPathManager; }
    NetworkGrids* getNetworkGrids() const { return m_pNetworks; }
    // Where the objects, read from a save or made in play, are made; the arena belongs to the scene.
    void setArena(SceneArena* arena) { m_pArena = arena; }
    MigrantManager* getMigrantManager() const { return m_pMigrants; }
    TransitionManager* getTransitionManager() const { return m_pTransitions; }
    InhabitantManager* getInhabitantManager() const { return m_pInhabitants; }
    HistoricManager* getHistoricManager() const { return m_pHistory; }
    World* getWorld() const { return m_pWorld; }
    TimeManager* getTimeManager() const { return m_pTime; }
    bool isGhost() const { return m_bIsGhost; }
    void setGhost(bool on) { m_bIsGhost = on; }
    bool isMaintenance() const { return m_bIsMaintenance; }
    void setMaintenance(bool on) { m_bIsMaintenance = on; }
    int2 getLastOutZone() const { return m_lastOutZone; }
    void setLastOutZone(int2 tile) { m_lastOutZone = tile; }
    unsigned getDaysWithoutCollapse() const { return m_iDaysWithoutCollapse; }
    float getMapDiagonal() const { return m_fMapDiagonal; }
    const std::map<std::string, MapFilter>& getFilters() const { return m_mFilters; }
    const std::vector<std::string>& getRebelTargets() const { return m_vRebelTargets; }
    const std::vector<std::string>& getFilterTypes() const { return m_vFilterTypes; }
    const std::vector<std::string>& getWalkerRangeTypes() const { return m_vWalkerRangeTypes; }
    int getResourceFilter() const { return m_iResourceFilter; }
    const std::string& getActiveFilter() const { return m_sActiveFilter; }

    // House queries (placed houses of the type, by ascending index).
    int countHousesAtLevel(int level, const std::string& typeName) const;
    int countInhabitantsAtLevel(int level, const std::string& typeName) const;
    // The share of placed poor houses at the highest level among them; 0 without one.
    float getTopLevelHouseRatio() const;
    // The placed poor houses' mean kinds of food (drink) over the number of food (drink)
    // types; 0 without a poor house or without such types.
    float getFoodVarietyRatio() const;
    float getAlcoholVarietyRatio() const;
    // The three ratios above from one walk over the poor houses, for the day's happiness.
    struct HouseRatios {
        float topLevel = 0.f;
        float foodVariety = 0.f;
        float alcoholVariety = 0.f;
    };
    HouseRatios getHouseRatios() const;
    // A poor house tells the figures the ratios read of it (placed, level, food, alcohol)
    // whenever they change: its day, its level's rise or fall, its placing. The ratios then
    // read those figures rather than every house, until the poor houses' list changes.
    void noteHouseFigures(class House& house);

    // Whether the first placed object of a wonder type stands at its last level; false when
    // none is placed.
    bool isFirstWonderFinished(const std::string& typeName) const;
    // Raises the first placed wonder of each wonder type to its last level.
    void completeWonders();
    // The quantity of a resource over the slots of the city inventory.
    float getCityStock(int type) const;

    // Queries and whole-city services, over placed objects in the type-table order.
    // Working places of the type that are active and working this month.
    int countActiveWorkingPlaces(const std::string& typeName) const;
    // (covered, counted) houses of the type high enough to need the gauge of that need type;
    // covered when the house is served as its needs count it (House::isServed: the gauge at
    // the least its levels ask, or above the floor for a gauge no need names).
    std::pair<int, int> getHouseGaugeCoverage(const std::string& houseType, int needType, float floor = 0.f) const;
    // Haunts up to n placed houses of the type that are not haunted and stand high enough.
    void forceGhost(int n, const std::string& houseType);
    // (counted, covered) maintenance gauges of the buildings that may collapse; covered when
    // the gauge stands above the floor.
    std::pair<int, int> getMaintenanceCoverage(float floor = 0.f) const;
    // Up to n placed buildings of the type join the collapse list (those on it count too).
    void forceCollapse(int n, const std::string& typeName);
    // Buildings that may leave ruins around each maintenance building join the collapse list.
    void collapseNearMaintenance();
    // Takes the quantity of the resource out of its storages (what is not reserved); answers
    // what could not be found.
    float removeResource(int type, float quantity);
    // Puts the quantity into its storages as far as they have room; answers what found none.
    float addResource(int type, float quantity);
    // Fills every storage of the resource's kind with it.
    void fillResourceStorages(int type);
    // A rebel starts from a random poor house toward a rebel target; answers its start tile and
    // sets rebelIndex to its object index, or answers (-1, -1) when none could.
    int2 spawnRebel(int* rebelIndex = nullptr);
    // Objects whose type name holds the text, at a Manhattan distance below the radius from
    // the centre's tile, touching a zone (strict: also in line); in registry order.
    std::vector<Object*> findObjectsNear(Object* centre, const std::string& text, int radius, bool strict) const;
    // The nearest such object at any distance; the first met wins a tie; null when none.
    Object* findNearestObject(Object* centre, const std::string& text, bool strict) const;
    // The first side of the footprint with a road tile (blocker 0 or 1): 1, 2, 3, then 0;
    // 1 without any.
    int findRoadFacingDirection(const Object* building) const;

private:
    int freshIndex();
    // The registry as it stands, walked by a pass; objects created meanwhile wait for the
    // next pass.
    const std::vector<Object*>& snapshot();
    // Deleted during a pass: the object is unregistered at once and freed after the pass.
    // A pass asks this of every object: the few deleted during it are searched in their list,
    // many by their set.
    bool isGone(const Object* object) const { return !m_vGraveyard.empty() && inGraveyard(object); }
    bool inGraveyard(const Object* object) const;
    // Deleted or queued for deletion: a frame pass leaves it out. Most frames queue no
    // deletion: the set is then not searched object by object.
    bool leftOutOfPass(const Object* object) const {
        return isGone(object) || (!m_sQueued.empty() && m_sQueued.count(object));
    }
    void endPass();
    // The frame's pass walks the live registry and the arrays kept with it; the first change
    // to the registry during the pass copies them as they were, for the draw to walk.
    void keepFramePass();
    // The day's pass likewise walks the live registry and its waits until an object leaves it
    // (the last one then takes its slot) or one is woken: both are first copied as they were.
    // An object made meanwhile only joins the end, past the pass.
    void keepDayPass();
    // Frees the objects deleted since the last frame update.
    void releaseDeleted();
    // The object's sprites with its flat depth offset (-1 when it stands).
    // partsShown false when none of its animated parts shows.
    void collectSprites(Object* object, float offset, bool partsShown, std::vector<Sprite*>& list);
    // Sorts this frame's draw list into m_vSorted by depth, then larger y first, then by object
    // index and the order of the object's own sprites. Sprites collected at the same place with
    // the same keys as last frame keep their order among themselves; only the others are sorted
    // and merged in.
    void sortDrawList();
    // Sorts the fresh items (m_vFresh) into m_vFreshItems; before is last frame's item count.
    void sortFreshItems(size_t before);
    void drawOverlay(Object* object, std::vector<Sprite*>& list);
    // The draw pass over the registry's objects: their part clocks, then the sprites of those
    // in view, culled from the kept bounds (the registry unchanged since the pass began) or
    // object by object.
    void drawFromViews(float dayFraction, float2 viewMin, float2 viewMax);
    void drawByWalk(const std::vector<Object*>& pass, float dayFraction, float2 viewMin, float2 viewMax);
    // The object's sprites with their sort keys, onto this frame's items.
    void collectItems(Object* object, int index, float offset, bool partsShown);
    // Works out again the bounds of the objects marked since the last pass, or of all after a
    // turn of the view or a new map.
    void refreshViews();
    void registerSlot(Object* object);
    TypeTable& typeTable(const std::string& typeName);
    void unregisterSlot(size_t slot);
    void drawFlat(Object* object, float offset, bool partsShown, std::vector<Sprite*>& list);
    void readFilters(LuaManager& lua);
    // One "obj" element of a save: the object created and restored, or null when the
    // element cannot be trusted. taken: the tiles the shown buildings loaded before it hold.
    Object* loadSavedObject(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* xObj, SavedObjectNotes& notes,
                            std::vector<bool>& taken);
    // createObject without the tile lists, for a caller that sets the footprint afterwards.
    Object* registerObject(int index, const std::string& typeName, int2 tile, int2 size);
    // As registerObject, for a caller that holds the type's prototype already.
    Object* registerCopyOf(Object& prototype, int index, const std::string& typeName, int2 tile, int2 size);
    // Every "obj" of the saved list (read from its text when a SaveReader keeps it), then all
    // enter the map together.
    void loadSavedObjects(tinyxml2::XMLElement* xObjects);

    struct HouseFigures {
        bool placed = false;
        int level = 0;
        int foodVar = 0;
        int alcoholVar = 0;
    };
    static HouseFigures figuresOf(const Object* object);
    // The poor houses' figures in their list's order, the list they were laid for, and that
    // layout told apart from every other (a house given its place in another writes nothing).
    mutable std::vector<HouseFigures> m_vHouseFigures;
    mutable TypeList m_houseFiguresList;
    mutable std::uint32_t m_iHouseFiguresLayout = 0;

    LuaManager* m_pLua;
    std::map<std::string, TypeTable> m_mObjectsByType;
    // The type whose table took the last object: a save lists a type's objects together, and
    // a type's entry stays until the manager goes.
    std::pair<const std::string, TypeTable>* m_pLastTypeTable = nullptr;
    mutable std::unordered_map<std::string, TypeList> m_mTypeLists;
    bool m_bIsGhost = true;
    bool m_bIsMaintenance = true;
    TransitionManager* m_pTransitions;
    // Each registered object by its index, with its place in the registry.
    struct Registered {
        Object* object;
        size_t slot;
    };
    std::unordered_map<int, Registered> m_umObjects;
    // The object's place in the registry, false for an object not registered (or another
    // object now holding its index).
    bool slotOf(const Object* object, size_t& slot) const;
    // The registered objects packed for the passes.
    std::vector<Object*> m_vRegistry;
    // The clocks of the registered objects' animated parts, and where each object's lie, in
    // the registry's order; the frame's draw pass takes a copy with the registry's when the
    // registry changes under it.
    PartClocks m_clocks;
    std::vector<PartClocks::Span> m_vSlotClocks;
    std::vector<PartClocks::Span> m_vPassClocks;
    // What each registered object's frame update can do, in the registry's order: the frame
    // calls only those that can do something. A building's work while a ghost ends for good
    // once it is seen in another state.
    std::vector<FrameWork> m_vSlotWork;
    // This frame's objects whose frame update works, in order, with their registry places
    // and work as the frame began.
    struct Working {
        Object* object;
        std::uint32_t slot;
        FrameWork work;
    };
    std::vector<Working> m_vPassWorking;
    // When each registered object's next daily update can do anything, in the registry's
    // order: kDayAlways, kDayNever, or the count of tile changes its last day settled at (it
    // is left out while the count stands).
    static constexpr std::uint64_t kDayAlways = 0;
    static constexpr std::uint64_t kDayNever = UINT64_MAX;
    std::vector<std::uint64_t> m_vSlotDay;
    // Those entries and the registry as a day pass began, copied only once the pass met a
    // change (keepDayPass), kept for their room from day to day.
    std::vector<std::uint64_t> m_vDayWaits;
    std::vector<Object*> m_vDayPass;
    bool m_bDayPassOpen = false;
    // The depth offset of each registered object drawn flat (road pieces, bridges, ore), -1
    // for any other, from its type name once; the draw pass takes a copy as the clocks'.
    std::vector<float> m_vSlotFlat;
    std::vector<float> m_vPassFlat;
    // What the draw pass knows of each registered object without reaching it, in the
    // registry's order: its culling bounds, its index and rotated direction (for its part
    // clocks), and whether it is placed every frame, kept by bounds or hidden.
    enum class ViewMode : std::uint8_t { PlacedEveryFrame, Bounded, Hidden };
    struct SlotView {
        float left, right, top, bottom;
        int index;
        std::int8_t direction;
        ViewMode mode;
        // Placed: its sprites stay as they were until it marks a change.
        bool placed;
    };
    // Where an object's items lie among last frame's, when that frame listed them and they
    // stand unchanged while the object marks no change (no part shown, no filter).
    struct KeptItems {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t frame = 0;
    };
    std::vector<KeptItems> m_vSlotKept;
    // Counts the draw passes from 1; a kept entry of frame 0 holds nothing.
    std::uint32_t m_iDrawFrame = 0;
    static SlotView viewOf(const Object* object);
    std::vector<SlotView> m_vSlotViews;
    // The slots marked since the last pass, each once.
    std::vector<std::uint8_t> m_vSlotMarked;
    std::vector<std::uint32_t> m_vMarkedSlots;
    // The view rotation and map size the bounds were worked out for.
    int m_iViewsRotation = -1;
    int2 m_iViewsMap{-1, -1};
    // Counts the registrations and deletions, to tell whether the registry still stands as
    // the pass found it.
    std::uint64_t m_iRegistryChanges = 0;
    bool m_bCullFromBounds = true;
    // The slots the draw pass visits this frame, in the registry's order, and those of them
    // it reaches (the others list last frame's items).
    struct Visit {
        std::uint32_t slot;
        bool reuse;
        bool partsShown;
    };
    std::vector<Visit> m_vVisit;
    std::vector<std::uint32_t> m_vReach;
    ObjectLoader* m_pLoader;
    PathManager* m_pPathManager;
    NetworkGrids* m_pNetworks;
    ZoneManager* m_pZoneManager;
    SceneArena* m_pArena = nullptr;
    // The daily passes run so far: which objects note their day's records again today.
    unsigned m_iDayPasses = 0;
    std::vector<Object*> m_lDeletionQueue;
    std::unordered_set<const Object*> m_sQueued;
    float m_fMapDiagonal = 0.f;
    std::shared_ptr<std::vector<Sprite*>> m_vSprites;
    Map* m_pMap;
    TimeManager* m_pTime;
    ConstructionTool* m_pTool;
    MigrantManager* m_pMigrants;
    InhabitantManager* m_pInhabitants;
    HistoricManager* m_pHistory;
    World* m_pWorld;
    FrontEnd* m_pGUI = nullptr;
    std::map<std::string, MapFilter> m_mFilters;
    std::vector<std::string> m_vFilterTypes;
    std::vector<std::string> m_vRebelTargets;
    std::vector<std::string> m_vWalkerRangeTypes;
    std::string m_sPreviewRangeType; // asked by a ghost during this frame's pass
    int m_iBiggestIndice = 0;
    // Each listed building knows it is on it (`Building::isOnCollapseList`).
    std::vector<Building*> m_vCollapseList;
    // Where each building at risk stands, and its type, for the day's notices.
    std::vector<std::pair<int2, std::string>> m_vCollapseWarnings;
    int2 m_lastOutZone{-1, -1};
    int m_iResourceFilter = -1;
    unsigned m_iDaysWithoutCollapse = 0;
    std::string m_sActiveFilter;

    Inventory* m_pGlobalInventory;
    std::vector<Object*> m_vPass;
    bool m_bFramePassOpen = false;
    // One object's sprites as they are collected.
    std::vector<Sprite*> m_vDrawList;
    // A collected sprite with its sort keys, taken when the frame's sprites are all placed.
    struct DrawItem {
        float depth;
        float y;
        int object;
        int rank;
        Sprite* sprite;
    };
    static bool drawsBefore(const DrawItem& a, const DrawItem& b);
    // This frame's and last frame's items in the order collected, where each stands in the
    // sorted list, and the sorted list itself.
    std::vector<DrawItem> m_vItems;
    std::vector<DrawItem> m_vCollected;
    std::vector<uint32_t> m_vSortedAt;
    std::vector<uint32_t> m_vKept;
    std::vector<uint32_t> m_vFresh;
    std::vector<uint32_t> m_vOrder;
    // A fresh item with where it stands among the collected ones.
    struct FreshItem {
        DrawItem item;
        uint32_t at;
    };
    std::vector<FreshItem> m_vFreshItems;
    // Marks the fresh items listed where they were last frame, by their place in the list.
    std::vector<std::uint8_t> m_vFreshFlag;
    std::vector<Sprite*> m_vSorted;
    int m_iPassDepth = 0;
    std::unordered_set<const Object*> m_sGraveyard;
    std::vector<Object*> m_vGraveyard;
    int2 m_iScreenSize{0, 0};
    EventSubscriptions m_subscriptions;
};

// The running scene's object manager, null without one.
extern ObjectManager* g_objectManager;
