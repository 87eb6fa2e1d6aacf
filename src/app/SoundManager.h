#pragma once
#include "events/EventBus.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class Event_ApplySettings;
class Event_GameLoading;
class Event_SendSettings;
struct Mix_Chunk;

// One named effect of the sound list.
struct SoundRecord {
    Mix_Chunk* chunk = nullptr; // null when the mixer could not decode the file
    int channel = -1;           // -1: any free channel
    int variance = 1;           // number of variants named like the sound, last character 1..n
};

// Short named sound effects on the mixer's channels, with random variants.
class SoundManager {
public:
    static constexpr int kChannelCount = 16;

    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void onGameLoading(const Event_GameLoading& event);
    // Reads the sound list from the mounted archives and decodes every effect.
    void loadSoundFile(const std::string& fileName);

    // Plays the named sound once (or one of its variants); an unknown name does nothing.
    static void play(const std::string& name);
    // Hears the name of every sound asked for, played or not (tests and diagnostics); an
    // empty function stops listening.
    static void setPlayListener(std::function<void(const std::string&)> listener);
    // The record that `play` would use, the variant drawn with rand(); null when unknown.
    static const SoundRecord* resolve(const std::string& name);

    void onSendSettings(const Event_SendSettings& event);
    void onApplySettings(const Event_ApplySettings& event);
    // Volume of every channel := volume (0..1) x 128, truncated.
    void setVolume(float volume);
    int getVolume() const { return m_iVolume; }

    const std::map<std::string, SoundRecord>& getSounds() const { return m_mSounds; }
    // Frees every chunk; the game calls it before it closes the mixer.
    void releaseAudio();

private:
    std::map<std::string, SoundRecord> m_mSounds;
    int m_iVolume = 128;
    EventSubscriptions m_subscriptions;
};

// The sounds of the one SoundManager, so that anything can play a sound by name.
extern std::map<std::string, SoundRecord>* g_soundTable;
