/*
 * Draws the interface's icons onto a Canvas from simple shapes and shrunken building pictures.
 * paintIcon looks a name up in one table after another and hands the canvas to the drawing that
 * the first match selects; iconNames lists names from the same tables, so the two must change
 * together. Shapes are laid out in fractions of the icon's width, y downwards, and are multiplied
 * by s to reach pixels. The tables are built on first use and then shared by reference.
 * resourceIcon stands apart: it makes its own medallion and derives the drawing from a name and an
 * index.
 */
#include "GuiPainter.h"
#include "Painters.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {
constexpr float kPi = 3.14159265f;
const Colour kInk(0.98f, 0.92f, 0.74f);
const Colour kShadow(0.f, 0.f, 0.f, 0.45f);

using Glyph = void (*)(Canvas&, float s);

// Takes the points by value because it scales them in place from fractions to pixels. The shadow
// goes down first, moved by a fixed 1.2 pixels whatever the icon's size. Pass shadow = false for a
// piece lying against another, or its shadow would darken the neighbour already drawn.
void poly(Canvas& c, std::vector<Point> pts, float s, const Colour& col, bool shadow = true) {
    for (Point& p : pts) p = {p.x * s, p.y * s};
    if (shadow) {
        std::vector<Point> sh = pts;
        for (Point& p : sh) p = {p.x + 1.2f, p.y + 1.2f};
        c.fillPolygon(sh, kShadow);
    }
    c.fillPolygon(pts, col);
}

// Unlike poly, the shadow's offset grows with the icon: 0.03 of the width, or about one pixel at
// 32.
void disc(Canvas& c, float x, float y, float r, float s, const Colour& col) {
    c.fillEllipse({(x + 0.03f) * s, (y + 0.03f) * s}, r * s, r * s, kShadow);
    c.fillEllipse({x * s, y * s}, r * s, r * s, col);
}

void bar(Canvas& c, float x0, float y0, float x1, float y1, float s, const Colour& col) {
    poly(c, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, s, col);
}

// A thick polyline made of quads.
void stroke(Canvas& c, const std::vector<Point>& pts, float width, float s, const Colour& col) {
    // Each segment becomes its own quad, spread by half the width to both sides along the unit
    // normal (nx, ny). Neighbouring points must differ, because the segment's length is the
    // divisor. Fewer than two points draw nothing. The quads are not mitred, so sharp corners show
    // a notch on the outside.
    for (size_t i = 1; i < pts.size(); ++i) {
        const Point a = pts[i - 1], b = pts[i];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        const float nx = -dy / len * width / 2.f, ny = dx / len * width / 2.f;
        poly(c, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, s, col);
    }
}

// Samples the curve at 17 points, ends included, and lets stroke join them with 16 straight
// pieces. Angles are in radians and, with y downwards, grow clockwise on the screen.
void arc(Canvas& c, float cx, float cy, float r, float from, float to, float width, float s, const Colour& col) {
    std::vector<Point> pts;
    for (int i = 0; i <= 16; ++i) {
        const float a = from + (to - from) * float(i) / 16.f;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    stroke(c, pts, width, s, col);
}

// Eight tapered teeth, 45 degrees apart, each 0.22 radians to either side at the root and 0.132 at
// the tip. The roots start at 0.7 of the radius, inside the 0.75 body drawn afterwards, so no gap
// opens between them. The hub is painted last in the wood colour to look like a hole.
void gear(Canvas& c, float cx, float cy, float r, float s, const Colour& col) {
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4.f, w = 0.22f;
        poly(c,
             {{cx + r * 0.7f * std::cos(a - w), cy + r * 0.7f * std::sin(a - w)},
              {cx + r * std::cos(a - w * 0.6f), cy + r * std::sin(a - w * 0.6f)},
              {cx + r * std::cos(a + w * 0.6f), cy + r * std::sin(a + w * 0.6f)},
              {cx + r * 0.7f * std::cos(a + w), cy + r * 0.7f * std::sin(a + w)}},
             s, col, false);
    }
    c.fillEllipse({cx * s, cy * s}, r * 0.75f * s, r * 0.75f * s, col);
    c.fillEllipse({cx * s, cy * s}, r * 0.3f * s, r * 0.3f * s, gui::kWood);
}

