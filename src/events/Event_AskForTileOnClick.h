/*
 * Carries one pointer position in four forms: device, tile, world and window pixel. The
 * constructor converts nothing between them, so the sender has to supply values that agree with
 * each other.
 */
#pragma once
#include "events/IEvent.h"

#include "util/float2.h"
#include "util/int2.h"

class Event_AskForTileOnClick : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x4093c368;

    Event_AskForTileOnClick(float2 devicePosition, int2 tile, float2 worldPosition, float2 windowPixel)
        : m_vDevicePosition(devicePosition), m_vTile(tile), m_vWorldPosition(worldPosition),
          m_vWindowPixel(windowPixel) {}
    Event_AskForTileOnClick(const Event_AskForTileOnClick&) = default;
    EventTypeId getType() const override { return TYPE; }

    float2 m_vDevicePosition;
    int2 m_vTile;
    float2 m_vWorldPosition;
    float2 m_vWindowPixel;
};
