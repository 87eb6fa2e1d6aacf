#pragma once
#include "object/Object.h"
#include "support/GameHarness.h"
#include "util/Coordinates.h"
#include "util/float2.h"
#include "util/int2.h"
#include "visual/Camera.h"

#include <cmath>
#include <cstdint>

// The window pixel of a point of the map's drawing plane, through the camera's view transform.
inline float2 pixelOfPoint(const Camera& c, float2 world) {
    const float w = float(c.getScreenSize().x), h = float(c.getScreenSize().y), z = c.m_fCameraZoom;
    const float2 device((w + h) / (w * z) * world.x + c.m_fCameraPosition.x / z,
                        (w + h) / (h * z) * world.y + c.m_fCameraPosition.y / z);
    return float2((device.x + 1.f) / 2.f * w, (1.f - device.y) / 2.f * h);
}

// The middle of a tile's diamond lies half a tile right of and above its anchor corner.
inline float2 tileMiddle(int2 tile) { return tileToScreen(tile) + float2(64.f, 32.f); }

// The window pixel at the middle of a map tile, rounded to the nearest pixel.
inline int2 pixelOfTile(const Camera& c, int2 tile) {
    const float2 p = pixelOfPoint(c, tileMiddle(tile));
    return int2(int(std::lround(p.x)), int(std::lround(p.y)));
}

// The window pixel at the middle of an object's front tile, as the camera shows it now.
inline float2 pixelOfObject(const Camera& c, const Object& object) {
    return pixelOfPoint(c, tileMiddle(object.getPosition()));
}

// A click as the player makes it: the pointer goes there, the button goes down and up
// through SDL's queue, a frame after each step.
inline void clickAtPixel(GameHarness& harness, float2 at, std::uint8_t button = SDL_BUTTON_LEFT) {
    harness.pushMouseMotion(int(at.x), int(at.y));
    harness.frame();
    harness.pushMouseButton(int(at.x), int(at.y), button, true);
    harness.frame();
    harness.pushMouseButton(int(at.x), int(at.y), button, false);
    harness.frame();
}
