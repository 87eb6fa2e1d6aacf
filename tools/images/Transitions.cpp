#include "Painters.h"
#include "TerrainLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Sides and corners of a tile that touch building ground, as the transition names mean them:
// sides Top, Right, Bottom, Left are the diamond's upper-right, lower-right, lower-left and
// upper-left edges; corners Top, Right, Bottom, Left its vertices.
enum Source { T = 1, R = 2, B = 4, L = 8, cT = 16, cR = 32, cB = 64, cL = 128, All = 256 };

struct TransitionKind {
    std::string name;
    int sources;
};

// One family in its Top form; the other three forms turn every side and corner by one step.
struct Family {
    const char* name;
    int top;
};

int turn(int sources) {
    int out = sources & All;
    const int sides[4] = {T, R, B, L}, corners[4] = {cT, cR, cB, cL};
    for (int i = 0; i < 4; ++i) {
        if (sources & sides[i]) out |= sides[(i + 1) % 4];
        if (sources & corners[i]) out |= corners[(i + 1) % 4];
    }
    return out;
}

std::vector<TransitionKind> transitionKinds() {
    static const Family families[] = {{"Half", T},
                                      {"Corner", cT},
                                      {"DCorn", cT | cR},
                                      {"DCornOp", cT | cB},
                                      {"TCorn", cR | cB | cL},
                                      {"3Quart", R | B | cB},
                                      {"U", R | B | L | cB | cL}, // UTop: R, B, L
                                      {"3QuartsCorn", cT | R | B | cB},
                                      {"DCornHalf", B | cT | cR},
                                      {"CornHalf", cT | R},
                                      {"OpCornHalf", cT | B}};
    static const char* directions[4] = {"Top", "Right", "Bottom", "Left"};
    std::vector<TransitionKind> kinds = {{"Transition_Full", T | R | B | L | All},
                                         {"Transition_Building", All},
                                         {"Transition_ParallelH", T | B},
                                         {"Transition_ParallelV", L | R},
                                         {"Transition_Corners", cT | cR | cB | cL}};
    for (const Family& f : families) {
        int s = f.top;
        for (int d = 0; d < 4; ++d) {
            kinds.push_back({std::string("Transition_") + f.name + directions[d], s});
            s = turn(s);
        }
    }
    return kinds;
}

float coverage(int sources, float u, float v, float noise) {
    if (sources & All) return 1.f;
    float d = 10.f;
    if (sources & T) d = std::min(d, v);
    if (sources & R) d = std::min(d, 1.f - u);
    if (sources & B) d = std::min(d, 1.f - v);
    if (sources & L) d = std::min(d, u);
    auto corner = [&](float cu, float cv) { return std::hypot(u - cu, v - cv) * 0.8f; };
    if (sources & cT) d = std::min(d, corner(0, 0));
    if (sources & cR) d = std::min(d, corner(1, 0));
    if (sources & cB) d = std::min(d, corner(1, 1));
    if (sources & cL) d = std::min(d, corner(0, 1));
    d += (noise - 0.5f) * 0.2f;
    return std::clamp((0.42f - d) / 0.22f, 0.f, 1.f);
}

void paintOverlay(Canvas& canvas, int cellX, int cellY, int sources, bool paving, int seed) {
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 128; ++px) {
            float u, v;
            diamondCoordinates(px, py, u, v);
            const float e = 0.012f;
            if (u < -e || v < -e || u > 1.f + e || v > 1.f + e) continue;
            u = std::clamp(u, 0.f, 1.f);
            v = std::clamp(v, 0.f, 1.f);
            const float a = coverage(sources, u, v, smoothNoise(float(px), float(py), 9.f, seed));
            if (a <= 0.f) continue;
            const float grain = hashNoise(px / 2, py / 2, seed);
            Colour c = Colour::mix(Colour(0.50f, 0.39f, 0.26f), Colour(0.60f, 0.48f, 0.33f),
                                   smoothNoise(float(px), float(py), 14.f, seed + 3));
            if (grain > 0.9f) c = c.scaled(0.85f);
            if (paving) {
                // The ground of a building's plot is a mown lawn, striped along the tile's u axis
                // so that the stripes run on from tile to tile: it must never read as the grey
                // flagstones of a road.
                const bool light = int(std::floor(u * 6.f)) % 2 == 0;
                c = light ? Colour(0.52f, 0.72f, 0.30f) : Colour(0.44f, 0.63f, 0.25f);
                c = c.scaled(0.94f + 0.1f * grain);
                if (grain > 0.985f) c = Colour(0.95f, 0.92f, 0.70f); // daisies
            }
            canvas.set(cellX + px, cellY + py, c.withAlpha(paving ? 1.f : a));
        }
}
} // namespace

void paintTransitions(const std::string& imageDir, const std::string& xmlDir) {
    // The transition program scales by the map atlas size, so the texture shares it.
    Canvas canvas(terrain::AtlasWidth, terrain::AtlasHeight);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TextureAtlas imagePath=\"transition_texture.png\">\n";
    const int variants = 2;
    int slot = 0;
    for (const TransitionKind& kind : transitionKinds())
        for (int variant = 0; variant < variants; ++variant, ++slot) {
            const int x = (slot % 8) * 128, y = (slot / 8) * 64;
            const bool paving = kind.name == "Transition_Building";
            paintOverlay(canvas, x, y, kind.sources, paving, 9000 + slot * 13);
            xml += "    <sprite n=\"" + kind.name + "_" + std::to_string(variant) + "\" x=\"" + std::to_string(x) +
                   "\" y=\"" + std::to_string(y) + "\" w=\"128\" h=\"64\"/>\n";
        }
    xml += "</TextureAtlas>\n";
    canvas.savePng(imageDir + "/transition_texture.png");
    writeText(xmlDir + "/transitionsData.xml", xml);
}
