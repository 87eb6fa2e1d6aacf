#pragma once
#include <lua.hpp>

#include <cmath>
#include <climits>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>

class LuaRef;

// Names the script class of an engine value type. A type becomes a script value class by
// specialising this (see LUA_VALUE_CLASS) and registering it with LuaClass.
template <class T>
struct LuaClassTraits {
    static constexpr const char* name = nullptr;
};

#define LUA_VALUE_CLASS(Type, scriptName)               \
    template <>                                         \
    struct LuaClassTraits<Type> {                       \
        static constexpr const char* name = scriptName; \
    }

template <class T>
inline constexpr bool isLuaClass = LuaClassTraits<T>::name != nullptr;

// The script's number-to-integer conversion truncates toward zero; values outside the int
// range saturate instead of being undefined.
inline int luaNumberToInt(lua_Number n) {
    if (std::isnan(n)) return 0;
    if (n >= double(INT_MAX)) return INT_MAX;
    if (n <= double(INT_MIN)) return INT_MIN;
    return int(n);
}

// Moves values between the engine and the script stack. For every supported type:
//   push(L, value)   pushes a value;
//   check(L, i)      raises a script argument error when slot i cannot become the type;
//   get(L, i)        converts slot i, assuming check passed (never raises);
//   is(L, i)         whether slot i converts without error.
// check is separate from get so that a script error (a longjmp) never crosses a live C++
// object: all checks run before any argument is built.
template <class T, class Enable = void>
struct LuaStack;

template <class T>
struct LuaStack<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void push(lua_State* L, T v) { lua_pushinteger(L, lua_Integer(v)); }
    static void check(lua_State* L, int i) { luaL_checknumber(L, i); }
    static T get(lua_State* L, int i) { return T(luaNumberToInt(lua_tonumber(L, i))); }
    static bool is(lua_State* L, int i) { return lua_isnumber(L, i) != 0; }
};

template <class T>
struct LuaStack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void push(lua_State* L, T v) { lua_pushnumber(L, lua_Number(v)); }
    static void check(lua_State* L, int i) { luaL_checknumber(L, i); }
    static T get(lua_State* L, int i) { return T(lua_tonumber(L, i)); }
    static bool is(lua_State* L, int i) { return lua_isnumber(L, i) != 0; }
};

template <>
struct LuaStack<bool> {
    static void push(lua_State* L, bool v) { lua_pushboolean(L, v ? 1 : 0); }
    static void check(lua_State*, int) {}
    static bool get(lua_State* L, int i) { return lua_toboolean(L, i) != 0; }
    static bool is(lua_State*, int) { return true; }
};

template <>
struct LuaStack<std::string> {
    static void push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
    static void check(lua_State* L, int i) { luaL_checkstring(L, i); }
    static std::string get(lua_State* L, int i) {
        std::size_t n = 0;
        const char* s = lua_tolstring(L, i, &n);
        return s ? std::string(s, n) : std::string();
    }
    static bool is(lua_State* L, int i) { return lua_isstring(L, i) != 0; }
};

// A null string goes to the script as nil.
template <>
struct LuaStack<const char*> {
    static void push(lua_State* L, const char* v) {
        if (v) lua_pushstring(L, v);
        else lua_pushnil(L);
    }
};
template <std::size_t N>
struct LuaStack<char[N]> : LuaStack<const char*> {};

template <>
struct LuaStack<std::nullptr_t> {
    static void push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

// Any script value, held by reference (tables in particular). Defined with LuaRef.
template <>
struct LuaStack<LuaRef> {
    static void push(lua_State* L, const LuaRef& v);
    static void check(lua_State*, int) {}
    static LuaRef get(lua_State* L, int i);
    static bool is(lua_State*, int) { return true; }
};

// Value classes live in full userdata holding a T, tagged by the metatable of their name.
template <class T>
struct LuaStack<T, std::enable_if_t<isLuaClass<T>>> {
    static void push(lua_State* L, const T& v) {
        void* memory = lua_newuserdata(L, sizeof(T));
        new (memory) T(v);
        luaL_getmetatable(L, LuaClassTraits<T>::name);
        lua_setmetatable(L, -2);
    }
    static void check(lua_State* L, int i) { luaL_checkudata(L, i, LuaClassTraits<T>::name); }
    static T& ref(lua_State* L, int i) { return *static_cast<T*>(lua_touserdata(L, i)); }
    static T get(lua_State* L, int i) { return ref(L, i); }
    static bool is(lua_State* L, int i) {
        if (!lua_getmetatable(L, i)) return false;
        luaL_getmetatable(L, LuaClassTraits<T>::name);
        const bool same = lua_rawequal(L, -1, -2) != 0;
        lua_pop(L, 2);
        return same;
    }
};

template <class T>
using LuaStackOf = LuaStack<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class T>
void pushLuaValue(lua_State* L, const T& value) {
    if constexpr (std::is_array_v<T>) LuaStack<const char*>::push(L, value);
    else LuaStackOf<T>::push(L, value);
}
