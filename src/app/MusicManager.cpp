#include "app/MusicManager.h"

#include "app/AudioFiles.h"
#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_GameLoading.h"
#include "events/Event_SendSettings.h"
#include "util/Checks.h"

#include <SDL_mixer.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <mutex>

using namespace tinyxml2;

std::atomic<bool> g_musicStopExpected{false};
std::atomic<bool> g_musicPlaylistActive{false};
std::atomic<float> g_musicTimer{0.f};

namespace {
// The track names that the mixer's hook shares with the main thread. The lock is held only
// for a copy, never across a mixer call: Mix_HaltMusic runs the hook on the calling thread
// with the mixer's own lock held, and the mixer thread runs it the same way.
std::mutex g_trackNameMutex;
std::string g_sCurrentTrack;
std::string g_sPreviousTrack;

void setCurrentTrack(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_trackNameMutex);
    g_sCurrentTrack = name;
}

void copyCurrentToPrevious() {
    std::lock_guard<std::mutex> lock(g_trackNameMutex);
    g_sPreviousTrack = g_sCurrentTrack;
}
} // namespace

MusicManager::MusicManager() {
    m_subscriptions.add(g_eventBus.subscribe<Event_GameLoading>(this, &MusicManager::onGameLoading));
    m_subscriptions.add(g_eventBus.subscribe<Event_SendSettings>(this, &MusicManager::onSendSettings));
    m_subscriptions.add(g_eventBus.subscribe<Event_ApplySettings>(this, &MusicManager::onApplySettings));
    g_musicPlaylistActive.store(false);
    g_musicTimer.store(0.f);
    g_musicStopExpected.store(false);
    std::lock_guard<std::mutex> lock(g_trackNameMutex);
    g_sCurrentTrack.clear();
    g_sPreviousTrack.clear();
}

MusicManager::~MusicManager() { releaseAudio(); }

void MusicManager::releaseAudio() {
    if (isAudioOpen()) {
        // No hook may run once the tracks are gone.
        Mix_HookMusicFinished(nullptr);
        Mix_HaltMusic();
    }
    for (auto& [name, music] : m_mTracks)
        if (music) Mix_FreeMusic(music);
    m_mTracks.clear();
    m_vFileBuffers.clear(); // only now: the mixer read the tracks from them
    m_vInGameTracks.clear();
}

void MusicManager::onGameLoading(const Event_GameLoading& event) { loadMusicFile(event.m_sMusicFile); }

void MusicManager::loadMusicFile(const std::string& fileName) {
    releaseAudio();
    XMLDocument file;
    readAudioList(file, fileName, "Resources/Music.a");

    XMLElement* xMusics = file.FirstChildElement("musics");
    FATAL_CHECK(xMusics != nullptr, "xMusics != nullptr");
    m_fTimerLimit = 360.f;
    xMusics->QueryFloatAttribute("timerLimit", &m_fTimerLimit);
    XMLElement* xTimer = xMusics->FirstChildElement("timer");
    FATAL_CHECK(xTimer != nullptr, "xTimer != nullptr");
    FATAL_CHECK(xTimer->QueryFloatAttribute("value", &m_fTimeBetweenTwoMusics) == XML_SUCCESS,
                "xTimer->QueryFloatAttribute(\"value\", &m_fTimeBetweenTwoMusics) == XML_SUCCESS");

    const bool bAudio = isAudioOpen();
    for (XMLElement* xMusic = xMusics->FirstChildElement("music"); xMusic; xMusic = xMusic->NextSiblingElement()) {
        const char* name = xMusic->Attribute("name");
        const char* fileAttr = xMusic->Attribute("file");
        FATAL_CHECK(name != nullptr, "xMusic->Attribute(\"name\") != nullptr");
        FATAL_CHECK(fileAttr != nullptr, "xMusic->Attribute(\"file\") != nullptr");
        bool bInGame = false;
        FATAL_CHECK(xMusic->QueryBoolAttribute("ingame", &bInGame) == XML_SUCCESS,
                    "xMusic->QueryBoolAttribute(\"ingame\", &bInGame) == XML_SUCCESS");
        const std::string sFilename = fileAttr;
        auto bytes = std::make_unique<std::vector<unsigned char>>(readArchiveBytes(sFilename));

        Mix_Music* music = nullptr;
        if (bAudio && !bytes->empty()) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
            music = Mix_LoadMUS_RW(rw, 1);
            if (!music)
                std::cerr << "Music \"" << name << "\" (" << sFilename << ") cannot be opened: " << Mix_GetError()
                          << std::endl;
        }
        if (music) m_vFileBuffers.push_back(std::move(bytes));

        auto it = m_mTracks.find(name);
        if (it != m_mTracks.end()) {
            if (it->second) Mix_FreeMusic(it->second);
            it->second = music;
        } else {
            m_mTracks.emplace(name, music);
        }
        if (bInGame) m_vInGameTracks.push_back(name);
    }
    if (bAudio) Mix_HookMusicFinished(&MusicManager::onMusicFinished);
}

