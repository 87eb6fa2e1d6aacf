#pragma once
#include "scene/Map.h"
#include "scene/Tile.h"
#include "util/int2.h"

#include <gtest/gtest.h>

// The footprint corner of a free square of land of that size, with a free ring around it,
// near the middle of the map, where the view starts: no object, no blocker, no walker.
inline int2 freeSquareNearTheMiddle(Map& map, int size) {
    const int2 centre(map.getSize().x / 2, map.getSize().y / 2);
    for (int r = 0; r < 48; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int2 at(centre.x + dx, centre.y + dy);
                bool free = true;
                for (int y = at.y - size - 1; y <= at.y + 1 && free; ++y)
                    for (int x = at.x - size - 1; x <= at.x + 1 && free; ++x) {
                        Tile* tile = map.getTile(x, y);
                        free = tile && !tile->getObject() && tile->getBlocker() == Blocker_Free &&
                               tile->getUnits().empty();
                    }
                if (free) return at;
            }
    ADD_FAILURE() << "no free land";
    return centre;
}
