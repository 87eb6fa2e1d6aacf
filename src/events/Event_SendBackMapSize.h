/*
 * Carries the map's width and height, in that order, as the counterpart of Event_AskForMapSize.
 */
#pragma once
#include "events/IEvent.h"

class Event_SendBackMapSize : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x721111e9;

    Event_SendBackMapSize(int width, int height) : m_iWidth(width), m_iHeight(height) {}
    Event_SendBackMapSize(const Event_SendBackMapSize&) = default;
    EventTypeId getType() const override { return TYPE; }

    int m_iWidth;
    int m_iHeight;
};
