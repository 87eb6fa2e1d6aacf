/*
 * Draws the walking figures procedurally and adds them to a sprite atlas. A table gives each type
 * its name, two colours and a load; one drawing routine turns a table row, a direction and a frame
 * into a 32x48 canvas, and the atlas function runs it over all combinations. The names handed out
 * at the end come from the same table, so a new row extends both. Shapes are painted back to
 * front, so the order of the drawing calls decides what covers what.
 */
#include "Painters.h"

#include <cmath>
#include <string>

namespace {
struct WalkerType {
    // Serves as the prefix of the sprite names, so changing it renames all 32 sprites of the type.
    const char* name;
    Colour coat, hat;
    // Selects the case in the load switch at the end of walker(); a value without a case draws
    // nothing.
    int load; // 0 nothing, 1 crate, 2 basket, 3 bundle, 4 raised torch
};

// The walking units drawn so far; one line per type.
const WalkerType kWalkers[] = {
    {"Unit_Carrier", Colour(0.55f, 0.38f, 0.22f), Colour(0.3f, 0.22f, 0.15f), 0},
    {"Unit_GetterFood", Colour(0.3f, 0.55f, 0.3f), Colour(0.85f, 0.8f, 0.6f), 2},
    {"Unit_GetterOther", Colour(0.45f, 0.45f, 0.6f), Colour(0.85f, 0.8f, 0.6f), 1},
    {"Unit_GetterUtensil", Colour(0.6f, 0.45f, 0.3f), Colour(0.3f, 0.3f, 0.32f), 1},
    {"Unit_RandomerMarket", Colour(0.25f, 0.4f, 0.7f), Colour(0.2f, 0.25f, 0.4f), 2},
    {"Unit_RandomerEmporium", Colour(0.55f, 0.25f, 0.55f), Colour(0.2f, 0.15f, 0.25f), 2},
    {"Unit_MigrantPoor", Colour(0.5f, 0.5f, 0.48f), Colour(0.35f, 0.3f, 0.25f), 3},
    {"Unit_MigrantRich", Colour(0.3f, 0.3f, 0.45f), Colour(0.1f, 0.1f, 0.12f), 3},
    {"Unit_EmigrantPoor", Colour(0.42f, 0.4f, 0.38f), Colour(0.3f, 0.25f, 0.2f), 3},
    {"Unit_EmigrantRich", Colour(0.28f, 0.26f, 0.35f), Colour(0.12f, 0.1f, 0.1f), 3},
    {"Unit_CaravanImport", Colour(0.7f, 0.6f, 0.35f), Colour(0.5f, 0.2f, 0.15f), 3},
    {"Unit_CaravanExport", Colour(0.6f, 0.5f, 0.3f), Colour(0.2f, 0.3f, 0.5f), 3},
    {"Unit_Rebel", Colour(0.7f, 0.18f, 0.15f), Colour(0.15f, 0.12f, 0.1f), 4},
    {"Unit_RandomerWell", Colour(0.2f, 0.45f, 0.75f), Colour(0.85f, 0.85f, 0.9f), 2},
    {"Unit_RandomerWash", Colour(0.35f, 0.65f, 0.8f), Colour(0.9f, 0.9f, 0.95f), 3},
    {"Unit_RandomerTheater", Colour(0.75f, 0.2f, 0.45f), Colour(0.95f, 0.8f, 0.2f), 0},
    {"Unit_RandomerHerbalist", Colour(0.35f, 0.6f, 0.25f), Colour(0.55f, 0.4f, 0.2f), 2},
    {"Unit_RandomerKiosk", Colour(0.85f, 0.6f, 0.2f), Colour(0.35f, 0.2f, 0.1f), 1},
    {"Unit_RandomerMaintenance", Colour(0.5f, 0.35f, 0.2f), Colour(0.8f, 0.6f, 0.1f), 1},
    {"Unit_RandomerExorcist", Colour(0.15f, 0.12f, 0.2f), Colour(0.6f, 0.55f, 0.7f), 0},
    {"Unit_RandomerTaxman", Colour(0.2f, 0.2f, 0.25f), Colour(0.1f, 0.1f, 0.1f), 1},
    {"Unit_Poacher", Colour(0.35f, 0.4f, 0.25f), Colour(0.3f, 0.25f, 0.15f), 2},
    {"Unit_RandomerCafe", Colour(0.45f, 0.28f, 0.18f), Colour(0.95f, 0.95f, 0.9f), 2},
    {"Unit_Follower", Colour(0.58f, 0.52f, 0.45f), Colour(0.4f, 0.32f, 0.25f), 3},
    {"Unit_RandomerPublicBath", Colour(0.85f, 0.88f, 0.9f), Colour(0.3f, 0.5f, 0.65f), 3},
};

// Indexed by the same d that walker() turns into an angle, so the order must stay clockwise from
// up, or names and pictures part ways.
const char* const kDirections[8] = {"North", "North_East", "East", "South_East",
                                    "South", "South_West", "West", "North_West"};
// Sets both the number of sprites per direction and the step of the gait, so one full swing always
// spans the frames and the last leads back to the first.
constexpr int kFrames = 4;

// A small figure 32x48 walking towards screen direction d (0 up, clockwise by 45 degrees).
Canvas walker(const WalkerType& t, int direction, int frame) {
    Canvas c(32, 48);
    // Eighths of a turn in radians. Direction 2 gives dx = 1 and dy near 0, a walk to the right; y
    // grows downwards, hence the minus on the cosine.
    const float angle = float(direction) * 0.785398f;
    const float dx = std::sin(angle), dy = -std::cos(angle); // screen direction of travel
    // With four frames the phase runs 0, 1, 0, -1: frames 0 and 2 stand upright, 1 and 3 are
    // opposite strides. The body lifts 1.5 pixels in both strides, while shadow and feet ignore
    // the bob and stay on the ground.
    const float phase = std::sin(float(frame) / float(kFrames) * 6.283185f);
    const float bob = std::fabs(phase) * 1.5f;
    const Point hip{16.f, 33.f - bob};
    // Shadow, then legs swinging along the direction of travel.
    c.fillEllipse(Point{16.f, 45.f}, 8.f, 3.f, Colour(0, 0, 0, 0.3f));
    const Colour trousers = t.coat.scaled(0.55f);
    for (int leg = -1; leg <= 1; leg += 2) {
        // The sign of leg sends the feet opposite ways. Heading east in frame 1, they land at x =
        // 23.5 and 8.5. Vertical swing is halved to suit the slanted view.
        const float swing = phase * float(leg) * 5.f;
        const Point foot{hip.x + float(leg) * 2.5f + dx * swing, 44.f + dy * swing * 0.5f};
        for (int w = -1; w <= 1; ++w)
            c.line(Point{hip.x + float(leg) * 2.5f + float(w), hip.y}, Point{foot.x + float(w), foot.y}, trousers);
    }
    // Body, arms, head; the face shows when walking towards the viewer.
    c.fillEllipse(Point{16.f, 25.f - bob}, 6.5f, 9.f, t.coat);
    c.fillEllipse(Point{16.f - 2.f, 23.f - bob}, 3.f, 5.f, t.coat.scaled(1.15f));
    for (int arm = -1; arm <= 1; arm += 2) {
        // The minus makes each arm swing against the leg on its own side.
        const float swing = -phase * float(arm) * 4.f;
        c.line(Point{16.f + float(arm) * 6.f, 20.f - bob},
               Point{16.f + float(arm) * 7.f + dx * swing, 30.f - bob + dy * swing * 0.4f}, t.coat.scaled(0.8f));
    }
    // True for east and west as well, where dy is only about zero after rounding; the margin of
    // -0.1 absorbs that. The three northward directions show hair instead of a face.
    const bool facing = dy > -0.1f;
    c.fillEllipse(Point{16.f + dx * 1.5f, 12.f - bob}, 4.5f, 4.5f,
                  facing ? Colour(0.93f, 0.78f, 0.62f) : Colour(0.4f, 0.28f, 0.18f));
    c.fillEllipse(Point{16.f, 8.5f - bob}, 5.f, 2.2f, t.hat);
    if (facing) {
        // The eyes shift two pixels towards the side the figure walks to, a little more than the
        // head does.
        c.blend(int(15.f + dx * 2.f), int(12.f - bob), Colour(0.1f, 0.1f, 0.1f));
        c.blend(int(18.f + dx * 2.f), int(12.f - bob), Colour(0.1f, 0.1f, 0.1f));
    }
    // Drawn last, so a load covers the body. Crate and bundle trail behind the walker and the
    // basket goes ahead, by dx alone; heading straight up or down they are centred.
    switch (t.load) {
    case 1: c.fillRect(int(16.f - dx * 8.f) - 5, int(17.f - bob), 10, 9, Colour(0.7f, 0.52f, 0.28f)); break;
    case 2: c.fillEllipse(Point{16.f + dx * 8.f, 28.f - bob}, 5.f, 3.5f, Colour(0.8f, 0.65f, 0.3f)); break;
    case 3: c.fillEllipse(Point{16.f - dx * 6.f, 16.f - bob}, 6.f, 5.f, Colour(0.75f, 0.72f, 0.65f)); break;
    case 4: {
        // A torch held high in the right hand, its flame flickering with the step.
        const Point hand{22.f + dx * 2.f, 16.f - bob};
        for (int w = 0; w <= 1; ++w)
            c.line(Point{hand.x + float(w), hand.y + 6.f}, Point{hand.x + float(w), hand.y - 4.f},
                   Colour(0.35f, 0.22f, 0.1f));
        // Stretches the flame's height by up to a quarter in the stride frames, 3.6 to 4.5; its
        // width stays fixed.
        const float flicker = 1.f + 0.25f * std::fabs(phase);
        c.fillEllipse(Point{hand.x + 0.5f, hand.y - 6.f}, 2.6f, 3.6f * flicker, Colour(0.95f, 0.45f, 0.1f, 0.9f));
        c.fillEllipse(Point{hand.x + 0.5f, hand.y - 5.f}, 1.3f, 2.f * flicker, Colour(1.f, 0.9f, 0.4f));
        break;
    }
    default: break;
    }
    return c;
}
} // namespace

void paintWalkers(AtlasWriter& atlas) {
    for (const WalkerType& t : kWalkers)
        for (int d = 0; d < 8; ++d)
            for (int f = 0; f < kFrames; ++f)
                atlas.add(std::string(t.name) + "_Walk_" + kDirections[d] + "_" + std::to_string(f), walker(t, d, f));
}

// Lists the bare type names in table order, without the direction and frame suffixes.
std::vector<std::string> walkerTypeNames() {
    std::vector<std::string> names;
    for (const WalkerType& t : kWalkers) names.push_back(t.name);
    return names;
}
