// Closing many windows: a set of rows destroyed in play (a trading post's rows of every city, the
// caravans of the world map) and the whole GUI torn down at quit. Each row is a small window with
// two children, as the cloned rows are. CEGUI frees a window by searching a list of every window
// from its oldest; the game destroys a set newest first and empties that list before its quit,
// so both figures grow with n, not n². The order the game no longer uses is measured beside.
// The GUI needs a display: run it under a virtual one, `xvfb-run -a build/bench/bench_WindowTeardownBench`.
#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"
#include "support/GameHarness.h"

#include <CEGUI/CEGUI.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// n rows of three windows each under the GUI's root, in the order they were made.
std::vector<CEGUI::Window*> addRows(int n) {
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* list = CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
    std::vector<CEGUI::Window*> rows;
    for (int i = 0; i < n; ++i) {
        CEGUI::Window* row = windows.createWindow("DefaultWindow", "BenchRow_" + std::to_string(i));
        row->addChild(windows.createWindow("DefaultWindow", "Name"));
        row->addChild(windows.createWindow("DefaultWindow", "Price"));
        list->addChild(row);
        rows.push_back(row);
    }
    return rows;
}

// One game at a time: the sets are destroyed in one started at the first of them, ended
// before the program's exit takes CEGUI's singletons.
std::unique_ptr<GameHarness> g_harness;

void startGame() {
    if (g_harness) return;
    g_harness = std::make_unique<GameHarness>();
    g_harness->init();
    g_harness->frame();
}

// The rows destroyed as the game destroys a set, then freed as the next frame frees them.
void BM_DestroyRowSet(benchmark::State& state) {
    startGame();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CEGUI::Window*> rows = addRows(int(state.range(0)));
        state.ResumeTiming();
        destroyWindows(rows);
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
    }
    state.SetComplexityN(state.range(0));
}

// The same rows destroyed oldest first: each window freed searches past the whole set.
void BM_DestroyRowSetOldestFirst(benchmark::State& state) {
    startGame();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CEGUI::Window*> rows = addRows(int(state.range(0)));
        state.ResumeTiming();
        for (CEGUI::Window* row : rows) CEGUI::WindowManager::getSingleton().destroyWindow(row);
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
    }
    state.SetComplexityN(state.range(0));
}

// The quit of a game whose GUI holds the rows beside its own windows: every window goes.
void BM_QuitWithRows(benchmark::State& state) {
    g_harness.reset();
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = std::make_unique<GameHarness>();
        harness->init();
        harness->frame();
        addRows(int(state.range(0)));
        state.ResumeTiming();
        harness.reset();
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_DestroyRowSet)->RangeMultiplier(2)->Range(1 << 8, 1 << 12)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DestroyRowSetOldestFirst)
    ->RangeMultiplier(2)
    ->Range(1 << 8, 1 << 12)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// Each start takes about a second: a few quits, wall time (the GL driver works in threads).
BENCHMARK(BM_QuitWithRows)
    ->RangeMultiplier(2)
    ->Range(1 << 8, 1 << 12)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_harness.reset();
    benchmark::Shutdown();
    return 0;
}
