#include "Painters.h"
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
enum class Style {
    Hut,
    Manor,
    Well,
    Granary,
    Warehouse,
    Townhall,
    Farm,
    Market,
    Workshop,
    Flat,
    Rubble,
    Tree,
    Bush,
    Plant,
    Rock,
    Invisible,
    Wonder,
    // Laid out by the type's own painter (Decorations.cpp, Workshops.cpp) and drawn for each of
    // the four views, turned with the map.
    Scene
};

struct BuildingType {
    const char* name;
    int fw, fh;
    Style style;
    int levels;
    Colour wall, roof;
};

// Every building and scenery type of the game, with the footprint the script gives it. A new
// type is one line here (and, for a new look, a case in paintBuilding or a scene painter);
// every level and variant gets its own image.
const BuildingType kBuildings[] = {
    {"Building_HousePoor", 2, 2, Style::Hut, 11, Colour(0.72f, 0.6f, 0.42f), Colour(0.62f, 0.42f, 0.22f)},
    {"Building_HouseRich", 3, 3, Style::Manor, 6, Colour(0.86f, 0.82f, 0.72f), Colour(0.3f, 0.36f, 0.5f)},
    {"Building_Road", 1, 1, Style::Flat, 1, Colour(0.58f, 0.48f, 0.34f), Colour(0.5f, 0.4f, 0.3f)},
    {"Building_RoadBlock", 1, 1, Style::Flat, 1, Colour(0.58f, 0.48f, 0.34f), Colour(0.75f, 0.2f, 0.15f)},
    {"Building_BridgeStart", 1, 1, Style::Flat, 1, Colour(0.5f, 0.36f, 0.22f), Colour(0.4f, 0.3f, 0.2f)},
    {"Building_BridgeTransi", 1, 1, Style::Flat, 1, Colour(0.38f, 0.26f, 0.15f), Colour(0.4f, 0.3f, 0.2f)},
    {"Building_Pipeline", 1, 1, Style::Flat, 1, Colour(0.72f, 0.45f, 0.22f), Colour(0.5f, 0.3f, 0.15f)},
    {"Building_Remains", 1, 1, Style::Rubble, 1, Colour(0.5f, 0.46f, 0.4f), Colour(0.4f, 0.3f, 0.2f)},
    {"Building_Townhall", 3, 3, Style::Townhall, 1, Colour(0.88f, 0.84f, 0.76f), Colour(0.25f, 0.45f, 0.4f)},
    {"Building_Taxman", 2, 2, Style::Workshop, 1, Colour(0.8f, 0.78f, 0.7f), Colour(0.3f, 0.3f, 0.45f)},
    {"Building_Granary", 3, 3, Style::Granary, 1, Colour(0.78f, 0.68f, 0.45f), Colour(0.55f, 0.3f, 0.18f)},
    {"Building_Warehouse", 3, 3, Style::Warehouse, 1, Colour(0.55f, 0.42f, 0.3f), Colour(0.4f, 0.42f, 0.45f)},
    {"Building_Store", 2, 2, Style::Market, 1, Colour(0.75f, 0.65f, 0.5f), Colour(0.75f, 0.3f, 0.25f)},
    {"Building_Emporium", 2, 2, Style::Scene, 1, Colour(0.92f, 0.88f, 0.78f), Colour(0.9f, 0.75f, 0.35f)},
    {"Building_Commerce", 3, 3, Style::Warehouse, 1, Colour(0.7f, 0.55f, 0.35f), Colour(0.55f, 0.2f, 0.2f)},
    {"Building_FarmWheat", 3, 3, Style::Farm, 1, Colour(0.7f, 0.55f, 0.38f), Colour(0.85f, 0.72f, 0.25f)},
    {"Building_FarmBarley", 3, 3, Style::Farm, 1, Colour(0.7f, 0.55f, 0.38f), Colour(0.75f, 0.68f, 0.4f)},
    {"Building_FarmPotatoe", 3, 3, Style::Farm, 1, Colour(0.7f, 0.55f, 0.38f), Colour(0.35f, 0.55f, 0.25f)},
    {"Building_FarmPumpkin", 3, 3, Style::Farm, 1, Colour(0.7f, 0.55f, 0.38f), Colour(0.9f, 0.5f, 0.15f)},
    {"Building_Bakery", 2, 2, Style::Workshop, 1, Colour(0.8f, 0.7f, 0.55f), Colour(0.55f, 0.25f, 0.15f)},
    {"Building_Windmill", 2, 2, Style::Hut, 1, Colour(0.85f, 0.8f, 0.7f), Colour(0.5f, 0.35f, 0.2f)},
    {"Building_Fishery", 2, 2, Style::Scene, 1, Colour(0.55f, 0.6f, 0.65f), Colour(0.3f, 0.4f, 0.55f)},
    {"Building_MineIron", 3, 3, Style::Workshop, 1, Colour(0.5f, 0.5f, 0.52f), Colour(0.35f, 0.3f, 0.3f)},
    {"Building_MineCopper", 3, 3, Style::Workshop, 1, Colour(0.6f, 0.45f, 0.35f), Colour(0.7f, 0.4f, 0.2f)},
    {"Building_MineGold", 3, 3, Style::Workshop, 1, Colour(0.6f, 0.55f, 0.4f), Colour(0.85f, 0.7f, 0.2f)},
    {"Building_Abbey", 2, 2, Style::Scene, 1, Colour(0.7f, 0.68f, 0.62f), Colour(0.32f, 0.3f, 0.36f)},
    {"Building_Distillery", 2, 2, Style::Workshop, 1, Colour(0.6f, 0.7f, 0.5f), Colour(0.3f, 0.45f, 0.25f)},
    {"Building_AutomatonFactory", 4, 4, Style::Workshop, 1, Colour(0.55f, 0.55f, 0.6f), Colour(0.7f, 0.5f, 0.2f)},
    {"Building_Capacitor", 5, 5, Style::Granary, 1, Colour(0.6f, 0.55f, 0.5f), Colour(0.7f, 0.45f, 0.2f)},
    {"Building_Extractor", 2, 2, Style::Workshop, 1, Colour(0.5f, 0.45f, 0.42f), Colour(0.72f, 0.45f, 0.22f)},
    {"Building_PublicBath", 3, 3, Style::Manor, 1, Colour(0.8f, 0.85f, 0.9f), Colour(0.35f, 0.5f, 0.65f)},
    {"Building_InventorWorkshop", 3, 3, Style::Workshop, 1, Colour(0.65f, 0.55f, 0.45f), Colour(0.6f, 0.35f, 0.5f)},
    {"Building_Greenhouse", 3, 3, Style::Scene, 1, Colour(0.7f, 0.9f, 0.95f, 0.4f), Colour(0.2f, 0.24f, 0.24f)},
    {"Building_Hardware", 2, 2, Style::Scene, 1, Colour(0.6f, 0.3f, 0.22f), Colour(0.3f, 0.3f, 0.34f)},
    {"Building_Jewelery", 2, 2, Style::Scene, 1, Colour(0.9f, 0.86f, 0.78f), Colour(0.92f, 0.76f, 0.3f)},
    {"Building_SilkwormsRanch", 3, 3, Style::Scene, 1, Colour(0.62f, 0.45f, 0.28f), Colour(0.2f, 0.42f, 0.2f)},
    {"Building_Tailor", 2, 2, Style::Scene, 1, Colour(0.72f, 0.78f, 0.85f), Colour(0.75f, 0.2f, 0.25f)},
    // Wonders: the foundations (level 0), the rising structure (1) and the finished wonder (2).
    {"Building_WorldExpo", 5, 5, Style::Wonder, 3, Colour(0.9f, 0.88f, 0.8f), Colour(0.7f, 0.55f, 0.2f)},
    {"Building_Observatory", 4, 4, Style::Wonder, 3, Colour(0.75f, 0.75f, 0.8f), Colour(0.3f, 0.3f, 0.55f)},
    {"Building_ZeppelinHangar", 5, 5, Style::Wonder, 3, Colour(0.6f, 0.55f, 0.5f), Colour(0.5f, 0.5f, 0.55f)},
    {"Building_RoyalGreenHouse", 4, 4, Style::Wonder, 3, Colour(0.75f, 0.9f, 0.8f), Colour(0.4f, 0.7f, 0.5f)},
    {"Building_Well", 1, 1, Style::Well, 1, Colour(0.6f, 0.6f, 0.62f), Colour(0.5f, 0.32f, 0.2f)},
    {"Building_Wash", 2, 2, Style::Workshop, 1, Colour(0.75f, 0.8f, 0.85f), Colour(0.3f, 0.45f, 0.6f)},
    {"Building_Theater", 3, 3, Style::Manor, 1, Colour(0.85f, 0.7f, 0.6f), Colour(0.6f, 0.15f, 0.2f)},
    {"Building_Herbalist", 2, 2, Style::Hut, 1, Colour(0.6f, 0.7f, 0.45f), Colour(0.35f, 0.5f, 0.25f)},
    {"Building_Kiosk", 1, 1, Style::Well, 1, Colour(0.75f, 0.6f, 0.4f), Colour(0.7f, 0.25f, 0.2f)},
    {"Building_Cafe", 2, 2, Style::Market, 1, Colour(0.8f, 0.7f, 0.6f), Colour(0.45f, 0.3f, 0.2f)},
    {"Building_Exorcist", 2, 2, Style::Workshop, 1, Colour(0.45f, 0.4f, 0.5f), Colour(0.25f, 0.2f, 0.3f)},
    {"Building_Maintenance", 2, 2, Style::Workshop, 1, Colour(0.65f, 0.6f, 0.5f), Colour(0.4f, 0.35f, 0.3f)},
    {"Building_Poacher", 2, 2, Style::Hut, 1, Colour(0.5f, 0.4f, 0.3f), Colour(0.3f, 0.35f, 0.2f)},
    {"Building_ArtistWorkshop", 2, 2, Style::Workshop, 1, Colour(0.85f, 0.75f, 0.8f), Colour(0.5f, 0.3f, 0.55f)},
    // Decorations: flower beds, fountains, parks, ornaments and the Halloween set.
    {"Building_Flower1x101", 1, 1, Style::Scene, 1, Colour(0.86f, 0.15f, 0.15f), Colour(0.7f, 0.68f, 0.63f)},
    {"Building_Flower1x102", 1, 1, Style::Scene, 1, Colour(0.95f, 0.5f, 0.65f), Colour(0.22f, 0.45f, 0.2f)},
    {"Building_Flower1x103", 1, 1, Style::Scene, 1, Colour(1.f, 0.82f, 0.15f), Colour(0.4f, 0.25f, 0.1f)},
    {"Building_Flower2x201", 2, 2, Style::Scene, 1, Colour(0.86f, 0.15f, 0.15f), Colour(0.97f, 0.96f, 0.92f)},
    {"Building_Flower2x202", 2, 2, Style::Scene, 1, Colour(0.9f, 0.35f, 0.5f), Colour(0.92f, 0.9f, 0.85f)},
    {"Building_Flower2x203", 2, 2, Style::Scene, 1, Colour(0.6f, 0.45f, 0.85f), Colour(0.75f, 0.72f, 0.66f)},
    {"Building_Fountain1x101", 1, 1, Style::Scene, 1, Colour(0.2f, 0.32f, 0.26f), Colour(0.7f, 0.68f, 0.63f)},
    {"Building_Fountain2x201", 2, 2, Style::Scene, 1, Colour(0.78f, 0.76f, 0.7f), Colour(0.3f, 0.56f, 0.85f)},
    {"Building_Fountain3x301", 3, 3, Style::Scene, 1, Colour(0.82f, 0.8f, 0.74f), Colour(0.55f, 0.45f, 0.28f)},
    {"Building_Park1x101", 1, 1, Style::Scene, 1, Colour(0.6f, 0.42f, 0.25f), Colour(0.9f, 0.3f, 0.4f)},
    {"Building_Park1x102", 1, 1, Style::Scene, 1, Colour(0.2f, 0.45f, 0.2f), Colour(0.92f, 0.9f, 0.86f)},
    {"Building_Park2x201", 2, 2, Style::Scene, 1, Colour(0.2f, 0.4f, 0.18f), Colour(0.35f, 0.6f, 0.25f)},
    {"Building_Park2x202", 2, 2, Style::Scene, 1, Colour(0.3f, 0.56f, 0.85f), Colour(0.35f, 0.55f, 0.25f)},
    {"Building_Park3x301", 3, 3, Style::Scene, 1, Colour(0.3f, 0.52f, 0.22f), Colour(0.8f, 0.74f, 0.6f)},
    {"Building_Park3x302", 3, 3, Style::Scene, 1, Colour(0.7f, 0.2f, 0.2f), Colour(0.95f, 0.93f, 0.88f)},
    {"Building_Park3x303", 3, 3, Style::Scene, 1, Colour(0.6f, 0.88f, 0.95f, 0.55f), Colour(0.85f, 0.25f, 0.65f)},
    {"Building_Statue1x101", 1, 1, Style::Scene, 1, Colour(0.6f, 0.44f, 0.26f), Colour(0.74f, 0.72f, 0.67f)},
    {"Building_Various1x101", 1, 1, Style::Scene, 1, Colour(0.15f, 0.16f, 0.16f), Colour(0.25f, 0.45f, 0.3f)},
    {"Building_Various1x102", 1, 1, Style::Scene, 1, Colour(0.16f, 0.2f, 0.18f), Colour(1.f, 0.85f, 0.45f)},
    {"Building_Various1x103", 1, 1, Style::Scene, 1, Colour(0.74f, 0.72f, 0.67f), Colour(0.6f, 0.44f, 0.26f)},
    {"Building_Various1x104", 1, 1, Style::Scene, 1, Colour(0.68f, 0.55f, 0.55f), Colour(0.95f, 0.8f, 0.3f)},
    {"Building_Various1x105", 1, 1, Style::Scene, 1, Colour(0.88f, 0.68f, 0.28f), Colour(0.7f, 0.68f, 0.63f)},
    {"Building_Various1x106", 1, 1, Style::Scene, 1, Colour(0.15f, 0.28f, 0.22f), Colour(0.96f, 0.94f, 0.86f)},
    {"Building_Various1x107", 1, 1, Style::Scene, 1, Colour(0.95f, 0.94f, 0.9f), Colour(0.85f, 0.65f, 0.25f)},
    {"Building_Various1x108", 1, 1, Style::Scene, 1, Colour(0.2f, 0.3f, 0.65f), Colour(0.95f, 0.8f, 0.3f)},
    {"Building_Various1x109", 1, 1, Style::Scene, 1, Colour(0.78f, 0.76f, 0.7f), Colour(0.35f, 0.45f, 0.7f)},
    {"Building_Various1x110", 1, 1, Style::Scene, 1, Colour(0.7f, 0.15f, 0.15f), Colour(0.95f, 0.8f, 0.35f)},
    {"Building_Various1x111", 1, 1, Style::Scene, 1, Colour(0.85f, 0.65f, 0.25f), Colour(0.4f, 0.38f, 0.38f)},
    {"Building_Altar1", 1, 1, Style::Scene, 1, Colour(0.55f, 0.53f, 0.5f), Colour(0.95f, 0.92f, 0.82f)},
    {"Building_Altar2", 1, 1, Style::Scene, 1, Colour(0.4f, 0.38f, 0.36f), Colour(0.6f, 0.08f, 0.1f)},
    {"Building_Altar3", 1, 1, Style::Scene, 1, Colour(0.18f, 0.14f, 0.24f), Colour(0.92f, 0.92f, 0.75f)},
    {"Building_Pentagram", 2, 2, Style::Scene, 1, Colour(0.95f, 0.95f, 0.92f), Colour(0.25f, 0.2f, 0.18f)},
    {"Building_Cauldron", 1, 1, Style::Scene, 1, Colour(0.4f, 0.95f, 0.25f), Colour(0.12f, 0.12f, 0.13f)},
    {"Building_Gargoyle", 1, 1, Style::Scene, 1, Colour(0.58f, 0.58f, 0.6f), Colour(1.f, 0.2f, 0.1f)},
    {"Building_Lamppost", 1, 1, Style::Scene, 1, Colour(0.12f, 0.12f, 0.14f), Colour(0.45f, 1.f, 0.45f)},
    {"Building_Portal", 2, 2, Style::Scene, 1, Colour(0.5f, 0.48f, 0.5f), Colour(0.6f, 0.25f, 0.9f)},
    {"Building_Pumpkin1", 1, 1, Style::Scene, 1, Colour(0.95f, 0.52f, 0.1f), Colour(0.3f, 0.4f, 0.15f)},
    {"Building_Pumpkin2", 1, 1, Style::Scene, 1, Colour(0.95f, 0.52f, 0.1f), Colour(0.98f, 0.6f, 0.15f)},
    {"Building_Pumpkin3", 1, 1, Style::Scene, 1, Colour(0.95f, 0.52f, 0.1f), Colour(0.9f, 0.88f, 0.75f)},
    {"Building_Pumpkin4", 1, 1, Style::Scene, 1, Colour(0.95f, 0.52f, 0.1f), Colour(0.55f, 0.38f, 0.22f)},
    {"Building_Pumpkin5", 1, 1, Style::Scene, 1, Colour(0.95f, 0.52f, 0.1f), Colour(0.45f, 0.3f, 0.18f)},
    {"Building_Scarecrow", 1, 1, Style::Scene, 1, Colour(0.45f, 0.35f, 0.25f), Colour(0.9f, 0.78f, 0.4f)},
    {"Building_MapBorder", 1, 1, Style::Rock, 2, Colour(0.45f, 0.43f, 0.4f), Colour(0.35f, 0.33f, 0.3f)},
    {"Building_MapCliff", 1, 1, Style::Rock, 1, Colour(0.55f, 0.5f, 0.42f), Colour(0.4f, 0.36f, 0.3f)},
    {"Building_Invisible1x1", 1, 1, Style::Invisible, 1, Colour(), Colour()},
    {"Building_Tree1x1", 1, 1, Style::Tree, 1, Colour(0.3f, 0.5f, 0.22f), Colour(0.35f, 0.24f, 0.14f)},
    {"Building_Bush1x1", 1, 1, Style::Bush, 1, Colour(0.35f, 0.55f, 0.25f), Colour(0.3f, 0.45f, 0.2f)},
    {"Building_AquaticPlant1x1", 1, 1, Style::Plant, 1, Colour(0.3f, 0.6f, 0.45f), Colour(0.85f, 0.85f, 0.6f)},
    {"Building_Copper1x1", 1, 1, Style::Rock, 1, Colour(0.55f, 0.5f, 0.45f), Colour(0.8f, 0.45f, 0.2f)},
    {"Building_Copper2x2", 2, 2, Style::Rock, 1, Colour(0.55f, 0.5f, 0.45f), Colour(0.8f, 0.45f, 0.2f)},
    {"Building_Gold1x1", 1, 1, Style::Rock, 1, Colour(0.55f, 0.5f, 0.45f), Colour(0.95f, 0.8f, 0.25f)},
    {"Building_Gold2x2", 2, 2, Style::Rock, 1, Colour(0.55f, 0.5f, 0.45f), Colour(0.95f, 0.8f, 0.25f)},
    {"Building_Iron1x1", 1, 1, Style::Rock, 1, Colour(0.55f, 0.5f, 0.45f), Colour(0.3f, 0.3f, 0.35f)},
    {"Building_Iron2x2", 2, 2, Style::Rock, 1, Colour(0.55f, 0.5f, 0.45f), Colour(0.3f, 0.3f, 0.35f)},
};
constexpr int kVariants = 2;
// Buildings of this footprint and above (the wonders, the automaton factory and the
// capacitor) are drawn in pieces.
constexpr int kCutSize = 4;

