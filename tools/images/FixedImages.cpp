#include "Painters.h"

#include <cmath>

namespace {
// Value noise that repeats every `period` cells, so the background tiles without seams.
float periodicNoise(float x, float y, float cell, int period, int seed) {
    const float fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const float tx = fx - float(ix), ty = fy - float(iy);
    const float sx = tx * tx * (3.f - 2.f * tx), sy = ty * ty * (3.f - 2.f * ty);
    auto h = [&](int i, int j) {
        return hashNoise(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
    const float top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}
} // namespace

void paintFixedImages(const std::string& imageDir) {
    // The map-filter overlays modulate their colour with this soft dot, repeated on screen.
    Canvas dot(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float d = std::hypot(float(x) - 7.5f, float(y) - 7.5f) / 5.f;
            dot.set(x, y, Colour(1.f, 1.f, 1.f, std::fmax(0.f, 1.f - d * d)));
        }
    dot.savePng(imageDir + "/dot_texture.png");

    // Deep sea around the map; it tiles in both directions.
    const int size = 512;
    Canvas sea(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float n = 0.6f * periodicNoise(float(x), float(y), 64.f, size / 64, 11) +
                            0.4f * periodicNoise(float(x), float(y), 16.f, size / 16, 12);
            Colour c = Colour::mix(Colour(0.06f, 0.20f, 0.33f), Colour(0.11f, 0.30f, 0.45f), n);
            const float crest = periodicNoise(float(x), float(y), 8.f, size / 8, 13);
            if (crest > 0.82f && n > 0.5f) c = Colour::mix(c, Colour(0.45f, 0.62f, 0.75f), 0.5f);
            sea.set(x, y, c);
        }
    sea.savePng(imageDir + "/background.png");
}
