#pragma once
#include "visual/Sprite.h"
#include "util/float2.h"
#include "util/int2.h"

// One rectangular piece of a large object: a sprite with its own footprint (logic size),
// its tile offset inside the object, its screen offset and the level it is drawn at (-1:
// only in the overlay form).
class RectangularPart : public Sprite {
public:
    RectangularPart(const Sprite& sprite, int2 relativePosition, int2 size, float2 offset, int level)
        : Sprite(sprite), m_iRelativePosition(relativePosition), m_iSize(size), m_vOffset(offset), m_iLevel(level) {}

    // A copy with depth 0.
    RectangularPart* clone() const {
        RectangularPart* copy = new RectangularPart(*this);
        copy->m_fDepth = 0.f;
        copy->m_fPieceDepth = 0.f;
        return copy;
    }

    int2 m_iRelativePosition;
    int2 m_iSize;
    float2 m_vOffset;
    float m_fPieceDepth = 0.f;
    int m_iLevel;
};