// A wonder by its level: a stone platform with stacked materials, then the half-built body
// of the wonder without its roof, then the finished wonder, each its own shape.
void paintWonder(IsoPainter& p, const BuildingType& t, int level, const Colour& wall, const Colour& roof) {
    const float W = float(t.fw), H = float(t.fh);
    const std::string name = t.name;
    const Colour stone(0.62f, 0.6f, 0.56f), crate(0.6f, 0.45f, 0.25f);
    p.box(0.1f, 0.1f, W - 0.1f, H - 0.1f, 0, 10.f, stone);
    if (level == 0) {
        for (int i = 0; i < 3; ++i)
            p.box(0.4f + 0.5f * float(i), H - 1.1f, 0.8f + 0.5f * float(i), H - 0.6f, 10.f, 22.f + 4.f * float(i),
                  crate);
        p.box(W - 1.2f, 0.4f, W - 0.5f, 1.1f, 10.f, 18.f, Colour(0.45f, 0.45f, 0.5f));
        // The ground plan marked out in the wonder's own colour tells the sites apart.
        p.box(W / 4, H / 4, W * 3 / 4, H * 3 / 4, 10.f, 13.f, roof);
        return;
    }
    const bool finished = level >= 2;
    if (name == "Building_Observatory") {
        p.cylinder(W / 2, H / 2, 1.2f, 10.f, finished ? 110.f : 60.f, wall, finished ? 40.f : 0.f, roof);
        if (finished) p.box(W / 2 - 0.1f, 0.2f, W / 2 + 0.1f, H / 2, 120.f, 130.f, Colour(0.7f, 0.55f, 0.25f));
    } else if (name == "Building_RoyalGreenHouse") {
        const Colour glass(0.6f, 0.85f, 0.9f, 0.85f);
        p.box(0.4f, 0.4f, W - 0.4f, H - 0.4f, 10.f, finished ? 60.f : 35.f, finished ? glass : wall, 2);
        if (finished) p.gableRoof(0.35f, 0.35f, W - 0.35f, H - 0.35f, 60.f, 36.f, glass.scaled(1.05f), glass, true);
    } else if (name == "Building_ZeppelinHangar") {
        p.box(0.3f, 0.6f, W - 0.3f, H - 1.2f, 10.f, finished ? 70.f : 40.f, wall, 1);
        if (finished) {
            p.gableRoof(0.25f, 0.55f, W - 0.25f, H - 1.15f, 70.f, 40.f, roof, wall, true);
            p.box(W - 0.7f, H - 0.8f, W - 0.5f, H - 0.6f, 10.f, 150.f, Colour(0.35f, 0.3f, 0.28f));
            p.canvas().fillEllipse(p.at(W - 1.6f, H - 0.7f, 150.f), 40.f, 13.f, Colour(0.78f, 0.72f, 0.6f));
        }
    } else {
        p.box(0.3f, 0.3f, W - 0.3f, H - 0.3f, 10.f, finished ? 56.f : 34.f, wall, 2, Colour(0.25f, 0.3f, 0.4f));
        if (finished) {
            p.pyramidRoof(0.25f, 0.25f, W - 0.25f, H - 0.25f, 56.f, 30.f, roof);
            p.cylinder(W / 2, H / 2, 0.7f, 56.f, 140.f, wall, 30.f, roof.scaled(1.1f));
        }
    }
    // The building site: scaffolding poles at the corners of the structure.
    if (!finished)
        for (const float x : {0.3f, W - 0.3f})
            for (const float y : {0.3f, H - 0.3f}) p.box(x - 0.04f, y - 0.04f, x + 0.04f, y + 0.04f, 10.f, 90.f, crate);
}

