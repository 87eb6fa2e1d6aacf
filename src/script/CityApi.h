#pragma once

struct lua_State;

// The C_* functions that read and steer the city: population, labour, happiness,
// buildings, migration, treasury, stock and history.
void registerCityApi(lua_State* L);
