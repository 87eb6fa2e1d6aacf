/*
 * Carries one set of display, sound and language settings as public fields, stored exactly as the
 * constructor receives them, with no range check. The two volumes are neighbouring floats, sounds
 * before music, and the booleans convert freely to numbers, so arguments given in the wrong order
 * still compile.
 */
#pragma once
#include "events/IEvent.h"
#include <string>

class Event_ApplySettings : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x75a0f03f;

    Event_ApplySettings(int width, int height, bool fullscreen, bool resolutionAuto, float soundsVolume,
                        float musicVolume, bool vSync, bool transparencyQuality, std::string language)
        : m_iWidth(width), m_iHeight(height), m_bFullscreen(fullscreen), m_bResolutionAuto(resolutionAuto),
          m_fSoundsVolume(soundsVolume), m_fMusicVolume(musicVolume), m_bVSync(vSync),
          m_bTransparencyQuality(transparencyQuality), m_sLanguage(language) {}
    Event_ApplySettings(const Event_ApplySettings&) = default;
    EventTypeId getType() const override { return TYPE; }

    int m_iWidth;
    int m_iHeight;
    bool m_bFullscreen;
    bool m_bResolutionAuto;
    float m_fSoundsVolume;
    float m_fMusicVolume;
    bool m_bVSync;
    bool m_bTransparencyQuality;
    std::string m_sLanguage;
};