// The scaffolding a wonder's building steps put up, one stage per image: poles with a low
// walkway, then a higher walkway, then a crane over the back corner.
void paintScaffold(IsoPainter& p, const BuildingType& t, int stage) {
    const float W = float(t.fw), H = float(t.fh);
    const Colour wood(0.55f, 0.4f, 0.22f), plank(0.68f, 0.52f, 0.3f), iron(0.3f, 0.28f, 0.27f);
    const float z = stage == 1 ? 32.f : 72.f;
    if (stage <= 2) {
        for (float x = 0.15f; x <= W - 0.1f; x += (W - 0.3f) / 2.f)
            p.box(x - 0.04f, H - 0.19f, x + 0.04f, H - 0.11f, 0, z + 14.f, wood);
        for (float y = 0.15f; y <= H - 0.1f; y += (H - 0.3f) / 2.f)
            p.box(W - 0.19f, y - 0.04f, W - 0.11f, y + 0.04f, 0, z + 14.f, wood);
        p.box(0.15f, H - 0.3f, W - 0.1f, H - 0.1f, z, z + 3.f, plank);
        p.box(W - 0.3f, 0.15f, W - 0.1f, H - 0.1f, z, z + 3.f, plank);
        return;
    }
    p.box(0.3f, 0.3f, 0.5f, 0.5f, 0, 180.f, iron);
    p.box(0.3f, 0.35f, W * 0.75f, 0.45f, 176.f, 182.f, iron);
    p.box(W * 0.7f, 0.38f, W * 0.72f, 0.42f, 120.f, 176.f, Colour(0.2f, 0.2f, 0.2f));
    p.box(W * 0.66f, 0.32f, W * 0.76f, 0.48f, 112.f, 120.f, Colour(0.5f, 0.45f, 0.4f));
}

