/*
 * Draws seven isometric scenes of 200 x 200 pixels and collects them in one image set. Each scene
 * starts from frame(), which gives it a fresh canvas covered with grass, then lays roads and
 * fields and stands blocks on them. Positions are mostly in tiles and go through corner() to
 * become pixels, while heights are pixels straight up. The drawing calls carry no depth, so their
 * order decides what covers what.
 */
#include "TutorialArt.h"

#include "Canvas.h"
#include "GuiPainter.h"
#include "ImagesetWriter.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {
constexpr int kSize = 200;
// The scenes are drawn on a 6 x 6 grid of diamonds of 32 x 16 pixels.
constexpr int kGrid = 6;
// Half the size of a diamond. With corner()'s origin at (100, 56), the 6 x 6 grid spans x 4 to 196
// and y 56 to 152, leaving room above for roofs; a seventh row or column would run off the sides.
constexpr float kHalfW = 16.f, kHalfH = 8.f;
const Colour kGrass(0.36f, 0.55f, 0.25f);
const Colour kRoad(0.55f, 0.5f, 0.44f);
const Colour kWall(0.78f, 0.66f, 0.5f);
const Colour kRoof(0.62f, 0.22f, 0.16f);
const Colour kField(0.86f, 0.74f, 0.36f);
const Colour kWater(0.25f, 0.5f, 0.8f);
const Colour kStone(0.6f, 0.6f, 0.62f);

// The top corner of the diamond of tile (x, y).
Point corner(float x, float y) { return {kSize / 2.f + (x - y) * kHalfW, 56.f + (x + y) * kHalfH}; }

void diamond(Canvas& c, float x, float y, float w, float h, const Colour& colour) {
    // Tile units may be fractions. The corners must follow the outline in turn, or the polygon
    // would cross itself.
    const Point t = corner(x, y), r = corner(x + w, y), b = corner(x + w, y + h), l = corner(x, y + h);
    c.fillPolygon({t, r, b, l}, colour);
}

// A block of w x h tiles standing `height` pixels high, with a pitched roof of that colour.
void block(Canvas& c, float x, float y, float w, float h, float height, const Colour& wall, const Colour& roof) {
    const Point r = corner(x + w, y), b = corner(x + w, y + h), l = corner(x, y + h);
    auto raise = [](Point p, float dy) { return Point{p.x, p.y - dy}; };
    // Two walls face the viewer; their different shades make the edge between them visible.
    c.fillPolygon({l, b, raise(b, height), raise(l, height)}, wall.scaled(0.8f));
    c.fillPolygon({b, r, raise(r, height), raise(b, height)}, wall.scaled(0.62f));
    const Point t = corner(x, y);
    // The ridge runs along x, over the middle of both ends and 10 pixels above the wall tops: a
    // block of height 14 peaks 24 pixels above its ground.
    const Point ridgeA = raise(Point{(t.x + l.x) / 2.f, (t.y + l.y) / 2.f}, height + 10.f);
    const Point ridgeB = raise(Point{(r.x + b.x) / 2.f, (r.y + b.y) / 2.f}, height + 10.f);
    c.fillPolygon({raise(t, height), raise(r, height), ridgeB, ridgeA}, roof.scaled(0.8f));
    c.fillPolygon({ridgeA, ridgeB, raise(b, height), raise(l, height)}, roof);
    c.outline({raise(l, height), ridgeA, ridgeB, raise(r, height)}, roof.scaled(0.5f));
}

void ground(Canvas& c) {
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x)
            diamond(c, float(x), float(y), 1.f, 1.f, kGrass.scaled(0.92f + 0.12f * hashNoise(x, y, 7)));
}

void road(Canvas& c, int fromX, int y, int toX) {
    // toX is included: 0 to 5 paves six tiles, the full width of the grid.
    for (int x = fromX; x <= toX; ++x) diamond(c, float(x), float(y), 1.f, 1.f, kRoad);
}

Canvas frame() {
    Canvas c(kSize, kSize);
    // The backdrop fills the whole canvas, so a scene has to take its frame before it draws
    // anything else.
    c.fillRect(0, 0, kSize, kSize, Colour(0.16f, 0.13f, 0.1f));
    ground(c);
    return c;
}

Canvas roads() {
    Canvas c = frame();
    road(c, 0, 2, 5);
    for (int y = 3; y < kGrid; ++y) diamond(c, 2.f, float(y), 1.f, 1.f, kRoad);
    // The arrow of the drag, along the road.
    c.line(corner(0.5f, 2.5f), corner(5.5f, 2.5f), gui::kBrassLight);
    // Half coordinates hit the middle of a tile: y 2.5 is the centre line of road row 2, and the
    // tip lands on pixel (148, 120).
    const Point tip = corner(5.5f, 2.5f);
    c.fillPolygon({tip, {tip.x - 10.f, tip.y - 9.f}, {tip.x - 4.f, tip.y + 1.f}}, gui::kBrassLight);
    return c;
}

Canvas houses() {
    Canvas c = frame();
    road(c, 0, 2, 5);
    // The back row covers y 0 to 2 and is drawn first, so the front row at y 3 to 5 can overlap
    // it. Row 2 between them stays free for the road.
    for (int x = 0; x < 6; x += 2) block(c, float(x), 0.f, 2.f, 2.f, 14.f, kWall, kRoof);
    for (int x = 0; x < 6; x += 2) block(c, float(x), 3.f, 2.f, 2.f, 14.f, kWall, kRoof);
    return c;
}

