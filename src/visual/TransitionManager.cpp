/*
 * Chooses and stores the ground overlays on and around buildings and turns them into sprites.
 * Building tiles get their overlay first; each tile around them then gets a mask of its building
 * neighbours, the mask picks an overlay name, and the name picks one of its numbered images at
 * random. Entries keep the map-oriented name, while their image follows the view rotation.
 * Prototypes, name facts and variant lists are shared by all tiles, so setTransitionSprites must
 * run before overlays are set. Changing tiles does not touch the sprite list; rebuildSprites or
 * refreshAll must follow.
 */
#include "visual/TransitionManager.h"

#include "visual/AtlasInfo.h"
#include "visual/Sprite.h"
#include "visual/TransitionAtlasEntry.h"
#include "scene/Map.h"
#include "scene/Tile.h"
#include "util/Checks.h"
#include "util/Coordinates.h"

#include <algorithm>
#include <cstdlib>

namespace {
const char* const kBuilding = "Transition_Building";
// Clockwise order, so that adding a rotation to an index turns the word.
const char* const kDirections[4] = {"Top", "Right", "Bottom", "Left"};

// Mask bits, named as in the overlay names.
enum : std::uint8_t { T = 1, R = 2, B = 4, L = 8, cR = 16, cT = 32, cB = 64, cL = 128 };

// The places of the listed tiles, in their order; a null tile is no place.
std::vector<int2> placesOf(const TransitionTiles& tiles) {
    std::vector<int2> places;
    places.reserve(tiles.size());
    for (const Tile* tile : tiles)
        if (tile) places.push_back(tile->getPosition());
    return places;
}

// Cuts off the variant number: "Transition_HalfTop_1" becomes "Transition_HalfTop". A name passed
// without its number would lose its last part instead.
std::string baseOf(const std::string& name) {
    const size_t at = name.rfind('_');
    return at == std::string::npos ? name : name.substr(0, at);
}
} // namespace

// Bits 0 to 3 are the edge neighbours and 4 to 7 the diagonal ones. cT lies between T and L, cR
// between T and R, cB between R and B, cL between B and L.
int2 neighbourOffset(int bit) {
    switch (bit) {
    case 0: return {0, -1};
    case 1: return {1, 0};
    case 2: return {0, 1};
    case 3: return {-1, 0};
    case 4: return {1, -1};
    case 5: return {-1, -1};
    case 6: return {1, 1};
    case 7: return {-1, 1};
    default: FATAL_CHECK(false, "false"); return {0, 0};
    }
}

int countMaskBits(std::uint8_t mask) {
    int n = 0;
    // Each step clears the lowest set bit: 10 becomes 8, then 0, which counts 2.
    for (; mask; mask &= std::uint8_t(mask - 1)) ++n;
    return n;
}

// Returns the name without its variant number. "Transition_HalfLeft_0" turned by 3 gives index (3
// + 3) % 4 = 2, "Transition_HalfBottom". Names without a direction word come back unturned. The
// rotation must not be negative, or the index could be too.
std::string rotateTransitionName(const std::string& name, int rotation) {
    std::string base = baseOf(name);
    int word = -1;
    for (int i = 0; i < 4; ++i)
        if (base.find(kDirections[i]) != std::string::npos) word = i;
    if (word < 0 || rotation == 0) return base;
    const size_t at = base.find(kDirections[word]);
    return base.substr(0, at) + kDirections[(word + rotation) % 4];
}

std::string rotateTransitionName(const std::string& name) { return rotateTransitionName(name, g_viewRotation); }

