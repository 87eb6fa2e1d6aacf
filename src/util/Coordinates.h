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
float2 rotateScreenPoint(float2 point);
int2 rotatedFootprintOrigin(int2 size, int rotation);
int2 directionToVector(int direction);
float2 footprintScreenOffset(int2 size);
int rotateDirection(int direction);
bool compareByDepthThenIndex(const Sprite* a, const Sprite* b);
