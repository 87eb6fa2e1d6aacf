/*
 * Names the pressed button; the bottom bar sends the window's own name, such as "Building_Road".
 */
#pragma once
#include "events/IEvent.h"
#include <string>

class Event_ButtonClick : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xf408dfd6;

    Event_ButtonClick(std::string name) : m_sName(name) {}
    Event_ButtonClick(const Event_ButtonClick&) = default;
    EventTypeId getType() const override { return TYPE; }

    std::string m_sName;
};
