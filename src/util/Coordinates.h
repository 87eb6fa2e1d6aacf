#pragma once
#include "util/float2.h"
#include "util/int2.h"

class Sprite;

// The view rotation 0..3, written by the scene.
extern int g_viewRotation;
// The map size in tiles, written by the map reader.
extern int2 g_mapSize;

int2 getMapSize();
int2 rotateToView(int2 tile, int rotation);
int2 rotateToMap(int2 viewTile, int rotation);
float2 tileToScreen(int2 tile);
int2 screenToTile(float2 point);
int2 screenToTileUnrounded(float2 point);
int2 rotatedFootprintOrigin(int2 size, int rotation);
int2 directionToVector(int direction);
int rotateDirection(int direction);
bool compareByDepthThenIndex(const Sprite* a, const Sprite* b);

// The turn of the view for a rotation and map size: every object's screen point turns each
// frame, so it is worked out once, with the very operations that would give it per point.
struct ViewTurn {
    int rotation = -1;
    int2 map{-1, -1};
    float cosine = 1.f, sine = 0.f;
    float2 scale, centre;
    float shiftX = 0.f, shiftY = 0.f;
};
extern ViewTurn g_viewTurn;
// Works the turn out for the current rotation and map size.
void refreshViewTurn();

// A screen point as the current view rotation shows it.
inline float2 rotateScreenPoint(float2 p) {
    if (g_viewTurn.rotation != g_viewRotation || g_viewTurn.map != g_mapSize) refreshViewTurn();
    const ViewTurn& view = g_viewTurn;
    const float2 C = view.centre;
    const float dx = p.x - C.x, dy = p.y - C.y;
    const float xr = (dx * view.cosine - dy * view.sine) * view.scale.x;
    const float yr = (dy * view.cosine + dx * view.sine) * view.scale.y;
    return {xr + C.x - view.shiftX, yr + C.y + view.shiftY};
}

// Where a footprint of the size puts its sprite's corner from its tile's point, by rotation.
inline float2 footprintScreenOffset(int2 size) {
    const float w = 64.f * size.x - 64.f, h = 32.f * size.y - 32.f;
    switch (g_viewRotation) {
    case 0: return {w, 0.f};
    case 1: return {0.f, h};
    case 2: return {w, 2.f * h};
    case 3: return {2.f * w, h};
    default: return {0.f, 0.f};
    }
}
