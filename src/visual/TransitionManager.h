#pragma once
#include "util/int2.h"
#include "visual/TransitionAtlasEntry.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AtlasInfo;
class Map;
class Sprite;
class Tile;

using TransitionTiles = std::vector<Tile*>;

// The images of one overlay base name by variant number ("<base>_<n>" for n below the count of
// that base's names; null where the data skips a number), so that picking an image is a draw
// and an index rather than a name made and looked up.
struct TransitionVariants {
    std::string base;
    std::vector<const TransitionAtlasEntry*> images;
};

// What a transition image's name tells: a building overlay (its base is "Transition_Building"),
// a name holding that text, and the variants its image is picked from in each view rotation.
struct TransitionNameFacts {
    const std::string* name = nullptr;
    bool building = false;
    bool mentionsBuilding = false;
    std::array<const TransitionVariants*, 4> turned{};
};

// The ground overlays that blend buildings into the terrain: every footprint tile shows a
// "Transition_Building" overlay, and the tiles around it an edge, corner or band overlay
// chosen from which of their eight neighbours are building tiles. Overlays are chosen in map
// orientation and turned to the view when their image is picked, so a view rotation only
// re-picks images. The sprite array is what the TransitionRenderer draws.
class TransitionManager {
public:
    explicit TransitionManager(Map* map);
    ~TransitionManager();
    TransitionManager(const TransitionManager&) = delete;
    TransitionManager& operator=(const TransitionManager&) = delete;

    // The "Transition" sprites of the texture data: name "<base>_<variant>" -> image.
    void setTransitionSprites(const std::map<std::string, AtlasInfo*>& sprites);

    // A placed footprint (tile list 0) and the ring around it (tile list 2).
    void setBuildingTransitions(const TransitionTiles& tiles);
    void refreshTransitionsAround(const TransitionTiles& tiles);
    // The same for the tiles at these places, in their order.
    void setBuildingTransitionsAt(const std::vector<int2>& tiles);
    void refreshTransitionsAroundAt(const std::vector<int2>& tiles);
    // A removed footprint and the ring around it.
    void clearBuildingTransitions(const TransitionTiles& tiles);
    void refreshTransitionsAroundRemoved(const TransitionTiles& tiles);
    void setBuildingTransitions(const std::shared_ptr<TransitionTiles>& tiles);
    void refreshTransitionsAround(const std::shared_ptr<TransitionTiles>& tiles);
    void clearBuildingTransitions(const std::shared_ptr<TransitionTiles>& tiles);
    void refreshTransitionsAroundRemoved(const std::shared_ptr<TransitionTiles>& tiles);

    // Regenerates the sprite array from the tile table; callers call it after their changes.
    void rebuildSprites();
    // After a view rotation: re-picks every tile's image, then rebuilds the sprites.
    void refreshAll();
    std::shared_ptr<std::vector<Sprite>> getSprites() const { return m_vSprites; }

    // The map-oriented overlay name of a tile ("<base>_<variant>"), empty without one.
    std::string getTransitionName(int2 tile) const;
    // Every overlay by tile, in tile order (x, then y).
    const std::map<int2, TransitionAtlasEntry*>& getTileEntries() const;
    int getVariantCount(const std::string& baseName) const;

    // Bit d set when the neighbour at tile + neighbourOffset(d) is a building tile.
    std::uint8_t computeNeighbourMask(int2 tile) const;

private:
    using Variants = TransitionVariants;

    void setTileTransition(int2 tile, const Variants& variants);
    void removeTileTransition(int2 tile);
    void rotateTileTransition(TransitionAtlasEntry* entry);
    bool isBuildingTile(int2 tile) const;
    bool hasBuildingEntry(int2 tile) const;
    TransitionAtlasEntry* entryAt(int2 tile) const;
    void storeEntry(int2 tile, TransitionAtlasEntry* entry);
    // A tile's copy of the prototype, in the records of removed overlays or a new one.
    TransitionAtlasEntry* newEntry(const TransitionAtlasEntry& prototype);
    // Every entry in tile order, as a std::map of the tiles walks them.
    template <class Visit>
    void forEachEntry(Visit visit) const;
    void fitGridToMap();
    const Variants& variantsOf(const std::string& base);
    void fillVariants(Variants& variants) const;
    const Variants& variantsForMask(std::uint8_t mask);
    void refreshNameFacts();

    Map* m_pMap;
    std::map<std::string, TransitionAtlasEntry*> m_mSpriteTable;
    std::map<std::string, int> m_mVariantCounts;
    std::shared_ptr<std::vector<Sprite>> m_vSprites;
    // The overlays by map cell, row by row: neighbour tests and changes need no tree search.
    // Tiles beyond the map's size (or before a map is loaded) are kept in m_mOutside.
    std::vector<TransitionAtlasEntry*> m_vGrid;
    int2 m_gridSize{0, 0};
    std::map<int2, TransitionAtlasEntry*> m_mOutside;
    size_t m_iEntries = 0;
    // The tiles' overlays, made side by side and freed together with the manager; a removed
    // one waits for the next.
    std::deque<TransitionAtlasEntry> m_dEntries;
    std::vector<TransitionAtlasEntry*> m_vFreeEntries;
    // The table getTileEntries answers, made again from the grid after a change.
    mutable std::map<int2, TransitionAtlasEntry*> m_mTiles;
    mutable bool m_bTilesListed = true;
    // Nodes of a std::map stay where they are: entries and the tables below point into them.
    std::map<std::string, Variants> m_mVariants;
    std::map<std::string, TransitionNameFacts> m_mNameFacts;
    const Variants* m_pBuildingVariants = nullptr;
    std::array<const Variants*, 256> m_aMaskVariants{};
};

// The text before a sprite name's last "_", turned by the view rotation: its last direction
// word (Top, Right, Bottom, Left) and what follows become the word rotation steps further.
std::string rotateTransitionName(const std::string& name, int rotation);
std::string rotateTransitionName(const std::string& name);
// The neighbour of mask bit 0..7; any other bit stops the program.
int2 neighbourOffset(int bit);
int countMaskBits(std::uint8_t mask);
// The overlay base name for a neighbour mask.
std::string chooseTransitionForMask(std::uint8_t mask);
