/*
 * Converts between map tiles, tiles as the rotated view shows them, and isometric screen points.
 * Tile conversions pass through rotateToView and rotateToMap, which undo each other while
 * g_mapSize stays the same. The rotation and map size are shared globals, and g_viewTurn caches
 * the turn worked out for them.
 */
#include "util/Coordinates.h"

#include "util/Checks.h"
#include "visual/Sprite.h"

#include <array>
#include <cmath>

int g_viewRotation = 0;
int2 g_mapSize{0, 0};

int2 getMapSize() { return g_mapSize; }

int2 rotateToView(int2 t, int rotation) {
    const int W = g_mapSize.x, H = g_mapSize.y;
    switch (rotation) {
    case 0: return t;
    case 1: return {H - t.y - 1, t.x};
    case 2: return {W - t.x - 1, H - t.y - 1};
    case 3: return {t.y, W - t.x - 1};
    default: FATAL_CHECK(false, "false"); return t;
    }
}

// On a map of height 10, tile (2,3) at rotation 1 is (6,2) in the view, and comes back as (2, 10 -
// 6 - 1).
int2 rotateToMap(int2 v, int rotation) {
    const int W = g_mapSize.x, H = g_mapSize.y;
    switch (rotation) {
    case 0: return v;
    case 1: return {v.y, H - v.x - 1};
    case 2: return {W - v.x - 1, H - v.y - 1};
    case 3: return {W - v.y - 1, v.x};
    default: FATAL_CHECK(false, "false"); return v;
    }
}

float2 tileToScreen(int2 tile) {
    const int2 v = rotateToView(tile, g_viewRotation);
    return {float((v.x - v.y) * 64), float(-(v.x + v.y) * 32)};
}

// Here b adds 1.5 where a adds 0.5: at rotation 0 tile (2,1) lies at (64,-96), which gives (2,2).
int2 screenToTile(float2 p) {
    const float s = p.x / 64.f, r = p.y / 32.f;
    const int a = int((s - r) * 0.5f + 0.5f);
    const int b = int((-r - s) * 0.5f + 1.5f);
    return rotateToMap({a, b}, g_viewRotation);
}

// Cuts fractions towards zero and stays in view coordinates.
int2 screenToTileUnrounded(float2 p) {
    const int a = int((p.x / 64.f - p.y / 32.f) * 0.5f);
    const int b = int((-p.y / 32.f - p.x / 64.f) * 0.5f);
    return {a, b};
}

ViewTurn g_viewTurn;

void refreshViewTurn() {
    struct Turn {
        float angle;
        float2 scale;
        float2 offset;
    };
    // A quarter turn swaps the axes; scaling by 2 and 0.5 keeps the tile's 2:1 shape, so 64 across
    // becomes 32 down.
    static const Turn turns[4] = {
        {0.f, {1.f, 1.f}, {0.f, 0.f}},
        {-1.5707964f, {2.f, 0.5f}, {0.f, 1.f}},
        {3.1415927f, {1.f, 1.f}, {-1.f, -1.f}},
        {1.5707964f, {2.f, 0.5f}, {1.f, 0.f}},
    };
    FATAL_CHECK(g_viewRotation >= 0 && g_viewRotation < 4, "false");
    ViewTurn& view = g_viewTurn;
    const Turn& t = turns[g_viewRotation];
    view.cosine = std::cos(t.angle);
    view.sine = std::sin(t.angle);
    view.scale = t.scale;
    const int2 c = rotateToView(getMapSize().half(), g_viewRotation);
    view.centre = float2{float((c.x - c.y) * 64), float(-(c.x + c.y) * 32)};
    view.shiftX = (t.offset.x - t.offset.y) * 64.f;
    view.shiftY = (t.offset.x + t.offset.y) * 32.f;
    // rotateScreenPoint compares these two with the globals to notice a stale turn.
    view.rotation = g_viewRotation;
    view.map = g_mapSize;
}

// The footprint tile with the smallest view coordinates: at rotation 1, a 3 by 2 footprint gives
// (0,1).
int2 rotatedFootprintOrigin(int2 size, int rotation) {
    switch (rotation) {
    case 0: return {0, 0};
    case 1: return {0, size.y - 1};
    case 2: return {size.x - 1, size.y - 1};
    case 3: return {size.x - 1, 0};
    default: FATAL_CHECK(false, "false"); return {0, 0};
    }
}

int2 directionToVector(int direction) {
    switch (direction) {
    case 0: return {1, 1};
    case 1: return {1, -1};
    case 2: return {-1, -1};
    case 3: return {-1, 1};
    default: FATAL_CHECK(false, "false"); return {0, 0};
    }
}

// Directions 0..3 and 4..7 each wrap within their own group: 6 at rotation 3 becomes 9, then 5.
int rotateDirection(int d) {
    if (g_viewRotation == 0) return d;
    const int base = d > 3 ? 4 : 0;
    const int turned = d + g_viewRotation;
    return turned > base + 3 ? turned - 4 : turned;
}

bool compareByDepthThenIndex(const Sprite* a, const Sprite* b) {
    if (a->m_fDepth != b->m_fDepth) return a->m_fDepth < b->m_fDepth;
    return a->m_vPosition.y > b->m_vPosition.y;
}
