/*
 * A message without data: the type id is the whole request for the map size.
 */
#pragma once
#include "events/IEvent.h"

class Event_AskForMapSize : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x718ad251;

    Event_AskForMapSize() = default;
    Event_AskForMapSize(const Event_AskForMapSize&) = default;
    EventTypeId getType() const override { return TYPE; }
};