Canvas food() {
    Canvas c = frame();
    road(c, 0, 2, 5);
    diamond(c, 0.f, 3.f, 3.f, 3.f, kField);
    // Furrows half a tile apart, from y 3 to 5.5, so the last stays inside the field.
    for (int k = 0; k < 6; ++k) c.line(corner(0.f, 3.f + k * 0.5f), corner(3.f, 3.f + k * 0.5f), kField.scaled(0.7f));
    block(c, 3.f, 3.f, 3.f, 3.f, 18.f, kStone, Colour(0.45f, 0.35f, 0.25f));
    block(c, 2.f, 0.f, 2.f, 2.f, 12.f, kWall, Colour(0.2f, 0.45f, 0.3f));
    return c;
}

Canvas growth() {
    Canvas c = frame();
    road(c, 0, 2, 5);
    block(c, 0.f, 0.f, 2.f, 2.f, 12.f, kWall, kRoof);
    // Heights of 12, 24 and 36 pixels show one house at three stages of growth.
    block(c, 2.f, 0.f, 2.f, 2.f, 24.f, kWall, kRoof);
    diamond(c, 4.5f, 3.5f, 1.f, 1.f, kStone);
    c.fillEllipse(corner(5.f, 4.f), 7.f, 3.5f, kWater);
    block(c, 0.f, 3.f, 2.f, 2.f, 36.f, kWall, kRoof);
    return c;
}

Canvas maintenance() {
    Canvas c = frame();
    road(c, 0, 2, 5);
    block(c, 0.f, 0.f, 2.f, 2.f, 16.f, kWall, kRoof);
    // Ruins: broken walls without a roof.
    diamond(c, 3.f, 0.f, 2.f, 2.f, kStone.scaled(0.6f));
    // Each piece rises by as much as it is taller, so all stand on pixel row 88: heights run 6, 9,
    // 12, 6, 9.
    for (int k = 0; k < 5; ++k)
        c.fillRect(int(corner(3.5f + k * 0.3f, 1.f).x), int(corner(3.f, 1.f).y) - 6 - k % 3 * 3, 6, 6 + k % 3 * 3,
                   kStone.scaled(0.8f));
    // The architect's workshop with its brass gear.
    block(c, 1.f, 3.f, 2.f, 2.f, 18.f, kStone, gui::kBrassDark);
    // The centre of the workshop's footprint. Its ridge is 28 pixels up, so a gear of radius 9
    // centred 44 up clears the roof by 7.
    const Point g = corner(2.f, 4.f);
    c.fillEllipse({g.x, g.y - 44.f}, 9.f, 9.f, gui::kBrass);
    c.fillEllipse({g.x, g.y - 44.f}, 4.f, 4.f, gui::kBrassDark);
    return c;
}

Canvas taxes() {
    Canvas c = frame();
    road(c, 0, 2, 5);
    block(c, 1.f, 3.f, 3.f, 3.f, 26.f, Colour(0.86f, 0.84f, 0.78f), Colour(0.3f, 0.35f, 0.5f));
    block(c, 0.f, 0.f, 2.f, 2.f, 12.f, kWall, kRoof);
    // Coins.
    for (int k = 0; k < 3; ++k) {
        // Each coin sits up and to the left of the one before; the light ellipse 2 pixels above
        // the dark one leaves a rim as its thickness.
        const Point p{150.f - k * 6.f, 150.f - k * 7.f};
        c.fillEllipse(p, 11.f, 5.f, gui::kBrassDark);
        c.fillEllipse({p.x, p.y - 2.f}, 11.f, 5.f, gui::kBrassLight);
    }
    return c;
}

Canvas wellDone() {
    Canvas c = frame();
    road(c, 0, 2, 5);
    for (int x = 0; x < 6; x += 2) block(c, float(x), 0.f, 2.f, 2.f, 20.f + x * 4.f, kWall, kRoof);
    for (int x = 0; x < 6; x += 2) block(c, float(x), 3.f, 2.f, 2.f, 30.f - x * 2.f, kWall, kRoof);
    // A star of brass over the city.
    std::vector<Point> star;
    // Ten points alternate between radius 15 and 6. The quarter turn taken off puts point 0
    // straight up at (100, 9), as y grows downwards.
    for (int k = 0; k < 10; ++k) {
        const float a = 3.14159265f * float(k) / 5.f - 3.14159265f / 2.f;
        const float r = k % 2 ? 6.f : 15.f;
        star.push_back({100.f + r * std::cos(a), 24.f + r * std::sin(a)});
    }
    for (int k = 0; k < 10; k += 2)
        c.fillPolygon({{100.f, 24.f}, star[std::size_t(k)], star[std::size_t(k + 1)]}, gui::kBrassLight);
    // The other half of the triangles round the centre; the modulo joins point 9 back to point 0
    // and closes the star.
    for (int k = 1; k < 10; k += 2)
        c.fillPolygon({{100.f, 24.f}, star[std::size_t(k)], star[std::size_t((k + 1) % 10)]}, gui::kBrassLight);
    return c;
}
} // namespace

void paintTutorialPictures(const std::string& dir) {
    ImagesetWriter set("Tutorial", 1024);
    set.add("Roads", roads());
    set.add("Houses", houses());
    set.add("Food", food());
    set.add("Growth", growth());
    set.add("Maintenance", maintenance());
    set.add("Taxes", taxes());
    set.add("WellDone", wellDone());
    // The exception reaches main, which prints it and exits with 1.
    if (!set.write(dir)) throw std::runtime_error("cannot write Tutorial");
}