// The tests run from special to general and rely on the earlier ones having returned, so their
// order matters. A mask of 0 would end at "Transition_Corners"; the callers here therefore handle
// 0 themselves.
std::string chooseTransitionForMask(std::uint8_t m) {
    auto all = [m](std::uint8_t bits) { return (m & bits) == bits; };
    auto none = [m](std::uint8_t bits) { return (m & bits) == 0; };
    auto any = [m](std::uint8_t bits) { return (m & bits) != 0; };
    const int n = countMaskBits(m);

    if (all(T | R | B | L)) return "Transition_Full";
    if (n == 1) {
        static const std::pair<std::uint8_t, const char*> single[] = {
            {T, "Transition_HalfTop"},       {R, "Transition_HalfRight"},  {B, "Transition_HalfBottom"},
            {L, "Transition_HalfLeft"},      {cT, "Transition_CornerTop"}, {cR, "Transition_CornerRight"},
            {cB, "Transition_CornerBottom"}, {cL, "Transition_CornerLeft"}};
        for (const auto& [bit, result] : single)
            if (m & bit) return result;
    }
    // Corners are ignored here: T and B lie next to every corner, so a set corner adds nothing.
    if (all(T | B) && none(L | R)) return "Transition_ParallelH";
    if (all(L | R) && none(T | B)) return "Transition_ParallelV";
    if (none(T | R | B | L)) {
        if (n == 2) {
            if (all(cT | cR)) return "Transition_DCornTop";
            if (all(cR | cB)) return "Transition_DCornRight";
            if (all(cB | cL)) return "Transition_DCornBottom";
            if (all(cL | cT)) return "Transition_DCornLeft";
            if (all(cT | cB)) return "Transition_DCornOpTop";
            if (all(cR | cL)) return "Transition_DCornOpRight";
        }
        if (n == 3) {
            // With three corners set, the name tells the one that is free.
            if (none(cT)) return "Transition_TCornTop";
            if (none(cR)) return "Transition_TCornRight";
            if (none(cB)) return "Transition_TCornBottom";
            if (none(cL)) return "Transition_TCornLeft";
        }
        return "Transition_Corners";
    }
    // One edge, or corners touching it, counts as a plain half: T, cT and cR together (mask 49)
    // give "Transition_HalfTop", just as T alone does.
    if (any(T | cT | cR) && none(R | B | L | cB | cL)) return "Transition_HalfTop";
    if (any(R | cR | cB) && none(T | B | L | cT | cL)) return "Transition_HalfRight";
    if (any(B | cB | cL) && none(T | R | L | cT | cR)) return "Transition_HalfBottom";
    if (any(L | cT | cL) && none(T | R | B | cR | cB)) return "Transition_HalfLeft";

    // Two adjacent edges, named after the side left open. The corner opposite them must be free;
    // if it is set, the tests for the "3QuartsCorn" names below take the mask. T and R (mask 3)
    // give "Transition_3QuartLeft", and with cL added (131) "Transition_3QuartsCornLeft".
    if (all(R | B) && none(T | L | cT)) return "Transition_3QuartTop";
    if (all(B | L) && none(T | R | cR)) return "Transition_3QuartRight";
    if (all(T | L) && none(R | B | cB)) return "Transition_3QuartBottom";
    if (all(T | R) && none(B | L | cL)) return "Transition_3QuartLeft";

    // All four edges returned at the top, so exactly one edge is free here, and the name tells
    // which.
    if (all(L | T | R)) return "Transition_UBottom";
    if (all(T | R | B)) return "Transition_ULeft";
    if (all(R | B | L)) return "Transition_UTop";
    if (all(B | L | T)) return "Transition_URight";

    if (all(cT | R | B) && none(T | L)) return "Transition_3QuartsCornTop";
    if (all(cR | B | L) && none(T | R)) return "Transition_3QuartsCornRight";
    if (all(cB | T | L) && none(R | B)) return "Transition_3QuartsCornBottom";
    if (all(cL | T | R) && none(B | L)) return "Transition_3QuartsCornLeft";

    // The three-bit patterns must stand before the two-bit ones they contain. Mask 52 (B, cT, cR)
    // is "Transition_DCornHalfTop"; with the order reversed, cR and B would match first.
    static const std::pair<std::uint8_t, const char*> halves[] = {
        {B | cT | cR, "Transition_DCornHalfTop"},    {L | cR | cB, "Transition_DCornHalfRight"},
        {T | cB | cL, "Transition_DCornHalfBottom"}, {R | cL | cT, "Transition_DCornHalfLeft"},
        {cT | R, "Transition_CornHalfTop"},          {cR | B, "Transition_CornHalfRight"},
        {cB | L, "Transition_CornHalfBottom"},       {cL | T, "Transition_CornHalfLeft"},
        {cT | B, "Transition_OpCornHalfTop"},        {cR | L, "Transition_OpCornHalfRight"},
        {cB | T, "Transition_OpCornHalfBottom"},     {cL | R, "Transition_OpCornHalfLeft"}};
    for (const auto& [bits, result] : halves)
        if (all(bits)) return result;
    return "Transition_Full";
}

