#pragma once
#include <atomic>
#include <string>

// Written by the mixer's music-finished hook on its own thread.
extern std::atomic<bool> g_musicStopExpected;
extern std::atomic<bool> g_musicPlaylistActive;
extern std::atomic<float> g_musicTimer;

// Music by playlist. Not built yet: it plays nothing.
class MusicManager {
public:
    MusicManager() = default;
    ~MusicManager() = default;

    void play(const std::string&) {}
    void playNextTrack() {}
    void setPreviousTrack(const std::string& name) { m_sPreviousTrack = name; }
    const std::string& getCurrentTrack() const { return m_sCurrentTrack; }
    float getTimeBetweenTwoMusics() const { return m_fTimeBetweenTwoMusics; }
    void advanceCooldown(float seconds) {
        if (m_fCooldown < m_fTimerLimit) m_fCooldown += seconds;
    }

private:
    std::string m_sCurrentTrack;
    std::string m_sPreviousTrack;
    float m_fTimeBetweenTwoMusics = 0.f;
    float m_fCooldown = 0.f;
    float m_fTimerLimit = 360.f;
};