// Drawn from back to front: the roof overlaps the top of the wall by 0.02, and the door must
// follow the wall or it would be covered.
void house(Canvas& c, float s, const Colour& wall, const Colour& roof) {
    bar(c, 0.3f, 0.48f, 0.7f, 0.74f, s, wall);
    poly(c, {{0.22f, 0.5f}, {0.5f, 0.26f}, {0.78f, 0.5f}}, s, roof);
    bar(c, 0.45f, 0.6f, 0.55f, 0.74f, s, gui::kWood);
}

// Category and building icons: an isometric block in the category's colour.
void block(Canvas& c, float s, const Colour& col, int roof) {
    // Three tints of one colour give the light: a brighter top, a plain left face and a darker
    // right face. They meet at the corner (0.5, 0.58), so moving it means changing all three
    // polygons. roof picks what goes on top: 1 a pitched roof covering the whole top face, 2 a
    // chimney, 3 a brass dome; another value, such as 0, leaves the block flat.
    const Colour top = col.scaled(1.2f), left = col, right = col.scaled(0.7f);
    poly(c, {{0.5f, 0.3f}, {0.78f, 0.44f}, {0.5f, 0.58f}, {0.22f, 0.44f}}, s, top, false);
    poly(c, {{0.22f, 0.44f}, {0.5f, 0.58f}, {0.5f, 0.8f}, {0.22f, 0.66f}}, s, left, false);
    poly(c, {{0.5f, 0.58f}, {0.78f, 0.44f}, {0.78f, 0.66f}, {0.5f, 0.8f}}, s, right, false);
    const Colour roofCol(0.55f, 0.22f, 0.16f);
    if (roof == 1) poly(c, {{0.22f, 0.44f}, {0.5f, 0.16f}, {0.78f, 0.44f}, {0.5f, 0.58f}}, s, roofCol, false);
    if (roof == 2) bar(c, 0.56f, 0.14f, 0.64f, 0.5f, s, Colour(0.3f, 0.3f, 0.32f));
    if (roof == 3) c.fillEllipse({0.5f * s, 0.34f * s}, 0.16f * s, 0.12f * s, gui::kBrassLight);
}