TransitionAtlasEntry* TransitionAtlasEntry::clone() const {
    auto* copy = new TransitionAtlasEntry();
    copy->assignCopyOf(*this);
    return copy;
}

void TransitionAtlasEntry::assignCopyOf(const TransitionAtlasEntry& other) {
    AtlasInfo::operator=(other);
    // The name is left out when facts exist, because getName then reads it through them. This
    // keeps a text copy out of every tile's entry.
    m_sName = other.m_pFacts ? std::string() : other.m_sName;
    m_iTile = other.m_iTile;
    m_pFacts = other.m_pFacts;
}

const std::string& TransitionAtlasEntry::getName() const { return m_pFacts ? *m_pFacts->name : m_sName; }

TransitionManager::TransitionManager(Map* map) : m_pMap(map), m_vSprites(std::make_shared<std::vector<Sprite>>()) {}

// Deletes the prototypes only; the entries on tiles are held by value in m_dEntries.
TransitionManager::~TransitionManager() {
    for (auto& entry : m_mSpriteTable) delete entry.second;
}

// Reuses a released entry before adding one. The grid keeps pointers to the entries, so m_dEntries
// must not move its elements when it grows. A reused entry is overwritten completely by the copy.
TransitionAtlasEntry* TransitionManager::newEntry(const TransitionAtlasEntry& prototype) {
    TransitionAtlasEntry* entry = nullptr;
    if (m_vFreeEntries.empty()) {
        entry = &m_dEntries.emplace_back();
    } else {
        entry = m_vFreeEntries.back();
        m_vFreeEntries.pop_back();
    }
    entry->assignCopyOf(prototype);
    return entry;
}

void TransitionManager::setTransitionSprites(const std::map<std::string, AtlasInfo*>& sprites) {
    for (const auto& [name, image] : sprites) {
        if (!image) continue;
        auto* prototype = new TransitionAtlasEntry(*image, name);
        auto [slot, inserted] = m_mSpriteTable.emplace(name, prototype);
        // A name seen before gets the new image but is not counted again, as the count per base
        // name is the number of different names.
        if (!inserted) {
            delete slot->second;
            slot->second = prototype;
            continue;
        }
        ++m_mVariantCounts[baseOf(name)];
    }
    // The variant lists may still point to prototypes deleted above, so they must be refilled
    // before anything draws from them.
    refreshNameFacts();
}

void TransitionManager::refreshNameFacts() {
    for (auto& [base, variants] : m_mVariants) fillVariants(variants);
    for (auto& [name, prototype] : m_mSpriteTable) {
        // Facts and variant lists are updated in place, never replaced, so the pointers held by
        // entries on tiles stay good when sprites are set again.
        const auto slot = m_mNameFacts.try_emplace(name).first;
        TransitionNameFacts& facts = slot->second;
        facts.name = &slot->first;
        facts.building = baseOf(name) == kBuilding;
        facts.mentionsBuilding = name.find(kBuilding) != std::string::npos;
        for (int rotation = 0; rotation < 4; ++rotation) {
            std::string base = rotateTransitionName(name, rotation);
            // The two parallel names have no direction word, so rotateTransitionName leaves them
            // alone; a quarter turn has to swap them here.
            if (rotation % 2 == 1) {
                if (base == "Transition_ParallelH") base = "Transition_ParallelV";
                else if (base == "Transition_ParallelV") base = "Transition_ParallelH";
            }
            facts.turned[size_t(rotation)] = &variantsOf(base);
        }
        prototype->setFacts(&facts);
    }
}

const TransitionManager::Variants& TransitionManager::variantsOf(const std::string& base) {
    auto [slot, added] = m_mVariants.try_emplace(base);
    if (added) {
        slot->second.base = base;
        fillVariants(slot->second);
    }
    return slot->second;
}

