/*
 * Hands over a camera by plain pointer; the event never deletes it, and copies share it.
 */
#pragma once
#include "events/IEvent.h"

class Camera;

class Event_SendCamera : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xaf9844e5;

    Event_SendCamera(Camera* camera) : m_pCamera(camera) {}
    Event_SendCamera(const Event_SendCamera&) = default;
    EventTypeId getType() const override { return TYPE; }

    Camera* m_pCamera;
};