// The number beside each colour is the roof code that block understands. paintIcon asks this table
// before the picture list, so a type entered in both would get the block and not its picture.
const std::map<std::string, std::pair<Colour, int>>& buildingLooks() {
    static const std::map<std::string, std::pair<Colour, int>> looks = {
        {"Building_HousePoor", {Colour(0.75f, 0.62f, 0.45f), 1}},
        {"Building_HouseRich", {Colour(0.85f, 0.80f, 0.70f), 1}},
        {"Building_Road", {Colour(0.55f, 0.52f, 0.48f), 0}},
        {"Building_RoadBlock", {Colour(0.60f, 0.35f, 0.25f), 0}},
        {"Building_BridgeStart", {Colour(0.50f, 0.40f, 0.30f), 0}},
        {"Building_Pipeline", {Colour(0.62f, 0.48f, 0.30f), 0}},
        {"Building_Townhall", {Colour(0.80f, 0.78f, 0.72f), 3}},
        {"Building_Taxman", {Colour(0.70f, 0.66f, 0.55f), 1}},
        {"Building_Granary", {Colour(0.80f, 0.66f, 0.35f), 1}},
        {"Building_Warehouse", {Colour(0.55f, 0.42f, 0.30f), 1}},
        {"Building_Commerce", {Colour(0.40f, 0.55f, 0.70f), 1}},
        {"Building_FarmWheat", {Colour(0.90f, 0.80f, 0.35f), 0}},
        {"Building_FarmBarley", {Colour(0.75f, 0.70f, 0.35f), 0}},
        {"Building_FarmPotatoe", {Colour(0.60f, 0.45f, 0.25f), 0}},
        {"Building_FarmPumpkin", {Colour(0.90f, 0.50f, 0.15f), 0}},
        {"Building_Bakery", {Colour(0.85f, 0.65f, 0.45f), 2}},
        {"Building_Windmill", {Colour(0.80f, 0.75f, 0.60f), 1}},
        {"Building_MineIron", {Colour(0.45f, 0.45f, 0.50f), 2}},
        {"Building_MineCopper", {Colour(0.75f, 0.45f, 0.30f), 2}},
        {"Building_MineGold", {Colour(0.90f, 0.75f, 0.25f), 2}},
        {"Building_Distillery", {Colour(0.45f, 0.70f, 0.35f), 2}},
        {"Building_AutomatonFactory", {Colour(0.50f, 0.50f, 0.55f), 2}},
        {"Building_Capacitor", {Colour(0.55f, 0.65f, 0.75f), 3}},
        {"Building_Extractor", {Colour(0.45f, 0.55f, 0.60f), 2}},
        {"Building_PublicBath", {Colour(0.55f, 0.75f, 0.85f), 3}},
        {"Building_Well", {Colour(0.45f, 0.60f, 0.80f), 0}},
        {"Building_Wash", {Colour(0.70f, 0.85f, 0.90f), 1}},
        {"Building_Cafe", {Colour(0.55f, 0.35f, 0.25f), 1}},
        {"Building_Herbalist", {Colour(0.45f, 0.70f, 0.40f), 1}},
        {"Building_Kiosk", {Colour(0.85f, 0.70f, 0.55f), 3}},
        {"Building_Theater", {Colour(0.70f, 0.30f, 0.35f), 3}},
        {"Building_Maintenance", {Colour(0.60f, 0.55f, 0.45f), 2}},
        {"Building_Exorcist", {Colour(0.55f, 0.45f, 0.70f), 3}},
        {"Building_Poacher", {Colour(0.50f, 0.40f, 0.25f), 1}},
        {"Building_InventorWorkshop", {Colour(0.70f, 0.55f, 0.40f), 2}},
        {"Building_WorldExpo", {Colour(0.80f, 0.70f, 0.55f), 3}},
        {"Building_Observatory", {Colour(0.70f, 0.72f, 0.80f), 3}},
        {"Building_ZeppelinHangar", {Colour(0.60f, 0.60f, 0.55f), 3}},
        {"Building_RoyalGreenHouse", {Colour(0.50f, 0.80f, 0.55f), 3}},
    };
    return looks;
}

// The types whose button shows their own map picture, shrunk: those drawn as scenes (the
// decorations, the newer workshops) and the market. A row of decorations on one bar is told
// apart only by what each looks like, and the player finds the building on the map by it.
const std::vector<std::string>& pictureIconTypes() {
    // The lambda runs once, on the first call; scene types known later than that would not join
    // the list.
    static const std::vector<std::string> types = [] {
        std::vector<std::string> list = sceneTypeNames();
        list.push_back("Building_Store");
        return list;
    }();
    return types;
}

