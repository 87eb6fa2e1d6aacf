#include "object/Building.h"
#include "object/GlobalBuilding.h"
#include "object/Path.h"
#include "scene/Tile.h"
#include "world/PathFinding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A map drawn as text, one string per row:
//   S start, G goal, = road (code 0), 1 code 1, . free ground (2), : sand (3), ~ water (4),
//   # full ground (5, nothing on it), H destructible house, T indestructible building,
//   P pipeline (the last three full, with their building on the tile).
// S and G lie on road, so they pass at every level.
class Grid {
public:
    explicit Grid(const std::vector<std::string>& rows) {
        m_size = {int(rows[0].size()), int(rows.size())};
        m_house.destructible = true;
        m_townhall.destructible = false;
        for (int y = 0; y < m_size.y; ++y)
            for (int x = 0; x < m_size.x; ++x) {
                Tile* tile = new Tile();
                tile->setPosition({x, y});
                set(tile, rows[size_t(y)][size_t(x)]);
                m_tiles.push_back(tile);
            }
        linkTileNeighbours(m_tiles, m_size);
    }
    ~Grid() {
        for (Tile* tile : m_tiles) delete tile;
    }

    const std::vector<Tile*>& tiles() const { return m_tiles; }
    Tile* at(int2 p) const { return m_tiles[size_t(p.x + p.y * m_size.x)]; }
    int2 start() const { return m_start; }
    int2 goal() const { return m_goal; }

    std::shared_ptr<Path> search(int level, bool diagonal, int2 avoid = NO_POSITION) const {
        return PathFinding().findPath(m_tiles, level, diagonal, avoid, m_start, m_goal);
    }

    // Whether the goal can be reached from the start, by edge steps or by any of the eight
    // steps, through tiles whose code is at most the level.
    bool reachable(int level, bool diagonal) const {
        static const int2 kSteps[8] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        std::vector<bool> seen(m_tiles.size(), false);
        std::deque<int2> queue{m_start};
        seen[size_t(m_start.x + m_start.y * m_size.x)] = true;
        while (!queue.empty()) {
            const int2 p = queue.front();
            queue.pop_front();
            if (p == m_goal) return true;
            for (int i = 0; i < (diagonal ? 8 : 4); ++i) {
                const int2 n = p + kSteps[i];
                if (n.x < 0 || n.y < 0 || n.x >= m_size.x || n.y >= m_size.y) continue;
                const size_t index = size_t(n.x + n.y * m_size.x);
                if (seen[index] || m_tiles[index]->getBlocker() > level) continue;
                seen[index] = true;
                queue.push_back(n);
            }
        }
        return false;
    }

private:
    void set(Tile* tile, char c) {
        switch (c) {
        case 'S':
            m_start = tile->getPosition();
            tile->setBlocker(Blocker_Road);
            break;
        case 'G':
            m_goal = tile->getPosition();
            tile->setBlocker(Blocker_Road);
            break;
        case '=': tile->setBlocker(Blocker_Road); break;
        case '1': tile->setBlocker(BlockerType(1)); break;
        case '.': tile->setBlocker(Blocker_Free); break;
        case ':': tile->setBlocker(Blocker_Sand); break;
        case '~': tile->setBlocker(Blocker_Water); break;
        case '#': tile->setBlocker(Blocker_Full); break;
        case 'H': place(tile, "Building_HousePoor", &m_house); break;
        case 'T': place(tile, "Building_Townhall", &m_townhall); break;
        case 'P': place(tile, "Building_Pipeline", nullptr); break;
        default: ADD_FAILURE() << "unknown map letter " << c;
        }
    }
    void place(Tile* tile, const std::string& type, GlobalBuilding* descriptor) {
        m_objects.push_back(std::make_unique<Building>(type, std::vector<float2>(8), 0));
        m_objects.back()->setDescriptor(descriptor);
        tile->setObject(m_objects.back().get());
        tile->setBlocker(Blocker_Full);
    }

    int2 m_size;
    int2 m_start{-1, -1}, m_goal{-1, -1};
    std::vector<Tile*> m_tiles;
    GlobalBuilding m_house, m_townhall;
    std::vector<std::unique_ptr<Building>> m_objects;
};

std::vector<int2> coordsOf(const std::shared_ptr<Path>& path) { return path ? path->m_vCoords : std::vector<int2>{}; }

