/*
 * Holds script values from C++ by parking them in registry slots, with a shared count deciding
 * when a slot is freed. A value enters through the stack, where pop turns the top one into a
 * reference, and is pushed back whenever it is inspected, indexed or called. The type, length and
 * index reads leave the stack at the height they found.
 */
#include "script/LuaRef.h"

void LuaStack<LuaRef>::push(lua_State* L, const LuaRef& v) { v.push(L); }

LuaRef LuaStack<LuaRef>::get(lua_State* L, int i) { return LuaRef::fromStack(L, i); }

LuaRef LuaRef::fromStack(lua_State* L, int index) {
    lua_pushvalue(L, index);
    return pop(L);
}

LuaRef LuaRef::pop(lua_State* L) {
    // Nil takes no slot; a reference without one already reads as nil.
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        return LuaRef(L);
    }
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return LuaRef(L, std::shared_ptr<int>(new int(ref), [L](int* r) {
                      luaL_unref(L, LUA_REGISTRYINDEX, *r);
                      delete r;
                  }));
}

LuaRef LuaRef::global(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    return pop(L);
}

LuaRef LuaRef::newTable(lua_State* L) {
    lua_newtable(L);
    return pop(L);
}

void LuaRef::push() const { push(m_pState); }

void LuaRef::push(lua_State* L) const {
    // A slot number has meaning only in its own registry, so pushing onto a different lua_State
    // gives nil.
    if (m_pRef && L == m_pState) lua_rawgeti(L, LUA_REGISTRYINDEX, *m_pRef);
    else lua_pushnil(L);
}

int LuaRef::type() const {
    if (!m_pRef || !m_pState) return LUA_TNIL;
    push();
    const int t = lua_type(m_pState, -1);
    lua_pop(m_pState, 1);
    return t;
}

std::string LuaRef::typeName() const {
    if (!m_pState) return "nil";
    return lua_typename(m_pState, type());
}

int LuaRef::length() const {
    if (!isTable()) return 0;
    push();
    const int n = int(lua_objlen(m_pState, -1));
    lua_pop(m_pState, 1);
    return n;
}

LuaRef LuaRef::operator[](int key) const {
    if (!isTable()) return LuaRef(m_pState);
    push();
    lua_pushinteger(m_pState, key);
    // Replaces the key with the element; pop then takes that, and the last lua_pop removes the
    // table.
    lua_gettable(m_pState, -2);
    LuaRef value = pop(m_pState);
    lua_pop(m_pState, 1);
    return value;
}

LuaRef LuaRef::operator[](const std::string& key) const {
    if (!isTable()) return LuaRef(m_pState);
    push();
    lua_pushlstring(m_pState, key.data(), key.size());
    lua_gettable(m_pState, -2);
    LuaRef value = pop(m_pState);
    lua_pop(m_pState, 1);
    return value;
}

LuaRef LuaRef::finishCall(const std::string& functionName, int argumentCount) const {
    // Expects the function below its arguments, as call pushed them; both are consumed, leaving
    // one result or the error object.
    if (lua_pcall(m_pState, argumentCount, 1, 0) != 0) {
        // Copied before the pop, because the pointer from lua_tostring is only good while the
        // value stays on the stack.
        std::string message =
            lua_isstring(m_pState, -1) ? lua_tostring(m_pState, -1) : std::string("(error object is not a string)");
        lua_pop(m_pState, 1);
        ScriptException::raise(functionName, message);
    }
    return pop(m_pState);
}
