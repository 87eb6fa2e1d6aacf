/*
 * Draws two PNG images on a Canvas: a strip of object markers and a top view of a generated map.
 * Both take object colours from one shared palette, so a marker and its dot on the map match in
 * hue. Each function returns the result of saving its image.
 */
#include "Preview.h"

#include "Canvas.h"

namespace {
// Indexed by object number, so it needs an entry for every name in ObjectNames, in the same order.
const Colour kObjectColours[] = {
    Colour(0.15f, 0.12f, 0.1f), Colour(0.05f, 0.05f, 0.05f), Colour(0.35f, 0.3f, 0.28f),
    Colour(0.08f, 0.3f, 0.1f),  Colour(0.3f, 0.5f, 0.2f),    Colour(0.55f, 0.3f, 0.25f),
    Colour(0.8f, 0.45f, 0.2f),  Colour(0.95f, 0.8f, 0.2f),   Colour(0.6f, 0.5f, 0.38f),
};

Colour tileColour(int tileType) {
    switch (tileType) {
    case 1: return Colour(0.38f, 0.6f, 0.25f);
    case 2: return Colour(0.55f, 0.65f, 0.35f);
    case 3: return Colour(0.88f, 0.8f, 0.55f);
    case 4: return Colour(0.2f, 0.45f, 0.7f);
    case 5: return Colour(0.12f, 0.3f, 0.55f);
    case 6: return Colour(0.4f, 0.6f, 0.65f);
    case 10: return Colour(0.5f, 0.48f, 0.45f);
    case 11: return Colour(0.5f, 0.55f, 0.35f);
    default: return Colour(0.38f, 0.36f, 0.34f);
    }
}
} // namespace

bool writeObjectMarkers(const std::string& path) {
    const int n = int(ObjectNames.size());
    Canvas canvas(terrain::TileWidth * n, terrain::TileHeight);
    for (int i = 0; i < n; ++i) {
        const float x = float(i * terrain::TileWidth);
        // The corner offsets assume 128 x 64 cells and leave an 8 pixel margin: object 1 spans x
        // 136 to 248.
        const std::vector<Point> diamond = {{x + 64.f, 8.f}, {x + 120.f, 32.f}, {x + 64.f, 56.f}, {x + 8.f, 32.f}};
        canvas.fillPolygon(diamond, kObjectColours[i].withAlpha(0.85f));
        canvas.outline(diamond, Colour(1.f, 1.f, 1.f));
    }
    return canvas.savePng(path);
}

bool writePreview(const GeneratedMap& map, const std::string& path) {
    // Widths of 128 and 256 both give 768 pixels. The scale must stay above 2, or the inset object
    // dots vanish.
    const int scale = map.width <= 128 ? 6 : 3;
    Canvas canvas(map.width * scale, map.height * scale);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            canvas.fillRect(x * scale, y * scale, scale, scale, tileColour(map.tileType(x, y)));
            const int object = map.object[size_t(x + y * map.width)];
            if (object >= 0)
                canvas.fillRect(x * scale + 1, y * scale + 1, scale - 2, scale - 2, kObjectColours[object]);
        }
    // Drawn last to cover terrain and objects: three tiles square, centred on the entry.
    canvas.fillRect(map.entryX * scale - scale, map.entryY * scale - scale, 3 * scale, 3 * scale,
                    Colour(0.9f, 0.1f, 0.1f));
    return canvas.savePng(path);
}
