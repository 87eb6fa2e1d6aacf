/*
 * A message without data that announces quitting by its type id alone.
 */
#pragma once
#include "events/IEvent.h"

class Event_Quit : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x8d7c1510;

    Event_Quit() = default;
    Event_Quit(const Event_Quit&) = default;
    EventTypeId getType() const override { return TYPE; }
};
