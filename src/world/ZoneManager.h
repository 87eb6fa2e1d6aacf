#pragma once
#include "util/int2.h"

#include <memory>
#include <vector>

class Tile;

// The reachability zones and the tile sets around footprints. Not built yet: this shell
// walks the footprint and its ring (the orders the object model caches) and knows no zone
// ids, so every tile counts as outside any zone.
class ZoneManager {
public:
    // The footprint row by row from the smallest y, each row from the smallest x.
    static std::vector<int2> rectTileCoords(int2 tile, int2 size);
    // The ring at margin 1 around the footprint, tiles outside the map left out. With
    // corners and not cornerFirst the corner (px - sx, py - sy) comes last.
    static std::vector<int2> ringTileCoords(int2 tile, int2 size, bool corners, bool cornerFirst);

    // The same as map tiles (a null entry for a footprint tile outside the map).
    std::shared_ptr<std::vector<Tile*>> getRectTiles(int2 tile, int2 size) const;
    std::shared_ptr<std::vector<Tile*>> getTilesAround(int2 tile, int2 size, int margin, bool corners,
                                                       bool cornerFirst, std::vector<Tile*>* ringEnds) const;
    // The tile lies in the map and carries a zone id.
    bool isInZone(int2 tile) const;
};
