#pragma once
#include <vector>

class Camera;
class Map;
class Tile;

// The minimap texture. Not built yet: it draws nothing.
class MiniMapManager {
public:
    explicit MiniMapManager(Map*) {}
    MiniMapManager(const MiniMapManager&) = delete;
    MiniMapManager& operator=(const MiniMapManager&) = delete;

    void init() {}
    void updateTiles(const std::vector<Tile*>&) {}
    void update(Camera*) {}
    void rotate(int) {}
};
