#pragma once
#include <string>

class Window;

// The introduction film. Not built yet: playing returns at once.
class VideoPlayer {
public:
    explicit VideoPlayer(Window* window) : m_pWindow(window) {}
    ~VideoPlayer() = default;

    void play(const std::string&) {}

private:
    Window* m_pWindow;
};