// The path runs from the goal to the start, one tile at a time (an edge step, or any of the
// eight steps when diagonal), over tiles that pass for the level.
void expectWalk(const Grid& grid, const std::shared_ptr<Path>& path, int level, bool diagonal) {
    ASSERT_TRUE(path);
    const auto& c = path->m_vCoords;
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.front(), grid.goal());
    EXPECT_EQ(c.back(), grid.start());
    EXPECT_EQ(path->m_iBlocker, level);
    EXPECT_EQ(path->m_bDiagonal, diagonal);
    EXPECT_EQ(path->m_iTarget, -1);
    for (size_t i = 1; i < c.size(); ++i) {
        const int dx = std::abs(c[i].x - c[i - 1].x), dy = std::abs(c[i].y - c[i - 1].y);
        if (diagonal) EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << "step " << i;
        else EXPECT_EQ(dx + dy, 1) << "step " << i;
    }
}

} // namespace

TEST(PathFinding, SameTileGivesOnePosition) {
    const Grid grid({"...", ".S.", "..."});
    for (bool diagonal : {false, true}) {
        const auto path = PathFinding().findPath(grid.tiles(), 3, diagonal, NO_POSITION, {1, 1}, {1, 1});
        ASSERT_TRUE(path);
        EXPECT_EQ(path->m_vCoords, std::vector<int2>{int2(1, 1)});
        EXPECT_EQ(path->m_bDiagonal, diagonal);
    }
}

TEST(PathFinding, EndOutsideTheMapGivesNoPath) {
    const Grid grid({"S.G"});
    for (bool diagonal : {false, true}) {
        EXPECT_FALSE(PathFinding().findPath(grid.tiles(), 3, diagonal, NO_POSITION, {0, 0}, {3, 0}));
        EXPECT_FALSE(PathFinding().findPath(grid.tiles(), 3, diagonal, NO_POSITION, {-1, 0}, {2, 0}));
        EXPECT_FALSE(PathFinding().findPath({}, 3, diagonal, NO_POSITION, {0, 0}, {0, 0}));
    }
}

