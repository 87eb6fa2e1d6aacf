/*
 * Carries the action of a pushed key as text, stored exactly as the sender gives it.
 */
#pragma once
#include "events/IEvent.h"
#include <string>

class Event_KeyPush : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xcd77e9f0;

    Event_KeyPush(std::string action) : m_sAction(action) {}
    Event_KeyPush(const Event_KeyPush&) = default;
    EventTypeId getType() const override { return TYPE; }

    std::string m_sAction;
};
