/*
 * A message without data: its type id alone tells a receiver that the camera settings are wanted.
 */
#pragma once
#include "events/IEvent.h"

class Event_AskForCameraSettings : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xfe474222;

    Event_AskForCameraSettings() = default;
    Event_AskForCameraSettings(const Event_AskForCameraSettings&) = default;
    EventTypeId getType() const override { return TYPE; }
};
