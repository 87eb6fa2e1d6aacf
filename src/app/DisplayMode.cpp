#include "app/DisplayMode.h"

#include <SDL.h>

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