// Draws the picture's box (widened by a margin, so that some of the ground shows) into the
// middle of the icon, fitted to three quarters of its size. Each icon pixel averages a grid of picture
// pixels, weighted by their alpha, so that thin parts thin out instead of vanishing; a pale rim
// round the shape keeps dark pieces (iron, a black cauldron) apart from the dark wood behind.
bool pictureIcon(Canvas& c, float s, const std::string& type) {
    // The image is only borrowed from picture, which therefore has to stay alive until the
    // function ends. A type without a picture leaves the canvas untouched and returns false.
    const auto picture = buildingPicture(type);
    if (!picture) return false;
    const Canvas& image = picture->image;
    // A large park keeps its middle (a bandstand, a dome) big enough to see: the box is cut to
    // a square of two tiles' width round its centre.
    const int margin = 6, most = 256;
    const int cx = (picture->x0 + picture->x1) / 2, cy = (picture->y0 + picture->y1) / 2;
    // Half the box plus the margin, at most 128 to each side. A box 100 wide gives 50 + 6 = 56, so
    // 112 pixels are shown; one 400 wide is cut from 206 to 128, so 256 are shown.
    const int halfW = std::min((picture->x1 - picture->x0) / 2 + margin, most / 2);
    const int halfH = std::min((picture->y1 - picture->y0) / 2 + margin, most / 2);
    // Near the image's border the cut box shrinks instead of reaching outside. x1 and y1 are
    // exclusive.
    const int x0 = std::max(0, cx - halfW), y0 = std::max(0, cy - halfH);
    const int x1 = std::min(image.width(), cx + halfW), y1 = std::min(image.height(), cy + halfH);
    // The smaller of the two scales keeps the proportions, so the longer side fills 0.74 of the
    // icon. At s = 64 a cut 256 wide gets 47.36 / 256 = 0.185, so one icon pixel spans about 5.4
    // picture pixels, close to the six samples taken each way.
    const float fit = 0.74f * s, scale = std::min(fit / float(x1 - x0), fit / float(y1 - y0));
    const float w = float(x1 - x0) * scale, h = float(y1 - y0) * scale;
    const float left = (s - w) / 2.f, top = (s - h) / 2.f + 0.02f * s;
    constexpr int kSamples = 6;
    // The shape is built on a canvas of its own, because the rim needs its finished alpha and has
    // to be painted before it.
    Canvas shrunk(c.width(), c.height());
    for (int py = 0; py < c.height(); ++py)
        for (int px = 0; px < c.width(); ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    // Maps the centre of each of the 36 sub-cells back into the cut box, undoing
                    // the centring first and then the scale.
                    const float u = (float(px) + (float(i) + 0.5f) / kSamples - left) / scale;
                    const float v = (float(py) + (float(j) + 0.5f) / kSamples - top) / scale;
                    // The negative test must come before the conversion to int, which rounds
                    // towards zero: -0.5 would otherwise land on pixel 0 and smear the picture's
                    // edge.
                    if (u < 0 || v < 0 || u >= float(x1 - x0) || v >= float(y1 - y0)) continue;
                    const Colour p = image.get(x0 + int(u), y0 + int(v));
                    // Colours are summed weighted by alpha and divided by the alpha sum below, so
                    // transparent samples add no colour. One opaque red sample among 35 clear ones
                    // still gives pure red, only faint.
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            // Cut to the medallion's face, softly, where a cut-down park would show its square edge.
            const float inside =
                std::clamp(0.44f * s - std::hypot(float(px) + 0.5f - s / 2.f, float(py) + 0.5f - s / 2.f), 0.f, 1.f);
            // Also keeps the division below away from an alpha sum of zero.
            if (a <= 0.f || inside <= 0.f) continue;
            // Coverage is raised by 15 percent to firm up thin parts, then capped: 18 opaque
            // samples of 36 give 0.575, and 32 already give full alpha. The cut to the medallion's
            // face is applied after the cap, so its one-pixel soft edge survives.
            shrunk.set(px, py, Colour(r / a, g / a, b / a, std::min(1.f, a / (kSamples * kSamples) * 1.15f) * inside));
        }
    for (int py = 0; py < c.height(); ++py)
        for (int px = 0; px < c.width(); ++px) {
            // Only nearly empty pixels can take the rim, and only when one of the surrounding
            // eight is well covered. Soft edge pixels between 0.3 and 0.6 neither receive a rim
            // nor cause one.
            if (shrunk.get(px, py).a > 0.3f) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = shrunk.get(px + dx, py + dy).a > 0.6f;
            if (edge) c.blend(px, py, kInk.withAlpha(0.45f));
        }
    // The shape goes on after the rim, so its half-transparent edge pixels blend over what is
    // already there.
    for (int py = 0; py < c.height(); ++py)
        for (int px = 0; px < c.width(); ++px) c.blend(px, py, shrunk.get(px, py));
    return true;
}

