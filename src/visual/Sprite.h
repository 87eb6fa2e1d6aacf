#pragma once
#include "util/float2.h"
#include "util/float3.h"

// The one drawing record of the world. It is polymorphic (SubSprite derives from it), so on
// 64-bit targets its first 8 bytes are the vtable pointer and its size is 48; renderers
// therefore never upload Sprites as they are but pack them into SpriteInstance records
// (render/SpriteInstance.h), the 44-byte per-instance format of the shader programs.
class Sprite {
public:
    Sprite() = default;
    Sprite(const Sprite&) = default;
    Sprite& operator=(const Sprite&) = default;
    virtual ~Sprite() = default;

    // A new sprite with the same position, cell and size; depth and shader words zero.
    Sprite* clone() const;

    float2 m_vPosition;   // world pixels of the isometric plane
    float3 m_vCell;       // atlas x, atlas bottom y, texture layer (-1: not registered)
    float2 m_vSize;       // drawn size; a negative width mirrors the image
    float m_fDepth = 0.f; // draw-order key
    float m_fShaderValue = 0.f;
    float m_fState = 0.f;
};
