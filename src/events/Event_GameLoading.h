/*
 * Carries the names of the settings, fps, music and sound files as plain strings. Nothing is
 * opened here, and four arguments of one type make their order the caller's duty.
 */
#pragma once
#include "events/IEvent.h"
#include <string>

class Event_GameLoading : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x5d7f9029;

    Event_GameLoading(std::string settingsFile, std::string fpsFile, std::string musicFile, std::string soundFile)
        : m_sSettingsFile(settingsFile), m_sFpsFile(fpsFile), m_sMusicFile(musicFile), m_sSoundFile(soundFile) {}
    Event_GameLoading(const Event_GameLoading&) = default;
    EventTypeId getType() const override { return TYPE; }

    std::string m_sSettingsFile;
    std::string m_sFpsFile;
    std::string m_sMusicFile;
    std::string m_sSoundFile;
};
