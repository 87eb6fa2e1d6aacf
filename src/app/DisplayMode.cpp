/*
 * Asks SDL afresh on each call for display 0's modes and sets the swap interval, keeping no state
 * of its own.
 */
#include "app/DisplayMode.h"

#include <SDL.h>

#include <algorithm>

bool DisplayMode::current(int& width, int& height) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        SDL_Log("SDL_GetDesktopDisplayMode failed: %s", SDL_GetError());
        return false;
    }
    width = mode.w;
    height = mode.h;
    return true;
}

void DisplayMode::setVSync(bool on) {
    if (SDL_GL_GetCurrentContext()) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

std::vector<std::pair<int, int>> DisplayMode::sizes() {
    std::vector<std::pair<int, int>> out;
    // A failure gives a negative count, which skips the loop and leaves only the current mode.
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0) out.emplace_back(mode.w, mode.h);
    }
    int w = 0, h = 0;
    if (current(w, h)) out.emplace_back(w, h);
    // std::unique drops only neighbouring duplicates, so the sort must come first.
    std::sort(out.begin(), out.end(), std::greater<>());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}
