/*
 * Paints the two layers of the map's terrain texture and the XML index that names them. For each
 * tile number the layout header gives four corner kinds; a pixel inside the diamond weighs those
 * corners, settles on one kind and takes its colour from noise. The decoration layer uses the same
 * cell grid and atlas size, so image n sits at the same place in both. Noise seeds are built from
 * the tile number, which is what sets apart variants that share a key.
 */
#include "Painters.h"
#include "TerrainLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// One pixel of a terrain kind at cell pixel (x, y).
Colour groundColour(int kind, int x, int y, int seed) {
    // Halving the coordinates gives each 2x2 block one value, so the specks picked by the
    // thresholds below are two pixels wide: (6, 2) and (7, 3) both read block (3, 1).
    const float fine = hashNoise(x / 2, y / 2, seed);
    const float coarse = smoothNoise(float(x), float(y), 24.f, seed + 7);
    switch (kind) {
    case terrain::Grass: {
        Colour c = Colour::mix(Colour(0.30f, 0.50f, 0.19f), Colour(0.42f, 0.62f, 0.25f), coarse);
        if (fine > 0.86f) c = c.scaled(0.82f); // blades in shade
        if (fine < 0.05f) c = Colour::mix(c, Colour(0.62f, 0.74f, 0.32f), 0.6f);
        return c;
    }
    case terrain::Sand: {
        Colour c = Colour::mix(Colour(0.80f, 0.70f, 0.47f), Colour(0.90f, 0.82f, 0.58f), coarse);
        if (fine > 0.9f) c = c.scaled(0.9f);
        return c;
    }
    case terrain::Water: {
        Colour c = Colour::mix(Colour(0.13f, 0.35f, 0.55f), Colour(0.19f, 0.45f, 0.65f), coarse);
        // Weighting y twice as much as x makes the crests climb one pixel for every two across,
        // parallel to the diamond's upper-left edge; the coarse term bends them.
        const float wave = std::sin(float(x) * 0.21f + float(y) * 0.42f + coarse * 6.f);
        if (wave > 0.93f) c = Colour::mix(c, Colour(0.55f, 0.75f, 0.88f), 0.5f);
        return c;
    }
    // Rock, the one kind without its own case.
    default: {
        Colour c = Colour::mix(Colour(0.43f, 0.41f, 0.39f), Colour(0.58f, 0.55f, 0.51f), coarse);
        if (fine > 0.93f) c = c.scaled(0.7f); // cracks
        return c;
    }
    }
}

// Draws tile n of the atlas into its cell.
void paintTile(Canvas& canvas, int n) {
    const auto key = terrain::keyOf(n);
    const int cellX = (n % terrain::Columns) * terrain::TileWidth;
    const int cellY = (n / terrain::Columns) * terrain::TileHeight;
    const int seed = 1000 + n * 17;
    const int first = key[0];
    // A key holds at most two kinds. If all corners agree, second stays equal to first, and the
    // tests below use that to mean a tile without a border.
    int second = first;
    for (int k : key)
        if (k != first) second = k;
    for (int py = 0; py < terrain::TileHeight; ++py)
        for (int px = 0; px < terrain::TileWidth; ++px) {
            float u, v;
            diamondCoordinates(px, py, u, v);
            // A pixel's worth of overlap hides the seams between neighbouring tiles.
            const float e = 0.012f;
            if (u < -e || v < -e || u > 1.f + e || v > 1.f + e) continue;
            // The overlap lets u and v stray just outside 0..1, where the corner weights would
            // turn negative.
            const float cu = std::clamp(u, 0.f, 1.f), cv = std::clamp(v, 0.f, 1.f);
            // Bilinear weights in key order, adding up to 1; u leads from corner 0 to corner 1, v
            // from corner 0 to corner 2.
            const float w[4] = {(1 - cu) * (1 - cv), cu * (1 - cv), (1 - cu) * cv, cu * cv};
            // f is the share of the second kind. Tile 16 has the key Sand, Grass, Grass, Grass, so
            // at its centre f is 0.75 before the noise and the pixel becomes grass.
            float f = 0.f;
            for (int i = 0; i < 4; ++i)
                if (key[size_t(i)] == second && second != first) f += w[i];
            // Wavy borders inside the tile; the edges stay exact so neighbours meet.
            const float envelope = 16.f * cu * (1 - cu) * cv * (1 - cv);
            f += (smoothNoise(float(px), float(py), 10.f, seed) - 0.5f) * 0.55f * envelope;
            const int kind = f > 0.5f ? second : first;
            Colour c = groundColour(kind, px, py, seed + kind);
            // Shores: foam on the water, wet sand on the land.
            const bool shore = second != first && (first == terrain::Water || second == terrain::Water);
            // Distance from the 0.5 contour where the kind flips. Shores use up the wider band
            // first, so the thin dark line is left to pairs without water.
            const float border = std::fabs(f - 0.5f);
            if (shore && border < 0.07f)
                c = kind == terrain::Water ? Colour::mix(c, Colour(0.85f, 0.92f, 0.95f), 0.55f) : c.scaled(0.78f);
            else if (second != first && border < 0.04f) c = c.scaled(0.88f);
            canvas.set(cellX + px, cellY + py, c);
        }
}

