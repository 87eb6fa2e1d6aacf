#pragma once
#include <memory>

struct SDL_Window;
class IEvent;

// The one SDL window, created when the settings arrive.
class Window {
public:
    Window();
    ~Window();

    void onSendSettings(std::shared_ptr<IEvent> event);
    void onApplySettings(std::shared_ptr<IEvent> event);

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
};

extern SDL_Window* g_window;
