/*
 * Runs Lua snippets for tests: the class lends its own state to the free functions, which compile
 * a chunk, call it and turn a failure into text or a test failure.
 */
#include "ScriptTestSupport.h"

#include "script/ScriptApi.h"
#include "support/GameHarness.h"

#include <cstdlib>

ScriptState::ScriptState() : m_pState(luaL_newstate()) {
    // Called for its side effect: GEARHAVEN_HOME is set before the script API is registered.
    testHome();
    luaL_openlibs(m_pState);
    registerScriptApi(m_pState);
}

ScriptState::~ScriptState() { lua_close(m_pState); }

void ScriptState::run(const std::string& code) {
    const std::string error = errorOf(code);
    ASSERT_EQ(error, "") << code;
}

std::string ScriptState::errorOf(const std::string& code) { return scriptErrorOf(m_pState, code); }

LuaRef ScriptState::eval(const std::string& expression) { return scriptEval(m_pState, expression); }

std::string scriptErrorOf(lua_State* L, const std::string& code) {
    if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        // Copied before the pop, after which Lua may collect the string.
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    return "";
}

LuaRef scriptEval(lua_State* L, const std::string& expression) {
    // "1 + 2" runs as "return 1 + 2"; of several values the first is kept.
    const std::string code = "return " + expression;
    if (luaL_loadstring(L, code.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_pop(L, 1);
        return LuaRef(L);
    }
    return LuaRef::pop(L);
}

const std::string& testHome() {
    static TempFolder home;
    // The static initializer sets the variable once per process, on the first call.
    static const bool set = (::setenv("GEARHAVEN_HOME", home.path().c_str(), 1), true);
    (void)set;
    return home.path();
}
