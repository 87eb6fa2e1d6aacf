/*
 * Builds a table of decoded effects from the XML sound list and plays them by name. The
 * game-loading event fills the table, while the settings events only change the volume. The static
 * functions reach the table through g_soundTable, which the constructor points at this object's
 * map, so callers need no manager. With the mixer closed the table is still filled, but its
 * records hold no chunk and playing them is silent.
 */
#include "app/SoundManager.h"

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

using namespace tinyxml2;

std::map<std::string, SoundRecord>* g_soundTable = nullptr;

SoundManager::SoundManager() {
    g_soundTable = &m_mSounds;
    m_subscriptions.add(g_eventBus.subscribe<Event_GameLoading>(this, &SoundManager::onGameLoading));
    m_subscriptions.add(g_eventBus.subscribe<Event_SendSettings>(this, &SoundManager::onSendSettings));
    m_subscriptions.add(g_eventBus.subscribe<Event_ApplySettings>(this, &SoundManager::onApplySettings));
}

SoundManager::~SoundManager() {
    releaseAudio();
    // Cleared only while it still points here, so the table of a manager built later stays
    // reachable.
    if (g_soundTable == &m_mSounds) g_soundTable = nullptr;
}

void SoundManager::releaseAudio() {
    // Playback stops before the chunks that the channels read are freed.
    if (isAudioOpen()) Mix_HaltChannel(-1);
    for (auto& [name, record] : m_mSounds)
        if (record.chunk) Mix_FreeChunk(record.chunk);
    m_mSounds.clear();
}

void SoundManager::onGameLoading(const Event_GameLoading& event) { loadSoundFile(event.m_sSoundFile); }

void SoundManager::loadSoundFile(const std::string& fileName) {
    // Loading replaces the whole table, so records obtained from resolve before this call are no
    // longer valid.
    releaseAudio();
    XMLDocument file;
    readAudioList(file, fileName, "Resources/Sound.a");
    XMLElement* xSounds = file.FirstChildElement("sounds");
    FATAL_CHECK(xSounds != nullptr, "xSounds != nullptr");

    const bool bAudio = isAudioOpen();
    if (bAudio) Mix_AllocateChannels(kChannelCount);

    int lastFixedChannel = -1;
    for (XMLElement* xSound = xSounds->FirstChildElement("sound"); xSound; xSound = xSound->NextSiblingElement()) {
        const char* name = xSound->Attribute("name");
        const char* fileAttr = xSound->Attribute("file");
        FATAL_CHECK(name != nullptr, "xSound->Attribute(\"name\") != nullptr");
        FATAL_CHECK(fileAttr != nullptr, "xSound->Attribute(\"file\") != nullptr");
        const std::string sFilename = fileAttr;
        const std::vector<unsigned char> bytes = readArchiveBytes(sFilename);

        // A missing attribute leaves the record's default: one variant, any free channel.
        SoundRecord record;
        xSound->QueryIntAttribute("variance", &record.variance);
        xSound->QueryIntAttribute("channel", &record.channel);
        SOFT_CHECK(record.channel >= -1 && record.channel < kChannelCount,
                   ("sound \"" + std::string(name) + "\" names a channel the mixer does not have").c_str());
        if (record.channel < -1 || record.channel >= kChannelCount) record.channel = -1;
        // Ends as the highest channel claimed by number, or -1 when no sound claims one.
        lastFixedChannel = std::max(lastFixedChannel, record.channel);

        if (bAudio && !bytes.empty()) {
            // The chunk holds its own decoded samples, so bytes may die at the end of this pass;
            // the final 1 makes the mixer close the stream.
            record.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
            if (!record.chunk)
                std::cerr << "Sound \"" << name << "\" (" << sFilename << ") cannot be decoded: " << Mix_GetError()
                          << std::endl;
        }
        // A name listed twice keeps the later entry, and the earlier chunk is freed here because
        // nothing else would own it.
        auto it = m_mSounds.find(name);
        if (it != m_mSounds.end()) {
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
            it->second = record;
        } else {
            m_mSounds.emplace(name, record);
        }
    }
    if (bAudio) {
        // Channels that sounds claim by number are kept out of the free-channel search, so
        // that an effect on "any channel" is never cut off by them.
        Mix_ReserveChannels(lastFixedChannel + 1);
        // Channels allocated after the settings arrived start at full volume.
        Mix_Volume(-1, m_iVolume);
    }
}

const SoundRecord* SoundManager::resolve(const std::string& name) {
    if (!g_soundTable) return nullptr;
    auto it = g_soundTable->find(name);
    if (it == g_soundTable->end()) return nullptr;
    const SoundRecord& record = it->second;
    if (record.variance < 2 || name.empty()) return &record;
    // The last character is swapped for the drawn number: "step1" with a draw of 2 becomes
    // "step3". A variant absent from the list falls back to the record asked for.
    const std::string variant =
        name.substr(0, name.size() - 1) + std::to_string(audioRandom(unsigned(record.variance)) + 1);
    auto v = g_soundTable->find(variant);
    return v != g_soundTable->end() ? &v->second : &record;
}

namespace {
std::function<void(const std::string&)>& playListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}
} // namespace

void SoundManager::setPlayListener(std::function<void(const std::string&)> listener) {
    playListener() = std::move(listener);
}

void SoundManager::play(const std::string& name) {
    if (playListener()) playListener()(name);
    const SoundRecord* record = resolve(name);
    if (!record || !record->chunk || !isAudioOpen()) return;
    Mix_PlayChannel(record->channel, record->chunk, 0);
}

void SoundManager::onSendSettings(const Event_SendSettings& event) { setVolume(event.m_fSoundsVolume); }

void SoundManager::onApplySettings(const Event_ApplySettings& event) { setVolume(event.m_fSoundsVolume); }

void SoundManager::setVolume(float volume) {
    // Clamped first, so 0.5 gives 64 and 1.7 gives 128, the mixer's maximum. The value is kept
    // even while the mixer is closed, and loadSoundFile applies it later.
    m_iVolume = int(std::clamp(volume, 0.f, 1.f) * 128.f);
    if (isAudioOpen()) Mix_Volume(-1, m_iVolume);
}