void MusicManager::play(const std::string& name) {
    auto it = m_mTracks.find(name);
    if (it == m_mTracks.end()) return;
    if (isAudioOpen() && Mix_PlayingMusic() == 1) {
        g_musicStopExpected.store(true);
        Mix_HaltMusic(); // runs the hook here, which ignores this stop
        // Also when the track ended by itself between the test and the halt: no hook is
        // coming then, and the flag must not swallow the next natural end.
        g_musicStopExpected.store(false);
        copyCurrentToPrevious();
    }
    // The named track takes over: the rotation resumes only when it ends by itself, never
    // by cutting it off after a pause that started before it.
    g_musicPlaylistActive.store(false);
    g_musicTimer.store(0.f);
    setCurrentTrack(name);
    if (it->second && isAudioOpen()) Mix_PlayMusic(it->second, 1);
}

void MusicManager::playIfTimerElapsed(const std::string& name) {
    if (m_fCooldown < m_fTimerLimit) return;
    play(name);
    m_fCooldown = 0.f;
}

std::string MusicManager::pickNextTrack(const std::vector<std::string>& inGameTracks, const std::string& previous) {
    if (inGameTracks.empty()) return std::string();
    std::vector<const std::string*> others;
    for (const std::string& track : inGameTracks)
        if (track != previous) others.push_back(&track);
    // A single track (or a list of one name) can only follow itself.
    if (others.empty()) return inGameTracks[audioRandom(unsigned(inGameTracks.size()))];
    return *others[audioRandom(unsigned(others.size()))];
}

void MusicManager::playNextTrack() {
    if (isAudioOpen() && Mix_FadingMusic() == MIX_FADING_OUT) {
        // The mixer would hold this thread until the fade-out ends (up to two seconds when a
        // mission starts); the main loop asks again on the next frame instead.
        g_musicTimer.store(m_fTimeBetweenTwoMusics);
        g_musicPlaylistActive.store(true);
        return;
    }
    const std::string next = pickNextTrack(m_vInGameTracks, getPreviousTrack());
    if (next.empty()) return; // no in-game tracks: the rotation stays silent
    auto it = m_mTracks.find(next);
    if (it == m_mTracks.end() || !it->second || !isAudioOpen()) return;
    setCurrentTrack(next);
    g_musicPlaylistActive.store(false);
    Mix_FadeInMusic(it->second, 1, 2000);
}

void MusicManager::fadeOut(int milliseconds) {
    if (!isAudioOpen() || Mix_PlayingMusic() != 1) return;
    g_musicStopExpected.store(true);
    // Nothing to fade (the track has just ended): no hook will clear the flag.
    if (Mix_FadeOutMusic(milliseconds) == 0) g_musicStopExpected.store(false);
    copyCurrentToPrevious();
}

void MusicManager::onMusicFinished() {
    if (!g_musicStopExpected.load()) {
        g_musicPlaylistActive.store(true);
        g_musicTimer.store(0.f);
        copyCurrentToPrevious();
    }
    g_musicStopExpected.store(false);
}

void MusicManager::onSendSettings(const Event_SendSettings& event) { setVolume(event.m_fMusicVolume); }

void MusicManager::onApplySettings(const Event_ApplySettings& event) { setVolume(event.m_fMusicVolume); }

void MusicManager::setVolume(float volume) {
    m_iVolume = int(std::clamp(volume, 0.f, 1.f) * 128.f);
    if (isAudioOpen()) Mix_VolumeMusic(m_iVolume);
}

std::string MusicManager::getCurrentTrack() const {
    std::lock_guard<std::mutex> lock(g_trackNameMutex);
    return g_sCurrentTrack;
}

std::string MusicManager::getPreviousTrack() const {
    std::lock_guard<std::mutex> lock(g_trackNameMutex);
    return g_sPreviousTrack;
}

void MusicManager::setPreviousTrack(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_trackNameMutex);
    g_sPreviousTrack = name;
}

Mix_Music* MusicManager::getTrack(const std::string& name) const {
    auto it = m_mTracks.find(name);
    return it == m_mTracks.end() ? nullptr : it->second;
}
