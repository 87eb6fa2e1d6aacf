#pragma once
#include "script/LuaRef.h"

#include <array>
#include <cstdio>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>

// Typed engine functions callable from the script. A function pointer or lambda becomes a
// script function whose arguments are converted by LuaStack (a wrong type is the script's
// bad-argument error) and whose result, if any, is pushed back. A parameter of type
// lua_State* receives the calling state and takes no script argument. A body reports a
// failure by throwing: the exception becomes a script error in the calling script (bodies
// never raise script errors themselves, so no longjmp crosses C++ frames).
namespace luabind {

template <class... A>
struct TypeList {};

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Args = TypeList<A...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};

template <class A>
struct Arg {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    static constexpr bool isState = std::is_same_v<D, lua_State*>;
    static constexpr bool byReference = isLuaClass<D> && std::is_lvalue_reference_v<A>;
    static constexpr int consumes = isState ? 0 : 1;

    static void check(lua_State* L, int i) {
        if constexpr (!isState) LuaStack<D>::check(L, i);
    }
    static decltype(auto) get(lua_State* L, int i) {
        if constexpr (isState) return L;
        else if constexpr (byReference) return static_cast<A>(LuaStack<D>::ref(L, i));
        else return LuaStack<D>::get(L, i);
    }
};

template <class... A>
constexpr std::array<int, sizeof...(A)> argumentIndices() {
    std::array<int, sizeof...(A)> indices{};
    [[maybe_unused]] int next = 1;
    [[maybe_unused]] std::size_t k = 0;
    ((indices[k++] = next, next += Arg<A>::consumes), ...);
    return indices;
}

template <class F, class R, class... A, std::size_t... I>
int invoke(lua_State* L, F& f, std::index_sequence<I...>) {
    constexpr auto indices = argumentIndices<A...>();
    // Every check first: a failing check raises a script error while no C++ object lives.
    (Arg<A>::check(L, indices[I]), ...);
    char error[512];
    bool failed = false;
    int results = 0;
    try {
        if constexpr (std::is_void_v<R>) {
            f(Arg<A>::get(L, indices[I])...);
        } else {
            decltype(auto) result = f(Arg<A>::get(L, indices[I])...);
            pushLuaValue(L, result);
            results = 1;
        }
    } catch (const std::exception& e) {
        std::snprintf(error, sizeof error, "%s", e.what());
        failed = true;
    }
    if (failed) return luaL_error(L, "%s", error);
    return results;
}

template <class F, class R, class... A>
int dispatch(lua_State* L) {
    F& f = *static_cast<F*>(lua_touserdata(L, lua_upvalueindex(1)));
    return invoke<F, R, A...>(L, f, std::index_sequence_for<A...>{});
}

template <class F>
int destroy(lua_State* L) {
    static_cast<F*>(lua_touserdata(L, 1))->~F();
    return 0;
}

template <class F, class R, class... A>
void pushClosure(lua_State* L, F f, TypeList<A...>) {
    void* memory = lua_newuserdata(L, sizeof(F));
    new (memory) F(std::move(f));
    if constexpr (!std::is_trivially_destructible_v<F>) {
        lua_newtable(L);
        lua_pushcfunction(L, &destroy<F>);
        lua_setfield(L, -2, "__gc");
        lua_setmetatable(L, -2);
    }
    lua_pushcclosure(L, &dispatch<F, R, A...>, 1);
}

} // namespace luabind

// Pushes a script function calling f.
template <class F>
void pushLuaFunction(lua_State* L, F f) {
    using S = luabind::Signature<std::decay_t<F>>;
    luabind::pushClosure<std::decay_t<F>, typename S::Result>(L, std::move(f), typename S::Args{});
}

// Sets the global `name` to a script function calling f.
template <class F>
void registerLuaFunction(lua_State* L, const char* name, F f) {
    pushLuaFunction(L, std::move(f));
    lua_setglobal(L, name);
}
