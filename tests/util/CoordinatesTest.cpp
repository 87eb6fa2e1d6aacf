/*
 * Checks the conversions between map tiles, rotated view tiles and screen points, then the drawing
 * order and cloning of sprites. The conversions take the map size and view rotation from globals,
 * so a test sets up a MapSize before it converts anything. Expected values are worked out by hand
 * or by undoing the conversion.
 */
#include "util/Coordinates.h"
#include "visual/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// Puts both globals back to zero at the end of a test, so a rotation set midway does not leak into
// the next one.
struct MapSize {
    explicit MapSize(int2 size) { g_mapSize = size; }
    ~MapSize() {
        g_mapSize = {0, 0};
        g_viewRotation = 0;
    }
};
} // namespace

TEST(Coordinates, RotateToMapUndoesRotateToView) {
    // The 7 by 3 map matters: on a square one, swapping width and height in a quarter turn would
    // go unnoticed.
    for (int2 size : {int2(5, 5), int2(7, 3)}) {
        MapSize guard(size);
        for (int r = 0; r < 4; ++r)
            for (int x = 0; x < size.x; ++x)
                for (int y = 0; y < size.y; ++y)
                    EXPECT_EQ(rotateToMap(rotateToView({x, y}, r), r), int2(x, y))
                        << "rotation " << r << " size " << size.x << "x" << size.y;
    }
}

TEST(Coordinates, RotationTable) {
    MapSize guard({10, 6});
    // On the 10 by 6 map a quarter turn gives (6 - 1 - 1, 2) = (4, 2), a half turn (10 - 1 - 2, 6
    // - 1 - 1) = (7, 4).
    EXPECT_EQ(rotateToView({2, 1}, 1), int2(4, 2));
    EXPECT_EQ(rotateToView({2, 1}, 2), int2(7, 4));
    EXPECT_EQ(rotateToView({2, 1}, 3), int2(1, 7));
    EXPECT_DEATH(rotateToView({0, 0}, 4), "false");
}

TEST(Coordinates, TileToScreenAndBackAreOffsetByOneRow) {
    MapSize guard({20, 20});
    g_viewRotation = 0;
    EXPECT_EQ(tileToScreen({3, 1}), float2(128.f, -128.f));
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) EXPECT_EQ(screenToTile(tileToScreen({a, b})), int2(a, b + 1));
    EXPECT_EQ(screenToTileUnrounded({128.f, -128.f}), int2(3, 1));
}

TEST(Coordinates, RotationAwareHelpers) {
    MapSize guard({8, 8});
    EXPECT_EQ(rotatedFootprintOrigin({3, 2}, 1), int2(0, 1));
    EXPECT_EQ(rotatedFootprintOrigin({3, 2}, 2), int2(2, 1));
    EXPECT_EQ(directionToVector(3), int2(-1, 1));
    g_viewRotation = 3;
    EXPECT_EQ(footprintScreenOffset({2, 3}), float2(128.f, 64.f));
    // Directions turn within their own group of four.
    EXPECT_EQ(rotateDirection(1), 0);
    // With rotation 3, direction 6 is number 2 of the group 4 to 7, and (2 + 3) % 4 = 1 makes it
    // 5.
    EXPECT_EQ(rotateDirection(6), 5);
    g_viewRotation = 0;
    EXPECT_EQ(rotateDirection(6), 6);
    // Rotation 0 leaves a point where it is; rotation 2 turns it half round the centre.
    EXPECT_EQ(rotateScreenPoint({10.f, -20.f}), float2(10.f, -20.f));
}

TEST(Coordinates, DrawOrderIsDepthThenLargerYFirst) {
    Sprite a, b, c;
    a.m_fDepth = 2;
    a.m_vPosition.y = 0;
    b.m_fDepth = 1;
    b.m_vPosition.y = 0;
    c.m_fDepth = 2;
    c.m_vPosition.y = 50;
    std::vector<const Sprite*> list{&a, &b, &c};
    // The sort is stable and a comes before c in the input, so c can overtake it only through its
    // larger y.
    std::stable_sort(list.begin(), list.end(), compareByDepthThenIndex);
    EXPECT_EQ(list, (std::vector<const Sprite*>{&b, &c, &a}));

    Sprite s;
    s.m_vPosition = {1, 2};
    s.m_vSize = {3, 4};
    s.m_vCell = {5, 6, 7};
    s.m_fDepth = 5;
    s.m_fShaderValue = 1;
    s.m_fState = 1;
    std::unique_ptr<Sprite> copy(s.clone());
    EXPECT_EQ(copy->m_vPosition, s.m_vPosition);
    EXPECT_EQ(copy->m_vCell, s.m_vCell);
    // A clone keeps position and cell but starts again with depth and state at zero.
    EXPECT_EQ(copy->m_fDepth, 0.f);
    EXPECT_EQ(copy->m_fState, 0.f);
}
