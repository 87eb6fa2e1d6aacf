/*
 * Carries one on or off flag alongside its type id; what it switches is up to the receiver.
 */
#pragma once
#include "events/IEvent.h"

class Event_SetInitalizeMouseManager : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x13b8ef4d;

    Event_SetInitalizeMouseManager(bool enable) : m_bEnable(enable) {}
    Event_SetInitalizeMouseManager(const Event_SetInitalizeMouseManager&) = default;
    EventTypeId getType() const override { return TYPE; }

    bool m_bEnable;
};
