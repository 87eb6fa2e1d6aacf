#pragma once
#include "script/LuaFunction.h"

#include <string>

// Registers an engine value type as a script class: instances are userdata holding a copy
// of the value, with readable and writable fields, methods and operators.
//
//   LuaClass<int2>(L).constructor<int, int>().field("x", &int2::x).metamethod("__eq", ...);
//
// The global of the class's name constructs instances. Methods and metamethods take the
// instance as their first parameter (a reference to modify it in place).
template <class T>
class LuaClass {
    static_assert(isLuaClass<T>, "declare the script name with LUA_VALUE_CLASS first");

public:
    explicit LuaClass(lua_State* L) : m_pState(L) {
        luaL_newmetatable(L, name());
        lua_newtable(L); // getters
        lua_newtable(L); // methods
        lua_pushvalue(L, -2);
        lua_setfield(L, -4, "__getters");
        lua_pushvalue(L, -1);
        lua_setfield(L, -4, "__methods");
        lua_pushcclosure(L, &LuaClass::index, 2);
        lua_setfield(L, -2, "__index");
        lua_newtable(L); // setters
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, "__setters");
        lua_pushcclosure(L, &LuaClass::newIndex, 1);
        lua_setfield(L, -2, "__newindex");
        if constexpr (!std::is_trivially_destructible_v<T>) {
            lua_pushcfunction(L, &luabind::destroy<T>);
            lua_setfield(L, -2, "__gc");
        }
        lua_pop(L, 1);
    }

    template <class... A>
    LuaClass& constructor() {
        registerLuaFunction(m_pState, name(), [](A... a) { return T(a...); });
        return *this;
    }

    template <class M>
    LuaClass& field(const char* fieldName, M T::*member) {
        addTo("__getters", fieldName, [member](const T& self) -> M { return self.*member; });
        addTo("__setters", fieldName, [member](T& self, M value) { self.*member = value; });
        return *this;
    }

    template <class F>
    LuaClass& method(const char* methodName, F f) {
        addTo("__methods", methodName, std::move(f));
        return *this;
    }

    template <class F>
    LuaClass& metamethod(const char* metaName, F f) {
        luaL_getmetatable(m_pState, name());
        pushLuaFunction(m_pState, std::move(f));
        lua_setfield(m_pState, -2, metaName);
        lua_pop(m_pState, 1);
        return *this;
    }

    static const char* name() { return LuaClassTraits<T>::name; }

private:
    template <class F>
    void addTo(const char* table, const char* key, F f) {
        luaL_getmetatable(m_pState, name());
        lua_getfield(m_pState, -1, table);
        pushLuaFunction(m_pState, std::move(f));
        lua_setfield(m_pState, -2, key);
        lua_pop(m_pState, 2);
    }

    // __index(self, key): a field's getter result, else a method, else nil.
    static int index(lua_State* L) {
        lua_pushvalue(L, 2);
        lua_rawget(L, lua_upvalueindex(1));
        if (!lua_isnil(L, -1)) {
            lua_pushvalue(L, 1);
            lua_call(L, 1, 1);
            return 1;
        }
        lua_pop(L, 1);
        lua_pushvalue(L, 2);
        lua_rawget(L, lua_upvalueindex(2));
        return 1;
    }

    // __newindex(self, key, value): a field's setter; anything else is an error, so a typo
    // in the script does not silently do nothing.
    static int newIndex(lua_State* L) {
        lua_pushvalue(L, 2);
        lua_rawget(L, lua_upvalueindex(1));
        if (lua_isnil(L, -1))
            return luaL_error(L, "%s has no field '%s'", name(), lua_tostring(L, 2) ? lua_tostring(L, 2) : "?");
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }

    lua_State* m_pState;
};