// Small decorations for the overlay layer: flowers, tufts, stones and reeds.
void paintDecoration(Canvas& canvas, int n) {
    const int cellX = (n % terrain::Columns) * terrain::TileWidth;
    const int cellY = (n / terrain::Columns) * terrain::TileHeight;
    const int seed = 5000 + n * 31;
    const int kind = n % 4;
    // A noise value of 0.5 gives 6 + 3 = 9 items.
    const int count = 6 + int(hashNoise(n, 0, seed) * 6.f);
    for (int i = 0; i < count; ++i) {
        const float u = 0.2f + 0.6f * hashNoise(i, 1, seed), v = 0.2f + 0.6f * hashNoise(i, 2, seed);
        // Turns tile coordinates back into pixels: u = v = 0.5 lands on the cell's centre (64,
        // 32). With noise in 0..1, y starts at 12.8, leaving room for reeds that reach 11 pixels
        // up.
        const Point p{cellX + 64.f + (u - v) * 64.f, cellY + (u + v) * 32.f};
        switch (kind) {
        case 0: { // flowers
            const Colour petals[3] = {Colour(0.95f, 0.85f, 0.25f), Colour(0.9f, 0.35f, 0.4f),
                                      Colour(0.95f, 0.95f, 0.95f)};
            canvas.fillEllipse(p, 2.2f, 1.6f, petals[i % 3]);
            canvas.blend(int(p.x), int(p.y), Colour(0.9f, 0.6f, 0.1f));
            break;
        }
        case 1: // tufts of tall grass
            // Five blades fan out from one root; the two next to the middle one rise 6 pixels, the
            // others 5.
            for (int b = -2; b <= 2; ++b)
                canvas.line(p, Point{p.x + float(b) * 1.5f, p.y - 5.f - float(std::abs(b) == 1)},
                            Colour(0.22f, 0.42f, 0.14f));
            break;
        case 2: // stones
            canvas.fillEllipse(p, 3.5f, 2.2f, Colour(0.55f, 0.53f, 0.5f));
            canvas.fillEllipse(Point{p.x - 0.8f, p.y - 0.8f}, 2.f, 1.1f, Colour(0.7f, 0.68f, 0.64f));
            break;
        default: // reeds
            canvas.line(p, Point{p.x + 1.f, p.y - 9.f}, Colour(0.35f, 0.45f, 0.2f));
            canvas.fillEllipse(Point{p.x + 1.f, p.y - 9.f}, 1.f, 2.f, Colour(0.45f, 0.3f, 0.15f));
            break;
        }
    }
}
} // namespace

void paintTerrain(const std::string& imageDir) {
    Canvas tiles(terrain::AtlasWidth, terrain::AtlasHeight);
    for (int n = 0; n < terrain::TileCount; ++n) paintTile(tiles, n);
    tiles.savePng(imageDir + "/terrain.png");

    Canvas alpha(terrain::AtlasWidth, terrain::AtlasHeight);
    // One image per decoration cell, filling the top two rows; kinds repeat every four cells with
    // a new seed.
    for (int n = 0; n < 16; ++n) paintDecoration(alpha, n);
    alpha.savePng(imageDir + "/terrain_alpha.png");

    writeText(imageDir + "/maptextures.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<textures>\n"
              "    <texture index=\"0\" filename=\"terrain.png\"/>\n"
              "    <texture index=\"1\" filename=\"terrain_alpha.png\"/>\n</textures>\n");
}
