/*
 * Creates the game's SDL window when the settings event arrives, then announces it with
 * Event_SendWindow so that listeners receive a finished window. Until then the pointer is null and
 * applied settings are ignored. Later settings only switch between fullscreen and windowed mode.
 * g_window mirrors the pointer for code without access to the object, and destroy clears both.
 */
#include "app/Window.h"

#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_SendSettings.h"
#include "events/Event_SendWindow.h"
#include "util/Checks.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <iostream>

SDL_Window* g_window = nullptr;

namespace {
// The window icon: a 32x32 RGBA cog on transparent ground, drawn once.
std::array<std::uint32_t, 32 * 32> makeIcon() {
    std::array<std::uint32_t, 32 * 32> pixels{};
    auto rgba = [](unsigned r, unsigned g, unsigned b, unsigned a) {
        // Red sits in the lowest byte, matching the masks given to SDL in onSendSettings: the
        // brass colour packs to 0xff3078b0.
        return std::uint32_t(r | g << 8 | b << 16 | a << 24);
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The centre lies between pixels 15 and 16, which keeps the cog symmetrical in an
            // even-sized image.
            const float dx = float(x) - 15.5f, dy = float(y) - 15.5f;
            const float r2 = dx * dx + dy * dy;
            const float angle = SDL_atan2f(dy, dx);
            // The cosine peaks eight times in a full turn, giving eight teeth; between them the
            // radius drops from 15.5 to 12.5.
            const bool tooth = SDL_cosf(angle * 8.f) > 0.3f;
            const float outer = tooth ? 15.5f : 12.5f;
            std::uint32_t c = 0;
            if (r2 <= 4.f * 4.f) c = 0;                                // axle hole
            else if (r2 <= outer * outer) c = rgba(176, 120, 48, 255); // brass
            // A darker ring between radii 10.5 and 12.5, painted only over brass.
            if (c && r2 > 10.5f * 10.5f && r2 <= 12.5f * 12.5f) c = rgba(120, 78, 30, 255);
            pixels[size_t(y * 32 + x)] = c;
        }
    }
    return pixels;
}
} // namespace

Window::Window() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SendSettings>(this, &Window::onSendSettings));
    m_subscriptions.add(g_eventBus.subscribe<Event_ApplySettings>(this, &Window::onApplySettings));
}

Window::~Window() { destroy(); }

void Window::destroy() {
    if (m_pWindow) {
        SDL_DestroyWindow(m_pWindow);
        if (g_window == m_pWindow) g_window = nullptr;
        m_pWindow = nullptr;
    }
}

void Window::onSendSettings(const Event_SendSettings& settings) {
    std::cout << "SdlWindow" << std::endl;
    m_bFullscreen = settings.m_bFullscreen;
    m_iWidth = settings.m_iWidth;
    m_iHeight = settings.m_iHeight;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS |
                   SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_bFullscreen) flags |= SDL_WINDOW_FULLSCREEN;
    // Shared by both attempts, so they differ only in the GL attributes in force.
    auto create = [&] {
        return SDL_CreateWindow(settings.m_sWindowName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_iWidth, m_iHeight, flags);
    };
    m_pWindow = create();
    if (!m_pWindow) {
        // Many displays offer no 4x multisampled visual: go on without multisampling.
        std::cerr << "No multisampled window (" << SDL_GetError() << "); creating the window without multisampling"
                  << std::endl;
        // SDL reads these attributes when it creates a window, so they must change before the
        // second attempt.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        m_pWindow = create();
    }
    std::cout << SDL_GetError() << std::endl;
    if (!m_pWindow) {
        std::cerr << "Error during SDL Window creation : " << SDL_GetError() << std::endl;
        // Nothing can be drawn without a window.
        FATAL_CHECK(false, "window != nullptr");
        return;
    }
    // Set before the event below, so its listeners can already use the global.
    g_window = m_pWindow;

    auto icon = makeIcon();
    // The pitch of 128 is 32 pixels of 4 bytes. The surface borrows the array's memory, so icon
    // must outlive it; SDL keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(icon.data(), 32, 32, 32, 128, 0xff, 0xff00, 0xff0000, 0xff000000);
    if (surface) {
        SDL_SetWindowIcon(m_pWindow, surface);
        SDL_FreeSurface(surface);
    }

    g_eventBus.dispatch(std::make_shared<Event_SendWindow>(m_pWindow, m_iWidth, m_iHeight));
    std::cout << "SdlWindow" << std::endl;
}

void Window::onApplySettings(const Event_ApplySettings& apply) {
    if (!m_pWindow) return;
    if (apply.m_bFullscreen) {
        SDL_SetWindowFullscreen(m_pWindow, SDL_WINDOW_FULLSCREEN);
    } else {
        // Fullscreen is left first, because centring is meant for the windowed state.
        SDL_SetWindowFullscreen(m_pWindow, 0);
        SDL_SetWindowPosition(m_pWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    m_bFullscreen = apply.m_bFullscreen;
}
