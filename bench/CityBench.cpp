// A city of 20,000 buildings on a 256 x 256 map: the object manager's frame update with the
// draw list, and its daily pass, per object. A second town of the same size with a road grid
// and 5,000 walkers on it: the frame update and the daily pass with everyone walking.
#include "../tests/support/TestMaps.h"
#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "events/Event_SendBackCameraSettings.h"
#include "object/ObjectLoader.h"
#include "visual/Camera.h"
#include "visual/PartialAnimationManager.h"
#include "visual/RectangularManager.h"
#include "visual/SubSpritesManager.h"
#include "visual/TotalAnimationManager.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "script/ScriptReaders.h"
#include "util/Coordinates.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "scene/FrameTime.h"
#include "scene/TimeManager.h"
#include "events/EventBus.h"
#include "world/units/GlobalRandomer.h"
#include "world/units/Randomer.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>
#include <physfs.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
// Times the object manager's frame update and daily pass with Google Benchmark on two generated
// towns. Each town is built once, on first use, by a constructor that writes a plain map, mounts
// it, starts Lua and the managers, and then places objects through the game's own calls. The
// benchmarks share that instance, so every timed pass works on the state the earlier passes left.
// Both constructors write the globals g_resourceNames and g_mapEntryTile, which therefore hold the
// values of the town built last.
constexpr int kMapSide = 256;
constexpr int kBuildings = 20000;

struct City {
    City() {
        const auto folder = std::filesystem::temp_directory_path() / "gearhaven_city_bench";
        std::filesystem::create_directories(folder);
        // The temporary stream is destroyed at the end of this statement, so the map is flushed
        // and closed before PhysFS reads it.
        std::ofstream(folder / "city.tmx") << testMapText(plainRows(kMapSide, kMapSide), 1, 1);
        std::filesystem::current_path(GEARHAVEN_RUN_DIR);
        PHYSFS_init(nullptr);
        PHYSFS_mount(GEARHAVEN_RUN_DIR "/Resources/XML.a", nullptr, 1);
        // The last argument 0 puts the folder at the front of the search path, so its files win
        // over same-named ones in the archive, which was appended with 1.
        PHYSFS_mount(folder.c_str(), nullptr, 0);

        state = luaL_newstate();
        luaL_openlibs(state);
        registerScriptApi(state);
        lua = new LuaManager(state);
        g_resourceNames = *getConstantStringVector(*lua, "resName", false);
        map = new Map(&camera);
        // The third argument, null here, is the time manager that WalkerCity does pass.
        objects = new ObjectManager(map, nullptr, nullptr, &animations, &subSprites, &rectangulars, &parts, lua);
        // The map's constructor got only the camera; the file name arrives with this event. It
        // must therefore follow the creation of the map and precede getSpawnTile.
        g_eventBus.dispatch(std::make_shared<Event_SceneLoading>("city.tmx", "", "", "", "animations.xml",
                                                                 "subsprites.xml", "rectangulars.xml",
                                                                 "partialanimations.xml", "", "", "texturesData.xml"));
        parts.loadPartialAnimations();
        animations.loadAnimations();
        g_mapEntryTile = map->getSpawnTile();
        objects->getLoader().LoadObjectType(objects, lua);
        objects->setScreenSize({1280, 720});
        std::cout.setstate(std::ios::failbit); // the zone fill's line per refill
        objects->init();
        // While failbit is set, everything written to std::cout is dropped. It has to be cleared
        // again, or the benchmark's console report would be lost too.
        std::cout.clear();

        // 2 x 2 plots in rows: a house on one plot in three, four wells on the others, until
        // the city has its buildings.
        ConstructionTool* tool = objects->getConstructionTool();
        int placed = 0;
        // Counts only buildings really placed. A ghost that cannot be placed still belongs to the
        // tool's pending work and is cancelled, so failed plots leave nothing behind and the loops
        // simply go on.
        const auto build = [&](const char* type, int2 tile) {
            Object* ghost = tool->createGhost(-1, type, tile);
            if (ghost && tool->place(ghost, true)) ++placed;
            else if (ghost) tool->cancel(ghost);
        };
        // Three neighbouring plots give one house and eight wells, nine buildings. If every
        // placement succeeds, 20,000 are reached after about 6,667 of the 127 x 127 plots, so the
        // city fills only the low rows of the map.
        for (int y = 2; y < kMapSide && placed < kBuildings; y += 2)
            for (int x = 2; x < kMapSide && placed < kBuildings; x += 2) {
                // Plot (2, 2) gives 1 + 1 = 2 and takes wells; plot (4, 2) gives 2 + 1 = 3 and
                // takes a house.
                if ((x / 2 + y / 2) % 3 == 0) {
                    build("Building_HousePoor", int2(x, y));
                    continue;
                }
                // k = 0 to 3 covers (x, y), (x - 1, y), (x, y - 1) and (x - 1, y - 1); the count
                // is checked per well, so the last plot may stay partly empty.
                for (int k = 0; k < 4 && placed < kBuildings; ++k) build("Building_Well", int2(x - k % 2, y - k / 2));
            }
        g_eventBus.dispatch(std::make_shared<Event_SendBackCameraSettings>(0.5f, 100.f, 1280, 720));
    }

