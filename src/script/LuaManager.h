#pragma once
#include "script/LuaRef.h"
#include "script/ValueClasses.h"

#include <array>
#include <string>

// Hosts the game-logic script: loads and runs "luaFiles/logic/main.luac" once on a state
// that already holds the C_* functions and value classes, keeps references to the nineteen
// entry functions, and calls them. A script that does not load or run stops the game at once
// (GameStop.h). A failing call raises ScriptException (reported to standard
// error and "log.txt"); the load of a save catches it (a Read that fails refuses the save),
// anything else ends the game through the entry point's message.
class LuaManager {
public:
    enum Function {
        InitGame,
        InitScene,
        GetObjConstants,
        GetConstants,
        DailyUpdate,
        Update,
        Read,
        Write,
        LoadMission,
        GetNbMissions,
        PopUp,
        TextWindow,
        SetDifficulty,
        GetMissionIndex,
        GetMissionInfos,
        Request,
        ValidateCondition,
        GetTrad,
        GetTradTable,
        FunctionCount
    };

    static constexpr const char* kScriptFile = "luaFiles/logic/main.luac";

    explicit LuaManager(lua_State* state);
    ~LuaManager();
    LuaManager(const LuaManager&) = delete;
    LuaManager& operator=(const LuaManager&) = delete;

    lua_State* getState() const { return m_pState; }
    static const char* functionName(Function function);
    const LuaRef& getReference(Function function) const { return m_vReferences[function]; }

    // Calls one entry function with the arguments in order, asking for one result.
    template <class... Args>
    LuaRef call(Function function, const Args&... args) const {
        return m_vReferences[function].call(functionName(function), args...);
    }

    void initGame(const std::string& language) { call(InitGame, language); }
    void initScene(int missionIndex, bool newGame) { call(InitScene, missionIndex, newGame); }
    LuaRef getObjConstants(const std::string& typeName, const std::string& key) const {
        return call(GetObjConstants, typeName, key);
    }
    template <class... More>
    LuaRef getConstants(const std::string& name, const More&... more) const {
        return call(GetConstants, name, more...);
    }
    void dailyUpdate(const Date& today) { call(DailyUpdate, today); }
    void update(double seconds) { call(Update, seconds); }
    // code may be null: the script then receives nil. Whether the script took the saved state.
    bool read(const char* code, int missionIndex, bool startState) {
        const LuaRef taken = call(Read, code, missionIndex, startState);
        return taken.isBool() && taken.toBool();
    }
    std::string write();
    int getNbMissions() { return call(GetNbMissions).toInt("GetNbMissions"); }
    void popUp(const std::string& name) { call(PopUp, name); }
    void popUp(const std::string& name, const int2& tile) { call(PopUp, name, tile); }
    // A notice about one building: its text names the type, and "count" others like it.
    void popUp(const std::string& name, const int2& tile, const std::string& typeName, int count) {
        call(PopUp, name, tile, typeName, count);
    }
    void textWindow(const std::string& window, const std::string& category, const std::string& key) {
        call(TextWindow, window, category, key);
    }
    void setDifficulty(int difficulty) { call(SetDifficulty, difficulty); }
    int getMissionIndex() { return call(GetMissionIndex).toInt("GetMissionIndex"); }
    // missionIndex -1 is the running mission; further indices and keys walk into the value.
    template <class... More>
    LuaRef getMissionInfos(int missionIndex, const std::string& key, const More&... more) const {
        return call(GetMissionInfos, missionIndex, key, more...);
    }
    void request(int requestIndex, int state) { call(Request, requestIndex, state); }
    void validateCondition(int index) { call(ValidateCondition, index); }
    LuaRef getTrad(const LuaRef& keys) const { return call(GetTrad, keys); }
    LuaRef getTrad(const LuaRef& keys, const LuaRef& names, const LuaRef& values) const {
        return call(GetTrad, keys, names, values);
    }
    template <class... Args>
    LuaRef getTradTable(const Args&... args) const {
        return call(GetTradTable, args...);
    }

private:
    lua_State* m_pState;
    std::array<LuaRef, FunctionCount> m_vReferences;
};

// The one script host and its state, set by the constructor.
extern LuaManager* g_luaManager;
extern lua_State* g_luaState;
