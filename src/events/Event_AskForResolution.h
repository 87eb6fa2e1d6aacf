/*
 * A message without data that asks for the resolution through its type id alone.
 */
#pragma once
#include "events/IEvent.h"

class Event_AskForResolution : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xe766832a;

    Event_AskForResolution() = default;
    Event_AskForResolution(const Event_AskForResolution&) = default;
    EventTypeId getType() const override { return TYPE; }
};
