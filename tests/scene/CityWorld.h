/*
 * Sets up a whole city for one test. The constructor mounts the game data and a generated map,
 * starts a script state, makes the managers around it and then loads the object types. Tests put
 * up buildings and roads, step the calendar with day() and read the outcome through the managers
 * or the script. The working directory, file search path, resource names and global manager
 * pointers belong to the whole process, so the destructor restores or clears them, and worlds
 * should follow one another rather than overlap.
 */
#pragma once
// The shipped object types and script on a map drawn by the test, with the object manager
// and the city's population, history and treasury wired as a scene wires them, but without
// a window: houses eat, rise and fall, pay taxes and call migrants against the real rules.
#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "object/House.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MigrantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "script/ScriptReaders.h"
#include "support/GameHarness.h"
#include "support/TestMaps.h"
#include "util/Coordinates.h"
#include "util/Date.h"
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

// The height is the number of strings and the width their length: cityRows(8, 3) gives three rows
// of eight dots.
inline std::vector<std::string> cityRows(int width, int height) {
    return std::vector<std::string>(size_t(height), std::string(size_t(width), '.'));
}

class CityWorld {
public:
    // Date takes the day first, so the calendar starts on 1 February 1850, not 2 January.
    explicit CityWorld(const std::vector<std::string>& rows, int2 spawn = {0, 1})
        : m_previous(std::filesystem::current_path()), m_date(1, 2, 1850) {
        std::filesystem::current_path(GEARHAVEN_RUN_DIR);
        if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
        // The archive is appended to the search path and the test's folder is put in front of it,
        // so a file present in both is read from the test's folder.
        PHYSFS_mount(GEARHAVEN_RUN_DIR "/Resources/XML.a", nullptr, 1);
        writeTextFile(m_folder.file("city.tmx"), testMapText(rows, spawn.x, spawn.y));
        PHYSFS_mount(m_folder.path().c_str(), nullptr, 0);
        g_viewRotation = 0;

        m_pState = luaL_newstate();
        luaL_openlibs(m_pState);
        registerScriptApi(m_pState);
        m_pLua = std::make_unique<LuaManager>(m_pState);
        m_vSavedNames = g_resourceNames;
        g_resourceNames = *getConstantStringVector(*m_pLua, "resName", false);

        // The history is sized by the number of resource names, so the script's list must already
        // have replaced the global one.
        m_pHistory = std::make_unique<HistoricManager>(&m_date, g_resourceNames.size());
        m_pInhabitants = std::make_unique<InhabitantManager>(m_pLua.get());
        g_inhabitantManager = m_pInhabitants.get();
        m_pMoney = std::make_unique<MoneyManager>(m_pLua.get());
        g_moneyManager = m_pMoney.get();
        m_pAnimations = std::make_unique<TotalAnimationManager>();
        m_pSubSprites = std::make_unique<SubSpritesManager>();
        m_pRectangulars = std::make_unique<RectangularManager>();
        m_pPartial = std::make_unique<PartialAnimationManager>();
        m_pMap = std::make_unique<Map>(&m_camera);
        m_pObjects = std::make_unique<ObjectManager>(m_pMap.get(), nullptr, nullptr, m_pAnimations.get(),
                                                     m_pSubSprites.get(), m_pRectangulars.get(), m_pPartial.get(),
                                                     m_pLua.get(), m_pInhabitants.get(), m_pHistory.get());
        // Nothing else here passes on the map and animation file names, so the event has to follow
        // the making of the map and managers and come before the load calls below.
        g_eventBus.dispatch(std::make_shared<Event_SceneLoading>("city.tmx", "", "", "", "animations.xml",
                                                                 "subsprites.xml", "rectangulars.xml",
                                                                 "partialanimations.xml", "", "", "texturesData.xml"));
        m_pPartial->loadPartialAnimations();
        m_pAnimations->loadAnimations();
        g_mapEntryTile = m_pMap->getSpawnTile();
        m_pObjects->getLoader().LoadObjectType(m_pObjects.get(), m_pLua.get());
        m_pObjects->setScreenSize({1280, 720});
        m_pObjects->init();
    }
    // Goes from user to used: the object manager holds raw pointers to the others and is destroyed
    // first, and the script state is closed only after the managers given access to it. The date,
    // camera and folder are plain members, so they outlive this body.
    ~CityWorld() {
        m_pObjects.reset();
        // Cleared only while it still points at this world's manager, so a pointer set by someone
        // else since then is left alone.
        if (g_inhabitantManager == m_pInhabitants.get()) g_inhabitantManager = nullptr;
        if (g_moneyManager == m_pMoney.get()) g_moneyManager = nullptr;
        m_pMoney.reset();
        m_pInhabitants.reset();
        m_pHistory.reset();
        m_pMap.reset();
        m_pPartial.reset();
        m_pRectangulars.reset();
        m_pSubSprites.reset();
        m_pAnimations.reset();
        m_pLua.reset();
        lua_close(m_pState);
        g_resourceNames = m_vSavedNames;
        PHYSFS_unmount(m_folder.path().c_str());
        PHYSFS_unmount(GEARHAVEN_RUN_DIR "/Resources/XML.a");
        std::filesystem::current_path(m_previous);
        g_viewRotation = 0;
    }

