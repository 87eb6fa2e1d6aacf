// The game's start-up to the main menu: the Game built on the laid-out runtime tree with a
// fresh user folder, its init (window and GL context, archives, script, object types, CEGUI
// and every window, sounds) and the first frame, which draws the menu. The front end needs a
// display: run it under a virtual one, `xvfb-run -a build/bench/bench_StartupBench`.
#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
void BM_StartUpToMainMenu(benchmark::State& state) {
    bool menuShown = true;
    for (auto _ : state) {
        auto harness = std::make_unique<GameHarness>();
        harness->init();
        harness->frame();
        GUIManager* gui = harness->game().getGUIManager();
        menuShown = menuShown && gui && gui->getWindow("MainMenu")->isVisible();
        // Shutting the game down is not part of its start.
        state.PauseTiming();
        harness.reset();
        state.ResumeTiming();
    }
    if (!menuShown) state.SkipWithError("the main menu was not shown");
}
} // namespace

// Each start takes about a second: a few of them, wall time (the GL driver works in threads).
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
