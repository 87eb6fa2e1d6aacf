#pragma once
#include "util/float3.h"

// One image inside a texture atlas, in atlas pixels. For object atlases the layer is the
// image's texture number (TextureNumbers), for terrain the layer of the map texture array;
// -1 marks an atlas image that is not registered.
class AtlasInfo {
public:
    AtlasInfo() = default;
    AtlasInfo(float x, float y, float layer, float w, float h) : m_fX(x), m_fY(y), m_fLayer(layer), m_fW(w), m_fH(h) {}
    virtual ~AtlasInfo() = default;

    virtual AtlasInfo* clone() const { return new AtlasInfo(*this); }
    // The same image drawn mirrored: x moves to the right edge and the width is negated.
    virtual AtlasInfo* mirroredClone() const { return new AtlasInfo(m_fX + m_fW, m_fY, m_fLayer, -m_fW, m_fH); }
    // Writes x, bottom y and layer into a sprite's cell.
    void getCell(float3& cell) const { cell = float3(m_fX, m_fY, m_fLayer); }

    float m_fX = 0.f;
    float m_fY = 0.f; // bottom y: the image's top edge plus its height (object atlases)
    float m_fLayer = 0.f;
    float m_fW = 0.f;
    float m_fH = 0.f;
};