void paintBuilding(IsoPainter& p, const BuildingType& t, int level, int variant) {
    const float W = float(t.fw), H = float(t.fh), lv = float(level);
    // Variants differ in hue so neighbours of one type are told apart.
    const Colour wall = Colour::mix(t.wall, Colour(0.9f, 0.85f, 0.75f), 0.15f * float(variant));
    const Colour roof = Colour::mix(t.roof, Colour(0.45f, 0.2f, 0.15f), 0.3f * float(variant));
    const Colour door(0.35f, 0.22f, 0.12f);
    switch (t.style) {
    case Style::Hut: {
        const float z = 18.f + 6.f * lv;
        p.box(0.3f, 0.3f, W - 0.3f, H - 0.3f, 0, z, wall, level + 1);
        p.door(0.7f, H - 0.3f, 0, door);
        if (level == 0) p.pyramidRoof(0.25f, 0.25f, W - 0.25f, H - 0.25f, z, 26.f, roof.scaled(1.2f));
        else p.gableRoof(0.2f, 0.2f, W - 0.2f, H - 0.2f, z, 24.f + 2.f * lv, roof, wall, variant == 0);
        if (level >= 2) p.box(W - 0.8f, 0.5f, W - 0.6f, 0.7f, z, z + 34.f, Colour(0.5f, 0.3f, 0.25f));
        break;
    }
    case Style::Manor: {
        const float z = 34.f + 8.f * lv;
        p.box(0.2f, 0.2f, W - 0.2f, H - 0.2f, 0, z, wall, 2 + level, Colour(0.3f, 0.35f, 0.5f));
        p.door(0.8f, H - 0.2f, 0, door);
        p.pyramidRoof(0.15f, 0.15f, W - 0.15f, H - 0.15f, z, 30.f + 4.f * lv, roof);
        if (level >= 1) p.tree(W - 0.15f, 0.2f, 26.f, Colour(0.3f, 0.55f, 0.25f));
        break;
    }
    case Style::Well:
        p.cylinder(0.5f, 0.5f, 0.22f, 0, 10.f, wall, 0.f, wall);
        p.box(0.3f, 0.48f, 0.33f, 0.52f, 8.f, 34.f, Colour(0.4f, 0.28f, 0.18f));
        p.box(0.67f, 0.48f, 0.7f, 0.52f, 8.f, 34.f, Colour(0.4f, 0.28f, 0.18f));
        p.gableRoof(0.25f, 0.35f, 0.75f, 0.65f, 34.f, 12.f, roof, roof, true);
        break;
    case Style::Granary: {
        // Laid out on a 3 x 3 footprint and stretched to the type's own, so that a larger
        // building (the capacitor) fills its footprint instead of standing in its back corner.
        const float sx = W / 3.f, sy = H / 3.f;
        p.box(0.2f * sx, 0.3f * sy, 1.6f * sx, H - 0.2f, 0, 40.f, wall, 1);
        p.gableRoof(0.15f * sx, 0.25f * sy, 1.65f * sx, H - 0.15f, 40.f, 24.f, roof, wall, false);
        p.cylinder(2.2f * sx, 0.9f * sy, 0.45f * sx, 0, 70.f, Colour(0.82f, 0.76f, 0.6f), 26.f, roof);
        p.cylinder(2.2f * sx, 2.1f * sy, 0.45f * sx, 0, 70.f, Colour(0.82f, 0.76f, 0.6f), 26.f, roof);
        break;
    }
    case Style::Warehouse:
        p.box(0.15f, 0.15f, W - 0.15f, H - 0.15f, 0, 46.f, wall, 1, Colour(0.3f, 0.25f, 0.2f));
        p.gableRoof(0.1f, 0.1f, W - 0.1f, H - 0.1f, 46.f, 30.f, roof, wall, true);
        for (int i = 0; i < 3; ++i)
            p.box(0.3f + 0.35f * float(i), H + 0.0f - 0.1f, 0.6f + 0.35f * float(i), H - 0.05f, 0, 12.f,
                  Colour(0.6f, 0.45f, 0.25f));
        break;
    case Style::Townhall:
        p.box(0.2f, 0.2f, W - 0.2f, H - 0.2f, 0, 56.f, wall, 3, Colour(0.25f, 0.3f, 0.4f));
        p.door(W / 2 - 0.1f, H - 0.2f, 0, door);
        p.pyramidRoof(0.15f, 0.15f, W - 0.15f, H - 0.15f, 56.f, 34.f, roof);
        p.box(W / 2 - 0.4f, H / 2 - 0.4f, W / 2 + 0.4f, H / 2 + 0.4f, 56.f, 130.f, wall, 2);
        p.pyramidRoof(W / 2 - 0.5f, H / 2 - 0.5f, W / 2 + 0.5f, H / 2 + 0.5f, 130.f, 40.f, roof.scaled(1.1f));
        p.canvas().fillEllipse(p.at(W / 2 + 0.4f, H / 2, 110.f), 7.f, 7.f, Colour(0.95f, 0.9f, 0.7f)); // clock
        break;
    case Style::Farm:
        // Bare soil: the crop on it is the farm's sub-sprites, which follow the season. A
        // stack of last harvest by the house tells the farms apart.
        p.field(0.1f, 0.1f, W - 0.1f, 1.9f, Colour(0.45f, 0.33f, 0.2f), Colour(0.36f, 0.26f, 0.16f));
        p.cylinder(2.1f, 2.8f, 0.3f, 0, 22.f, t.roof, 10.f, t.roof.scaled(1.1f));
        p.box(0.3f, 2.1f, 1.6f, H - 0.2f, 0, 30.f, wall, 1);
        p.gableRoof(0.25f, 2.05f, 1.65f, H - 0.15f, 30.f, 22.f, Colour(0.65f, 0.25f, 0.2f), wall, true);
        p.tree(2.6f, 2.5f, 30.f, Colour(0.3f, 0.5f, 0.22f));
        break;
    case Style::Market:
        for (int i = 0; i < 2; ++i) {
            const float x = 0.3f + 0.8f * float(i);
            p.box(x, 0.4f, x + 0.6f, 1.6f, 0, 12.f, Colour(0.55f, 0.4f, 0.25f));
            p.gableRoof(x - 0.05f, 0.35f, x + 0.65f, 1.65f, 22.f, 10.f, i ? roof : Colour(0.9f, 0.85f, 0.7f), roof,
                        false);
        }
        p.cylinder(1.5f, 1.6f, 0.12f, 0, 8.f, Colour(0.6f, 0.45f, 0.25f), 0.f, roof);
        break;
    case Style::Flat:
        p.face({p.at(0.05f, 0.05f, 1.f), p.at(W - 0.05f, 0.05f, 1.f), p.at(W - 0.05f, H - 0.05f, 1.f),
                p.at(0.05f, H - 0.05f, 1.f)},
               wall);
        if (std::string(t.name) == "Building_RoadBlock") p.box(0.2f, 0.45f, W - 0.2f, 0.55f, 0, 16.f, roof);
        break;
    case Style::Rubble:
        for (int i = 0; i < 5; ++i)
            p.box(0.15f + 0.14f * float(i), 0.2f + 0.1f * float((i * 3) % 5), 0.35f + 0.14f * float(i),
                  0.45f + 0.1f * float((i * 3) % 5), 0, 6.f + 3.f * float(i % 3), wall.scaled(0.8f + 0.08f * float(i)));
        break;
    case Style::Tree: p.tree(W / 2, H / 2, 60.f + 8.f * float(variant), wall); break;
    case Style::Bush:
        p.canvas().fillEllipse(p.at(W / 2, H / 2, 8.f), 20.f, 12.f, wall.scaled(0.85f));
        p.canvas().fillEllipse(p.at(W / 2 - 0.1f, H / 2, 12.f), 12.f, 8.f, wall);
        break;
    case Style::Plant:
        p.canvas().fillEllipse(p.at(W / 2, H / 2, 1.f), 22.f, 10.f, wall);
        p.canvas().fillEllipse(p.at(W / 2, H / 2, 4.f), 4.f, 4.f, roof);
        break;
    case Style::Rock:
        p.box(0.15f, 0.2f, W - 0.25f, H - 0.15f, 0, 14.f + 10.f * float(level), wall);
        p.box(0.35f, 0.35f, W - 0.4f, H - 0.45f, 14.f + 10.f * float(level), 24.f + 12.f * float(level),
              wall.scaled(1.1f));
        for (int i = 0; i < 3; ++i)
            p.canvas().fillEllipse(p.at(0.3f + 0.2f * float(i) * W, H - 0.2f, 8.f + 4.f * float(i)), 4.f, 3.f, roof);
        // An ore deposit shows its metal in broad veins over the top, so that the player
        // tells copper, gold and iron apart at a glance.
        if (std::string(t.name).find("x") != std::string::npos)
            for (int i = 0; i < 6; ++i)
                p.canvas().fillEllipse(
                    p.at(0.3f + 0.1f * float(i) * W, 0.35f + 0.08f * float(i % 3) * H, 24.f + 12.f * float(level)),
                    10.f * W, 6.f * W, roof);
        break;
    case Style::Invisible:
    case Style::Scene: break; // drawn by picture()
    case Style::Wonder: paintWonder(p, t, level, wall, roof); break;
    case Style::Workshop:
        p.box(0.2f, 0.2f, W - 0.2f, H - 0.2f, 0, 32.f, wall, 1);
        p.gableRoof(0.15f, 0.15f, W - 0.15f, H - 0.15f, 32.f, 22.f, roof, wall, variant == 1);
        p.box(0.4f, 0.4f, 0.65f, 0.65f, 30.f, 70.f, Colour(0.55f, 0.35f, 0.28f));
        p.canvas().fillEllipse(p.at(0.52f, 0.52f, 80.f), 6.f, 4.f, Colour(0.8f, 0.8f, 0.8f, 0.6f));
        break;
    }
}

