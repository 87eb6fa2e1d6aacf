#pragma once
#include "render/SpriteRenderer.h"

class Map;

// Draws the terrain: every tile the map collects under the camera as one instance of the
// unit quad, from the map texture array through "map program", in one instanced call, in
// the map's order (the map culls and orders; the renderer draws).
class MapRenderer : public SpriteRenderer {
public:
    MapRenderer();

    void setMap(const Map* map) { m_pMap = map; }

    void init();
    void draw();

private:
    const Map* m_pMap = nullptr;
};
