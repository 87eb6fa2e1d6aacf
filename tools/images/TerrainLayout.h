#pragma once
// The layout of the terrain atlas "terrain.png" (layer 0 of the map texture array), shared
// with the map generator so that its Tiled tileset addresses the same images.
//
// Tiles are 128x64 diamonds on a grid of 8 columns without spacing or margin; tile n lies at
// x = 128 (n mod 8), top y = 64 (n div 8). A tile's terrain key gives the terrain kind of its
// corners in Tiled's order: top-left, top-right, bottom-left, bottom-right (the diamond's
// top, right, left and bottom vertices).
//   tiles 0..15   the four kinds alone, four variants each: kind k, variant v at 4k + v
//   tiles 16..71  the transitions of the four kind pairs below, 14 each: pair p with corner
//                 mask m (bit i set: corner i shows the pair's second kind, 1 <= m <= 14) at
//                 16 + 14p + (m - 1)
// Every quarter turn of a key used here is in the atlas, as the map reader requires.
#include <array>

namespace terrain {

enum Kind { Grass = 0, Sand = 1, Water = 2, Rock = 3 };
constexpr int KindCount = 4;
constexpr int VariantCount = 4;
constexpr int TileWidth = 128, TileHeight = 64, Columns = 8;
constexpr int AtlasWidth = 1024, AtlasHeight = 1024;

constexpr std::array<std::array<int, 2>, 4> Pairs = {{{Grass, Sand}, {Sand, Water}, {Grass, Water}, {Grass, Rock}}};

constexpr int pureTile(int kind, int variant) { return kind * VariantCount + variant; }
constexpr int pairTile(int pair, int mask) { return KindCount * VariantCount + 14 * pair + (mask - 1); }
constexpr int TileCount = KindCount * VariantCount + 14 * int(Pairs.size());

// The corner kinds of tile n (top-left, top-right, bottom-left, bottom-right).
constexpr std::array<int, 4> keyOf(int n) {
    if (n < KindCount * VariantCount) {
        const int k = n / VariantCount;
        return {k, k, k, k};
    }
    const int p = (n - KindCount * VariantCount) / 14, mask = (n - KindCount * VariantCount) % 14 + 1;
    std::array<int, 4> key{};
    for (int i = 0; i < 4; ++i) key[size_t(i)] = (mask >> i & 1) ? Pairs[size_t(p)][1] : Pairs[size_t(p)][0];
    return key;
}

} // namespace terrain
