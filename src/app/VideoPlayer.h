#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class VideoTexture;
class VideoWindow;
class Window;
struct SDL_Surface;
struct SDL_mutex;
struct libvlc_instance_t;
struct libvlc_media_player_t;

// The introduction film: libvlc decodes it into a memory surface on its own thread; the main
// thread copies each new picture into a GL texture that a whole-screen GUI window shows, and
// draws frames until the film ends, a key is pressed or the window is closed (which quits the
// game). A mouse click does not end it.
class VideoPlayer {
public:
    // render draws one whole frame of the game (the GUI, with the film on top).
    VideoPlayer(Window* window, std::function<void()> render);
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Plays the film, blocking: start, turns until the end, stop. A missing film, or a player
    // that cannot start, ends at once and the game goes on.
    void play(const std::string& path);
    // The steps of play. start: false when nothing plays.
    bool start(const std::string& path);
    // One turn of the film loop: false once the film is over.
    bool turn();
    void stop();

    int getFramesShown() const { return m_iFramesShown; }

    // The decoder's callbacks (libvlc's thread).
    static void* lock(void* context, void** planes);
    static void unlock(void* context, void* picture, void* const* planes);

private:
    Window* m_pWindow;
    std::function<void()> m_render;
    SDL_Surface* m_pSurface = nullptr;
    SDL_mutex* m_pMutex = nullptr;
    int m_iFrameCount = 0;
    int m_iFramesShown = 0;
    std::atomic<bool> m_bFrameReady{false};
    bool m_bEndRequested = false;
    std::unique_ptr<VideoTexture> m_pTexture;
    std::unique_ptr<VideoWindow> m_pVideoWindow;
    libvlc_instance_t* m_pVlc = nullptr;
    libvlc_media_player_t* m_pPlayer = nullptr;
};
