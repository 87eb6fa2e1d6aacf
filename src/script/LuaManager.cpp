/*
 * Runs the script's main file once on the state it is given, then looks up the entry functions by
 * name and holds them as references for later calls. The lookup comes second because globals
 * defined by the chunk exist only once it has run. The constructor publishes the host and its
 * state in two globals as its last step, and the destructor clears them.
 */
#include "script/LuaManager.h"

#include "util/GameStop.h"
#include "util/Paths.h"

#include <sys/stat.h>

LuaManager* g_luaManager = nullptr;
lua_State* g_luaState = nullptr;

namespace {
// Indexed by LuaManager::Function, so the order must match the enum: Read is 6 and picks "Read".
constexpr const char* kFunctionNames[LuaManager::FunctionCount] = {
    "InitGame",
    "InitScene",
    "GetObjConstants",
    "GetConstants",
    "DailyUpdate",
    "Update",
    "Read",
    "Write",
    "LoadMission",
    "GetNbMissions",
    "PopUp",
    "TextWindow",
    "SetDifficulty",
    "GetMissionIndex",
    "GetMissionInfos",
    "Request",
    "ValidateCondition",
    "GetTrad",
    "GetTradTable",
};

std::string popMessage(lua_State* L) {
    std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "(no message)";
    lua_pop(L, 1);
    return message;
}
} // namespace

const char* LuaManager::functionName(Function function) { return kFunctionNames[function]; }

LuaManager::LuaManager(lua_State* state) : m_pState(state) {
    for (LuaRef& reference : m_vReferences) reference = LuaRef(state);

    // A script that does not load or run cannot play a single day: the game stops here,
    // before its window opens, naming the file. A missing entry function raises at its call.
    const int top = lua_gettop(state);
    const std::string path = Paths::resolve(kScriptFile);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) stopGame(GameStopCause::MissingFile, kScriptFile);
    if (luaL_loadfile(state, path.c_str()) != 0)
        stopOnDamagedFile(kScriptFile, "it does not load: " + popMessage(state));
    if (lua_pcall(state, 0, LUA_MULTRET, 0) != 0)
        stopOnDamagedFile(kScriptFile, "it fails to start: " + popMessage(state));
    // Drops whatever the chunk returned, since LUA_MULTRET leaves every result on the stack.
    lua_settop(state, top);

    for (int i = 0; i < FunctionCount; ++i) m_vReferences[i] = LuaRef::global(state, kFunctionNames[i]);
    g_luaManager = this;
    g_luaState = state;
}

LuaManager::~LuaManager() {
    // Only the published instance clears the globals, so destroying an older host leaves a newer
    // one in place.
    if (g_luaManager == this) {
        g_luaManager = nullptr;
        g_luaState = nullptr;
    }
}

std::string LuaManager::write() {
    const LuaRef text = call(Write);
    if (!text.isString()) ScriptException::raise("Write", "returned a " + text.typeName() + ", not a string");
    return text.toString();
}
