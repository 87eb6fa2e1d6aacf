#pragma once
#include "events/EventBus.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Event_ApplySettings;
class Event_GameLoading;
class Event_SendSettings;
struct _Mix_Music;

// Shared with the mixer's music-finished hook, which runs on the mixer's thread.
// Set when the program itself stops or fades out the music, so that the hook ignores that stop.
extern std::atomic<bool> g_musicStopExpected;
// True between the natural end of a track and the start of the next in-game track.
extern std::atomic<bool> g_musicPlaylistActive;
// Seconds counted since the last track ended by itself.
extern std::atomic<float> g_musicTimer;

// Named music tracks streamed from memory: the menu and event tunes, and the rotation of
// in-game tracks with a pause between two of them. The main loop advances the pause and the
// cool-down; the mixer tells the end of a track through `onMusicFinished`.
class MusicManager {
public:
    MusicManager();
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    void onGameLoading(const Event_GameLoading& event);
    // Reads the music list from the mounted archives and installs the end-of-music hook.
    void loadMusicFile(const std::string& fileName);

    // Stops what plays and plays the named track once; an unknown name does nothing.
    void play(const std::string& name);
    // Plays the named track only once the cool-down has run out.
    void playIfTimerElapsed(const std::string& name);
    // Fades in a random in-game track other than the one heard last.
    void playNextTrack();
    // Fades the music out over the given time, as when a mission starts.
    void fadeOut(int milliseconds);

    void onSendSettings(const Event_SendSettings& event);
    void onApplySettings(const Event_ApplySettings& event);
    // Mixer music volume := volume (0..1) x 128, truncated.
    void setVolume(float volume);

    // The mixer's end-of-music hook.
    static void onMusicFinished();

    // The in-game track to play after `previous`: a random one of the others, the only one
    // when there is no other, "" when there is none.
    static std::string pickNextTrack(const std::vector<std::string>& inGameTracks, const std::string& previous);

    float getTimeBetweenTwoMusics() const { return m_fTimeBetweenTwoMusics; }
    void advanceCooldown(float seconds) {
        if (m_fCooldown < m_fTimerLimit) m_fCooldown += seconds;
    }
    float getCooldown() const { return m_fCooldown; }
    float getTimerLimit() const { return m_fTimerLimit; }

    std::string getCurrentTrack() const;
    std::string getPreviousTrack() const;
    void setPreviousTrack(const std::string& name);
    const std::vector<std::string>& getInGameTracks() const { return m_vInGameTracks; }
    bool hasTrack(const std::string& name) const { return m_mTracks.count(name) > 0; }
    // Null for an unknown name or a track the mixer could not open.
    _Mix_Music* getTrack(const std::string& name) const;
    int getVolume() const { return m_iVolume; }

    // Frees every track and its bytes; the game calls it before it closes the mixer.
    void releaseAudio();

private:
    std::map<std::string, _Mix_Music*> m_mTracks;
    // The mixer streams each track from these bytes, so they live as long as the track.
    std::vector<std::unique_ptr<std::vector<unsigned char>>> m_vFileBuffers;
    std::vector<std::string> m_vInGameTracks;
    float m_fCooldown = 0.f;
    float m_fTimerLimit = 360.f;
    float m_fTimeBetweenTwoMusics = 0.f;
    int m_iVolume = 128;
    EventSubscriptions m_subscriptions;
};
