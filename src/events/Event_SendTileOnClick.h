/*
 * Carries the object and tile found for a click, with the click's device and window pixel
 * positions. Both pointers are borrowed: the event neither deletes them nor checks them for null.
 */
#pragma once
#include "events/IEvent.h"

#include "util/float2.h"
class Object;
class Tile;

class Event_SendTileOnClick : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xc6c2c12a;

    Event_SendTileOnClick(Object* object, Tile* tile, float2 devicePosition, float2 windowPixel)
        : m_pObject(object), m_pTile(tile), m_vDevicePosition(devicePosition), m_vWindowPixel(windowPixel) {}
    Event_SendTileOnClick(const Event_SendTileOnClick&) = default;
    EventTypeId getType() const override { return TYPE; }

    Object* m_pObject;
    Tile* m_pTile;
    float2 m_vDevicePosition;
    float2 m_vWindowPixel;
};
