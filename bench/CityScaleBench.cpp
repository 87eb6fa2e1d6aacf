// The sandbox mission run headless on a plain 256 x 256 map holding a city of 20,000 buildings,
// with people living in its houses: the scene's whole daily pass and each of its steps, and
// the save (its text, as the game writes it: the document built with the objects printed as they
// are written) and load (text parsed, read into a fresh scene, the objects parsed as they are read).
#include "../tests/support/TestMaps.h"
#include "object/House.h"
#include "scene/MigrantManager.h"
#include "scene/Scene.h"
#include "support/core/HeadlessCity.h"
#include "util/SaveFields.h"
#include "util/SaveReader.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace {
constexpr int kSandbox = 4;
constexpr int kMapSide = 256;
// The buildings the city is built to; GEARHAVEN_BENCH_BUILDINGS sets another count to see how a
// figure grows with the city.
int buildingCount() {
    const char* text = std::getenv("GEARHAVEN_BENCH_BUILDINGS");
    if (!text) return 20000;
    int count = 0;
    const char* end = text + std::strlen(text);
    if (const auto [ptr, ec] = std::from_chars(text, end, count); ec != std::errc() || ptr != end || count <= 0) {
        std::cerr << "GEARHAVEN_BENCH_BUILDINGS=" << text << " is not a count of buildings\n";
        std::exit(2);
    }
    return count;
}
const int kBuildings = buildingCount();

// A road along the west edge from the entry, and one every fifth row; between them two rows of
// poor houses on 2 x 2 plots facing the roads, every fourth plot four wells. Then a few days of
// the rules so houses ask for migrants, each house gets the people a migrant brings, and a
// month runs so the houses eat, pay and move with their needs.
struct ScaleCity {
    ScaleCity() {
        const auto folder = std::filesystem::temp_directory_path() / "gearhaven_city_scale_bench";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "sandbox.tmx") << testMapText(plainRows(kMapSide, kMapSide), 1, 1);
        std::cout.setstate(std::ios::failbit); // the zone fill's line per refill
        city = std::make_unique<HeadlessCity>(kSandbox, 250, folder.string());
        ObjectManager& objects = *city->scene().getObjectManager();
        ConstructionTool* tool = objects.getConstructionTool();
        const auto build = [&](const char* type, int2 tile) {
            Object* ghost = tool->createGhost(-1, type, tile);
            if (ghost && tool->place(ghost, true)) return true;
            if (ghost) tool->cancel(ghost);
            return false;
        };
        // A building's position is its tile furthest south-east; row and column 0 are the map's edge.
        for (int y = 1; y < kMapSide; ++y) build("Building_Road", int2(1, y));
        for (int y = 5; y < kMapSide; y += 5)
            for (int x = 2; x < kMapSide; ++x) build("Building_Road", int2(x, y));
        int slot = 0;
        for (int y = 6; y + 1 < kMapSide && buildings < kBuildings; y += 2) {
            if (y % 5 == 0) ++y;
            for (int x = 2; x + 1 < kMapSide && buildings < kBuildings; x += 2, ++slot) {
                if (slot % 4 != 3) {
                    buildings += build("Building_HousePoor", int2(x + 1, y + 1));
                    continue;
                }
                for (int k = 0; k < 4 && buildings < kBuildings; ++k)
                    buildings += build("Building_Well", int2(x + k % 2, y + k / 2));
            }
        }
        // Pieces from the map file leave the road zones to be worked out once, as a map's do.
        objects.getZoneManager()->updateZones();
        city->days(3, 100);
        for (const auto& [index, object] : objects.objectsOfType("Building_HousePoor")) {
            auto* house = dynamic_cast<House*>(object);
            if (!house || house->getInhabitants() > 0) continue;
            if (house->getMigrant() == 0) house->setMigrant(1);
            else objects.getMigrantManager()->cancelForHouse(house->getIndex());
            house->fillWithInhabitants();
        }
        city->days(30, 1000);
        for (const auto& [index, object] : objects.objectsOfType("Building_HousePoor"))
            if (const auto* house = dynamic_cast<const House*>(object)) {
                ++houses;
                inhabitants += house->getInhabitants();
            }
        std::cout.clear();
    }

    std::unique_ptr<HeadlessCity> city;
    int buildings = 0;
    int houses = 0;
    long long inhabitants = 0;
};

ScaleCity& scaleCity() {
    static ScaleCity* instance = new ScaleCity();
    return *instance;
}

void cityCounters(benchmark::State& state, ScaleCity& c) {
    state.counters["objects"] = double(c.city->scene().getObjectManager()->getObjectCount());
    state.counters["buildings"] = double(c.buildings);
    state.counters["houses"] = double(c.houses);
    state.counters["inhabitants"] = double(c.inhabitants);
}

std::string savedText(ScaleCity& c);

// The same day every time: the day a city runs depends on the days before it, so each one
// measured starts from the city's save, read into a fresh scene with the same random seed, as
// the game loads it. A loaded city's first day works out what the load left (settled roads,
// the hiring lists), so that one runs untimed and the next is measured. The city is left as
// the save holds it.
class FixedDay {
public:
    explicit FixedDay(ScaleCity& c) : m_city(c), m_saved(savedText(c)) {}
    ~FixedDay() { reload(); }
    FixedDay(const FixedDay&) = delete;
    FixedDay& operator=(const FixedDay&) = delete;

    // The city from its save, its first day run: the scene's next day is the one measured.
    Scene& restart() {
        reload();
        Scene& scene = m_city.city->scene();
        scene.dayStep(&m_city.city->lua());
        return scene;
    }

private:
    void reload() {
        SaveReader reader{std::string(m_saved)};
        std::srand(1);
        m_city.city->reload(reader.document());
    }

