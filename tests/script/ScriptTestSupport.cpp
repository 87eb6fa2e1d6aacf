#include "ScriptTestSupport.h"

#include "script/ScriptApi.h"
#include "support/GameHarness.h"

#include <cstdlib>

ScriptState::ScriptState() : m_pState(luaL_newstate()) {
    testHome();
    luaL_openlibs(m_pState);
    registerScriptApi(m_pState);
}

ScriptState::~ScriptState() { lua_close(m_pState); }

void ScriptState::run(const std::string& code) {
    const std::string error = errorOf(code);
    ASSERT_EQ(error, "") << code;
}

std::string ScriptState::errorOf(const std::string& code) {
    if (luaL_loadstring(m_pState, code.c_str()) != 0 || lua_pcall(m_pState, 0, 0, 0) != 0) {
        std::string error = lua_tostring(m_pState, -1);
        lua_pop(m_pState, 1);
        return error;
    }
    return "";
}

LuaRef ScriptState::eval(const std::string& expression) {
    const std::string code = "return " + expression;
    if (luaL_loadstring(m_pState, code.c_str()) != 0 || lua_pcall(m_pState, 0, 1, 0) != 0) {
        ADD_FAILURE() << lua_tostring(m_pState, -1);
        lua_pop(m_pState, 1);
        return LuaRef(m_pState);
    }
    return LuaRef::pop(m_pState);
}

const std::string& testHome() {
    static TempFolder home;
    static const bool set = (::setenv("GEARHAVEN_HOME", home.path().c_str(), 1), true);
    (void)set;
    return home.path();
}