void TransitionManager::fillVariants(Variants& variants) const {
    const int count = getVariantCount(variants.base);
    variants.images.assign(size_t(std::max(count, 0)), nullptr);
    // Image numbers are expected to run from 0 without gaps. With the numbers 0 and 2 the count is
    // 2, and place 1 stays null, which the drawing methods test for.
    for (int n = 0; n < count; ++n) {
        const auto found = m_mSpriteTable.find(variants.base + "_" + std::to_string(n));
        if (found != m_mSpriteTable.end()) variants.images[size_t(n)] = found->second;
    }
}

const TransitionManager::Variants& TransitionManager::variantsForMask(std::uint8_t mask) {
    // Remembers the list for a mask, so the name is worked out once per mask. The pointer stays
    // current because fillVariants refills the same list.
    const Variants*& known = m_aMaskVariants[mask];
    if (!known) known = &variantsOf(chooseTransitionForMask(mask));
    return *known;
}

int TransitionManager::getVariantCount(const std::string& baseName) const {
    auto it = m_mVariantCounts.find(baseName);
    return it == m_mVariantCounts.end() ? 0 : it->second;
}

std::string TransitionManager::getTransitionName(int2 tile) const {
    const TransitionAtlasEntry* entry = entryAt(tile);
    return entry ? entry->getName() : std::string();
}

// Tiles on the grid are found by row: with a width of 10, tile (3, 2) is at 2 * 10 + 3 = 23. Other
// tiles are looked up in m_mOutside.
TransitionAtlasEntry* TransitionManager::entryAt(int2 tile) const {
    if (tile.x >= 0 && tile.y >= 0 && tile.x < m_gridSize.x && tile.y < m_gridSize.y)
        return m_vGrid[size_t(tile.y) * size_t(m_gridSize.x) + size_t(tile.x)];
    auto it = m_mOutside.find(tile);
    return it == m_mOutside.end() ? nullptr : it->second;
}

// Moves all entries to a grid of the map's present size. They are collected before the size
// changes, since their places depend on the old width. The new size is set before storeEntry is
// called, which calls back here and must find nothing to do. The count starts from 0 because
// storeEntry counts each entry again.
void TransitionManager::fitGridToMap() {
    const int2 size = m_pMap ? m_pMap->getSize() : int2(0, 0);
    const int2 fitted = size.x > 0 && size.y > 0 ? size : int2(0, 0);
    if (fitted == m_gridSize) return;
    std::vector<std::pair<int2, TransitionAtlasEntry*>> entries;
    forEachEntry([&](int2 tile, TransitionAtlasEntry* entry) { entries.emplace_back(tile, entry); });
    m_gridSize = fitted;
    m_vGrid.assign(size_t(m_gridSize.x) * size_t(m_gridSize.y), nullptr);
    m_mOutside.clear();
    m_iEntries = 0;
    for (const auto& [tile, entry] : entries) storeEntry(tile, entry);
}

// Puts an entry on a tile, or clears the tile when given null. The grid is fitted first, as it
// decides where the tile belongs. A replaced entry is not released here; removeTileTransition does
// that before it clears the tile.
void TransitionManager::storeEntry(int2 tile, TransitionAtlasEntry* entry) {
    fitGridToMap();
    TransitionAtlasEntry* former = nullptr;
    if (tile.x >= 0 && tile.y >= 0 && tile.x < m_gridSize.x && tile.y < m_gridSize.y) {
        TransitionAtlasEntry*& cell = m_vGrid[size_t(tile.y) * size_t(m_gridSize.x) + size_t(tile.x)];
        former = cell;
        cell = entry;
    } else if (const auto found = m_mOutside.find(tile); found != m_mOutside.end()) {
        former = found->second;
        if (entry) found->second = entry;
        else m_mOutside.erase(found);
    } else if (entry) {
        m_mOutside.emplace(tile, entry);
    }
    // Replacing leaves the count unchanged (-1 + 1), and clearing an empty tile does too.
    m_iEntries = m_iEntries - (former ? 1 : 0) + (entry ? 1 : 0);
    m_bTilesListed = false;
}

