#pragma once
#include "util/float2.h"
#include "util/int2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class AtlasInfo;
class BlockerGrid;
class Object;
class Tile;

// Counts the changes of the ground that walkers and roads are read from: a tile's blocker
// code, the zones, an object's tile lists. What was read of them holds while it stays the same.
inline std::uint64_t g_groundChanges = 1;

// Counts the changes of the tiles' influence (and new tiles): an average read over a
// footprint holds while it and the ground stay the same.
inline std::uint64_t g_influenceChanges = 1;

// What may stand on a tile. The map file gives the terrain's code; placing an object writes
// the object type's code, so other values (such as 1) occur at run time.
enum BlockerType : std::int32_t {
    Blocker_Road = 0,
    Blocker_Free = 2,
    Blocker_Sand = 3,
    Blocker_Water = 4,
    Blocker_Full = 5,
};

// Terrain index of the four corners in the map file's order: top-left, top-right,
// bottom-left, bottom-right.
using TerrainKey = std::array<std::int32_t, 4>;

// The key seen after a quarter turn of the view.
TerrainKey rotatedTerrainKey(const TerrainKey& key);

using TileImages = std::vector<std::shared_ptr<AtlasInfo>>;

// A tile's neighbours, at most eight, held in the tile itself: a map of 65,536 tiles would
// otherwise make and free two lists of its own for each.
class TileNeighbours {
public:
    using value_type = Tile*;
    Tile* const* begin() const { return m_aTiles.data(); }
    Tile* const* end() const { return m_aTiles.data() + m_iCount; }
    size_t size() const { return m_iCount; }
    bool empty() const { return m_iCount == 0; }
    Tile* operator[](size_t i) const { return m_aTiles[i]; }
    void clear() { m_iCount = 0; }
    void push_back(Tile* tile) { m_aTiles.at(m_iCount++) = tile; }

private:
    std::array<Tile*, 8> m_aTiles{};
    size_t m_iCount = 0;
};

// One map cell. Tiles of the same tileset number share their image list.
class Tile {
public:
    Tile();
    virtual ~Tile() = default;

    // A new tile with the same blocker code, terrain key, tile type and shared image list.
    virtual Tile* clone() const;
    // The same copy made in the given storage (a map's tiles lie in one block); the caller
    // destroys it in place.
    Tile* cloneAt(void* storage) const;

    int2 getPosition() const { return m_iPosition; }
    void setPosition(int2 position) { m_iPosition = position; }

    BlockerType getBlocker() const { return m_eBlocker; }
    // Also copies the change into the map's blocker grid, as setObject does.
    void setBlocker(BlockerType blocker);
    int getTileType() const { return m_iTileType; }
    void setTileType(int tileType) { m_iTileType = tileType; }
    const TerrainKey& getTerrainKey() const { return m_terrainKey; }
    void setTerrainKey(const TerrainKey& key) { m_terrainKey = key; }

    Object* getObject() const { return m_pObject; }
    void setObject(Object* object);
    // setBlocker and setObject at once, the blocker grid copying the tile once.
    void occupy(BlockerType blocker, Object* object);
    // The same for an object whose isDestructibleKind is known: a footprint's tiles share it.
    void occupy(BlockerType blocker, Object* object, bool destructibleKind);
    // A full tile under a building that a wrecking walker may cross: its type's descriptor
    // is destructible, or it is a pipeline. Roads, roadblocks and bridges never count.
    bool isDestructibleBuilding() const;
    // Whether a full tile under the object is such a tile.
    static bool isDestructibleKind(Object* object);
    std::vector<Object*>& getUnits() { return m_vUnits; }
    // The flat copy of the codes of the map the tile was linked into, null before it is linked.
    BlockerGrid* getBlockerGrid() const { return m_pBlockerGrid.get(); }

    // Ground image of a view rotation 0..3.
    const std::shared_ptr<AtlasInfo>& getImage(int rotation) const { return (*m_vImages)[size_t(rotation)]; }
    void setImage(int rotation, std::shared_ptr<AtlasInfo> image) { (*m_vImages)[size_t(rotation)] = std::move(image); }
    const std::shared_ptr<TileImages>& getImages() const { return m_vImages; }
    void setImages(std::shared_ptr<TileImages> images) { m_vImages = std::move(images); }

    // The decoration drawn over the ground, empty when none.
    const std::shared_ptr<AtlasInfo>& getOverlay() const { return m_pOverlay; }
    void setOverlay(std::shared_ptr<AtlasInfo> overlay) { m_pOverlay = std::move(overlay); }

    // World pixel position of the tile in view rotations 0..3.
    float2 getScreenPosition(int rotation) const { return m_screenPositions[size_t(rotation)]; }
    void setScreenPositions(const std::array<float2, 4>& positions) { m_screenPositions = positions; }

    // Edge neighbours (x-1, y), (x, y-1), (x+1, y), (x, y+1) and all eight neighbours
    // (x-1, y), (x-1, y-1), (x, y-1), (x+1, y-1), (x+1, y), (x+1, y+1), (x, y+1), (x-1, y+1),
    // both without those outside the map.
    TileNeighbours& getNeighbours4() { return m_vNeighbours4; }
    TileNeighbours& getNeighbours8() { return m_vNeighbours8; }
    const TileNeighbours& getNeighbours4() const { return m_vNeighbours4; }
    const TileNeighbours& getNeighbours8() const { return m_vNeighbours8; }

    // Sum of the allure that buildings spread over the tile.
    int getInfluence() const { return m_iInfluence; }
    void addInfluence(int amount) {
        m_iInfluence += amount;
        ++g_influenceChanges;
    }
    void setInfluence(int influence) {
        m_iInfluence = influence;
        ++g_influenceChanges;
    }

private:
    // A tile sharing the given image list: a map's clones make no list of their own.
    explicit Tile(std::shared_ptr<TileImages> images);

    friend void linkTileNeighbours(const std::vector<Tile*>& tiles, int2 size);

    BlockerType m_eBlocker = Blocker_Free;
    int m_iInfluence = 0;
    std::vector<Object*> m_vUnits;
    Object* m_pObject = nullptr;
    TileNeighbours m_vNeighbours4;
    TileNeighbours m_vNeighbours8;
    std::array<float2, 4> m_screenPositions{};
    int2 m_iPosition;
    TerrainKey m_terrainKey{};
    int m_iTileType = 1;
    std::shared_ptr<TileImages> m_vImages;
    std::shared_ptr<AtlasInfo> m_pOverlay;
    std::shared_ptr<BlockerGrid> m_pBlockerGrid;
};

// Fills both neighbour lists of every tile of a map of the given size (tiles row by row) and
// gives the tiles a new blocker grid copied from their codes.
void linkTileNeighbours(const std::vector<Tile*>& tiles, int2 size);

// Tile indices under the map size g_mapSize: x + y * width, -1 outside the map.
int getTileIndex(int2 tile);
int2 tileFromIndex(int index);
