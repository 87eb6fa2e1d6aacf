/*
 * Carries a mouse click: its position in device, tile, world and window pixel form, and the action
 * as text. The four positions are stored independently, so the sender must have converted them
 * beforehand.
 */
#pragma once
#include "events/IEvent.h"
#include <string>

#include "util/float2.h"
#include "util/int2.h"

class Event_MouseClick : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xd5e75beb;

    Event_MouseClick(float2 devicePosition, int2 tile, float2 worldPosition, float2 windowPixel, std::string action)
        : m_vDevicePosition(devicePosition), m_vTile(tile), m_vWorldPosition(worldPosition),
          m_vWindowPixel(windowPixel), m_sAction(action) {}
    Event_MouseClick(const Event_MouseClick&) = default;
    EventTypeId getType() const override { return TYPE; }

    float2 m_vDevicePosition;
    int2 m_vTile;
    float2 m_vWorldPosition;
    float2 m_vWindowPixel;
    std::string m_sAction;
};
