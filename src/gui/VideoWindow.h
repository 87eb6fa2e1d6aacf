#pragma once

namespace CEGUI {
class Window;
}

// The whole-screen CEGUI window "VideoWindow" that shows the film's GL texture, wrapped as the
// CEGUI texture "VideoTexture" and the image "VideoImage". The destructor removes all three.
class VideoWindow {
public:
    VideoWindow(unsigned int glTexture, int width, int height);
    ~VideoWindow();
    VideoWindow(const VideoWindow&) = delete;
    VideoWindow& operator=(const VideoWindow&) = delete;

    void hide();
    CEGUI::Window* getWindow() const { return m_pWindow; }

private:
    CEGUI::Window* m_pWindow = nullptr;
};