// The artist's workshop: a painter's palette with its dabs of colour and a brush.
void palette(Canvas& c, float s) {
    // The order matters: shadow, board, thumb hole and dabs, then the brush across them all.
    const Colour board(0.86f, 0.7f, 0.46f);
    c.fillEllipse({0.49f * s, 0.53f * s}, 0.27f * s, 0.21f * s, kShadow);
    c.fillEllipse({0.47f * s, 0.51f * s}, 0.27f * s, 0.21f * s, board);
    c.fillEllipse({0.58f * s, 0.62f * s}, 0.06f * s, 0.05f * s, gui::kWoodLight);
    const Colour dabs[5] = {Colour(0.9f, 0.2f, 0.15f), Colour(0.2f, 0.4f, 0.85f), Colour(0.98f, 0.85f, 0.2f),
                            Colour(0.25f, 0.65f, 0.3f), Colour(0.95f, 0.95f, 0.92f)};
    for (int i = 0; i < 5; ++i) {
        // The dabs start at 171 degrees and step by 32.4 to 300.6, which runs from the left edge
        // over the top to the upper right and leaves the thumb hole at the lower right free.
        const float a = kPi * (0.95f + 0.18f * float(i));
        c.fillEllipse({(0.47f + 0.17f * std::cos(a) * 1.1f) * s, (0.51f + 0.13f * std::sin(a) * 1.1f) * s}, 0.045f * s,
                      0.045f * s, dabs[i]);
    }
    stroke(c, {{0.5f, 0.72f}, {0.8f, 0.24f}}, 0.05f, s, Colour(0.45f, 0.28f, 0.14f));
    // The blue tip starts before the handle ends and is wider, so it hides the joint.
    stroke(c, {{0.76f, 0.3f}, {0.84f, 0.18f}}, 0.07f, s, Colour(0.2f, 0.4f, 0.85f));
}

// Holds colours only; paintIcon decides which shape a category gets.
const std::map<std::string, Colour>& categoryColours() {
    static const std::map<std::string, Colour> colours = {
        {"CategoryAdministration", Colour(0.80f, 0.78f, 0.72f)}, {"CategoryDecorations", Colour(0.55f, 0.75f, 0.45f)},
        {"CategoryFood", Colour(0.90f, 0.75f, 0.35f)},           {"CategoryHouse", Colour(0.75f, 0.62f, 0.45f)},
        {"CategoryIndustry", Colour(0.50f, 0.50f, 0.55f)},       {"CategoryService", Colour(0.55f, 0.75f, 0.85f)},
        {"CategorySteam", Colour(0.62f, 0.48f, 0.30f)},          {"CategoryStockage", Colour(0.55f, 0.42f, 0.30f)},
        {"CategoryMonument", Colour(0.85f, 0.72f, 0.40f)},       {"CategoryFarm", Colour(0.90f, 0.80f, 0.35f)},
        {"CategoryFlower", Colour(0.90f, 0.45f, 0.60f)},         {"CategoryFountain", Colour(0.45f, 0.65f, 0.90f)},
        {"CategoryHalloween", Colour(0.95f, 0.50f, 0.10f)},      {"CategoryPark", Colour(0.35f, 0.65f, 0.30f)},
        {"CategoryVarious", Colour(0.70f, 0.60f, 0.75f)},        {"CategoryMine", Colour(0.45f, 0.45f, 0.50f)},
    };
    return colours;
}

// Filter keys draw a coloured lens; the colour tells them apart.
const std::map<std::string, Colour>& filterColours() {
    static const std::map<std::string, Colour> colours = {
        {"decoration", Colour(0.55f, 0.80f, 0.45f)}, {"distribution", Colour(0.85f, 0.55f, 0.30f)},
        {"ghost", Colour(0.75f, 0.75f, 0.95f)},      {"maintenance", Colour(0.65f, 0.65f, 0.65f)},
        {"money", Colour(0.95f, 0.80f, 0.30f)},      {"monument", Colour(0.85f, 0.72f, 0.40f)},
        {"resources", Colour(0.70f, 0.50f, 0.30f)},  {"road", Colour(0.55f, 0.52f, 0.48f)},
        {"service", Colour(0.45f, 0.70f, 0.85f)},    {"steam", Colour(0.85f, 0.85f, 0.90f)},
        {"Coffee", Colour(0.45f, 0.30f, 0.20f)},     {"Herbalist", Colour(0.40f, 0.70f, 0.35f)},
        {"Kiosk", Colour(0.85f, 0.60f, 0.50f)},      {"PublicBath", Colour(0.55f, 0.75f, 0.85f)},
        {"Theater", Colour(0.75f, 0.30f, 0.35f)},    {"Wash", Colour(0.70f, 0.85f, 0.90f)},
        {"Well", Colour(0.35f, 0.50f, 0.80f)},
    };
    return colours;
}

