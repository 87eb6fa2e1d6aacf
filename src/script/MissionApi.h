#pragma once

struct lua_State;

// The C_* functions of the mission flow: calendar, GUI, sound, the emperor and his requests.
void registerMissionApi(lua_State* L);
