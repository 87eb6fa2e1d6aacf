// The animation data drawn over the object atlas: the walkers' whole-sprite animations, the
// effects played over objects (a building set down, a house rising or falling a level, a
// haunting ghost, a smoking ruin, steam in a road's pipe) and the sub-sprites, with the
// animation files that describe them ("animations.xml", "partialanimations.xml" and their
// SubTexture atlases).
#include "Painters.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

namespace {
constexpr int kEffectFrames = 8;
constexpr int kHouseFxSize = 160;

// The walker images are named by screen direction (North up, clockwise); the game names
// directions on the map grid, whose North runs up and to the right on screen.
const std::map<std::string, std::string> kScreenImageOfDirection = {
    {"North", "North_East"}, {"East", "South_East"},  {"South", "South_West"}, {"West", "North_West"},
    {"North_East", "East"},  {"South_East", "South"}, {"South_West", "West"},  {"North_West", "North"},
};

// A puff of dust that grows and fades over the placement effect's frames.
Canvas dustFrame(int frame) {
    Canvas c(128, 80);
    const float t = float(frame + 1) / float(kEffectFrames);
    for (int i = 0; i < 9; ++i) {
        const float angle = float(i) * 0.698f;
        const float r = 12.f + 38.f * t;
        const Point centre{64.f + std::cos(angle) * r, 56.f + std::sin(angle) * r * 0.45f - 10.f * t};
        c.fillEllipse(centre, 10.f + 8.f * t, 7.f + 5.f * t, Colour(0.82f, 0.76f, 0.64f, 0.75f * (1.f - t) + 0.05f));
    }
    return c;
}

// A house rising a level: golden sparks climbing around it, more of them and brighter the
// higher the level reached (tier 0, 1 or 2).
Canvas upgradeFrame(int tier, int frame, int frames) {
    Canvas c(kHouseFxSize, kHouseFxSize);
    const float t = float(frame) / float(frames - 1);
    const int sparks = 10 + 6 * tier;
    const Colour gold = tier == 2   ? Colour(1.f, 0.95f, 0.55f)
                        : tier == 1 ? Colour(1.f, 0.82f, 0.3f)
                                    : Colour(0.95f, 0.7f, 0.2f);
    for (int i = 0; i < sparks; ++i) {
        const float phase = float(i) / float(sparks);
        const float x = 16.f + 128.f * hashNoise(i, tier, 3);
        const float rise = std::fmod(t + phase, 1.f);
        const float y = 150.f - 130.f * rise;
        const float r = 5.f + 2.f * float(tier) + 3.f * (1.f - rise);
        c.fillEllipse({x, y}, r, r * 1.4f, gold.withAlpha(0.95f - 0.5f * rise));
        c.fillEllipse({x, y}, r * 0.45f, r * 0.6f, Colour(1.f, 1.f, 0.9f));
    }
    return c;
}

// A house falling a level: grey-brown rubble dust slumping down and spreading, heavier the
// larger the house was.
Canvas downgradeFrame(int tier, int frame, int frames) {
    Canvas c(kHouseFxSize, kHouseFxSize);
    const float t = float(frame) / float(frames - 1);
    const int puffs = 8 + 4 * tier;
    for (int i = 0; i < puffs; ++i) {
        const float angle = float(i) / float(puffs) * 6.283f;
        const float spread = 20.f + 50.f * t;
        const Point centre{80.f + std::cos(angle) * spread, 40.f + 90.f * t + std::sin(angle) * spread * 0.4f};
        const float r = 12.f + 4.f * float(tier) + 10.f * t;
        c.fillEllipse(centre, r, r * 0.7f, Colour(0.42f, 0.38f, 0.34f, 0.9f - 0.45f * t));
    }
    return c;
}

// The ghost that floats over a haunted house: a pale sheet bobbing and swaying, looping.
Canvas ghostFrame(int frame, int frames) {
    Canvas c(64, 96);
    const float a = float(frame) / float(frames) * 6.283f;
    const float bob = 6.f * std::sin(a), sway = 4.f * std::sin(a * 0.5f);
    const Colour sheet(0.86f, 0.9f, 1.f, 0.85f);
    c.fillEllipse({32.f + sway, 30.f + bob}, 20.f, 22.f, sheet);
    c.fillRect(int(12.f + sway), int(30.f + bob), 40, 38, sheet);
    for (int k = 0; k < 4; ++k) // the ragged hem
        c.fillEllipse({17.f + sway + 10.f * float(k), 68.f + bob + 3.f * std::sin(a + float(k))}, 6.f, 8.f, sheet);
    c.fillEllipse({25.f + sway, 28.f + bob}, 4.f, 6.f, Colour(0.1f, 0.1f, 0.2f));
    c.fillEllipse({39.f + sway, 28.f + bob}, 4.f, 6.f, Colour(0.1f, 0.1f, 0.2f));
    c.fillEllipse({32.f + sway, 44.f + bob}, 5.f, 4.f, Colour(0.1f, 0.1f, 0.2f));
    return c;
}

// Smoke rising from a fresh ruin: dark puffs that climb, grow and thin out.
Canvas smokeFrame(int frame, int frames) {
    Canvas c(128, 160);
    const float t = float(frame) / float(frames - 1);
    for (int i = 0; i < 7; ++i) {
        const float rise = std::fmod(t * 1.5f + float(i) / 7.f, 1.f);
        const Point centre{64.f + 18.f * std::sin(float(i) * 2.1f + rise * 3.f), 140.f - 120.f * rise};
        const float r = 10.f + 22.f * rise;
        c.fillEllipse(centre, r, r * 0.85f, Colour(0.22f, 0.2f, 0.2f, (0.85f - 0.6f * rise) * (1.f - 0.5f * t)));
    }
    return c;
}

// Steam escaping along a road where a pipe runs under it: white wisps, looping.
Canvas steamFrame(int frame, int frames) {
    Canvas c(128, 96);
    const float t = float(frame) / float(frames);
    for (int i = 0; i < 5; ++i) {
        const float rise = std::fmod(t + float(i) / 5.f, 1.f);
        const Point centre{40.f + 12.f * float(i) + 8.f * std::sin(rise * 6.283f), 84.f - 60.f * rise};
        const float r = 8.f + 12.f * rise;
        c.fillEllipse(centre, r, r * 0.8f, Colour(0.95f, 0.96f, 1.f, 0.9f - 0.6f * rise));
    }
    return c;
}

struct OverlayEffect {
    const char* image; // atlas name "Fx_<image>_<frame>"
    int frames;
    std::function<Canvas(int)> paint;
};

const std::vector<OverlayEffect>& overlayEffects() {
    static const std::vector<OverlayEffect> effects = [] {
        std::vector<OverlayEffect> list;
        constexpr int kLevelFrames = 14;
        static const char* const up[] = {"Up0", "Up1", "Up2"};
        static const char* const down[] = {"Down0", "Down1", "Down2"};
        for (int tier = 0; tier < 3; ++tier) {
            list.push_back({up[tier], kLevelFrames, [tier](int f) { return upgradeFrame(tier, f, kLevelFrames); }});
            list.push_back({down[tier], kLevelFrames, [tier](int f) { return downgradeFrame(tier, f, kLevelFrames); }});
        }
        list.push_back({"Ghost", 16, [](int f) { return ghostFrame(f, 16); }});
        list.push_back({"Smoke", 24, [](int f) { return smokeFrame(f, 24); }});
        list.push_back({"Steam", 12, [](int f) { return steamFrame(f, 12); }});
        return list;
    }();
    return effects;
}

// Where each effect plays: the object type, the part's name (the one the game asks for), the
// effect's image, its place over the object's sprite (pixels right and up from the sprite's
// bottom-left corner, which centres it on the footprint) and whether it loops.
struct EffectUse {
    std::string object, part, image;
    int x, y;
    bool loops;
};

std::vector<EffectUse> effectUses() {
    std::vector<EffectUse> uses;
    // A house is 64 * (w + h) pixels wide.
    for (const auto& [house, width] :
         {std::pair<std::string, int>{"Building_HousePoor", 256}, {"Building_HouseRich", 384}}) {
        const int x = (width - kHouseFxSize) / 2;
        const char* const tiers[] = {"02", "36", "710"};
        for (int tier = 0; tier < 3; ++tier) {
            uses.push_back({house, std::string("FxUpgrade") + tiers[tier], "Up" + std::to_string(tier), x, 16, false});
            uses.push_back(
                {house, std::string("FxDowngrade") + tiers[tier], "Down" + std::to_string(tier), x, 16, false});
        }
        uses.push_back({house, "Ghost00LittleHouse", "Ghost", (width - 64) / 2, 80, true});
    }
    uses.push_back({"Building_Remains", "Fx0", "Smoke", 0, 8, false});
    for (const char* road : {"Building_Road", "Building_RoadBlock"})
        uses.push_back({road, "SteamFx", "Steam", 0, 0, true});
    // A farmer on each of a farm's three field columns, on the middle of the column.
    for (const std::string& farm : farmTypeNames())
        for (int i = 0; i < 3; ++i)
            uses.push_back({farm, "Farmer" + std::to_string(i + 1), "Farmer", 148 + 64 * i, 142 - 32 * i, true});
    return uses;
}

std::string frameName(int frame) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", frame);
    return buffer;
}