void lens(Canvas& c, float s, const Colour& col) {
    // The coloured disc lies on a larger ink disc, leaving a ring 0.05 wide as the frame.
    c.fillEllipse({0.44f * s, 0.44f * s}, 0.2f * s, 0.2f * s, kInk);
    c.fillEllipse({0.44f * s, 0.44f * s}, 0.15f * s, 0.15f * s, col);
    stroke(c, {{0.58f, 0.58f}, {0.76f, 0.76f}}, 0.09f, s, kInk);
}

// Each drawing is a lambda without captures, which is what lets it convert to the plain function
// pointer Glyph; whatever it needs must come through the canvas, s or the constants above.
// Ellipses drawn straight on the canvas must be multiplied by s by hand, while the helpers do it
// themselves.
const std::map<std::string, Glyph>& glyphs() {
    static const std::map<std::string, Glyph> g = {
        {"RotateLeft",
         [](Canvas& c, float s) {
             // Sweeps 234 degrees from the upper right through the bottom to the left, leaving the
             // gap at the top; the arrowhead sits on the right end.
             arc(c, 0.5f, 0.52f, 0.22f, -0.2f * kPi, 1.1f * kPi, 0.08f, s, kInk);
             poly(c, {{0.6f, 0.22f}, {0.78f, 0.34f}, {0.58f, 0.44f}}, s, kInk);
         }},
        {"RotateRight",
         [](Canvas& c, float s) {
             // The exact mirror of RotateLeft: an angle a there becomes pi - a here, so -0.2 and
             // 1.1 pi turn into 1.2 and -0.1 pi. Change both together.
             arc(c, 0.5f, 0.52f, 0.22f, -0.1f * kPi, 1.2f * kPi, 0.08f, s, kInk);
             poly(c, {{0.4f, 0.22f}, {0.22f, 0.34f}, {0.42f, 0.44f}}, s, kInk);
         }},
        {"Pause",
         [](Canvas& c, float s) {
             bar(c, 0.33f, 0.28f, 0.45f, 0.72f, s, kInk);
             bar(c, 0.55f, 0.28f, 0.67f, 0.72f, s, kInk);
         }},
        {"SpeedDown",
         [](Canvas& c, float s) {
             // The tip of the right triangle touches the base of the left one at x = 0.5, so the
             // pair reads as one double arrow. SpeedUp mirrors it.
             poly(c, {{0.5f, 0.3f}, {0.5f, 0.7f}, {0.24f, 0.5f}}, s, kInk);
             poly(c, {{0.76f, 0.3f}, {0.76f, 0.7f}, {0.5f, 0.5f}}, s, kInk);
         }},
        {"SpeedUp",
         [](Canvas& c, float s) {
             poly(c, {{0.24f, 0.3f}, {0.24f, 0.7f}, {0.5f, 0.5f}}, s, kInk);
             poly(c, {{0.5f, 0.3f}, {0.5f, 0.7f}, {0.76f, 0.5f}}, s, kInk);
         }},
        {"Option", [](Canvas& c, float s) { gear(c, 0.5f, 0.5f, 0.28f, s, kInk); }},
        {"Messages",
         [](Canvas& c, float s) {
             bar(c, 0.26f, 0.32f, 0.74f, 0.68f, s, kInk);
             // The flap has no shadow because it lies flat on the envelope.
             poly(c, {{0.26f, 0.32f}, {0.74f, 0.32f}, {0.5f, 0.52f}}, s, gui::kBrassDark, false);
         }},
        {"Delete",
         [](Canvas& c, float s) {
             // Delete, DisableFilter and Close are all crosses; the red and the thicker strokes
             // set this one apart from the two in ink.
             stroke(c, {{0.3f, 0.3f}, {0.7f, 0.7f}}, 0.11f, s, Colour(0.9f, 0.3f, 0.2f));
             stroke(c, {{0.7f, 0.3f}, {0.3f, 0.7f}}, 0.11f, s, Colour(0.9f, 0.3f, 0.2f));
         }},
        {"Filter", [](Canvas& c, float s) { lens(c, s, Colour(0.5f, 0.7f, 0.9f)); }},
        {"DisableFilter",
         [](Canvas& c, float s) {
             stroke(c, {{0.32f, 0.32f}, {0.68f, 0.68f}}, 0.1f, s, kInk);
             stroke(c, {{0.68f, 0.32f}, {0.32f, 0.68f}}, 0.1f, s, kInk);
         }},
        {"Adviser",
         [](Canvas& c, float s) {
             bar(c, 0.28f, 0.55f, 0.38f, 0.72f, s, kInk);
             bar(c, 0.45f, 0.42f, 0.55f, 0.72f, s, kInk);
             bar(c, 0.62f, 0.3f, 0.72f, 0.72f, s, kInk);
         }},
        {"Trade",
         [](Canvas& c, float s) {
             c.fillEllipse({0.5f * s, 0.5f * s}, 0.24f * s, 0.24f * s, Colour(0.35f, 0.55f, 0.75f));
             // The land patches carry no shadow, so they look painted on the globe.
             poly(c, {{0.36f, 0.38f}, {0.5f, 0.32f}, {0.56f, 0.46f}, {0.42f, 0.56f}}, s, Colour(0.45f, 0.7f, 0.35f),
                  false);
             poly(c, {{0.56f, 0.56f}, {0.68f, 0.5f}, {0.66f, 0.66f}}, s, Colour(0.45f, 0.7f, 0.35f), false);
         }},
        {"Close",
         [](Canvas& c, float s) {
             stroke(c, {{0.34f, 0.34f}, {0.66f, 0.66f}}, 0.09f, s, kInk);
             stroke(c, {{0.66f, 0.34f}, {0.34f, 0.66f}}, 0.09f, s, kInk);
         }},
        {"Spring",
         [](Canvas& c, float s) {
             for (int i = 0; i < 5; ++i) {
                 const float a = float(i) * 2.f * kPi / 5.f;
                 // Petal centres lie about 0.18 apart and each petal is 0.22 across, so neighbours
                 // overlap into a closed ring; the yellow centre follows to cover the middle.
                 disc(c, 0.5f + 0.15f * std::cos(a), 0.5f + 0.15f * std::sin(a), 0.11f, s, Colour(0.95f, 0.6f, 0.75f));
             }
             disc(c, 0.5f, 0.5f, 0.08f, s, Colour(0.98f, 0.85f, 0.3f));
         }},
        {"Summer",
         [](Canvas& c, float s) {
             for (int i = 0; i < 8; ++i) {
                 const float a = float(i) * kPi / 4.f;
                 // The rays begin at 0.2 while the disc ends at 0.16, which leaves a thin gap
                 // between them.
                 stroke(c,
                        {{0.5f + 0.2f * std::cos(a), 0.5f + 0.2f * std::sin(a)},
                         {0.5f + 0.32f * std::cos(a), 0.5f + 0.32f * std::sin(a)}},
                        0.06f, s, Colour(0.98f, 0.8f, 0.25f));
             }
             disc(c, 0.5f, 0.5f, 0.16f, s, Colour(0.98f, 0.75f, 0.2f));
         }},
        {"Fall",
         [](Canvas& c, float s) {
             poly(c, {{0.5f, 0.2f}, {0.72f, 0.45f}, {0.5f, 0.78f}, {0.28f, 0.45f}}, s, Colour(0.85f, 0.4f, 0.12f));
             stroke(c, {{0.5f, 0.3f}, {0.5f, 0.85f}}, 0.04f, s, Colour(0.45f, 0.22f, 0.08f));
         }},
        {"Winter",
         [](Canvas& c, float s) {
             // Each stroke runs through the centre from side to side, so three of them, 60 degrees
             // apart, make six arms.
             for (int i = 0; i < 3; ++i) {
                 const float a = float(i) * kPi / 3.f;
                 stroke(c,
                        {{0.5f - 0.3f * std::cos(a), 0.5f - 0.3f * std::sin(a)},
                         {0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a)}},
                        0.07f, s, Colour(0.85f, 0.93f, 1.f));
             }
         }},
    };
    return g;
}
} // namespace

