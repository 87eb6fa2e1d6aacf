// What a storage holds and how a farm's fields grow, as sub-sprites over the building: a
// heap per resource in two fill stages (half and full) for each storage type, and a crop
// patch per crop in four growth stages. The farmer who works a field is a partial animation.
#include "Painters.h"

#include <cmath>

namespace {
// A granary keeps its goods in sacks, a warehouse in crates; a full slot's pile stands twice
// as high as a half one.
Canvas stockPile(bool sacks, bool full, const Colour& c) {
    Canvas pile(kStockPileWidth, kStockPileHeight);
    const int layers = full ? 3 : 1;
    for (int layer = 0; layer < layers; ++layer) {
        const int count = 3 - (layer == 2 ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            const float x = 10.f + float(i) * 12.f + float(layer) * 6.f;
            const float y = float(kStockPileHeight) - 8.f - float(layer) * 10.f;
            if (sacks) {
                pile.fillEllipse({x, y}, 7.f, 6.f, c.scaled(0.7f));
                pile.fillEllipse({x - 1.f, y - 1.f}, 5.5f, 4.5f, c);
            } else {
                pile.fillRect(int(x) - 6, int(y) - 5, 12, 10, c.scaled(0.75f));
                pile.fillRect(int(x) - 6, int(y) - 5, 12, 2, c);
                pile.fillRect(int(x) - 1, int(y) - 5, 2, 10, c.scaled(0.5f));
            }
        }
    }
    return pile;
}

// A crop patch over one column of a farm's field: one tile deep and two wide, 192 x 96 with
// the patch diamond filling it. u runs 0..1 across the column, v 0..2 along it.
Point patchPoint(float u, float v, float z) { return {128.f + (u - v) * 64.f, (u + v) * 32.f + 24.f - z}; }

struct Crop {
    const char* resource;
    const char* farm;
    Colour ripe;
};
const Crop kCrops[] = {
    {"Wheat", "FarmWheat", Colour(0.9f, 0.74f, 0.22f)},
    {"Barley", "FarmBarley", Colour(0.82f, 0.78f, 0.5f)},
    {"Potato", "FarmPotatoe", Colour(0.3f, 0.5f, 0.2f)},
    {"Pumpkin", "FarmPumpkin", Colour(0.95f, 0.52f, 0.12f)},
};

// Stage 0 sown furrows, 1 sprouts, 2 green growth, 3 ripe.
Canvas cropPatch(const Crop& crop, int stage) {
    Canvas c(192, 120);
    const Colour soil = stage == 0 ? Colour(0.4f, 0.28f, 0.16f) : Colour(0.45f, 0.32f, 0.2f);
    c.fillPolygon({patchPoint(0, 0, 0), patchPoint(1, 0, 0), patchPoint(1, 2, 0), patchPoint(0, 2, 0)}, soil);
    const Colour green(0.35f, 0.6f, 0.22f);
    for (float u = 0.12f; u < 0.95f; u += 0.19f)
        for (float v = 0.08f; v < 1.95f; v += 0.08f) {
            const float n = 0.85f + 0.3f * hashNoise(int(u * 50), int(v * 50), 11);
            if (stage == 0) {
                c.fillEllipse(patchPoint(u, v, 0), 2.f, 1.2f, soil.scaled(0.6f));
            } else if (stage == 1) {
                c.fillEllipse(patchPoint(u, v, 2), 1.6f, 2.2f, green.scaled(n));
            } else if (stage == 2) {
                c.fillEllipse(patchPoint(u, v, 6), 3.f, 5.f, green.scaled(0.8f * n));
            } else {
                const bool round = std::string(crop.resource) == "Pumpkin";
                c.fillEllipse(patchPoint(u, v, 6), 3.f, 5.f, (round ? green : crop.ripe).scaled(0.8f * n));
                c.fillEllipse(patchPoint(u, v, round ? 3.f : 10.f), round ? 4.f : 2.4f, round ? 3.2f : 3.f,
                              crop.ripe.scaled(n));
            }
        }
    return c;
}

// A farmer at work, bending to the ground and up again.
Canvas farmerFrame(int frame, int frames) {
    Canvas c(24, 40);
    const float bend = 0.5f - 0.5f * std::cos(float(frame) / float(frames) * 6.283f);
    c.fillRect(9, 24, 3, 14, Colour(0.3f, 0.25f, 0.2f));
    c.fillRect(13, 24, 3, 14, Colour(0.3f, 0.25f, 0.2f));
    c.fillRect(8, int(12.f + 4.f * bend), 9, 13, Colour(0.55f, 0.4f, 0.25f));
    c.fillEllipse({12.f + 4.f * bend, 9.f + 5.f * bend}, 4.f, 4.f, Colour(0.9f, 0.75f, 0.6f));
    c.fillEllipse({12.f + 4.f * bend, 6.f + 5.f * bend}, 5.f, 2.f, Colour(0.8f, 0.7f, 0.35f));
    c.line({16.f, 16.f + 4.f * bend}, {20.f + 3.f * bend, 36.f}, Colour(0.4f, 0.3f, 0.15f));
    return c;
}
} // namespace

void paintStockAndCrops(AtlasWriter& atlas) {
    int index = 0;
    for (const char* resource : kResources) {
        for (const auto& [storage, sacks] : {std::pair<const char*, bool>{"Granary", true}, {"Warehouse", false}})
            for (const auto& [stage, full] : {std::pair<const char*, bool>{"Half", false}, {"Full", true}})
                atlas.add(std::string("Subsprite_Ressource_") + resource + "_" + storage + "_" + stage + "_North",
                          stockPile(sacks, full, resourceColour(index)));
        ++index;
    }
    // The catalog files a farm sprite under its name without the last two words: the set
    // "<crop>_<farm>_<stage>" that a farm draws from for a part at that stage.
    for (const Crop& crop : kCrops)
        for (int stage = 0; stage < 4; ++stage)
            atlas.add(std::string("Subsprite_Farm_") + crop.resource + "_" + crop.farm + "_" + std::to_string(stage) +
                          "_0_North",
                      cropPatch(crop, stage));
    for (int f = 0; f < kFarmerFrames; ++f) atlas.add("Fx_Farmer_" + std::to_string(f), farmerFrame(f, kFarmerFrames));
}

std::vector<std::string> farmTypeNames() {
    std::vector<std::string> names;
    for (const Crop& crop : kCrops) names.push_back(std::string("Building_") + crop.farm);
    return names;
}
