/*
 * Carries one camera command as text, stored as given and not checked against any list.
 */
#pragma once
#include "events/IEvent.h"
#include <string>

class Event_InputToCamera : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xaff3cfa8;

    Event_InputToCamera(std::string command) : m_sCommand(command) {}
    Event_InputToCamera(const Event_InputToCamera&) = default;
    EventTypeId getType() const override { return TYPE; }

    std::string m_sCommand;
};