template <class Visit>
void TransitionManager::forEachEntry(Visit visit) const {
    // With entries off the grid, the sorted list is used so that both ways visit in the same
    // order. The order matters because refreshAll draws a random number per entry and
    // rebuildSprites appends a sprite per entry.
    if (!m_mOutside.empty()) {
        for (const auto& [tile, entry] : getTileEntries()) visit(tile, entry);
        return;
    }
    // Column by column: the order of int2's comparison, x first.
    for (int x = 0; x < m_gridSize.x; ++x)
        for (int y = 0; y < m_gridSize.y; ++y)
            if (TransitionAtlasEntry* entry = m_vGrid[size_t(y) * size_t(m_gridSize.x) + size_t(x)])
                visit(int2(x, y), entry);
}

const std::map<int2, TransitionAtlasEntry*>& TransitionManager::getTileEntries() const {
    // The list is built on demand and dropped by storeEntry. Turning an entry changes only its
    // image, so the list remains good then.
    if (m_bTilesListed) return m_mTiles;
    m_mTiles = m_mOutside;
    for (int y = 0; y < m_gridSize.y; ++y)
        for (int x = 0; x < m_gridSize.x; ++x)
            if (TransitionAtlasEntry* entry = m_vGrid[size_t(y) * size_t(m_gridSize.x) + size_t(x)])
                m_mTiles.emplace(int2(x, y), entry);
    m_bTilesListed = true;
    return m_mTiles;
}

// Wider than isBuildingTile: a name such as "Transition_BuildingX_0" would count here but not
// there. Facts are present because entries are copied from prototypes after refreshNameFacts.
bool TransitionManager::hasBuildingEntry(int2 tile) const {
    const TransitionAtlasEntry* entry = entryAt(tile);
    return entry && entry->getFacts()->mentionsBuilding;
}

bool TransitionManager::isBuildingTile(int2 tile) const {
    const TransitionAtlasEntry* entry = entryAt(tile);
    return entry && entry->getFacts()->building;
}

// With a building at (5, 5), tile (5, 6) finds it at offset (0, -1) and gets mask 1,
// "Transition_HalfTop"; tile (4, 6) finds it at (1, -1) and gets 16, "Transition_CornerRight".
std::uint8_t TransitionManager::computeNeighbourMask(int2 tile) const {
    std::uint8_t mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const int2 neighbour = tile + neighbourOffset(bit);
        if (m_pMap && !m_pMap->getTile(neighbour)) continue; // outside the map
        if (isBuildingTile(neighbour)) mask = std::uint8_t(mask | (1u << bit));
    }
    return mask;
}

void TransitionManager::removeTileTransition(int2 tile) {
    TransitionAtlasEntry* entry = entryAt(tile);
    if (!entry) return;
    m_vFreeEntries.push_back(entry);
    storeEntry(tile, nullptr);
}

// Sets the map-oriented name first, then lets rotateTileTransition replace the image with one for
// the current view. That takes two random draws, so even without rotation the image may be another
// variant than the name says.
void TransitionManager::setTileTransition(int2 tile, const Variants& variants) {
    removeTileTransition(tile);
    const int count = int(variants.images.size());
    // Data without images for a name leaves the tile bare rather than dividing by zero.
    SOFT_CHECK(count > 0, ("no transition image for " + variants.base).c_str());
    if (count <= 0) return;
    const TransitionAtlasEntry* prototype = variants.images[size_t(std::rand() % count)];
    SOFT_CHECK(prototype != nullptr, ("missing transition variant of " + variants.base).c_str());
    if (!prototype) return;
    TransitionAtlasEntry* entry = newEntry(*prototype);
    entry->setTile(tile);
    storeEntry(tile, entry);
    rotateTileTransition(entry);
}

void TransitionManager::rotateTileTransition(TransitionAtlasEntry* entry) {
    // The lists for all four rotations were prepared per name; the mask keeps the index within 0
    // to 3.
    const Variants& variants = *entry->getFacts()->turned[size_t(g_viewRotation & 3)];
    const int count = int(variants.images.size());
    SOFT_CHECK(count > 0, ("no transition image for " + variants.base).c_str());
    if (count <= 0) return;
    const TransitionAtlasEntry* prototype = variants.images[size_t(std::rand() % count)];
    SOFT_CHECK(prototype != nullptr, ("missing transition variant of " + variants.base).c_str());
    if (prototype) entry->copyImage(*prototype);
}

