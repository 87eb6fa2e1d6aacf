// The path search against the one it replaced (BaselinePathFinding), side by side over the
// same seeded pairs of tiles, on open ground of three sizes and on a road maze. Each iteration
// runs every pair with the four searches: the former step-by-step (A*) and jump-point searches
// and the current ones. The counters give the processor time of one search of each kind (the
// mean over the fastest batch of pairs), the speed-ups, and how many pairs the current
// searches answered with the former's very paths.
#include "BaselinePathFinding.h"
#include "object/Path.h"
#include "scene/Tile.h"
#include "world/PathFinding.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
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

bool samePath(const std::shared_ptr<Path>& a, const std::shared_ptr<Path>& b) {
    return a ? b && a->m_vCoords == b->m_vCoords : !b;
}

// The processor time of this thread: on a busy machine the wall clock also counts the time
// other programs hold the processor.
std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void compareSearches(benchmark::State& state, bool maze) {
    const BenchMap& map = mapFor(maze, int(state.range(0)));
    // Former A*, former jump-point, current A*, current jump-point; each kind runs all the pairs
    // in a row and is timed as a whole. The fastest of the iterations counts: on a busy machine
    // the others lose processor caches to other programs.
    std::chrono::nanoseconds time[4];
    for (auto& t : time) t = std::chrono::nanoseconds::max();
    std::vector<std::shared_ptr<Path>> paths[4];
    for (auto _ : state) {
        for (int kind = 0; kind < 4; ++kind) {
            const bool diagonal = kind % 2 == 1;
            paths[kind].clear();
            const auto t0 = threadTime();
            for (const auto& [from, to] : map.pairs)
                paths[kind].push_back(
                    kind < 2 ? BaselinePathFinding().findPath(map.tiles, map.level, diagonal, NO_POSITION, from, to)
                             : PathFinding().findPath(map.tiles, map.level, diagonal, NO_POSITION, from, to));
            time[kind] = std::min(time[kind], threadTime() - t0);
            benchmark::DoNotOptimize(paths[kind].data());
        }
    }
    int same = 0;
    for (size_t i = 0; i < map.pairs.size(); ++i)
        same += samePath(paths[0][i], paths[2][i]) && samePath(paths[1][i], paths[3][i]);
    const double searches = double(map.pairs.size());
    double us[4];
    for (int kind = 0; kind < 4; ++kind)
        us[kind] = std::chrono::duration<double, std::micro>(time[kind]).count() / searches;
    state.counters["old_astar_us"] = us[0];
    state.counters["old_jps_us"] = us[1];
    state.counters["new_astar_us"] = us[2];
    state.counters["new_jps_us"] = us[3];
    state.counters["astar_speedup"] = us[0] / us[2];
    state.counters["jps_speedup"] = us[1] / us[3];
    // What walkers on open ground gain: the current jump-point search against the former A*.
    state.counters["old_astar_over_new_jps"] = us[0] / us[3];
    state.counters["pairs"] = double(map.pairs.size());
    state.counters["same_paths"] = same;
}

void BM_OpenMap(benchmark::State& state) { compareSearches(state, false); }
void BM_RoadMaze(benchmark::State& state) { compareSearches(state, true); }

} // namespace

BENCHMARK(BM_OpenMap)->Arg(64)->Arg(256)->Arg(512)->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadMaze)->Arg(256)->MinTime(3.0)->Unit(benchmark::kMillisecond);
