#pragma once
#include "events/EventBus.h"
#include "util/int2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Event_AskForTileOnClick;
class LuaManager;
class Object;
class ObjectManager;
class Tile;

using TileList = std::shared_ptr<std::vector<Tile*>>;

// The reachability zones and the tile services of the map: one zone id per tile (0 when
// walkers can reach it from the map's entry tile, -1 when not), the blocker codes and
// occupants of footprints, the tile sets around footprints, influence, clearing costs, the
// entry tile of arrivals and the object under a clicked tile.
class ZoneManager {
public:
    explicit ZoneManager(ObjectManager* owner = nullptr);
    ZoneManager(const ZoneManager&) = delete;
    ZoneManager& operator=(const ZoneManager&) = delete;

    // The footprint row by row from the smallest y, each row from the smallest x.
    static std::vector<int2> rectTileCoords(int2 tile, int2 size);
    // The same into a list kept by the caller, which keeps its room from one call to the next.
    static void rectTileCoords(int2 tile, int2 size, std::vector<int2>& coords);
    // The ring at margin 1 around the footprint, tiles outside the map left out. With
    // corners and not cornerFirst the corner (px - sx, py - sy) comes last.
    static std::vector<int2> ringTileCoords(int2 tile, int2 size, bool corners, bool cornerFirst);
    static void ringTileCoords(int2 tile, int2 size, bool corners, bool cornerFirst, std::vector<int2>& ring);

    // Scene start: sizes the zones to the map, reads "costDestroyTile" and "randomDistSpawn"
    // (without a script both keep their values), remembers the terrain's blocker codes and
    // fills the zones. A scene started for a save's objects, which fill them again once they
    // stand, leaves the fill to the first reading of a zone, if one comes before theirs.
    void loadSettings(LuaManager* lua, bool fillNow = true);
    // The flood fill from the map's entry tile over the eight neighbours.
    void updateZones();

    int getZone(int2 tile) const;
    // Both tiles must lie in the map; two unreachable tiles count as the same zone.
    bool sameZone(int ax, int ay, int bx, int by) const;
    bool isInZone(int2 tile) const;
    // A tile of the building's edge ring lies in the map and in a zone.
    bool hasZoneAccess(const Object* building) const;

    // Every footprint tile takes the code and the object; code 5 also takes it out of its zone.
    void setFootprintBlocker(Object* object, int code);
    // Every footprint tile loses its object and gets back its terrain's code; water under a
    // bridge piece becomes water (or full for tile type 6) again.
    void releaseFootprint(int2 tile, int2 size);
    // Whether placing the object can cut or join zones.
    bool affectsZones(const Object* object) const;

    // A position outside the map gives a null entry.
    TileList getRectTiles(int2 tile, int2 size) const;
    // The ring around a footprint, tiles outside the map left out.
    TileList collectAreaTiles(int2 tile, int2 size, bool corners, bool cornerFirst) const;
    // margin 1: the ring. Other margins with ringEnds: the rings 1..margin one after the other
    // (ringEnds receives the last tile of rings 1..margin-1). Without ringEnds: every tile
    // within that Manhattan distance of the footprint, footprint included, each once, row by
    // row.
    TileList getTilesAround(int2 tile, int2 size, int margin, bool corners, bool cornerFirst,
                            std::vector<Tile*>* ringEnds) const;
    // The places of the footprint's tiles (in the order of rectTileCoords) and of the tiles
    // getTilesAround lists without ringEnds, each appended to its list unless its flags (one per
    // map cell, row by row) hold it already, and flagged: the unions of many footprints and
    // areas, each tile once, in the order first met.
    void appendFootprintAndAround(int2 tile, int2 size, int margin, std::vector<bool>& inFootprints,
                                  std::vector<int2>& footprints, std::vector<bool>& inAround,
                                  std::vector<int2>& around) const;
    // The objects on the area whose type name is the given one ("Building": any building
    // but the network pieces), each once, in the order first met.
    std::vector<Object*> findObjectsInArea(int2 tile, int2 size, int margin, const std::string& typeName) const;
    // The union of the objects' cached tile lists of that number, each tile once.
    static TileList collectObjectTiles(const std::vector<Object*>& objects, int list);
    // The tiles of the building's border ring whose code is at most maxBlocker, in a zone.
    TileList getAdjacentRoadTiles(const Object* building, int maxBlocker, bool corners, bool cornerFirst) const;
    // The first of those tiles, nullptr when there is none: the daily rules ask this of every
    // building and need no list.
    // A road touches the building's side, yet none of it is joined to the map's entry: the
    // settlers who walk in from there cannot reach it.
    bool roadBesideOutOfReach(const Object* building) const;
    Tile* firstAdjacentRoadTile(const Object* building, int maxBlocker, bool corners, bool cornerFirst) const;
    // Its position, (-1, -1) when there is none, read from the building's memory of it.
    int2 firstAdjacentRoadPosition(const Object* building, int maxBlocker, bool corners, bool cornerFirst) const;

    // Entry 0 of the values on the footprint, entry d on the d-th ring around it; added or
    // taken away. Fewer than two entries do nothing.
    void applyInfluence(const Object* building, bool add, const std::shared_ptr<std::vector<int32_t>>& values);
    float getAverageInfluence(const Object* object) const;
    int getClearingCost(const Object* object) const;

    // A border tile near the map's entry tile where arrivals appear; (-1, -1) when the map
    // has no such tile.
    int2 pickSpawnTiles() const;
    // The candidates pickSpawnTiles draws from.
    std::vector<int2> spawnCandidates() const;

    void onAskForTileOnClick(const Event_AskForTileOnClick& event);

    int getCostDestroyTile() const { return m_iCostDestroyTile; }
    int getRandomDistSpawn() const { return m_iRandomDistSpawn; }
    void setRandomDistSpawn(int distance) { m_iRandomDistSpawn = distance; }
    void setCostDestroyTile(int cost) { m_iCostDestroyTile = cost; }
    const std::vector<int>& getZones() const;

private:
    template <class Visit>
    void forTilesAround(int2 tile, int2 size, int margin, Visit visit) const;
    Tile* tileAt(int x, int y) const;
    int2 mapSize() const;
    // The fill loadSettings left for later, made now.
    void fillIfPending() const;

    ObjectManager* m_pOwner;
    std::vector<int> m_vZones;
    int m_iCostDestroyTile = 1;
    int m_iRandomDistSpawn = 0;
    // The blocker code each tile had before any object stood on it.
    std::vector<int> m_vTerrainBlockers;
    EventSubscriptions m_subscriptions;
    // The zones wait for their first fill (see loadSettings).
    bool m_bFillPending = false;
};