void TransitionManager::setBuildingTransitions(const TransitionTiles& tiles) {
    setBuildingTransitionsAt(placesOf(tiles));
}

void TransitionManager::refreshTransitionsAround(const TransitionTiles& tiles) {
    refreshTransitionsAroundAt(placesOf(tiles));
}

// Must run before the surrounding tiles are refreshed, since their masks look for the building
// overlays set here.
void TransitionManager::setBuildingTransitionsAt(const std::vector<int2>& tiles) {
    if (!m_pBuildingVariants) m_pBuildingVariants = &variantsOf(kBuilding);
    for (const int2 p : tiles) setTileTransition(p, *m_pBuildingVariants);
}

// The order of the tiles does not affect the masks: they see building overlays only, and this loop
// neither adds nor removes any.
void TransitionManager::refreshTransitionsAroundAt(const std::vector<int2>& tiles) {
    for (const int2 p : tiles) {
        if (hasBuildingEntry(p)) continue;
        // A listed tile that touches no building keeps no overlay (callers may pass a margin
        // wider than the ring).
        if (const std::uint8_t mask = computeNeighbourMask(p); mask == 0) removeTileTransition(p);
        else setTileTransition(p, variantsForMask(mask));
    }
}

// All overlays go before any mask is computed. In a single pass over (5, 5) and (6, 5), the first
// tile would still see the second as a building and get mask 2. The second pass brings back
// overlays owed to other buildings.
void TransitionManager::clearBuildingTransitions(const TransitionTiles& tiles) {
    for (const Tile* tile : tiles)
        if (tile) removeTileTransition(tile->getPosition());
    for (const Tile* tile : tiles)
        if (const std::uint8_t mask = tile ? computeNeighbourMask(tile->getPosition()) : 0; mask != 0)
            setTileTransition(tile->getPosition(), variantsForMask(mask));
}

// Meant to follow clearBuildingTransitions, as the masks would otherwise still count the removed
// building. Tiles of other buildings keep their overlay.
void TransitionManager::refreshTransitionsAroundRemoved(const TransitionTiles& tiles) {
    for (const Tile* tile : tiles) {
        if (!tile || hasBuildingEntry(tile->getPosition())) continue;
        const int2 p = tile->getPosition();
        removeTileTransition(p);
        if (const std::uint8_t mask = computeNeighbourMask(p); mask != 0) setTileTransition(p, variantsForMask(mask));
    }
}

void TransitionManager::setBuildingTransitions(const std::shared_ptr<TransitionTiles>& tiles) {
    if (tiles) setBuildingTransitions(*tiles);
}
void TransitionManager::refreshTransitionsAround(const std::shared_ptr<TransitionTiles>& tiles) {
    if (tiles) refreshTransitionsAround(*tiles);
}
void TransitionManager::clearBuildingTransitions(const std::shared_ptr<TransitionTiles>& tiles) {
    if (tiles) clearBuildingTransitions(*tiles);
}
void TransitionManager::refreshTransitionsAroundRemoved(const std::shared_ptr<TransitionTiles>& tiles) {
    if (tiles) refreshTransitionsAroundRemoved(*tiles);
}

// For a changed view rotation. Each entry draws a new random variant, so overlays can change their
// picture as well as their direction.
void TransitionManager::refreshAll() {
    forEachEntry([this](int2, TransitionAtlasEntry* entry) { rotateTileTransition(entry); });
    rebuildSprites();
}

void TransitionManager::rebuildSprites() {
    // The vector is refilled in place, so everyone sharing the pointer sees the new list.
    m_vSprites->clear();
    m_vSprites->reserve(m_iEntries);
    forEachEntry([this](int2 tile, const TransitionAtlasEntry* entry) {
        const int2 v = rotateToView(tile, g_viewRotation);
        Sprite sprite;
        // Neighbouring tiles lie 64 apart across and 32 down: a view tile (3, 1) is placed at
        // (128, -128).
        sprite.m_vPosition = float2(float((v.x - v.y) * 64), float(-(v.x + v.y) * 32));
        entry->getCell(sprite.m_vCell);
        sprite.m_vSize = float2(entry->m_fW, entry->m_fH);
        m_vSprites->push_back(sprite);
    });
}
