/*
 * Plays a film by letting libvlc write pictures into an SDL surface while the main thread uploads
 * and draws them. The surface is shared by both threads and guarded by m_pMutex; m_bFrameReady
 * tells the main thread that a picture waits. start builds the surface, mutex, texture and window
 * before the decoder, and stop ends the decoder before freeing them. stop must follow start even
 * when start fails, since a failed start leaves what it had already built.
 */
#include "app/VideoPlayer.h"

#include "app/Window.h"
#include "events/EventBus.h"
#include "events/Event_Quit.h"
#include "gui/VideoWindow.h"
#include "render/VideoTexture.h"

#include <SDL.h>
#include <vlc/vlc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

VideoPlayer::VideoPlayer(Window* window, std::function<void()> render)
    : m_pWindow(window), m_render(std::move(render)) {}

VideoPlayer::~VideoPlayer() { stop(); }

void VideoPlayer::play(const std::string& path) {
    if (start(path))
        while (turn()) {}
    stop();
}

bool VideoPlayer::start(const std::string& path) {
    std::error_code ec;
    // The error_code form reports an unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::cerr << "No introduction film (" << path << "): the game starts without it." << std::endl;
        return false;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(m_pWindow->getWindow(), &w, &h);
    // 32 bits a pixel, blue, green, red and a spare byte in memory: what libvlc's "RV32" writes
    // and the texture reads, so the colours stay as the film has them.
    m_pSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!m_pSurface) {
        std::fprintf(stderr, "Couldn't create texture: %s\n", SDL_GetError());
        return false;
    }
    // Black until the first picture is decoded.
    SDL_FillRect(m_pSurface, nullptr, 0);
    m_pMutex = SDL_CreateMutex();

    SDL_LockSurface(m_pSurface);
    m_pTexture = std::make_unique<VideoTexture>(w, h, m_pSurface->pixels);
    SDL_UnlockSurface(m_pSurface);
    m_pVideoWindow = std::make_unique<VideoWindow>(m_pTexture->getName(), w, h);

    const char* pluginPath = std::getenv("VLC_PLUGIN_PATH");
    std::printf("VLC_PLUGIN_PATH=%s\n", pluginPath ? pluginPath : "");
    std::fflush(stdout);
    const char* const arguments[] = {"--no-xlib"};
    m_pVlc = libvlc_new(1, arguments);
    if (!m_pVlc) {
        std::printf("LibVLC initialization failure.\n");
        return false;
    }
    libvlc_media_t* media = libvlc_media_new_path(m_pVlc, path.c_str());
    if (!media) return false;
    m_pPlayer = libvlc_media_player_new_from_media(media);
    // The player holds its own reference to the media, so ours can go at once.
    libvlc_media_release(media);
    if (!m_pPlayer) return false;
    libvlc_video_set_callbacks(m_pPlayer, &VideoPlayer::lock, &VideoPlayer::unlock, nullptr, this);
    // The decoder scales to the window's size and steps rows by the surface's pitch, so both must
    // match the surface made above.
    libvlc_video_set_format(m_pPlayer, "RV32", unsigned(w), unsigned(h), unsigned(m_pSurface->pitch));
    m_bEndRequested = false;
    return libvlc_media_player_play(m_pPlayer) == 0;
}

bool VideoPlayer::turn() {
    SDL_Event event;
    // Empties the whole queue each turn, so a key press is noticed before the next picture is
    // drawn.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN) {
            m_bEndRequested = true;
        } else if (event.type == SDL_QUIT) {
            // Closing the window during the film closes the game.
            m_bEndRequested = true;
            g_eventBus.dispatch(std::make_shared<Event_Quit>());
        }
        // Everything else, mouse clicks included, is the film's to ignore.
    }
    ++m_iFrameCount;
    if (m_bFrameReady.load()) {
        SDL_LockMutex(m_pMutex);
        m_pTexture->upload(m_pSurface->pixels);
        // Cleared while the mutex is still held: the decoder cannot begin another picture until it
        // is released, so the flag raised for that later picture is not lost.
        m_bFrameReady.store(false);
        SDL_UnlockMutex(m_pMutex);
        // Drawn after the mutex is released, so a slow frame does not hold up the decoder.
        m_render();
        ++m_iFramesShown;
    } else {
        // Nothing new yet: wait a little rather than spin.
        SDL_Delay(5);
    }
    // Starting is asynchronous, so the states before playing also count as running; ended,
    // stopped, paused or failed finishes the film.
    const libvlc_state_t state = libvlc_media_player_get_state(m_pPlayer);
    const bool playing = state == libvlc_NothingSpecial || state == libvlc_Opening || state == libvlc_Buffering ||
                         state == libvlc_Playing;
    return playing && !m_bEndRequested;
}

// Each pointer is cleared once released, so a second call, such as the destructor's after play,
// does nothing.
void VideoPlayer::stop() {
    if (m_pPlayer) {
        // Must come first: the callbacks use the mutex and surface freed below, and stopping ends
        // them.
        libvlc_media_player_stop(m_pPlayer);
        libvlc_media_player_release(m_pPlayer);
        m_pPlayer = nullptr;
    }
    if (m_pVlc) {
        libvlc_release(m_pVlc);
        m_pVlc = nullptr;
    }
    if (m_pVideoWindow) m_pVideoWindow->hide();
    m_pVideoWindow.reset();
    m_pTexture.reset();
    if (m_pMutex) SDL_DestroyMutex(m_pMutex);
    m_pMutex = nullptr;
    if (m_pSurface) SDL_FreeSurface(m_pSurface);
    m_pSurface = nullptr;
}

// The mutex stays held from here until unlock, covering the time the decoder writes the picture.
void* VideoPlayer::lock(void* context, void** planes) {
    auto* player = static_cast<VideoPlayer*>(context);
    SDL_LockMutex(player->m_pMutex);
    SDL_LockSurface(player->m_pSurface);
    *planes = player->m_pSurface->pixels;
    // No picture identifier is needed, as there is only one surface.
    return nullptr;
}

void VideoPlayer::unlock(void* context, void*, void* const*) {
    auto* player = static_cast<VideoPlayer*>(context);
    SDL_UnlockSurface(player->m_pSurface);
    SDL_UnlockMutex(player->m_pMutex);
    player->m_bFrameReady.store(true);
}
