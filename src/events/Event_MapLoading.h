/*
 * Carries a single float, the extent, alongside the type id; its range is not checked.
 */
#pragma once
#include "events/IEvent.h"

class Event_MapLoading : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x55574616;

    Event_MapLoading(float extent) : m_fExtent(extent) {}
    Event_MapLoading(const Event_MapLoading&) = default;
    EventTypeId getType() const override { return TYPE; }

    float m_fExtent;
};