ScenePainter scenePainter(const BuildingType& t) {
    if (const ScenePainter painter = decorationPainter(t.name)) return painter;
    if (const ScenePainter painter = workshopPainter(t.name)) return painter;
    throw std::runtime_error(std::string("no scene painter for ") + t.name);
}

int pictureHeight(const BuildingType& t) {
    return t.style == Style::Townhall || t.style == Style::Wonder ? 200 : t.style == Style::Invisible ? 8 : 140;
}

// A type's picture at a level and variant, seen in a view (0 to 3; the same from every side
// but for a scene). A scene's second variant is its mirror image; without the ground cover,
// the picture holds what stands on it only.
Canvas picture(const BuildingType& t, int level, int variant, int view, bool ground = true) {
    IsoPainter p(t.fw, t.fh, pictureHeight(t));
    if (t.style == Style::Scene) {
        Scene scene(p, float(t.fw), view, variant % 2 == 1);
        scenePainter(t)(scene, t.wall, t.roof);
        scene.draw(ground);
    } else {
        paintBuilding(p, t, level, variant);
    }
    return p.canvas();
}

// A flat footprint diamond for the map-filter overlays, tinted by the shader.
Canvas footprint(int fw, int fh) {
    IsoPainter p(fw, fh, 24);
    const float W = float(fw), H = float(fh);
    p.box(0.15f, 0.15f, W - 0.15f, H - 0.15f, 0, 18.f, Colour(0.92f, 0.92f, 0.92f));
    return p.canvas();
}

