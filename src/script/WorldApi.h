#pragma once

struct lua_State;

// The C_* functions of the world map: the foreign cities, their prices and orders, the
// world's base prices and the trade roads.
void registerWorldApi(lua_State* L);