    ObjectManager& objects() { return *m_pObjects; }
    InhabitantManager& inhabitants() { return *m_pInhabitants; }
    HistoricManager& history() { return *m_pHistory; }
    MoneyManager& money() { return *m_pMoney; }
    MigrantManager& migrants() { return *m_pObjects->getMigrantManager(); }
    LuaManager& lua() { return *m_pLua; }
    lua_State* state() { return m_pState; }
    Date& date() { return m_date; }
    Tile& tile(int x, int y) { return *m_pMap->getTile(x, y); }
    // The script's value of an expression, as text.
    std::string scriptValue(const std::string& expression) {
        // "S.requests[7]" runs as "return tostring(S.requests[7])", so a missing entry reads as
        // "nil". If the expression fails, the error message is on top of the stack and is returned
        // as the value. The text is copied before the pop because Lua owns it.
        luaL_dostring(m_pState, ("return tostring(" + expression + ")").c_str());
        const char* text = lua_tostring(m_pState, -1);
        std::string value = text ? text : "";
        lua_pop(m_pState, 1);
        return value;
    }
    void runScript(const std::string& code) {
        // A fatal assertion returns only from this helper; the calling test records the failure
        // and runs on.
        ASSERT_EQ(luaL_dostring(m_pState, code.c_str()), 0) << lua_tostring(m_pState, -1);
    }

    // Placed the way the construction tool places the map's own objects; null when refused.
    Object* place(const std::string& type, int2 tile) {
        ConstructionTool* tool = m_pObjects->getConstructionTool();
        // The ghost exists before the placement test, so a refused one has to be cancelled, not
        // just dropped.
        Object* object = tool->createGhost(-1, type, tile);
        if (object && !tool->place(object, true)) {
            tool->cancel(object);
            return nullptr;
        }
        return object;
    }
    // Built the way a player builds it: it enters the map as a new building (no placement
    // test: the test chooses free ground).
    Object* build(const std::string& type, int2 tile) {
        const Object* prototype = m_pObjects->getLoader().getPrototype(type);
        if (!prototype) return nullptr;
        Object* object = m_pObjects->createObject(-1, type, tile, prototype->getSize());
        object->onAddedToMap(false);
        return object;
    }
    template <class T = House>
    T* placeHouse(const std::string& type, int2 tile) {
        // Null when the type is unknown or the building is not a T; in the second case it still
        // stands on the map.
        return dynamic_cast<T*>(build(type, tile));
    }
    // A straight road from one tile to another (same row or same column).
    void road(int2 from, int2 to) {
        // Each axis steps by -1, 0 or 1. From (2, 5) to (5, 5) the step is (1, 0) and four tiles
        // are built, both ends included; equal ends give one tile. The loop stops only on hitting
        // the end tile exactly, which is why the ends must share a row or column.
        const int2 step(to.x > from.x ? 1 : to.x < from.x ? -1 : 0, to.y > from.y ? 1 : to.y < from.y ? -1 : 0);
        for (int2 t = from;; t = t + step) {
            build("Building_Road", t);
            if (t == to) break;
        }
        m_pObjects->getZoneManager()->updateZones();
    }
    // One game day of the object manager's daily pass, with the history's period start.
    void day() {
        // Months have 30 days: after 30/12/1850 the day becomes 1, the month 12 % 12 + 1 = 1, and
        // the year 1851. The date is changed in place because the history holds a pointer to it.
        m_date.m_iDay += 1;
        if (m_date.m_iDay > 30) {
            m_date.m_iDay = 1;
            m_date.m_iMonth = m_date.m_iMonth % 12 + 1;
            if (m_date.m_iMonth == 1) ++m_date.m_iYear;
        }
        // The history goes first, as its step empties the slots whose period starts today; run
        // second, it would wipe what the object pass had added for the day.
        m_pHistory->dailyUpdate();
        m_pObjects->dailyUpdate();
    }

private:
    std::filesystem::path m_previous;
    TempFolder m_folder;
    Date m_date;
    // Owned here, and closed by hand in the destructor once the LuaManager is gone.
    lua_State* m_pState;
    std::unique_ptr<LuaManager> m_pLua;
    std::vector<std::string> m_vSavedNames;
    Camera m_camera;
    std::unique_ptr<HistoricManager> m_pHistory;
    std::unique_ptr<InhabitantManager> m_pInhabitants;
    std::unique_ptr<MoneyManager> m_pMoney;
    std::unique_ptr<TotalAnimationManager> m_pAnimations;
    std::unique_ptr<SubSpritesManager> m_pSubSprites;
    std::unique_ptr<RectangularManager> m_pRectangulars;
    std::unique_ptr<PartialAnimationManager> m_pPartial;
    std::unique_ptr<Map> m_pMap;
    std::unique_ptr<ObjectManager> m_pObjects;
};