// Road and pipeline pieces: one per link code (Top, Right, Bottom, Left sides; N none).
void paintNetworkPiece(Canvas& canvas, const std::string& code, bool pipe, int level) {
    const bool linked[4] = {code[0] != 'N', code[1] != 'N', code[2] != 'N', code[3] != 'N'};
    const int top = canvas.height() - 64;
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 128; ++px) {
            float u, v;
            diamondCoordinates(px, py, u, v);
            if (u < 0 || v < 0 || u > 1 || v > 1) continue;
            const float w = pipe ? 0.12f : 0.22f;
            const bool centre = std::fabs(u - 0.5f) < w && std::fabs(v - 0.5f) < w;
            const bool arm = (linked[0] && v < 0.5f && std::fabs(u - 0.5f) < w) ||
                             (linked[1] && u > 0.5f && std::fabs(v - 0.5f) < w) ||
                             (linked[2] && v > 0.5f && std::fabs(u - 0.5f) < w) ||
                             (linked[3] && u < 0.5f && std::fabs(v - 0.5f) < w);
            // A road is paved over its whole tile, the lane laid on the flagstones: the ground
            // under it (a building plot's lawn) never shows through.
            if (!centre && !arm) {
                if (pipe) continue;
                const float su = u * 4.f, sv = v * 4.f;
                const bool joint = std::fabs(su - std::round(su)) < 0.04f || std::fabs(sv - std::round(sv)) < 0.04f;
                Colour stone =
                    Colour::mix(Colour(0.62f, 0.58f, 0.52f), Colour(0.70f, 0.66f, 0.58f), hashNoise(px / 2, py / 2, 9));
                canvas.set(px, top + py, joint ? stone.scaled(0.7f) : stone);
                continue;
            }
            const float edge = std::min(w - std::fabs(u - 0.5f), w - std::fabs(v - 0.5f));
            Colour c;
            if (pipe) c = Colour(0.72f, 0.45f, 0.22f).scaled(edge < 0.03f ? 0.6f : 1.f - 0.2f * hashNoise(px, py, 5));
            else if (level == 0) c = Colour(0.58f, 0.48f, 0.34f).scaled(0.9f + 0.15f * hashNoise(px / 2, py / 2, 7));
            else c = Colour(0.6f, 0.6f, 0.6f).scaled((int(u * 8) + int(v * 8)) % 2 ? 0.92f : 1.02f);
            canvas.set(px, top + py, c);
        }
}

