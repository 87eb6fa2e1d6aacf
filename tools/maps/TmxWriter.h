#pragma once
#include "MapGenerator.h"

#include <string>

// The map as a Tiled TMX file (isometric, XML layer encoding) in the form the game reads:
// the embedded tilesets "tiles" (firstgid 1, one "tile" element per atlas tile in order, with
// its terrain corners and properties), "alpha" and "objects", the layers "tiles", "alpha" and
// "objects", and the entry tile in the map properties spawnX and spawnY.
std::string writeTmx(const GeneratedMap& map);

// Tile counts of the two atlases as Tiled sees them (8 x 16 cells of 128 x 64).
constexpr int AtlasCells = (terrain::AtlasWidth / terrain::TileWidth) * (terrain::AtlasHeight / terrain::TileHeight);
constexpr int AlphaFirstGid = 1 + AtlasCells;
constexpr int ObjectsFirstGid = AlphaFirstGid + AtlasCells;
