/*
 * Tests the path from sprite objects to the instance array used for drawing: packSpriteInstances
 * fills the output vector, and wordAt reads it back as raw floats by byte offset. Raw offsets
 * reveal a moved or padded field that access by member name would hide. Cloning of sprites and
 * mirroring of atlas cells are tested as well.
 */
#include "render/SpriteInstance.h"
#include "visual/AtlasInfo.h"
#include "visual/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {
float wordAt(const std::vector<SpriteInstance>& v, size_t byteOffset) {
    float f;
    std::memcpy(&f, reinterpret_cast<const unsigned char*>(v.data()) + byteOffset, sizeof f);
    return f;
}

class TaggedSprite : public Sprite {
public:
    // An extra word after the Sprite part; the total of 88 bytes for two instances leaves no room
    // for it.
    float m_fExtra = 99.f;
};
} // namespace

TEST(Sprite, InstancesPackTheFieldsAtTheShaderOffsetsWithStride44) {
    Sprite a;
    a.m_vPosition = float2(1, 2);
    a.m_vCell = float3(3, 4, 5);
    a.m_vSize = float2(-6, 7);
    a.m_fDepth = 8;
    a.m_fShaderValue = 9;
    a.m_fState = 10;
    TaggedSprite b; // a derived sprite uploads its Sprite part only
    b.m_vPosition = float2(11, 12);
    std::vector<const Sprite*> list = {&a, &b};
    std::vector<SpriteInstance> out;
    packSpriteInstances(list, out);
    ASSERT_EQ(out.size() * sizeof(SpriteInstance), 88u);
    const float expected[11] = {0, 1, 2, 3, 4, 5, -6, 7, 8, 9, 10};
    for (size_t i = 1; i < 11; ++i) EXPECT_EQ(wordAt(out, i * 4), expected[i]) << "word " << i;
    EXPECT_EQ(wordAt(out, 44 + 4), 11.f);
    EXPECT_EQ(wordAt(out, 44 + 8), 12.f);
    // Word 6 of the second instance is its size x, not set on b, so it must hold the default 0.
    EXPECT_EQ(wordAt(out, 44 + 24), 0.f);
}

TEST(Sprite, DefaultSpriteCoversNothingAndCloneDropsDepthAndShaderWords) {
    std::vector<SpriteInstance> out;
    packSpriteInstances(std::vector<Sprite>(1), out);
    for (size_t i = 1; i < 11; ++i) EXPECT_EQ(wordAt(out, i * 4), 0.f);

    Sprite s;
    s.m_vPosition = float2(3, 4);
    s.m_vCell = float3(1, 2, -1);
    s.m_vSize = float2(5, 6);
    s.m_fDepth = 5;
    s.m_fShaderValue = 1;
    s.m_fState = 1;
    std::unique_ptr<Sprite> c(s.clone());
    EXPECT_EQ(c->m_vPosition, s.m_vPosition);
    EXPECT_EQ(c->m_vCell, s.m_vCell);
    EXPECT_EQ(c->m_vSize, s.m_vSize);
    EXPECT_EQ(c->m_fDepth, 0.f);
    EXPECT_EQ(c->m_fShaderValue, 0.f);
    EXPECT_EQ(c->m_fState, 0.f);
}

TEST(Sprite, PackingKeepsTheCapacityBetweenFrames) {
    std::vector<Sprite> many(100), few(3);
    std::vector<SpriteInstance> out;
    packSpriteInstances(many, out);
    // The 3 sprites packed next fit in the storage for 100, so an unchanged address shows that
    // nothing was reallocated.
    const auto* storage = out.data();
    packSpriteInstances(few, out);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(out.data(), storage);
}

TEST(AtlasInfo, MirroredCloneMovesXToTheRightEdgeAndNegatesTheWidth) {
    AtlasInfo info(10, 50, 2, 30, 40);
    std::unique_ptr<AtlasInfo> m(info.mirroredClone());
    // 10 + 30 = 40 is the right edge; a width of -30 covers the same cell backwards.
    EXPECT_EQ(m->m_fX, 40.f);
    EXPECT_EQ(m->m_fW, -30.f);
    EXPECT_EQ(m->m_fY, 50.f);
    Sprite s;
    m->getCell(s.m_vCell);
    EXPECT_EQ(s.m_vCell, float3(40, 50, 2));
}
