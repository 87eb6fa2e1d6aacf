#pragma once
#include "util/int2.h"

#include <vector>

// One map cell. Not built yet: only what the GUI asks of a clicked tile.
class Tile {
public:
    int2 getPosition() const { return m_vPosition; }
    // Object indices of the walkers standing on the tile.
    const std::vector<int>& getUnits() const { return m_vUnits; }

protected:
    int2 m_vPosition{-1, -1};
    std::vector<int> m_vUnits;
};