std::string subTexture(const std::string& name, const AtlasWriter::Placement& p, const std::string& trim) {
    return "    <SubTexture name=\"" + name + "\" x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"" + std::to_string(p.width) + "\" height=\"" + std::to_string(p.height) + "\"" + trim + "/>\n";
}

// The same place over the object in every view: the object's picture is the same from every side.
std::string relativePositions(int x, int y) {
    std::string positions;
    for (const char* d : {"North", "East", "South", "West"})
        positions += std::string(" relativePosition") + d + "X=\"" + std::to_string(x) + "\" relativePosition" + d +
                     "Y=\"" + std::to_string(y) + "\"";
    return positions;
}

void writeOrThrow(const std::string& path, const std::string& text) {
    if (!writeText(path, text)) throw std::runtime_error("cannot write " + path);
}
} // namespace

// The script's resource names, in their order.
const char* const kResources[kResourceCount] = {
    "Potato", "Wheat", "Barley", "Pumpkin",  "Jewels", "Wood",      "Stone", "Iron",           "Utensils",
    "Copper", "Gold",  "Beer",   "Absinthe", "Bread",  "Fish",      "Silk",  "ElegantOutfits", "Coal",
    "Steam",  "Tools", "Flour",  "Lens",     "Orchid", "Clockwork", "Gasbag"};

