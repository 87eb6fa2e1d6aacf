// The path search against the one it replaced (BaselinePathFinding, kept with the benchmarks):
// over seeded random maps and pairs of tiles, at every level, both searches give the same
// answer, tile for tile.
#include "BaselinePathFinding.h"

#include "object/Building.h"
#include "object/GlobalBuilding.h"
#include "object/Path.h"
#include "scene/Tile.h"
#include "world/PathFinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Terrain { Open, Cluttered, Maze, Buildings };

// A map of random codes with buildings on some full tiles: destructible houses, indestructible
// town halls and pipelines, so the wrecking level has something to cross and something not.
class RandomMap {
public:
    RandomMap(Terrain terrain, int2 size, std::mt19937& random) : m_size(size), m_random(random) {
        m_house.destructible = true;
        m_townhall.destructible = false;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                Tile* tile = new Tile();
                tile->setPosition({x, y});
                tile->setBlocker(Blocker_Free);
                m_tiles.push_back(tile);
            }
        switch (terrain) {
        case Terrain::Open: break;
        case Terrain::Cluttered:
            for (Tile* tile : m_tiles) roll(tile, 35);
            break;
        case Terrain::Maze:
            carveMaze(size);
            for (Tile* tile : m_tiles) roll(tile, 4);
            break;
        case Terrain::Buildings:
            for (Tile* tile : m_tiles) roll(tile, 60);
            break;
        }
        linkTileNeighbours(m_tiles, m_size);
    }
    ~RandomMap() {
        for (Tile* tile : m_tiles) delete tile;
    }
    RandomMap(const RandomMap&) = delete;
    RandomMap& operator=(const RandomMap&) = delete;

    const std::vector<Tile*>& tiles() const { return m_tiles; }
    int2 size() const { return m_size; }
    int2 pick() { return {int(m_random() % unsigned(m_size.x)), int(m_random() % unsigned(m_size.y))}; }

    // Changes a share of the tiles after the map was linked, as building and demolishing do.
    void rebuild(int percent) {
        for (Tile* tile : m_tiles) {
            if (int(m_random() % 100) >= percent) continue;
            if (tile->getObject() && m_random() % 2) {
                tile->setObject(nullptr);
                tile->setBlocker(Blocker_Free);
            } else {
                roll(tile, 100);
            }
        }
    }

private:
    Tile* at(int2 p) const { return m_tiles[size_t(p.x + p.y * m_size.x)]; }

    // With the given chance, gives the tile a random code, possibly with a building on it.
    void roll(Tile* tile, int percent) {
        if (int(m_random() % 100) >= percent) return;
        const int kind = int(m_random() % 9);
        if (kind < 6) {
            tile->setObject(nullptr);
            tile->setBlocker(BlockerType(kind));
            return;
        }
        static const char* const kTypes[] = {"Building_HousePoor", "Building_Townhall", "Building_Pipeline"};
        GlobalBuilding* descriptors[] = {&m_house, &m_townhall, nullptr};
        m_objects.push_back(std::make_unique<Building>(kTypes[kind - 6], std::vector<float2>(8), 0));
        m_objects.back()->setDescriptor(descriptors[kind - 6]);
        // Both orders occur in the game: the code may come before or after the building.
        if (m_random() % 2) {
            tile->setBlocker(Blocker_Full);
            tile->setObject(m_objects.back().get());
        } else {
            tile->setObject(m_objects.back().get());
            tile->setBlocker(Blocker_Full);
        }
    }

    // One-tile roads (code 0) between full ground: cells at odd coordinates, carved by a
    // depth-first walk.
    void carveMaze(int2 size) {
        for (Tile* tile : m_tiles) tile->setBlocker(Blocker_Full);
        const int2 cells((size.x - 1) / 2, (size.y - 1) / 2);
        std::vector<bool> visited(size_t(cells.x * cells.y), false);
        std::vector<int2> stack{{0, 0}};
        visited[0] = true;
        at({1, 1})->setBlocker(Blocker_Road);
        static const int2 kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        while (!stack.empty()) {
            const int2 cell = stack.back();
            int2 options[4];
            int count = 0;
            for (const int2& d : kSteps) {
                const int2 n = cell + d;
                if (n.x >= 0 && n.y >= 0 && n.x < cells.x && n.y < cells.y && !visited[size_t(n.x + n.y * cells.x)])
                    options[count++] = n;
            }
            if (count == 0) {
                stack.pop_back();
                continue;
            }
            const int2 next = options[m_random() % unsigned(count)];
            visited[size_t(next.x + next.y * cells.x)] = true;
            at({cell.x + next.x + 1, cell.y + next.y + 1})->setBlocker(Blocker_Road);
            at({next.x * 2 + 1, next.y * 2 + 1})->setBlocker(Blocker_Road);
            stack.push_back(next);
        }
    }

    int2 m_size;
    std::mt19937& m_random;
    std::vector<Tile*> m_tiles;
    GlobalBuilding m_house, m_townhall;
    std::vector<std::unique_ptr<Building>> m_objects;
};

