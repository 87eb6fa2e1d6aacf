// The animation data drawn over the object atlas: the walkers' whole-sprite animations, the
// building placement effect ("FxSet") and the sub-sprites, with the animation files that
// describe them ("animations.xml", "partialanimations.xml" and their SubTexture atlases).
#include "Painters.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {
constexpr int kEffectFrames = 8;

// The script's resource names, in their order.
const char* const kResources[] = {"Potato", "Wheat",    "Barley",         "Pumpkin", "Jewels", "Wood",     "Stone",
                                  "Iron",   "Utensils", "Copper",         "Gold",    "Beer",   "Absinthe", "Bread",
                                  "Fish",   "Silk",     "ElegantOutfits", "Coal",    "Steam",  "Tools",    "Flour",
                                  "Lens",   "Orchid",   "Clockwork",      "Gasbag"};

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

Colour resourceColour(int index) {
    const float h = float(index) * 0.618f;
    return Colour(0.45f + 0.4f * std::fabs(std::sin(h * 3.1f)), 0.4f + 0.4f * std::fabs(std::sin(h * 5.3f)),
                  0.3f + 0.4f * std::fabs(std::sin(h * 7.7f)));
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

void writeOrThrow(const std::string& path, const std::string& text) {
    if (!writeText(path, text)) throw std::runtime_error("cannot write " + path);
}
} // namespace

void paintEffects(AtlasWriter& atlas) {
    for (int f = 0; f < kEffectFrames; ++f) atlas.add("Fx_Set_" + std::to_string(f), dustFrame(f));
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
            for (const std::string& type : effectBuildingTypes())
                partAtlases[p.page] += subTexture(type + "_FxSet/" + frameName(frame), p, "");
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
    // The dust of a building being set down: played once when the building is placed.
    for (const std::string& type : effectBuildingTypes())
        parts += "    <partialanimation object=\"" + type +
                 "\" name=\"FxSet\" depth=\"0.5\" stateInitial=\"Invisible\" stateAfter=\"Invisible\" "
                 "disabled=\"Invisible\" AffectedByActive=\"true\"/>\n";
    parts += "</partialanimations>\n";
    writeOrThrow(xmlDir + "/partialanimations.xml", parts);
}
