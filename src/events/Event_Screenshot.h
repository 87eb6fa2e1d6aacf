/*
 * A message without data; the type id by itself is the screenshot request.
 */
#pragma once
#include "events/IEvent.h"

class Event_Screenshot : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x9b2f4254;

    Event_Screenshot() = default;
    Event_Screenshot(const Event_Screenshot&) = default;
    EventTypeId getType() const override { return TYPE; }
};
