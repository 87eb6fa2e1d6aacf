#pragma once
#include "script/LuaStack.h"
#include "util/Date.h"
#include "util/float2.h"
#include "util/float3.h"
#include "util/int2.h"
#include "util/int3.h"

// The engine value types the script sees as classes.
LUA_VALUE_CLASS(int2, "int2");
LUA_VALUE_CLASS(float2, "float2");
LUA_VALUE_CLASS(float3, "float3");
LUA_VALUE_CLASS(int3, "int3");
LUA_VALUE_CLASS(Date, "Date");

// Registers int2, float2, float3, int3 and Date with their constructors, fields and
// operators.
void registerValueClasses(lua_State* L);
