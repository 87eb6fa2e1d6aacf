#pragma once
#include "AtlasWriter.h"
#include "Canvas.h"

#include <optional>
#include <string>
#include <vector>

// Every painter writes its images into the generated image folder (imageDir) and its lists
// into the generated XML folder (xmlDir).
void paintTerrain(const std::string& imageDir);
void paintTransitions(const std::string& imageDir, const std::string& xmlDir);
void paintFixedImages(const std::string& imageDir);
// The object sprites go into the shared object atlas.
// Also gives the rectangular pieces of the largest buildings ("rectangular" elements).
void paintBuildings(AtlasWriter& atlas, std::string& rectangulars);
// A type's picture as the map shows it (level 0, variant 0, the first view) with the box round
// what stands on its ground cover, which its construction button shows; nothing for a type
// the table lacks.
struct BuildingPicture {
    Canvas image;
    int x0, y0, x1, y1; // the box, x1 and y1 one past its last pixels
};
std::optional<BuildingPicture> buildingPicture(const std::string& type);
// The types drawn as scenes, turned with the view, in the table's order.
std::vector<std::string> sceneTypeNames();
void paintWalkers(AtlasWriter& atlas);
void paintEffects(AtlasWriter& atlas);
void paintObjectSubSprites(AtlasWriter& atlas);
void paintStockAndCrops(AtlasWriter& atlas);
// After the atlas is written: the walker animations, the partial animations and their
// SubTexture atlases over the same pages.
void writeObjectAnimationFiles(const AtlasWriter& atlas, const std::vector<std::string>& pages,
                               const std::string& xmlDir);
// The walker types drawn, and the building types that play the placement effect.
std::vector<std::string> walkerTypeNames();
struct EffectBuilding {
    std::string name;
    int fw, fh; // footprint in tiles
};
std::vector<EffectBuilding> effectBuildingTypes();
std::vector<std::string> farmTypeNames();

// The script's resource names in their order, and the colour each is drawn in.
constexpr int kResourceCount = 25;
extern const char* const kResources[kResourceCount];
Colour resourceColour(int index);

// A storage slot's pile of goods, and the frames of a farmer at work ("Fx_Farmer_<frame>").
constexpr int kStockPileWidth = 48, kStockPileHeight = 40;
constexpr int kFarmerFrames = 10;

// Cell coordinates of a pixel centre inside a 128x64 diamond: u runs from the top vertex to
// the right one, v from the top vertex to the left one; both in 0..1 inside the diamond.
inline void diamondCoordinates(int px, int py, float& u, float& v) {
    const float x = (float(px) + 0.5f - 64.f) / 128.f, y = (float(py) + 0.5f) / 64.f;
    u = x + y;
    v = y - x;
}
