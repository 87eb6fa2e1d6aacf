// Step-by-step search against jump-point search over the same seeded pairs of tiles, on open
// ground of three sizes and on a road maze. Each iteration runs every pair with both searches;
// the counters give the mean time of one search of each kind, their ratio, and how many pairs
// the two searches answered with paths of the same length (steps counted as the searches count
// them: a diagonal step is 2).
#include "object/Path.h"
#include "scene/Tile.h"
#include "world/PathFinding.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kPairs = 64;

struct BenchMap {
    explicit BenchMap(int side, BlockerType fill) : size{side, side} {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                Tile* tile = new Tile();
                tile->setPosition({x, y});
                tile->setBlocker(fill);
                tiles.push_back(tile);
            }
    }
    ~BenchMap() {
        for (Tile* tile : tiles) delete tile;
    }
    BenchMap(const BenchMap&) = delete;
    BenchMap& operator=(const BenchMap&) = delete;

    Tile* at(int2 p) const { return tiles[size_t(p.x + p.y * size.x)]; }

    int2 size;
    int level = 2;
    std::vector<Tile*> tiles;
    std::vector<std::pair<int2, int2>> pairs;
};

// Seeded pairs of distinct tiles that pass for the map's level.
void pickPairs(BenchMap& map, unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&] {
        for (;;) {
            const int2 p(int(random() % unsigned(map.size.x)), int(random() % unsigned(map.size.y)));
            if (map.at(p)->getBlocker() <= map.level) return p;
        }
    };
    while (map.pairs.size() < size_t(kPairs)) {
        const int2 from = pick(), to = pick();
        if (from != to) map.pairs.emplace_back(from, to);
    }
}

std::unique_ptr<BenchMap> openMap(int side) {
    auto map = std::make_unique<BenchMap>(side, Blocker_Free);
    linkTileNeighbours(map->tiles, map->size);
    pickPairs(*map, 1234u + unsigned(side));
    return map;
}

// A perfect maze of one-tile roads (code 0) between free ground, searched at level 1: cells at
// odd coordinates, carved by a seeded depth-first walk.
std::unique_ptr<BenchMap> roadMaze(int side) {
    auto map = std::make_unique<BenchMap>(side, Blocker_Free);
    map->level = 1;
    const int cells = (side - 1) / 2;
    std::mt19937 random(4321u);
    std::vector<bool> visited(size_t(cells * cells), false);
    std::vector<int2> stack{{0, 0}};
    visited[0] = true;
    map->at({1, 1})->setBlocker(Blocker_Road);
    static const int2 kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!stack.empty()) {
        const int2 cell = stack.back();
        int2 options[4];
        int count = 0;
        for (const int2& d : kSteps) {
            const int2 n = cell + d;
            if (n.x >= 0 && n.y >= 0 && n.x < cells && n.y < cells && !visited[size_t(n.x + n.y * cells)])
                options[count++] = n;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int2 next = options[random() % unsigned(count)];
        visited[size_t(next.x + next.y * cells)] = true;
        map->at({cell.x + next.x + 1, cell.y + next.y + 1})->setBlocker(Blocker_Road); // the wall between
        map->at({next.x * 2 + 1, next.y * 2 + 1})->setBlocker(Blocker_Road);
        stack.push_back(next);
    }
    linkTileNeighbours(map->tiles, map->size);
    pickPairs(*map, 5678u);
    return map;
}

// Maps are built once per process, outside the timed loops.
const BenchMap& mapFor(bool maze, int side) {
    static std::map<std::pair<bool, int>, std::unique_ptr<BenchMap>> built;
    auto& slot = built[{maze, side}];
    if (!slot) slot = maze ? roadMaze(side) : openMap(side);
    return *slot;
}

int pathCost(const std::shared_ptr<Path>& path) {
    if (!path) return -1;
    int cost = 0;
    const auto& c = path->m_vCoords;
    for (size_t i = 1; i < c.size(); ++i) cost += std::abs(c[i].x - c[i - 1].x) + std::abs(c[i].y - c[i - 1].y);
    return cost;
}

void compareSearches(benchmark::State& state, bool maze) {
    const BenchMap& map = mapFor(maze, int(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration stepwiseTime{}, jumpPointTime{};
    std::vector<int> stepwiseCost(map.pairs.size()), jumpPointCost(map.pairs.size());
    for (auto _ : state) {
        for (size_t i = 0; i < map.pairs.size(); ++i) {
            const auto [from, to] = map.pairs[i];
            const auto t0 = Clock::now();
            auto path = PathFinding().findPath(map.tiles, map.level, false, NO_POSITION, from, to);
            const auto t1 = Clock::now();
            benchmark::DoNotOptimize(path);
            stepwiseCost[i] = pathCost(path);
            path = PathFinding().findPath(map.tiles, map.level, true, NO_POSITION, from, to);
            const auto t2 = Clock::now();
            benchmark::DoNotOptimize(path);
            jumpPointCost[i] = pathCost(path);
            stepwiseTime += t1 - t0;
            jumpPointTime += t2 - t1;
        }
    }
    const double searches = double(state.iterations()) * double(map.pairs.size());
    const double stepwiseUs = std::chrono::duration<double, std::micro>(stepwiseTime).count() / searches;
    const double jumpPointUs = std::chrono::duration<double, std::micro>(jumpPointTime).count() / searches;
    int equal = 0, found = 0;
    double stepwiseSum = 0, jumpPointSum = 0;
    for (size_t i = 0; i < map.pairs.size(); ++i) {
        equal += stepwiseCost[i] == jumpPointCost[i];
        if (stepwiseCost[i] >= 0 && jumpPointCost[i] >= 0) {
            ++found;
            stepwiseSum += stepwiseCost[i];
            jumpPointSum += jumpPointCost[i];
        }
    }
    state.counters["astar_us"] = stepwiseUs;
    state.counters["jps_us"] = jumpPointUs;
    state.counters["jps_over_astar"] = stepwiseUs > 0 ? jumpPointUs / stepwiseUs : 0;
    state.counters["pairs"] = double(map.pairs.size());
    state.counters["equal_cost"] = equal;
    state.counters["astar_len"] = found ? stepwiseSum / found : 0;
    state.counters["jps_len"] = found ? jumpPointSum / found : 0;
}

void BM_OpenMap(benchmark::State& state) { compareSearches(state, false); }
void BM_RoadMaze(benchmark::State& state) { compareSearches(state, true); }

} // namespace

BENCHMARK(BM_OpenMap)->Arg(64)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadMaze)->Arg(256)->Unit(benchmark::kMillisecond);