    ScaleCity& m_city;
    const std::string m_saved;
};

// The scene's day: every manager's daily step, as a new game day runs them. Each step's share
// of the pass is reported beside it.
void BM_SceneDailyPass(benchmark::State& state) {
    ScaleCity& c = scaleCity();
    using Clock = std::chrono::steady_clock;
    std::map<std::string, double> seconds;
    std::string current;
    Clock::time_point started;
    const auto observe = [&](const std::string& step) {
        const auto now = Clock::now();
        if (!current.empty()) seconds[current] += std::chrono::duration<double>(now - started).count();
        current = step;
        started = Clock::now();
    };
    std::cout.setstate(std::ios::failbit);
    {
        FixedDay day(c);
        for (auto _ : state) {
            state.PauseTiming();
            Scene& scene = day.restart();
            scene.setDayStepObserver(observe);
            current.clear();
            state.ResumeTiming();
            scene.dayStep(&c.city->lua());
            if (!current.empty()) seconds[current] += std::chrono::duration<double>(Clock::now() - started).count();
        }
    }
    std::cout.clear();
    cityCounters(state, c);
    for (const auto& [step, total] : seconds)
        state.counters["ms " + step] = total * 1000.0 / double(state.iterations());
}

void BM_ObjectsDailyPass(benchmark::State& state) {
    ScaleCity& c = scaleCity();
    std::cout.setstate(std::ios::failbit);
    {
        FixedDay day(c);
        for (auto _ : state) {
            state.PauseTiming();
            ObjectManager& objects = *day.restart().getObjectManager();
            state.ResumeTiming();
            objects.dailyUpdate();
        }
    }
    std::cout.clear();
    cityCounters(state, c);
}

void BM_SaveCity(benchmark::State& state) {
    ScaleCity& c = scaleCity();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text =
            savefields::printBuilt([&](tinyxml2::XMLDocument& document) { c.city->save(document); });
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    cityCounters(state, c);
    state.counters["save bytes"] = double(bytes);
}

// The city's save as the game writes it to its file.
std::string savedText(ScaleCity& c) {
    tinyxml2::XMLDocument saved;
    c.city->save(saved);
    return savefields::print(saved);
}

void BM_LoadCity(benchmark::State& state) {
    ScaleCity& c = scaleCity();
    const std::string saved = savedText(c);
    // Each step's share: the parse (the objects' list only checked, its items left as text),
    // the former scene deleted, the mission's new scene started, the save read into it (the
    // objects parsed as they are read), the parsed document's freeing.
    using Clock = std::chrono::steady_clock;
    double parse = 0, deleted = 0, started = 0, read = 0, free = 0;
    // The read's processor time on this thread alone: the wall time less what it waited for the
    // parse threads (and for the machine's other work).
    double readProcessor = 0;
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    std::cout.setstate(std::ios::failbit);
    for (auto _ : state) {
        // The game reads the file into a text it hands over: the copy is no part of the load.
        std::string text = saved;
        const auto began = Clock::now();
        auto reader = std::make_unique<SaveReader>(std::move(text));
        const auto parsed = Clock::now();
        Clock::time_point gone, fresh;
        double freshProcessor = 0;
        c.city->reload(reader->document(), false, [&](const char* step) {
            (std::string_view(step) == "deleted" ? gone : fresh) = Clock::now();
            freshProcessor = threadSeconds();
        });
        const auto reloaded = Clock::now();
        readProcessor += threadSeconds() - freshProcessor;
        reader.reset();
        const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
        parse += seconds(began, parsed);
        deleted += seconds(parsed, gone);
        started += seconds(gone, fresh);
        read += seconds(fresh, reloaded);
        free += seconds(reloaded, Clock::now());
    }
    std::cout.clear();
    cityCounters(state, c);
    const double perLoad = 1000.0 / double(state.iterations());
    state.counters["ms parse"] = parse * perLoad;
    state.counters["ms scene deleted"] = deleted * perLoad;
    state.counters["ms scene started"] = started * perLoad;
    state.counters["ms save read"] = read * perLoad;
    state.counters["ms save read, processor"] = readProcessor * perLoad;
    state.counters["ms document freed"] = free * perLoad;
}

// The reading of the save's text alone, no scene made: the objects' list checked and the rest
// parsed, then every object's element parsed from the text and handed out.
void BM_ReadSaveText(benchmark::State& state) {
    const std::string saved = savedText(scaleCity());
    using Clock = std::chrono::steady_clock;
    double read = 0, items = 0;
    int count = 0;
    for (auto _ : state) {
        std::string text = saved;
        const auto started = Clock::now();
        SaveReader reader(std::move(text));
        const auto checked = Clock::now();
        tinyxml2::XMLNode* list = &reader.document();
        for (const char* name : {"game", "scene", "objManager", "objects"}) list = list->FirstChildElement(name);
        count = 0;
        SaveReader::forEachItem(list->ToElement(), "obj",
                                [&](tinyxml2::XMLDocument&, tinyxml2::XMLElement*) { ++count; });
        read += std::chrono::duration<double>(checked - started).count();
        items += std::chrono::duration<double>(Clock::now() - checked).count();
    }
    state.counters["objects read"] = count;
    state.counters["ms checked and rest parsed"] = read * 1000.0 / double(state.iterations());
    state.counters["ms objects parsed"] = items * 1000.0 / double(state.iterations());
}
} // namespace

// Each day measured costs a load of the city: a fixed count keeps the repetitions affordable.
BENCHMARK(BM_SceneDailyPass)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_ObjectsDailyPass)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_SaveCity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveText)->Unit(benchmark::kMillisecond);
