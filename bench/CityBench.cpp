// A city of 20,000 buildings on a 256 x 256 map: the object manager's frame update with the
// draw list, and its daily pass, per object.
#include "../tests/support/TestMaps.h"
#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "events/Event_SendBackCameraSettings.h"
#include "object/ObjectLoader.h"
#include "render/Camera.h"
#include "render/PartialAnimationManager.h"
#include "render/RectangularManager.h"
#include "render/SubSpritesManager.h"
#include "render/TotalAnimationManager.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "script/ScriptReaders.h"
#include "util/Coordinates.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>
#include <physfs.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
constexpr int kMapSide = 256;
constexpr int kBuildings = 20000;

struct City {
    City() {
        const auto folder = std::filesystem::temp_directory_path() / "gearhaven_city_bench";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "city.tmx") << testMapText(plainRows(kMapSide, kMapSide), 1, 1);
        std::filesystem::current_path(GEARHAVEN_RUN_DIR);
        PHYSFS_init(nullptr);
        PHYSFS_mount(GEARHAVEN_RUN_DIR "/Resources/XML.a", nullptr, 1);
        PHYSFS_mount(folder.c_str(), nullptr, 0);

        state = luaL_newstate();
        luaL_openlibs(state);
        registerScriptApi(state);
        lua = new LuaManager(state);
        g_resourceNames = *getConstantStringVector(*lua, "resName", false);
        map = new Map(&camera);
        objects = new ObjectManager(map, nullptr, nullptr, &animations, &subSprites, &rectangulars, &parts, lua);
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
        std::cout.clear();

        // 2 x 2 plots in rows: a house on one plot in three, four wells on the others, until
        // the city has its buildings.
        ConstructionTool* tool = objects->getConstructionTool();
        int placed = 0;
        const auto build = [&](const char* type, int2 tile) {
            Object* ghost = tool->createGhost(-1, type, tile);
            if (ghost && tool->place(ghost, true)) ++placed;
            else if (ghost) tool->cancel(ghost);
        };
        for (int y = 2; y < kMapSide && placed < kBuildings; y += 2)
            for (int x = 2; x < kMapSide && placed < kBuildings; x += 2) {
                if ((x / 2 + y / 2) % 3 == 0) {
                    build("Building_HousePoor", int2(x, y));
                    continue;
                }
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
    Camera camera;
    TotalAnimationManager animations;
    SubSpritesManager subSprites;
    RectangularManager rectangulars;
    PartialAnimationManager parts;
    Map* map = nullptr;
    ObjectManager* objects = nullptr;
};

City& city() {
    static City* instance = new City();
    return *instance;
}

void frameUpdate(benchmark::State& state, float zoom) {
    City& c = city();
    c.look(zoom);
    for (auto _ : state) {
        c.objects->update(&c.camera, 0.01f);
        benchmark::DoNotOptimize(c.objects->getSpriteList()->data());
    }
    const double objects = double(c.objects->getObjectCount());
    state.counters["objects"] = objects;
    state.counters["drawn sprites"] = double(c.objects->getSpriteList()->size());
    state.counters["per object"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

void BM_FrameUpdateWholeCityInView(benchmark::State& state) { frameUpdate(state, 60000.f); }
void BM_FrameUpdateStreetInView(benchmark::State& state) { frameUpdate(state, 1500.f); }

void BM_DailyPass(benchmark::State& state) {
    City& c = city();
    for (auto _ : state) c.objects->dailyUpdate();
    const double objects = double(c.objects->getObjectCount());
    state.counters["objects"] = objects;
    state.counters["per object"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(BM_FrameUpdateWholeCityInView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUpdateStreetInView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyPass)->Unit(benchmark::kMillisecond);
