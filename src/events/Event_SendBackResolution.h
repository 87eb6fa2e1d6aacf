/*
 * Carries a width and a height, in that order, as the counterpart of Event_AskForResolution.
 */
#pragma once
#include "events/IEvent.h"

class Event_SendBackResolution : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xa69aaa17;

    Event_SendBackResolution(int width, int height) : m_iWidth(width), m_iHeight(height) {}
    Event_SendBackResolution(const Event_SendBackResolution&) = default;
    EventTypeId getType() const override { return TYPE; }

    int m_iWidth;
    int m_iHeight;
};
