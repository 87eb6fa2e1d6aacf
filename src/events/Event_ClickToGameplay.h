/*
 * Carries a click's position as device, tile, world and window pixel values, together with an
 * action string. It has the same fields as Event_MouseClick, so only the type id tells the two
 * apart.
 */
#pragma once
#include "events/IEvent.h"
#include <string>

#include "util/float2.h"
#include "util/int2.h"

class Event_ClickToGameplay : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x3d5ad5f6;

    Event_ClickToGameplay(float2 devicePosition, int2 tile, float2 worldPosition, float2 windowPixel,
                          std::string action)
        : m_vDevicePosition(devicePosition), m_vTile(tile), m_vWorldPosition(worldPosition),
          m_vWindowPixel(windowPixel), m_sAction(action) {}
    Event_ClickToGameplay(const Event_ClickToGameplay&) = default;
    EventTypeId getType() const override { return TYPE; }

    float2 m_vDevicePosition;
    int2 m_vTile;
    float2 m_vWorldPosition;
    float2 m_vWindowPixel;
    std::string m_sAction;
};
