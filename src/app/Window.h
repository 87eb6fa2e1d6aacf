#pragma once
#include "events/EventBus.h"

#include <memory>

struct SDL_Window;
class Event_ApplySettings;
class Event_SendSettings;

// The one SDL window, created when the settings arrive.
class Window {
public:
    Window();
    ~Window();

    void onSendSettings(const Event_SendSettings& event);
    void onApplySettings(const Event_ApplySettings& event);

    // Destroys the SDL window (the GL context must be gone first).
    void destroy();

    SDL_Window* getWindow() const { return m_pWindow; }
    bool isFullscreen() const { return m_bFullscreen; }
    int getWidth() const { return m_iWidth; }
    int getHeight() const { return m_iHeight; }

private:
    SDL_Window* m_pWindow = nullptr;
    bool m_bFullscreen = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    EventSubscriptions m_subscriptions;
};

extern SDL_Window* g_window;
