/*
 * Carries two camera sensitivities and a width and height, the answering side of
 * Event_AskForCameraSettings. Position sensitivity comes before zoom sensitivity, and both are
 * plain floats, so a swap goes unnoticed by the compiler.
 */
#pragma once
#include "events/IEvent.h"

class Event_SendBackCameraSettings : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x15fa2a1b;

    Event_SendBackCameraSettings(float cameraPositionSensitivity, float cameraZoomSensitivity, int width, int height)
        : m_fCameraPositionSensitivity(cameraPositionSensitivity), m_fCameraZoomSensitivity(cameraZoomSensitivity),
          m_iWidth(width), m_iHeight(height) {}
    Event_SendBackCameraSettings(const Event_SendBackCameraSettings&) = default;
    EventTypeId getType() const override { return TYPE; }

    float m_fCameraPositionSensitivity;
    float m_fCameraZoomSensitivity;
    int m_iWidth;
    int m_iHeight;
};
