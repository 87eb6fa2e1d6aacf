/*
 * A message without data; the bottom bar sends it when a building choice is dropped or replaced.
 */
#pragma once
#include "events/IEvent.h"

class Event_DeleteBuildingCategory : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x12e9e9a8;

    Event_DeleteBuildingCategory() = default;
    Event_DeleteBuildingCategory(const Event_DeleteBuildingCategory&) = default;
    EventTypeId getType() const override { return TYPE; }
};