void expectSamePath(const std::shared_ptr<Path>& expected, const std::shared_ptr<Path>& actual,
                    const std::string& what) {
    ASSERT_EQ(bool(actual), bool(expected)) << what;
    if (!expected) return;
    EXPECT_EQ(actual->m_vCoords, expected->m_vCoords) << what;
    EXPECT_EQ(actual->m_iBlocker, expected->m_iBlocker) << what;
    EXPECT_EQ(actual->m_bDiagonal, expected->m_bDiagonal) << what;
    EXPECT_EQ(actual->m_iTarget, expected->m_iTarget) << what;
}

// Searches one pair both ways at every level, the step-by-step one also around a tile to avoid:
// none, one on its own path, one anywhere, one outside the map.
void compareAtEveryLevel(RandomMap& map, int2 from, int2 to, const std::string& where) {
    for (int level = 0; level <= 7; ++level) {
        const std::string what = where + " level " + std::to_string(level) + " from " + std::to_string(from.x) + "," +
                                 std::to_string(from.y) + " to " + std::to_string(to.x) + "," + std::to_string(to.y);
        const auto plain = BaselinePathFinding().findPath(map.tiles(), level, false, NO_POSITION, from, to);
        expectSamePath(plain, PathFinding().findPath(map.tiles(), level, false, NO_POSITION, from, to), what);
        std::vector<int2> avoids = {map.pick(), {-3, 1}};
        if (plain) avoids.push_back(plain->m_vCoords[plain->m_vCoords.size() / 2]);
        for (const int2& avoid : avoids)
            expectSamePath(BaselinePathFinding().findPath(map.tiles(), level, false, avoid, from, to),
                           PathFinding().findPath(map.tiles(), level, false, avoid, from, to),
                           what + " avoiding " + std::to_string(avoid.x) + "," + std::to_string(avoid.y));
        expectSamePath(BaselinePathFinding().findPath(map.tiles(), level, true, NO_POSITION, from, to),
                       PathFinding().findPath(map.tiles(), level, true, NO_POSITION, from, to), what + " diagonal");
    }
}

} // namespace

TEST(PathFindingEquivalence, SamePathsAsTheFormerSearchOnRandomMaps) {
    std::mt19937 random(90210);
    const Terrain terrains[] = {Terrain::Open, Terrain::Cluttered, Terrain::Maze, Terrain::Buildings};
    const char* const names[] = {"open", "cluttered", "maze", "buildings"};
    for (int t = 0; t < 4; ++t)
        for (int round = 0; round < 12; ++round) {
            // Widths across a 64-tile word boundary as well as small ones.
            const int2 size(5 + int(random() % 76), 5 + int(random() % 76));
            RandomMap map(terrains[t], size, random);
            const std::string where = std::string(names[t]) + " round " + std::to_string(round);
            for (int pair = 0; pair < 4; ++pair) compareAtEveryLevel(map, map.pick(), map.pick(), where);
            // The searches read the map as it is now, not as it was linked.
            map.rebuild(8);
            for (int pair = 0; pair < 4; ++pair) compareAtEveryLevel(map, map.pick(), map.pick(), where + " rebuilt");
            if (HasFailure()) return;
        }
}

TEST(PathFindingEquivalence, SamePathsAtTheEdgesOfTheMap) {
    std::mt19937 random(31337);
    for (const int2 size : {int2(1, 1), int2(1, 9), int2(9, 1), int2(64, 3), int2(3, 64), int2(65, 65)}) {
        RandomMap map(Terrain::Cluttered, size, random);
        const int2 corners[] = {{0, 0}, {size.x - 1, 0}, {0, size.y - 1}, {size.x - 1, size.y - 1}};
        const std::string where = std::to_string(size.x) + "x" + std::to_string(size.y);
        for (const int2& from : corners)
            for (const int2& to : corners) compareAtEveryLevel(map, from, to, where);
        // An end outside the map gives no path.
        for (bool diagonal : {false, true}) {
            EXPECT_FALSE(PathFinding().findPath(map.tiles(), 6, diagonal, NO_POSITION, {0, 0}, size));
            EXPECT_FALSE(PathFinding().findPath(map.tiles(), 6, diagonal, NO_POSITION, {0, -1}, {0, 0}));
        }
    }
}
