#pragma once
#include "visual/Sprite.h"
#include "util/float2.h"

// A small picture laid over an object at a fixed place: its position relative to the
// object's footprint origin, whether it shows, a depth offset and the level and variant it
// belongs to (-1: any).
class SubSprite : public Sprite {
public:
    SubSprite(const Sprite& sprite, float2 relativePosition, bool visible, float depthOffset, int level, int variance)
        : Sprite(sprite), m_vRelativePosition(relativePosition), m_bVisible(visible), m_fDepthOffset(depthOffset),
          m_iLevel(level), m_iVariance(variance) {}

    SubSprite* clone() const { return new SubSprite(*this); }

    float2 m_vRelativePosition;
    bool m_bVisible;
    float m_fDepthOffset;
    int m_iLevel;
    int m_iVariance;
};