// A picture of a large building, cut into one piece per tile of its footprint's edge, so that
// walkers sort between the pieces. Seen from any side, the tiles along the two front edges
// each own the picture's columns straight above their front edge: the left edge's tiles the
// left half, 64 pixels each, the right edge's the right half, the front corner two columns.
// A piece stands for one map tile; the tile is at the front in some views only and has a
// picture (a region of the whole one) for those. The building looks the same from every side,
// so view e shows the picture's columns with the footprint turned e quarters.
void cutIntoPieces(AtlasWriter& atlas, const BuildingType& t, int level, const std::string& picture, int height,
                   std::string& rectangulars) {
    const int n = t.fw;
    const std::string word = std::string(t.name).substr(std::string("Building_").size());
    static const char* const kViews[4] = {"North", "East", "South", "West"};
    static const char* const kOffsets[4] = {"north", "east", "south", "west"};
    struct Piece {
        std::string offsets[4];
    };
    std::map<std::pair<int, int>, Piece> pieces;
    for (int view = 0; view < 4; ++view)
        for (int c = 0; c < 2 * n - 1; ++c) {
            // The front tile in the turned footprint (u, v), its columns and its screen offset.
            const bool left = c < n - 1, corner = c == n - 1;
            const int u = left || corner ? c : n - 1, v = left || corner ? n - 1 : 2 * n - 2 - c;
            const int column = left || corner ? c : c + 1, width = corner ? 128 : 64;
            const int drop = 32 * (n - 1 - (left ? u : v));
            // Back to the unturned footprint: one inverse quarter turn per view step.
            int x = u, y = v;
            for (int k = 0; k < view; ++k) {
                const int px = y, py = n - 1 - x;
                x = px;
                y = py;
            }
            const std::string part = "L" + std::to_string(level) + "X" + std::to_string(x) + "Y" + std::to_string(y);
            atlas.addRegion("Rectangular_" + word + "_" + kViews[view] + "_" + part, picture, 64 * column, 0, width,
                            height);
            pieces[{x, y}].offsets[view] = std::string(kOffsets[view]) + "X=\"" + (left || corner ? "0" : "64") +
                                           "\" " + kOffsets[view] + "Y=\"" + std::to_string(-drop) + "\"";
        }
    for (const auto& [tile, piece] : pieces) {
        rectangulars += "    <rectangular objectName=\"" + std::string(t.name) + "\" part=\"L" + std::to_string(level) +
                        "X" + std::to_string(tile.first) + "Y" + std::to_string(tile.second) +
                        "\" sizeLogicX=\"1\" sizeLogicY=\"1\" relativePosLogicX=\"" + std::to_string(tile.first) +
                        "\" relativePosLogicY=\"" + std::to_string(tile.second) + "\" level=\"" +
                        std::to_string(level) + "\">\n        <offsets";
        for (const std::string& offset : piece.offsets)
            if (!offset.empty()) rectangulars += " " + offset;
        rectangulars += "/>\n    </rectangular>\n";
    }
}
} // namespace

