/*
 * Builds a complete game world for a test: it writes the map from text rows, mounts it beside the
 * shipped data, opens a Lua state, creates the managers and loads the object types. A test then
 * reaches the parts through the accessors and adds objects either under the construction tool's
 * rules or past them. The world takes over state of the whole process, such as the working
 * directory, the PhysFS mounts, the resource names, the view rotation and the map entry. Two
 * worlds should therefore not be alive at once.
 */
#pragma once
#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "scene/HistoricManager.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "script/ScriptReaders.h"
#include "support/GameHarness.h"
#include "support/TestMaps.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "visual/PartialAnimationManager.h"
#include "visual/RectangularManager.h"
#include "visual/SubSpritesManager.h"
#include "visual/TotalAnimationManager.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <physfs.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The shipped object types and script on a map drawn by the test, with the object manager
// started the way a scene starts it, but without a window.
class LoadedWorld {
public:
    // time: the calendar the walkers pace themselves by, none by default.
    LoadedWorld(const std::vector<std::string>& rows, int2 spawn, TimeManager* time = nullptr)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(GEARHAVEN_RUN_DIR);
        // PhysFS is started once per process; the destructor only unmounts, so a later world finds
        // it running.
        if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
        PHYSFS_mount(GEARHAVEN_RUN_DIR "/Resources/XML.a", nullptr, 1);
        writeTextFile(m_folder.file("test.tmx"), testMapText(rows, spawn.x, spawn.y));
        // The 0 puts this folder ahead of the archive in the search path, so its test.tmx wins
        // over a file of the same name there.
        PHYSFS_mount(m_folder.path().c_str(), nullptr, 0);
        g_viewRotation = 0;

        m_pState = luaL_newstate();
        luaL_openlibs(m_pState);
        registerScriptApi(m_pState);
        m_pLua = std::make_unique<LuaManager>(m_pState);
        // The names are global, so the earlier ones are kept for the destructor to put back.
        m_vSavedNames = g_resourceNames;
        g_resourceNames = *getConstantStringVector(*m_pLua, "resName", false);

        m_pAnimations = std::make_unique<TotalAnimationManager>();
        m_pSubSprites = std::make_unique<SubSpritesManager>();
        m_pRectangulars = std::make_unique<RectangularManager>();
        m_pPartial = std::make_unique<PartialAnimationManager>();
        m_pMap = std::make_unique<Map>(&m_camera);
        // The object manager is handed plain pointers to the other parts, so it is created last
        // and must be destroyed first.
        m_pObjects =
            std::make_unique<ObjectManager>(m_pMap.get(), nullptr, time, m_pAnimations.get(), m_pSubSprites.get(),
                                            m_pRectangulars.get(), m_pPartial.get(), m_pLua.get(), nullptr, &m_history);
        // All managers exist before this event goes out. It carries the map and XML file names,
        // and the load calls below take none.
        g_eventBus.dispatch(std::make_shared<Event_SceneLoading>("test.tmx", "", "", "", "animations.xml",
                                                                 "subsprites.xml", "rectangulars.xml",
                                                                 "partialanimations.xml", "", "", "texturesData.xml"));
        m_pPartial->loadPartialAnimations();
        m_pAnimations->loadAnimations();
        // Read only after the map has been loaded, and set before init() starts the object
        // manager.
        g_mapEntryTile = m_pMap->getSpawnTile();
        m_pObjects->getLoader().LoadObjectType(m_pObjects.get(), m_pLua.get());
        m_pObjects->setScreenSize({1280, 720});
        m_pObjects->init();
    }
    ~LoadedWorld() {
        // The resets are explicit because members would otherwise be destroyed after this body,
        // when lua_close() has already freed the state that the LuaManager was built on.
        m_pObjects.reset();
        m_pMap.reset();
        m_pPartial.reset();
        m_pRectangulars.reset();
        m_pSubSprites.reset();
        m_pAnimations.reset();
        m_pLua.reset();
        lua_close(m_pState);
        g_resourceNames = m_vSavedNames;
        // The temporary folder is a member, so it still exists here and is unmounted before it
        // goes.
        PHYSFS_unmount(m_folder.path().c_str());
        PHYSFS_unmount(GEARHAVEN_RUN_DIR "/Resources/XML.a");
        std::filesystem::current_path(m_previous);
        g_viewRotation = 0;
    }

    ObjectManager& objects() { return *m_pObjects; }
    LuaManager& lua() { return *m_pLua; }
    // Runs a piece of script on the world's script state.
    void runScript(const std::string& code) { ASSERT_EQ(luaL_dostring(m_pState, code.c_str()), 0); }
    ZoneManager& zones() { return *m_pObjects->getZoneManager(); }
    Map& map() { return *m_pMap; }
    Camera& camera() { return m_camera; }
    HistoricManager& history() { return m_history; }
    // The coordinates must lie on the map, since the tile is dereferenced unchecked.
    Tile& tile(int x, int y) { return *m_pMap->getTile(x, y); }

    // An object of the type placed on the map the way the construction tool places the
    // map's own objects; null when its footprint is taken.
    Object* place(const std::string& type, int2 tile) {
        ConstructionTool* tool = m_pObjects->getConstructionTool();
        Object* object = tool->createGhost(-1, type, tile);
        // A refused ghost is cancelled, so a failed call leaves no half-placed object behind. A
        // null ghost skips this branch and is returned as it is.
        if (object && !tool->place(object, true)) {
            tool->cancel(object);
            return nullptr;
        }
        return object;
    }

    // An object entered on the map as a save loads it, where the placement rules would
    // refuse it (on sand or water).
    Object* standAnywhere(const std::string& type, int2 tile) {
        const Object* prototype = m_pObjects->getLoader().getPrototype(type);
        // The footprint comes from the loaded prototype; a type without one gives null.
        Object* object = prototype ? m_pObjects->createObject(-1, type, tile, prototype->getSize()) : nullptr;
        if (object) object->onAddedToMap(true);
        return object;
    }

private:
    std::filesystem::path m_previous;
    TempFolder m_folder;
    lua_State* m_pState;
    std::unique_ptr<LuaManager> m_pLua;
    std::vector<std::string> m_vSavedNames;
    Camera m_camera;
    // Declared before m_history, which takes its address when it is initialised.
    Date m_today{1, 1, 1};
    HistoricManager m_history{&m_today};
    std::unique_ptr<TotalAnimationManager> m_pAnimations;
    std::unique_ptr<SubSpritesManager> m_pSubSprites;
    std::unique_ptr<RectangularManager> m_pRectangulars;
    std::unique_ptr<PartialAnimationManager> m_pPartial;
    std::unique_ptr<Map> m_pMap;
    std::unique_ptr<ObjectManager> m_pObjects;
};