    // A view of the whole city (every object drawn) or of a street (most culled).
    void look(float zoom) {
        camera.m_fCameraZoom = zoom;
        camera.m_fCameraPosition = camera.centredOn(int2(kMapSide / 2, kMapSide / 2));
    }

    lua_State* state = nullptr;
    LuaManager* lua = nullptr;
    // Members from here on are constructed before the constructor's body runs, so it can hand
    // their addresses to the map and the object manager. Those addresses must stay valid, so a
    // City must not be copied or moved.
    Camera camera;
    TotalAnimationManager animations;
    SubSpritesManager subSprites;
    RectangularManager rectangulars;
    PartialAnimationManager parts;
    Map* map = nullptr;
    ObjectManager* objects = nullptr;
};

// Callers fetch the city before their timed loop, which keeps the building out of the figures.
// Google Benchmark may call a function several times to settle the iteration count; the static
// instance is reused, and it is never deleted.
City& city() {
    static City* instance = new City();
    return *instance;
}

void frameUpdate(benchmark::State& state, float zoom) {
    City& c = city();
    c.look(zoom);
    for (auto _ : state) {
        c.objects->update(&c.camera, 0.01f);
        // Keeps the compiler from treating the draw list as unused.
        benchmark::DoNotOptimize(c.objects->getSpriteList()->data());
    }
    const double objects = double(c.objects->getObjectCount());
    state.counters["objects"] = objects;
    state.counters["drawn sprites"] = double(c.objects->getSpriteList()->size());
    // The rate is objects times iterations per second, and kInvert turns it into time per object:
    // 20,000 objects at 2 ms a frame read as 100 ns.
    state.counters["per object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameUpdateWholeCityInView(benchmark::State& state) { frameUpdate(state, 60000.f); }
void BM_FrameUpdateStreetInView(benchmark::State& state) { frameUpdate(state, 1500.f); }

// The days accumulate: each iteration starts from the city the previous one left, with no frame
// update between them.
void BM_DailyPass(benchmark::State& state) {
    City& c = city();
    for (auto _ : state) c.objects->dailyUpdate();
    const double objects = double(c.objects->getObjectCount());
    state.counters["objects"] = objects;
    state.counters["per object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 5,000 random walkers on a grid of roads every 8 tiles, each sent by a well beside the road
// and wandering without end, serving the buildings around every crossing it passes.
constexpr int kWalkers = 5000;

struct WalkerCity {
    WalkerCity() {
        const auto folder = std::filesystem::temp_directory_path() / "gearhaven_walker_bench";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "walkers.tmx") << testMapText(plainRows(kMapSide, kMapSide), 1, 1);
        std::filesystem::current_path(GEARHAVEN_RUN_DIR);
        // The check is needed because City may already have started PhysFS in this process, while
        // a benchmark filter can make this town the first one built.
        if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
        PHYSFS_mount(GEARHAVEN_RUN_DIR "/Resources/XML.a", nullptr, 1);
        PHYSFS_mount(folder.c_str(), nullptr, 0);
        // Must come before the dispatch below, or the time manager would handle that event as
        // well. Its calendar is loaded by name afterwards.
        g_eventBus.unsubscribe<Event_SceneLoading>(&time, &TimeManager::onSceneLoading);

        state = luaL_newstate();
        luaL_openlibs(state);
        registerScriptApi(state);
        lua = new LuaManager(state);
        g_resourceNames = *getConstantStringVector(*lua, "resName", false);
        map = new Map(&camera);
        objects = new ObjectManager(map, nullptr, &time, &animations, &subSprites, &rectangulars, &parts, lua);
        g_eventBus.dispatch(std::make_shared<Event_SceneLoading>("walkers.tmx", "", "", "", "animations.xml",
                                                                 "subsprites.xml", "rectangulars.xml",
                                                                 "partialanimations.xml", "", "", "texturesData.xml"));
        parts.loadPartialAnimations();
        animations.loadAnimations();
        time.loadCalendarFile("timemanager.xml");
        // The global points at a member, which stays valid because the walker city is never
        // destroyed.
        g_frameTime = &frameTime;
        g_mapEntryTile = map->getSpawnTile();
        objects->getLoader().LoadObjectType(objects, lua);
        objects->setScreenSize({1280, 720});
        std::cout.setstate(std::ios::failbit);
        objects->init();

        // Yields 32 full columns and 32 full rows, 15,360 road tiles once the 1,024 crossings are
        // counted only once.
        for (int y = 0; y < kMapSide; ++y)
            for (int x = 0; x < kMapSide; ++x)
                if (x % 8 == 0 || y % 8 == 0)
                    if (Object* road = objects->createObject(-1, "Building_Road", int2(x, y), int2(1, 1)))
                        road->onAddedToMap(true);
        // Runs once after the last road tile and before any well looks for its road entry.
        objects->getNetworkGrids()->refreshGrid("Building_Road");
        // The walkers never end their tour.
        Object* prototype = objects->getLoader().getPrototype("Unit_RandomerMaintenance");
        // Set on the prototype's descriptor before the first walker is created. 1 << 30 is
        // 1,073,741,824, which still fits a 32-bit int. The static_cast checks nothing, so the
        // named type must really carry a GlobalRandomer.
        static_cast<GlobalRandomer*>(prototype->getDescriptor())->distance = 1 << 30;
        ConstructionTool* tool = objects->getConstructionTool();
        int sent = 0;
        // y = 1, 9, 17 and so on are the rows right beside a road row. Each offers 224 tiles off
        // the road columns, so 32 rows give 7,168 places for the 5,000 walkers.
        for (int y = 1; y < kMapSide && sent < kWalkers; y += 8)
            for (int x = 1; x < kMapSide && sent < kWalkers; ++x) {
                if (x % 8 == 0) continue;
                Object* well = tool->createGhost(-1, "Building_Well", int2(x, y));
                if (!well || !tool->place(well, true)) {
                    if (well) tool->cancel(well);
                    continue;
                }
                const Tile* entry = objects->getRoadEntryTile(well);
                // A well without a road entry stays on the map but sends nobody, so there can be
                // more wells than walkers.
                if (!entry) continue;
                auto* walker = dynamic_cast<Randomer*>(
                    objects->createObject(-1, "Unit_RandomerMaintenance", entry->getPosition(), int2(1, 1)));
                // The home is set before the walker joins the map, so it already knows its well
                // when onAddedToMap runs.
                walker->setHome(well->getIndex());
                walker->onAddedToMap(false);
                ++sent;
            }
        std::cout.clear();
        walkers = sent;
        g_eventBus.dispatch(std::make_shared<Event_SendBackCameraSettings>(0.5f, 100.f, 1280, 720));
        camera.m_fCameraZoom = 60000.f;
        camera.m_fCameraPosition = camera.centredOn(int2(kMapSide / 2, kMapSide / 2));
        // Every walker under way before the figures are taken.
        for (int i = 0; i < 3; ++i) objects->update(&camera, 0.01f);
    }

    lua_State* state = nullptr;
    LuaManager* lua = nullptr;
    Camera camera;
    TimeManager time;
    // The 16 ms frames of the game's frame timer before it has measured any.
    FixedFrameTime frameTime{16};
    TotalAnimationManager animations;
    SubSpritesManager subSprites;
    RectangularManager rectangulars;
    PartialAnimationManager parts;
    Map* map = nullptr;
    ObjectManager* objects = nullptr;
    int walkers = 0;
};

WalkerCity& walkerCity() {
    static WalkerCity* instance = new WalkerCity();
    return *instance;
}

void BM_WalkersFrameUpdate(benchmark::State& state) {
    WalkerCity& c = walkerCity();
    for (auto _ : state) {
        c.objects->update(&c.camera, 0.01f);
        benchmark::DoNotOptimize(c.objects->getSpriteList()->data());
    }
    // Counts the walkers present after the run, while the per-walker time divides by the number
    // the constructor sent; the two can differ.
    state.counters["walkers"] = double(c.objects->objectsOfType("Unit_RandomerMaintenance").size());
    state.counters["objects"] = double(c.objects->getObjectCount());
    state.counters["per walker"] = benchmark::Counter(
        double(c.walkers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WalkersDailyPass(benchmark::State& state) {
    WalkerCity& c = walkerCity();
    for (auto _ : state) c.objects->dailyUpdate();
    state.counters["objects"] = double(c.objects->getObjectCount());
}
} // namespace

// Benchmarks run in registration order by default, so the frame updates see the city before any
// daily pass has changed it, and the walker city is built only after the first three are done.
BENCHMARK(BM_FrameUpdateWholeCityInView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUpdateStreetInView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkersFrameUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkersDailyPass)->Unit(benchmark::kMillisecond);