// A storage's piles and a carrier's load are drawn in the colour of their resource, each set
// apart from every other by at least a fifth of the range in one channel, so the player tells
// the goods apart at a glance: the crops in their own colours, the metals as their metal, the
// finished goods in colours of their own.
Colour resourceColour(int index) {
    static const Colour colours[kResourceCount] = {
        Colour(0.75f, 0.60f, 0.35f), // Potato
        Colour(0.95f, 0.85f, 0.30f), // Wheat
        Colour(0.80f, 0.75f, 0.55f), // Barley
        Colour(1.00f, 0.50f, 0.05f), // Pumpkin
        Colour(0.15f, 0.85f, 0.80f), // Jewels
        Colour(0.45f, 0.25f, 0.05f), // Wood
        Colour(0.55f, 0.55f, 0.60f), // Stone
        Colour(0.30f, 0.35f, 0.50f), // Iron
        Colour(0.75f, 0.80f, 1.00f), // Utensils
        Colour(0.80f, 0.35f, 0.30f), // Copper
        Colour(1.00f, 0.75f, 0.00f), // Gold
        Colour(0.70f, 0.45f, 0.00f), // Beer
        Colour(0.45f, 0.90f, 0.25f), // Absinthe
        Colour(1.00f, 0.62f, 0.38f), // Bread
        Colour(0.35f, 0.60f, 0.90f), // Fish
        Colour(1.00f, 0.55f, 0.75f), // Silk
        Colour(0.55f, 0.15f, 0.55f), // ElegantOutfits
        Colour(0.10f, 0.10f, 0.10f), // Coal
        Colour(1.00f, 1.00f, 1.00f), // Steam
        Colour(0.35f, 0.10f, 0.35f), // Tools
        Colour(1.00f, 1.00f, 0.78f), // Flour
        Colour(0.55f, 0.95f, 1.00f), // Lens
        Colour(0.80f, 0.35f, 1.00f), // Orchid
        Colour(0.55f, 0.65f, 0.10f), // Clockwork
        Colour(0.90f, 0.10f, 0.10f), // Gasbag
    };
    if (index < 0 || index >= kResourceCount) throw std::out_of_range("no resource " + std::to_string(index));
    return colours[index];
}

