#pragma once
#include "util/int2.h"

#include <vector>

class Camera;
class Map;
class Tile;

// The minimap picture of the bottom bar: the scene keeps its pixels up to date with the tiles,
// the view and its turn; the bottom bar shows it. Not built yet: its getters describe an empty
// image.
class MiniMapManager {
public:
    explicit MiniMapManager(Map*) {}
    MiniMapManager(const MiniMapManager&) = delete;
    MiniMapManager& operator=(const MiniMapManager&) = delete;

    void init() {}
    void updateTiles(const std::vector<Tile*>&) {}
    void update(Camera*) {}
    void rotate(int) {}

    int2 getImageOffset() const { return int2(0, 0); }
    int2 getWidgetPosition() const { return int2(0, 0); }
    int getImageSize() const { return 0; }
};
