#pragma once

struct lua_State;

// Registers the C_* functions and the value classes on a fresh script state.
void registerScriptApi(lua_State* state);