// The names come group by group, sorted within the groups that are maps. Nothing removes
// duplicates, so a name present in two groups appears twice.
std::vector<std::string> iconNames() {
    std::vector<std::string> names;
    for (const auto& [name, glyph] : glyphs()) names.push_back(name);
    for (const auto& [name, look] : buildingLooks()) names.push_back(name);
    for (const std::string& name : pictureIconTypes()) names.push_back(name);
    names.push_back("Building_ArtistWorkshop");
    for (const auto& [name, colour] : categoryColours()) names.push_back(name);
    for (const auto& [name, colour] : filterColours()) names.push_back("Filter_" + name);
    return names;
}

// Returns false when no drawing was made: for an unknown name, or for a picture type that has no
// picture. The scale comes from the width alone, so the canvas should be square. The canvas is
// drawn over, not cleared, so a background has to be there beforehand.
bool paintIcon(const std::string& name, Canvas& c) {
    const float s = float(c.width());
    if (auto g = glyphs().find(name); g != glyphs().end()) {
        g->second(c, s);
        return true;
    }
    if (auto b = buildingLooks().find(name); b != buildingLooks().end()) {
        block(c, s, b->second.first, b->second.second);
        return true;
    }
    // A listed type ends here even when its picture is missing; the tables below are not tried.
    if (std::find(pictureIconTypes().begin(), pictureIconTypes().end(), name) != pictureIconTypes().end())
        return pictureIcon(c, s, name);
    if (name == "Building_ArtistWorkshop") {
        palette(c, s);
        return true;
    }
    if (auto k = categoryColours().find(name); k != categoryColours().end()) {
        // Houses get the front view. Industry and steam get the block with a chimney, the other
        // categories the one with a dome.
        if (name == "CategoryHouse") house(c, s, k->second, Colour(0.55f, 0.22f, 0.16f));
        else block(c, s, k->second, name == "CategoryIndustry" || name == "CategorySteam" ? 2 : 3);
        return true;
    }
    // Matches only at the start of the name, and 7 is the length of the prefix: "Filter_money"
    // looks up "money". Plain "Filter" has already been found among the glyphs.
    if (name.rfind("Filter_", 0) == 0) {
        if (auto f = filterColours().find(name.substr(7)); f != filterColours().end()) {
            lens(c, s, f->second);
            return true;
        }
    }
    return false;
}