TEST(PathFinding, LevelOneFollowsTheRoadAndFailsWhenItIsBroken) {
    const Grid road({"S==...", "..=...", "..===.", "....=G"});
    const std::vector<int2> expected = {{5, 3}, {4, 3}, {4, 2}, {3, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
    EXPECT_EQ(coordsOf(road.search(1, false)), expected);

    const Grid broken({"S==...", "......", "..===.", "....=G"});
    EXPECT_FALSE(broken.search(1, false));
    // Code 1 ground passes at level 1, free ground does not.
    const Grid mixed({"S=1...", "..1...", "..===.", "....=G"});
    EXPECT_EQ(coordsOf(mixed.search(1, false)), expected);
    EXPECT_FALSE(mixed.search(0, false));
}

// Two disjoint routes of 11 steps around a block, from (1,2) to (6,2).
const std::vector<std::string> kTwoRoutes = {".......", ".#####.", ".S.###G", "##.###.", "##.###.", "##....."};
const std::vector<int2> kLowerRoute = {{6, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 5}, {4, 5},
                                       {3, 5}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {1, 2}};
const std::vector<int2> kUpperRoute = {{6, 2}, {6, 1}, {6, 0}, {5, 0}, {4, 0}, {3, 0},
                                       {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}};

TEST(PathFinding, OpenListOrderChoosesBetweenEqualRoutes) {
    // Smaller f first: the step towards the goal, (1,1), is expanded before (0,0) and becomes
    // the parent of (1,0), where both routes meet.
    const Grid merge({"....#", "S.#.G", "###.#"});
    EXPECT_EQ(coordsOf(merge.search(3, false)),
              (std::vector<int2>{{4, 1}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}}));

    // The lower route heads for the goal at once and reaches f 11 further along than the
    // upper one: for equal f the larger g goes first, so the lower route reaches the goal.
    EXPECT_EQ(coordsOf(Grid(kTwoRoutes).search(3, false)), kLowerRoute);
}

TEST(PathFinding, TileToAvoidCostsOneMoreStep) {
    const Grid grid(kTwoRoutes);
    // One more step on the lower route, at its first tile or further on, sends the search over
    // the upper one.
    EXPECT_EQ(coordsOf(grid.search(3, false, {2, 2})), kUpperRoute);
    EXPECT_EQ(coordsOf(grid.search(3, false, {2, 4})), kUpperRoute);
    // On the upper route it only confirms the choice.
    EXPECT_EQ(coordsOf(grid.search(3, false, {0, 2})), kLowerRoute);
    // The jump-point search ignores the tile to avoid.
    EXPECT_EQ(coordsOf(grid.search(3, true, {2, 4})), coordsOf(grid.search(3, true)));

    const Grid corridor({"#####", "S...G", "#####"});
    const std::vector<int2> straight = {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
    // On the only corridor the path still goes through it.
    EXPECT_EQ(coordsOf(corridor.search(3, false, {2, 1})), straight);
    EXPECT_EQ(coordsOf(corridor.search(3, false, {1, 0})), straight);
}

TEST(PathFinding, LevelSevenCrossesOnlyDestructibleBuildingsAndOnlyStepwise) {
    struct Case {
        std::vector<std::string> rows;
        bool stepwise, jumpPoint;
    };
    const Case cases[] = {
        {{"#####", "S.H.G", "#####"}, true, false},  // destructible house
        {{"#####", "S.T.G", "#####"}, false, false}, // indestructible building
        {{"#####", "S.P.G", "#####"}, true, false},  // pipelines always count as destructible
        {{"#####", "S.#.G", "#####"}, false, false}, // full ground without a building
        {{"#####", "S.~.G", "#####"}, false, false}, // water
        {{"#####", "S.:.G", "#####"}, true, true},   // sand
    };
    for (const Case& c : cases) {
        const Grid grid(c.rows);
        const auto stepwise = grid.search(7, false);
        EXPECT_EQ(bool(stepwise), c.stepwise) << c.rows[1];
        if (stepwise) {
            EXPECT_EQ(stepwise->m_vCoords.size(), 5u) << c.rows[1];
        }
        EXPECT_EQ(bool(grid.search(7, true)), c.jumpPoint) << c.rows[1];
    }
}

TEST(PathFinding, LevelSixCrossesEveryCode) {
    const Grid grid({"S~#HT:1=.G", ".........."});
    EXPECT_EQ(coordsOf(grid.search(6, false)).size(), 10u);
    expectWalk(grid, grid.search(6, false), 6, false);
    EXPECT_EQ(coordsOf(grid.search(6, true)).size(), 10u);
    // Level 5 too; level 4 has to go round the full tiles.
    EXPECT_EQ(coordsOf(grid.search(5, false)).size(), 10u);
    EXPECT_EQ(coordsOf(grid.search(4, false)).size(), 12u);
}

TEST(PathFinding, JumpPointPathListsEveryTile) {
    const std::vector<std::string> open(20, std::string(20, '.'));
    struct Case {
        int2 from, to;
        size_t tiles;
    };
    const Case cases[] = {
        {{0, 0}, {15, 0}, 16},  // one straight jump
        {{2, 19}, {2, 1}, 19},  // straight, upwards
        {{0, 0}, {15, 15}, 16}, // one diagonal jump
        {{19, 0}, {4, 15}, 16}, // diagonal, the other way
        {{0, 0}, {15, 5}, 16},  // diagonal, then straight
        {{3, 18}, {17, 2}, 17},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = open;
        rows[size_t(c.from.y)][size_t(c.from.x)] = 'S';
        rows[size_t(c.to.y)][size_t(c.to.x)] = 'G';
        const Grid grid(rows);
        const auto path = grid.search(3, true);
        expectWalk(grid, path, 3, true);
        EXPECT_EQ(coordsOf(path).size(), c.tiles) << c.to.x << "," << c.to.y;
    }
}

TEST(PathFinding, JumpPointStepsDiagonallyBetweenTwoBlockedTiles) {
    const Grid grid({"S#", "#G"});
    EXPECT_EQ(coordsOf(grid.search(3, true)), (std::vector<int2>{{1, 1}, {0, 0}}));
    EXPECT_FALSE(grid.search(3, false));
}

TEST(PathFinding, JumpPointTurnsAtForcedNeighbours) {
    const Grid grid({"..........", "S.....#...", "######.###", "......G..."});
    const auto path = grid.search(3, true);
    expectWalk(grid, path, 3, true);
    for (const int2& p : coordsOf(path)) EXPECT_LE(grid.at(p)->getBlocker(), 3);
}

TEST(PathFinding, UnreachableGoalGivesNoPath) {
    const Grid grid({"S.....", "..###.", "..#G#.", "..###."});
    EXPECT_FALSE(grid.search(3, false));
    EXPECT_FALSE(grid.search(3, true));
    EXPECT_TRUE(grid.search(5, false));
    EXPECT_TRUE(grid.search(5, true));
}

TEST(PathFinding, BothSearchesFindAPathExactlyWhenOneExists) {
    std::mt19937 random(20240607);
    const int kSize = 14;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> rows(kSize, std::string(kSize, '.'));
        for (auto& row : rows)
            for (char& c : row) c = std::uniform_int_distribution<int>(0, 99)(random) < 32 ? '#' : '.';
        auto pick = [&] { return int2(int(random() % kSize), int(random() % kSize)); };
        const int2 from = pick();
        int2 to = pick();
        while (to == from) to = pick();
        rows[size_t(from.y)][size_t(from.x)] = 'S';
        rows[size_t(to.y)][size_t(to.x)] = 'G';
        const Grid grid(rows);
        for (bool diagonal : {false, true}) {
            const auto path = grid.search(3, diagonal);
            ASSERT_EQ(bool(path), grid.reachable(3, diagonal)) << "round " << round << " diagonal " << diagonal;
            if (!path) continue;
            expectWalk(grid, path, 3, diagonal);
            for (const int2& p : path->m_vCoords) EXPECT_LE(grid.at(p)->getBlocker(), 3);
        }
    }
}

TEST(PathFinding, BothSearchesCostTheManhattanDistanceOnOpenGround) {
    std::mt19937 random(7);
    const int kSize = 40;
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> rows(kSize, std::string(kSize, '.'));
        const int2 from(int(random() % kSize), int(random() % kSize));
        const int2 to(int(random() % kSize), int(random() % kSize));
        rows[size_t(from.y)][size_t(from.x)] = 'S';
        rows[size_t(to.y)][size_t(to.x)] = 'G';
        const Grid grid(rows);
        const int manhattan = std::abs(to.x - from.x) + std::abs(to.y - from.y);
        for (bool diagonal : {false, true}) {
            const auto path = grid.search(2, diagonal);
            ASSERT_TRUE(path);
            int cost = 0;
            for (size_t i = 1; i < path->m_vCoords.size(); ++i)
                cost += std::abs(path->m_vCoords[i].x - path->m_vCoords[i - 1].x) +
                        std::abs(path->m_vCoords[i].y - path->m_vCoords[i - 1].y);
            EXPECT_EQ(cost, manhattan) << "round " << round << " diagonal " << diagonal;
        }
    }
}

