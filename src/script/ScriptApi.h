#pragma once
#include <array>

struct lua_State;

// The 64 engine functions the game-logic script may call, in registration order.
const std::array<const char*, 64>& scriptApiNames();

// Prepares a fresh script state (all standard libraries open) for the game-logic script:
// removes what would let a script run programs or foreign files, registers the 64 C_*
// functions, then the value classes. A C_* function whose engine side is not available
// raises a script error naming itself.
void registerScriptApi(lua_State* state);