void paintEffects(AtlasWriter& atlas) {
    for (int f = 0; f < kEffectFrames; ++f) atlas.add("Fx_Set_" + std::to_string(f), dustFrame(f));
    for (const OverlayEffect& effect : overlayEffects())
        for (int f = 0; f < effect.frames; ++f)
            atlas.add(std::string("Fx_") + effect.image + "_" + std::to_string(f), effect.paint(f));
}

void paintObjectSubSprites(AtlasWriter& atlas) {
    // A carrier's load: a crate of the resource's colour on its shoulder, drawn once (the
    // catalog mirrors it for the other directions).
    int index = 0;
    for (const char* resource : kResources) {
        Canvas crate(14, 12);
        crate.fillRect(0, 2, 14, 10, resourceColour(index).scaled(0.8f));
        crate.fillRect(1, 0, 12, 3, resourceColour(index));
        crate.fillRect(0, 6, 14, 1, resourceColour(index).scaled(0.5f));
        atlas.add(std::string("Subsprite_RessourceCarrier_") + resource + "_Carrier_South", crate);
        ++index;
    }
    // The pipeline that shows under a road piece crossed by a pipe.
    Canvas pipe(128, 64);
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 128; ++px) {
            float u, v;
            diamondCoordinates(px, py, u, v);
            if (u < 0 || v < 0 || u > 1 || v > 1 || std::fabs(v - 0.5f) > 0.08f) continue;
            pipe.set(px, py, Colour(0.72f, 0.45f, 0.22f).scaled(std::fabs(v - 0.5f) > 0.06f ? 0.6f : 1.f));
        }
    // Set "Pipeline_Road" is the road's own "Pipeline" image; set "Road" the one a road asks
    // for by its word.
    atlas.add("Subsprite_Building_Pipeline_Road_North", pipe);
    atlas.add("Subsprite_Building_Road_North", pipe);
    // The barrier that a roadblock shows over the road piece it replaced: two red posts
    // and a bar across the road.
    Canvas barrier(128, 64);
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 128; ++px) {
            float u, v;
            diamondCoordinates(px, py, u, v);
            if (u < 0 || v < 0 || u > 1 || v > 1) continue;
            const bool bar = std::fabs(u - 0.5f) < 0.05f && v > 0.2f && v < 0.8f;
            const bool post =
                std::fabs(u - 0.5f) < 0.09f && (std::fabs(v - 0.2f) < 0.05f || std::fabs(v - 0.8f) < 0.05f);
            if (!bar && !post) continue;
            barrier.set(px, py, post ? Colour(0.45f, 0.1f, 0.08f) : Colour(0.85f, 0.2f, 0.15f));
        }
    atlas.add("Subsprite_Building_Blocker_RoadBlock_North", barrier);
    atlas.add("Subsprite_Building_RoadBlock_North", barrier);
}

namespace {
// A caravan also takes off and lands, with the frames of its flight.
std::vector<std::string> walkerStates(const std::string& type) {
    if (type == "Unit_CaravanImport" || type == "Unit_CaravanExport") return {"Walking", "TakeOff", "Landing"};
    return {"Walking"};
}
} // namespace

