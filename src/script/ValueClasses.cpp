#include "script/ValueClasses.h"

#include "script/LuaClass.h"

#include <string>

void registerValueClasses(lua_State* L) {
    // "+" and "-" give a new value and leave both operands alone: with in-place operators
    // `local r = pos + off` would silently move `pos` as well.
    LuaClass<int2>(L)
        .constructor<int, int>()
        .field("x", &int2::x)
        .field("y", &int2::y)
        .metamethod("__add", [](const int2& a, const int2& b) { return a + b; })
        .metamethod("__sub", [](const int2& a, const int2& b) { return a - b; })
        .metamethod("__eq", [](const int2& a, const int2& b) { return a == b; })
        .metamethod("__tostring",
                    [](const int2& a) { return "int2(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")"; });

    LuaClass<float2>(L).constructor<float, float>().field("x", &float2::x).field("y", &float2::y);

    LuaClass<float3>(L)
        .constructor<float, float, float>()
        .field("x", &float3::x)
        .field("y", &float3::y)
        .field("z", &float3::z);

    LuaClass<int3>(L).constructor<int, int, int>().field("x", &int3::x).field("y", &int3::y).field("z", &int3::z);

    // Lua 5.1 answers ">" and ">=" through "__lt" and "__le" with the operands swapped;
    // "__gt" and "__ge" are registered for completeness.
    LuaClass<Date>(L)
        .constructor<int, int, int>()
        .field("m_iDay", &Date::m_iDay)
        .field("m_iMonth", &Date::m_iMonth)
        .field("m_iYear", &Date::m_iYear)
        .metamethod("__lt", [](const Date& a, const Date& b) { return a < b; })
        .metamethod("__le", [](const Date& a, const Date& b) { return a <= b; })
        .metamethod("__gt", [](const Date& a, const Date& b) { return a > b; })
        .metamethod("__ge", [](const Date& a, const Date& b) { return a >= b; })
        .metamethod("__eq", [](const Date& a, const Date& b) { return a == b; })
        .metamethod("__tostring", [](const Date& a) { return a.toString(); });
}
