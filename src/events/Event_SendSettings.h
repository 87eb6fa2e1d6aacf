/*
 * Carries the window, key, camera and volume settings as one record. Its order differs from
 * Event_ApplySettings: here fullscreen precedes the size, and the music volume precedes the sounds
 * volume.
 */
#pragma once
#include "events/IEvent.h"
#include <memory>
#include <string>

#include "util/KeyInformation.h"

class Event_SendSettings : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x672f1c0a;

    Event_SendSettings(bool fullscreen, int width, int height, std::string windowName, std::shared_ptr<KeyMap> keyMap,
                       float cameraPositionSensitivity, float cameraZoomSensitivity, float musicVolume,
                       float soundsVolume)
        : m_bFullscreen(fullscreen), m_iWidth(width), m_iHeight(height), m_sWindowName(windowName), m_pKeyMap(keyMap),
          m_fCameraPositionSensitivity(cameraPositionSensitivity), m_fCameraZoomSensitivity(cameraZoomSensitivity),
          m_fMusicVolume(musicVolume), m_fSoundsVolume(soundsVolume) {}
    Event_SendSettings(const Event_SendSettings&) = default;
    EventTypeId getType() const override { return TYPE; }

    bool m_bFullscreen;
    int m_iWidth;
    int m_iHeight;
    std::string m_sWindowName;
    /* Shared, not cloned: a copy of the event points at the same key map, so a change made through
       one is seen through the other. */
    std::shared_ptr<KeyMap> m_pKeyMap;
    float m_fCameraPositionSensitivity;
    float m_fCameraZoomSensitivity;
    float m_fMusicVolume;
    float m_fSoundsVolume;
};
