/*
 * Keeps the replaceable clock in a function-local static, built at its first use by either
 * function.
 */
#include "app/Ticks.h"

#include <SDL.h>

static TickSource& tickSource() {
    static TickSource source;
    return source;
}

std::uint32_t getTicks() { return tickSource() ? tickSource()() : SDL_GetTicks(); }

void setTickSource(TickSource source) { tickSource() = std::move(source); }
