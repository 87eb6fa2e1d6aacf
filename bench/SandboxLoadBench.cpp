// The load of an empty sandbox's save beside a fresh start of that mission, in the whole game
// (front end, GUI and all): the save is made right after the mission starts, then loaded from
// the main menu or from the running city, the way the load window does it. The front end needs
// a display: run it under a virtual one, `xvfb-run -a build/bench/bench_SandboxLoadBench`.
#include "app/Game.h"
#include "gui/GUIManager.h"
#include "scene/Scene.h"
#include "support/GameHarness.h"
#include "util/FileHelpers.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <memory>

namespace {
constexpr int kSandbox = 4;
const char* const kSaveName = "empty-sandbox";

// One game for the whole program: its start is StartupBench's business.
GameHarness& harness() {
    static const std::unique_ptr<GameHarness> game = [] {
        auto made = std::make_unique<GameHarness>();
        made->init();
        made->frame();
        made->game().launchMission(kSandbox, false);
        made->frame();
        if (!made->game().save(kSaveName)) return std::unique_ptr<GameHarness>();
        return made;
    }();
    return *game;
}

void toMainMenu(GameHarness& h) {
    h.game().deleteScene();
    h.game().getGUIManager()->setInGame(false);
    h.game().getGUIManager()->showOnly("MainMenu");
    h.frame();
}

// What is timed: the mission started or the save loaded, then the first frame of the city.
template <class Start>
void run(benchmark::State& state, bool fromMainMenu, Start start) {
    GameHarness& h = harness();
    bool ok = true;
    for (auto _ : state) {
        if (fromMainMenu) {
            state.PauseTiming();
            toMainMenu(h);
            state.ResumeTiming();
        }
        ok = start(h.game()) && ok;
        h.game().render();
    }
    if (!ok || !h.game().getScene()) state.SkipWithError("the sandbox did not start");
}

void BM_FreshSandboxFromMainMenu(benchmark::State& state) {
    run(state, true, [](Game& game) { return game.launchMission(kSandbox, false); });
}
void BM_LoadEmptySandboxFromMainMenu(benchmark::State& state) {
    run(state, true, [](Game& game) { return game.load(kSaveName, true); });
}
void BM_FreshSandboxFromCity(benchmark::State& state) {
    run(state, false, [](Game& game) { return game.restartMission(kSandbox, false); });
}
void BM_LoadEmptySandboxFromCity(benchmark::State& state) {
    run(state, false, [](Game& game) { return game.load(kSaveName, true); });
}
// The yardstick's other half: the save's file read and parsed whole in one document, with no
// game touched. The load's own reader does more (it checks the objects' text and parses them
// in batches on threads): its extra cost counts against the load.
void BM_ReadEmptySandboxSave(benchmark::State& state) {
    harness();
    bool ok = true;
    for (auto _ : state) {
        std::string text, problem;
        ok = readPlayerFile(GameHarness::home() + "/Save/" + kSaveName + ".xml", kSaveFileLimit, text, problem) && ok;
        tinyxml2::XMLDocument document;
        ok = document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS && ok;
    }
    if (!ok) state.SkipWithError("the save could not be read");
}
} // namespace

BENCHMARK(BM_ReadEmptySandboxSave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FreshSandboxFromMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadEmptySandboxFromMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FreshSandboxFromCity)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadEmptySandboxFromCity)->Unit(benchmark::kMillisecond)->Iterations(5);
