#pragma once
#include "object/Object.h"
#include "support/GameHarness.h"
#include "util/Coordinates.h"
#include "util/float2.h"
#include "visual/Camera.h"

#include <cstdint>

// The window pixel at the middle of an object's front tile, as the camera shows it now.
inline float2 pixelOfObject(const Camera& c, const Object& object) {
    const float2 p = tileToScreen(object.getPosition()) + float2(64.f, 32.f);
    const float w = float(c.getScreenSize().x), h = float(c.getScreenSize().y), z = c.m_fCameraZoom;
    const float2 device((w + h) / (w * z) * p.x + c.m_fCameraPosition.x / z,
                        (w + h) / (h * z) * p.y + c.m_fCameraPosition.y / z);
    return float2((device.x + 1.f) / 2.f * w, (1.f - device.y) / 2.f * h);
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