TEST(Tile, DestructibleBuildingNeedsAFullTileAndADestructibleBuildingType) {
    GlobalBuilding destructible, solid;
    solid.destructible = false;
    struct Case {
        const char* type;
        GlobalBuilding* descriptor;
        BlockerType code;
        bool expected;
    };
    const Case cases[] = {
        {"Building_HousePoor", &destructible, Blocker_Full, true},
        {"Building_HousePoor", &destructible, Blocker_Water, false},
        {"Building_Townhall", &solid, Blocker_Full, false},
        {"Building_Pipeline", nullptr, Blocker_Full, true},
        {"Building_Road", &destructible, Blocker_Full, false},
        {"Building_RoadBlock", &destructible, Blocker_Full, false},
        {"Building_BridgeStart", &destructible, Blocker_Full, false},
        {"Building_BridgeTransi", &destructible, Blocker_Full, false},
        {"Building_Farm", nullptr, Blocker_Full, false}, // no descriptor
        {"Unit_Carrier", &destructible, Blocker_Full, false},
    };
    for (const Case& c : cases) {
        Building object(c.type, std::vector<float2>(8), 0);
        object.setDescriptor(c.descriptor);
        Tile tile;
        tile.setBlocker(c.code);
        tile.setObject(&object);
        EXPECT_EQ(tile.isDestructibleBuilding(), c.expected) << c.type << " " << int(c.code);
    }
    Tile empty;
    empty.setBlocker(Blocker_Full);
    EXPECT_FALSE(empty.isDestructibleBuilding());
}