void paintBuildings(AtlasWriter& atlas, std::string& rectangulars) {
    static const char* const kViews[4] = {"North", "East", "South", "West"};
    for (const BuildingType& t : kBuildings) {
        const int height = pictureHeight(t);
        // One picture serves every view of a building that looks the same from every side; the
        // game fills the missing directions with it.
        const int views = t.style == Style::Scene ? 4 : 1;
        for (int level = 0; level < t.levels; ++level)
            for (int variant = 0; variant < kVariants; ++variant)
                for (int view = 0; view < views; ++view) {
                    const std::string name = std::string(t.name) + "_" + std::to_string(level) + "_" +
                                             std::to_string(variant) + "_" + kViews[view];
                    const Canvas image = picture(t, level, variant, view).croppedTop();
                    atlas.add(name, image);
                    // The pieces show no variant.
                    if (t.fw >= kCutSize && variant == 0)
                        cutIntoPieces(atlas, t, level, name, image.height(), rectangulars);
                }
        atlas.add(std::string(t.name) + "_-1_0_North", footprint(t.fw, t.fh).croppedTop());
        // A wonder's scaffolding, the sub-sprites its steps switch on: drawn on the building's
        // own canvas so that it stands where the building does.
        if (t.style == Style::Wonder)
            for (int stage = 1; stage <= 3; ++stage) {
                IsoPainter p(t.fw, t.fh, height);
                paintScaffold(p, t, stage);
                const std::string word = std::string(t.name).substr(std::string("Building_").size());
                atlas.add("Subsprite_Building_Scaffold" + std::to_string(stage) + "_" + word + "_North",
                          p.canvas().croppedTop());
            }
    }
    // Roads link to roads (R). Pipelines link to pipes (P) and, where a pipe goes on under a
    // road, to the road (R); a pipe whose only links lead under roads shows as unconnected,
    // so an R comes with at least one P.
    for (int level = 0; level < 2; ++level)
        for (int mask = 0; mask < 16; ++mask) {
            std::string code(4, 'N');
            for (int s = 0; s < 4; ++s) code[size_t(s)] = (mask >> s) & 1 ? 'R' : 'N';
            Canvas piece(128, 64);
            paintNetworkPiece(piece, code, false, level);
            atlas.add("Circuit_" + code + "_Road_" + std::to_string(level) + "_0", piece);
        }
    const char pipeLetters[3] = {'N', 'P', 'R'};
    for (int mask = 0; mask < 81; ++mask) {
        std::string code(4, 'N');
        for (int s = 0, m = mask; s < 4; ++s, m /= 3) code[size_t(s)] = pipeLetters[m % 3];
        if (code.find('R') != std::string::npos && code.find('P') == std::string::npos) continue;
        Canvas piece(128, 72);
        paintNetworkPiece(piece, code, true, 0);
        atlas.add("Circuit_" + code + "_Pipeline_0_0", piece);
    }
}

std::optional<BuildingPicture> buildingPicture(const std::string& type) {
    for (const BuildingType& t : kBuildings) {
        if (type != t.name) continue;
        BuildingPicture shown{picture(t, 0, 0, 0), 0, 0, 0, 0};
        const Canvas standing = t.style == Style::Scene ? picture(t, 0, 0, 0, false) : shown.image;
        int x0 = standing.width(), y0 = standing.height(), x1 = 0, y1 = 0;
        for (int y = 0; y < standing.height(); ++y)
            for (int x = 0; x < standing.width(); ++x)
                if (standing.get(x, y).a > 0.05f) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x + 1);
                    y1 = std::max(y1, y + 1);
                }
        // A scene with nothing standing (a bare bed) shows its whole picture.
        if (x1 <= x0) x0 = y0 = 0, x1 = standing.width(), y1 = standing.height();
        shown.x0 = x0;
        shown.y0 = y0;
        shown.x1 = x1;
        shown.y1 = y1;
        return shown;
    }
    return std::nullopt;
}

std::vector<std::string> sceneTypeNames() {
    std::vector<std::string> names;
    for (const BuildingType& t : kBuildings)
        if (t.style == Style::Scene) names.push_back(t.name);
    return names;
}

std::vector<EffectBuilding> effectBuildingTypes() {
    std::vector<EffectBuilding> types;
    for (const BuildingType& t : kBuildings)
        if (t.style != Style::Flat && t.style != Style::Rubble && t.style != Style::Tree && t.style != Style::Bush &&
            t.style != Style::Plant && t.style != Style::Rock && t.style != Style::Invisible)
            types.push_back({t.name, t.fw, t.fh});
    return types;
}