void writeObjectAnimationFiles(const AtlasWriter& atlas, const std::vector<std::string>& pages,
                               const std::string& xmlDir) {
    std::map<int, std::string> walkerAtlases, partAtlases;
    const std::vector<EffectUse> uses = effectUses();
    for (const AtlasWriter::Placement& p : atlas.placements()) {
        // Walker frames: "Unit_<Type>_Walk_<ScreenDir>_<frame>".
        const size_t walk = p.name.find("_Walk_");
        if (p.name.rfind("Unit_", 0) == 0 && walk != std::string::npos) {
            const std::string type = p.name.substr(0, walk);
            const std::string rest = p.name.substr(walk + 6);
            const size_t last = rest.rfind('_');
            const std::string screen = rest.substr(0, last);
            const int frame = std::stoi(rest.substr(last + 1)) + 1;
            for (const auto& [direction, image] : kScreenImageOfDirection)
                if (image == screen)
                    for (const std::string& state : walkerStates(type))
                        // The figure stands on the middle of its tile.
                        walkerAtlases[p.page] +=
                            subTexture(type + "00_" + state + "_" + direction + "/" + frameName(frame), p,
                                       " frameX=\"-48\" frameY=\"20\"");
        }
        if (p.name.rfind("Fx_Set_", 0) == 0) {
            const int frame = std::stoi(p.name.substr(7)) + 1;
            for (const EffectBuilding& type : effectBuildingTypes())
                partAtlases[p.page] += subTexture(type.name + "_FxSet/" + frameName(frame), p, "");
        } else if (p.name.rfind("Fx_", 0) == 0) {
            const size_t last = p.name.rfind('_');
            const std::string image = p.name.substr(3, last - 3);
            const int frame = std::stoi(p.name.substr(last + 1)) + 1;
            for (const EffectUse& use : uses)
                if (use.image == image)
                    partAtlases[p.page] += subTexture(use.object + "_" + use.part + "/" + frameName(frame), p, "");
        }
    }

    std::string animations = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>\n    <filenames>\n";
    for (const auto& [page, body] : walkerAtlases) {
        const std::string file = "atlas/walkers_" + std::to_string(page) + ".xml";
        writeOrThrow(xmlDir + "/" + file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" +
                                              pages.at(size_t(page)) + "\">\n" + body + "</TextureAtlas>\n");
        animations += "        <filename value=\"" + file + "\"/>\n";
    }
    animations += "    </filenames>\n";
    for (const std::string& type : walkerTypeNames())
        for (const std::string& state : walkerStates(type))
            animations += "    <animation object=\"" + type + "00\" animationName=\"" + state + "\"/>\n";
    animations += "</animations>\n";
    writeOrThrow(xmlDir + "/animations.xml", animations);

    std::string parts = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<partialanimations>\n    <filenames>\n";
    for (const auto& [page, body] : partAtlases) {
        const std::string file = "atlas/parts_" + std::to_string(page) + ".xml";
        writeOrThrow(xmlDir + "/" + file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" +
                                              pages.at(size_t(page)) + "\">\n" + body + "</TextureAtlas>\n");
        parts += "        <filename value=\"" + file + "\"/>\n";
    }
    parts += "    </filenames>\n";
    // The dust of a building being set down: played once when the building is placed, whether
    // or not the building works yet (a part of a building at rest plays its disabled state), its
    // cloud (centred 64 pixels right of and 24 up from its frame's corner) on the middle of the
    // footprint, which lies 32 (w + h) right of and 16 (w + h) up from the sprite's corner.
    for (const EffectBuilding& type : effectBuildingTypes()) {
        const int across = type.fw + type.fh;
        parts += "    <partialanimation object=\"" + type.name + "\" name=\"FxSet\"" +
                 relativePositions(32 * across - 64, 16 * across - 24) +
                 " depth=\"0.5\" stateInitial=\"Invisible\" stateAfter=\"Invisible\" "
                 "disabled=\"RunningOnce\" AffectedByActive=\"true\"/>\n";
    }
    // The effects the game starts on its events; a looping one (the ghost, the steam) runs
    // until the game hides it, the others play once and vanish.
    for (const EffectUse& use : uses) {
        const std::string positions = relativePositions(use.x, use.y);
        // A farmer works only while the farm does. The other effects belong to objects that
        // never work (houses, ruins, roads): their parts play in the disabled state, which is
        // therefore the effect's own running state.
        const bool worker = use.image == "Farmer";
        const char* running = use.loops ? "RunningLoop" : "RunningOnce";
        parts += "    <partialanimation object=\"" + use.object + "\" name=\"" + use.part + "\"" + positions +
                 " depth=\"0.5\" stateInitial=\"Invisible\" stateAfter=\"Invisible\" disabled=\"" +
                 (worker ? "Invisible" : running) + "\" AffectedByActive=\"" + (worker ? "false" : "true") + "\"/>\n";
    }
    parts += "</partialanimations>\n";
    writeOrThrow(xmlDir + "/partialanimations.xml", parts);
}
