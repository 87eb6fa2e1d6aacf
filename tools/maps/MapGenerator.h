#pragma once
// Draws one mission map from a seed: a terrain kind on every tile corner (the corners are
// shared between neighbouring tiles, as Tiled's terrain model has it), the ground image of
// every tile from the terrain atlas, overlay decorations, the objects placed at start and the
// entry tile. The same seed gives the same map on every machine.
#include <cstddef>

#include "TerrainLayout.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Edges of the map: the side where x = 0, y = 0, x = W - 1 or y = H - 1.
enum Side { West = 0, North = 1, East = 2, South = 3, NoSide = -1 };

struct MapSpec {
    std::string file;
    int size = 64;
    std::uint32_t seed = 1;
    Side seaSide = NoSide; // the edge the sea lies along
    float seaWidth = 0.f;  // its mean width, as a share of the map size
    int lakes = 0;
    int rivers = 0;
    float rock = 0.f;      // share of the noise range that rises into rocky hills
    float forest = 0.f;    // share of the noise range that is wooded
    Side entrySide = West; // the edge settlers and caravans come from
    int ironBias = 0;      // extra weight of iron among the ore deposits
    // Iron veins cropping out on open land: each a row of deposits from x0 to x1 at y, laid
    // on the free tiles along it.
    struct Vein {
        int x0, x1, y;
    };
    std::vector<Vein> ironVeins = {};
};

// What a tile of the terrain atlas means to the game: its blocker code (nullptr for free
// land) and its tile type.
//   tile type 1  grass                      free
//   tile type 2  grass with a sandy corner  free
//   tile type 3  sand                       blocker "sand" (walkable, not built on)
//   tile type 4  shallow water              blocker "water"
//   tile type 5  deep water                 blocker "water"
//   tile type 6  bank: water and land       blocker "full" (bridges start and end here)
//   tile type 10 rock                       blocker "full"
//   tile type 11 foot of a hill             free (mines and quarries stand here)
//   tile type 12 cliff                      blocker "full"
struct TileMeaning {
    const char* blocker;
    int tileType;
};
TileMeaning tileMeaning(int atlasTile);

// Overlay decorations of the alpha atlas: kind k (0 flowers, 1 tall grass, 2 stones,
// 3 reeds), variant v at k + 4 v.
constexpr int DecorationKinds = 4, DecorationVariants = 4;

// The object catalogue of every map, in the order of the objects tileset.
extern const std::vector<std::string> ObjectNames;

struct GeneratedMap {
    int width = 0, height = 0;
    std::vector<int> corners;    // (width + 1) x (height + 1) terrain kinds
    std::vector<int> ground;     // atlas tile per tile
    std::vector<int> decoration; // alpha atlas tile per tile, -1 for none
    std::vector<int> object;     // index into ObjectNames per tile, -1 for none
    int entryX = 0, entryY = 0;

    int corner(int x, int y) const { return corners[size_t(x + y * (width + 1))]; }
    int tileType(int x, int y) const { return tileMeaning(ground[size_t(x + y * width)]).tileType; }
    bool walkable(int x, int y) const;
    // Tiles reachable from the entry tile over the eight neighbours on walkable ground.
    int reachableTiles() const;
};

GeneratedMap generateMap(const MapSpec& spec);
