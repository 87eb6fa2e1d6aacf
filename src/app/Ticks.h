#pragma once
#include <cstdint>
#include <functional>

// The millisecond clock of the game. It is SDL_GetTicks unless a test installs its own
// source, so that frame times are fixed.
using TickSource = std::function<std::uint32_t()>;

std::uint32_t getTicks();
void setTickSource(TickSource source); // an empty source restores SDL_GetTicks