Canvas resourceIcon(const std::string& name, int index) {
    // The hue walks round the colour circle so that neighbours in the list differ.
    const float h = std::fmod(float(index) * 0.618034f, 1.f) * 6.f;
    // Turns the hue into its sector of the colour circle and a middle channel x. Index 1 gives h =
    // 3.708, so sector 3 and x = 0.292: no red, a little green, full blue. The index must not be
    // negative, or sector would fall outside the table.
    const float x = 1.f - std::fabs(std::fmod(h, 2.f) - 1.f);
    const int sector = int(h);
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    // Squeezes each channel into 0.35 to 0.9, so no hue turns too dark or too glaring on the wood;
    // index 1 ends as about (0.35, 0.51, 0.9).
    const Colour hue(0.35f + 0.55f * rgb[sector][0], 0.35f + 0.55f * rgb[sector][1], 0.35f + 0.55f * rgb[sector][2]);
    Canvas c = medallion(32, gui::kWoodLight);
    // Must equal the medallion's size above, or the shape would sit off its centre.
    const float s = 32.f;
    // A sack, a crate or a bottle by the name's first letter: a second cue besides the colour.
    switch (name.empty() ? 0 : name[0] % 3) {
    // The remainder of the character code chooses: in ASCII 'B' is 66 and gives a sack, 'C' is 67
    // and gives a crate, 'D' is 68 and gives a bottle. An empty name counts as 0, a sack.
    case 0: poly(c, {{0.32f, 0.38f}, {0.68f, 0.38f}, {0.74f, 0.74f}, {0.26f, 0.74f}}, s, hue); break;
    case 1: bar(c, 0.28f, 0.32f, 0.72f, 0.72f, s, hue); break;
    // Also catches the negative remainders that bytes above 127 can give where char is signed.
    default:
        bar(c, 0.42f, 0.22f, 0.58f, 0.4f, s, hue.scaled(0.8f));
        poly(c, {{0.36f, 0.4f}, {0.64f, 0.4f}, {0.66f, 0.76f}, {0.34f, 0.76f}}, s, hue);
    }
    return c;
}
