/*
 * Draws solid shapes in a slanted view from above, in two layers. The IsoPainter methods paint at
 * once, at positions in tiles, and show the faces towards growing x and y, which are nearest the
 * viewer. The Scene methods take the same kinds of shape in unturned coordinates and paint nothing
 * yet: add() stores a footprint, turned for the view, with a closure that will call the painter.
 * draw() then paints the ground parts in the order given and the standing ones from far to near.
 * Shapes must therefore be added before draw() is called.
 */
#include "Scene.h"

#include <queue>

namespace {
constexpr float kPi = 3.14159265f;
// A radius of r tiles spans this many pixels across the screen, and half as many down it.
constexpr float kTileSpan = 64.f * 1.41421356f;
} // namespace

// The points are joined in the order given. With outlined false the polygon is filled straight on
// the canvas, without going through face().
void IsoPainter::panel(const std::vector<Spot>& pts, const Colour& c, bool outlined) {
    std::vector<Point> screen;
    for (const Spot& s : pts) screen.push_back(at(s.x, s.y, s.z));
    if (outlined) face(screen, c);
    else m_canvas.fillPolygon(screen, c);
}

// A circle on the ground appears as an ellipse twice as wide as it is high: a radius of 0.5 tiles
// gives about 45 pixels to each side and 23 up and down.
void IsoPainter::disc(float cx, float cy, float r, float z, const Colour& c) {
    m_canvas.fillEllipse(at(cx, cy, z), r * kTileSpan, r * kTileSpan / 2.f, c);
}

// The taper scales the radius at the top: 1 gives upright walls and 0 brings them together in a
// point.
void IsoPainter::prism(float cx, float cy, float r, int sides, float z0, float z1, const Colour& c, float taper) {
    // Face i faces the angle i * step, between the corners half a step either side. The faces
    // turned to the viewer are those whose normal points down the screen (x + y growing), drawn
    // from the sides inwards so that the nearer cover the farther.
    const float step = 2.f * kPi / float(sides);
    // r reaches to the corners, not to the middle of the faces. With four sides the corners lie at
    // 45 degrees to the axes, so r = 0.5 gives a square reaching about 0.35 from its centre along
    // x and y.
    const auto corner = [&](int i, float z, float k) {
        const float a = (float(i) - 0.5f) * step;
        return Spot{cx + r * k * std::cos(a), cy + r * k * std::sin(a), z};
    };
    std::vector<std::pair<float, int>> order;
    for (int i = 0; i < sides; ++i) order.push_back({std::cos(float(i) * step) + std::sin(float(i) * step), i});
    std::sort(order.begin(), order.end());
    for (const auto& [facing, i] : order) {
        // An upright face seen edge on has a facing of 0, give or take rounding, and the small
        // threshold drops it. Of eight faces, those at 0, 45 and 90 degrees remain.
        if (facing <= 1e-3f) continue;
        const float a = float(i) * step;
        // Lit from the left of the screen, as box() is.
        const float light = 0.62f + 0.3f * std::clamp((std::sin(a) - std::cos(a) + 1.4f) / 2.8f, 0.f, 1.f);
        panel({corner(i, z0, 1.f), corner(i + 1, z0, 1.f), corner(i + 1, z1, taper), corner(i, z1, taper)},
              c.scaled(light));
    }
    // The lid comes last, in the unshaded colour, because it lies over the upper edges of the
    // faces.
    std::vector<Spot> top;
    for (int i = 0; i < sides; ++i) top.push_back(corner(i, z1, taper));
    panel(top, c);
}

// Corner i lies at the angle i * step, half a step away from where prism() puts it, so a cone and
// a prism with the same number of sides do not have their corners in line.
void IsoPainter::cone(float cx, float cy, float r, int sides, float z, float h, const Colour& c) {
    // Seen from above, every face of a cone may show: drawn from the farthest to the nearest.
    std::vector<std::pair<float, int>> order;
    // The key is the same as in prism(), taken at the middle of the face; here no face is skipped,
    // and the near ones simply cover the far ones.
    for (int i = 0; i < sides; ++i) {
        const float a = (float(i) + 0.5f) * 2.f * kPi / float(sides);
        order.push_back({std::cos(a) + std::sin(a), i});
    }
    std::sort(order.begin(), order.end());
    const Spot apex{cx, cy, z + h};
    for (const auto& [facing, i] : order) {
        const float a0 = float(i) * 2.f * kPi / float(sides), a1 = float(i + 1) * 2.f * kPi / float(sides);
        const float a = (a0 + a1) / 2.f;
        const float light = 0.6f + 0.4f * std::clamp((std::sin(a) - std::cos(a) + 1.4f) / 2.8f, 0.f, 1.f);
        panel({{cx + r * std::cos(a0), cy + r * std::sin(a0), z},
               {cx + r * std::cos(a1), cy + r * std::sin(a1), z},
               apex},
              c.scaled(light));
    }
}

void IsoPainter::dome(float cx, float cy, float r, float z, float h, const Colour& c) {
    // Rings shrinking up a quarter circle, lit from the upper left, drawn solid and laid over the
    // picture at the colour's alpha: a glass dome shows what stands under it.
    const Point base = at(cx, cy, z);
    // The rings overlap heavily, so painting them translucent would add up their alpha. They are
    // painted opaque on a canvas of their own, which is then laid over the picture once.
    Canvas solid(m_canvas.width(), m_canvas.height());
    // About one ring for each pixel of height keeps the outline smooth, with at least five rings
    // for a very low dome.
    const int steps = std::max(4, int(h));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        // The radius follows a quarter circle: at t = 0.6 the ring has 0.8 of the full radius, and
        // at the top it shrinks to nothing.
        const float k = std::sqrt(std::max(0.f, 1.f - t * t));
        solid.fillEllipse({base.x, base.y - h * t}, r * kTileSpan * k, r * kTileSpan / 2.f * k,
                          c.scaled(0.7f + 0.35f * t).withAlpha(1.f));
    }
    solid.fillEllipse({base.x - r * kTileSpan * 0.3f, base.y - h * 0.7f}, r * kTileSpan * 0.22f, r * kTileSpan * 0.14f,
                      Colour(1.f, 1.f, 1.f, 0.25f));
    // Both ranges are clipped to the canvas, so a dome near the border reads and blends existing
    // pixels only.
    const int x0 = std::max(0, int(base.x - r * kTileSpan) - 1),
              x1 = std::min(m_canvas.width(), int(base.x + r * kTileSpan) + 2);
    const int y0 = std::max(0, int(base.y - h) - 2),
              y1 = std::min(m_canvas.height(), int(base.y + r * kTileSpan / 2.f) + 2);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Pixels that no ring touched have no alpha and leave the picture as it was; the
            // others take the alpha of the glass.
            const Colour p = solid.get(x, y);
            if (p.a > 0.f) m_canvas.blend(x, y, p.withAlpha(p.a * c.a));
        }
}

// Works from back to front: the far edges at a weaker alpha, the two near panes over them, then
// the near frame at full strength. bay is the distance between the upright bars and must be above
// zero, or the loops that step by it would not end.
void IsoPainter::glassBox(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass,
                          const Colour& frame, float bay) {
    const Colour bar = frame.withAlpha(0.9f);
    // The far corner post and the far top edges, seen through the glass.
    m_canvas.line(at(x0, y0, z0), at(x0, y0, z1), bar.withAlpha(0.5f));
    m_canvas.line(at(x0, y0, z1), at(x1, y0, z1), bar.withAlpha(0.5f));
    m_canvas.line(at(x0, y0, z1), at(x0, y1, z1), bar.withAlpha(0.5f));
    m_canvas.fillPolygon({at(x0, y1, z0), at(x1, y1, z0), at(x1, y1, z1), at(x0, y1, z1)}, glass);
    m_canvas.fillPolygon({at(x1, y0, z0), at(x1, y1, z0), at(x1, y1, z1), at(x1, y0, z1)}, glass.scaled(0.85f));
    // A bar is left out when it would stand within 0.4 of a bay from the corner. From 0 to 1 with
    // a bay of 0.3, bars stand at 0.3 and 0.6, while 0.9 lies past the limit of 0.88.
    for (float x = x0 + bay; x < x1 - bay * 0.4f; x += bay) m_canvas.line(at(x, y1, z0), at(x, y1, z1), bar);
    for (float y = y0 + bay; y < y1 - bay * 0.4f; y += bay) m_canvas.line(at(x1, y, z0), at(x1, y, z1), bar);
    m_canvas.outline({at(x0, y1, z0), at(x1, y1, z0), at(x1, y1, z1), at(x0, y1, z1)}, bar);
    m_canvas.outline({at(x1, y0, z0), at(x1, y1, z0), at(x1, y1, z1), at(x1, y0, z1)}, bar);
    m_canvas.line(at(x0, y1, (z0 + z1) / 2), at(x1, y1, (z0 + z1) / 2), bar);
    m_canvas.line(at(x1, y0, (z0 + z1) / 2), at(x1, y1, (z0 + z1) / 2), bar);
}

// Paints the two near faces and no top, so it serves as a strip round walls that are already
// drawn.
void IsoPainter::band(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& c) {
    face({at(x0, y1, z0), at(x1, y1, z0), at(x1, y1, z1), at(x0, y1, z1)}, c.scaled(0.9f));
    face({at(x1, y0, z0), at(x1, y1, z0), at(x1, y1, z1), at(x1, y0, z1)}, c.scaled(0.7f));
}

// The cloth leaves the wall at height z and falls by drop over depth tiles, along both near faces.
// The second face of each stripe is the edge hanging 3 pixels down.
void IsoPainter::awning(float x0, float y0, float x1, float y1, float z, float depth, float drop, const Colour& a,
                        const Colour& b) {
    constexpr float kStripe = 0.12f;
    const float zl = z - drop;
    int i = 0;
    // The last stripe is cut off at the wall's end: a wall of 0.3 gets stripes of 0.12, 0.12 and
    // 0.06. The small margin keeps rounding from adding a sliver after it.
    for (float y = y0; y < y1 - 1e-3f; y += kStripe, ++i) {
        const float ye = std::min(y1, y + kStripe);
        face({at(x1, y, z), at(x1, ye, z), at(x1 + depth, ye, zl), at(x1 + depth, y, zl)},
             (i % 2 ? b : a).scaled(0.8f));
        face({at(x1 + depth, y, zl), at(x1 + depth, ye, zl), at(x1 + depth, ye, zl - 3.f), at(x1 + depth, y, zl - 3.f)},
             (i % 2 ? b : a).scaled(0.62f));
    }
    i = 0;
    for (float x = x0; x < x1 - 1e-3f; x += kStripe, ++i) {
        const float xe = std::min(x1, x + kStripe);
        face({at(x, y1, z), at(xe, y1, z), at(xe, y1 + depth, zl), at(x, y1 + depth, zl)}, i % 2 ? b : a);
        face({at(x, y1 + depth, zl), at(xe, y1 + depth, zl), at(xe, y1 + depth, zl - 3.f), at(x, y1 + depth, zl - 3.f)},
             (i % 2 ? b : a).scaled(0.85f));
    }
    // The two slopes end at the wall's corner and leave a square open between them; this piece
    // closes it, from the wall's corner down to the outer edge.
    face({at(x1, y1, z), at(x1 + depth, y1, zl), at(x1 + depth, y1 + depth, zl), at(x1, y1 + depth, zl)},
         a.scaled(0.9f));
}

// A face gets as many whole panes as fit, and none if it is shorter than about 0.48 tiles. goods
// must not be empty, because its size divides the running index.
void IsoPainter::display(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass,
                         const std::vector<Colour>& goods) {
    constexpr float kPane = 0.3f, kGap = 0.12f;
    const float h = z1 - z0;
    // Counts on across the panes and both faces, so the colours carry on in turn instead of
    // starting again at each pane.
    size_t g = 0;
    for (float x = x0 + kGap; x + kPane <= x1 - kGap * 0.5f; x += kPane + kGap) {
        face({at(x, y1, z0), at(x + kPane, y1, z0), at(x + kPane, y1, z1), at(x, y1, z1)}, glass);
        for (float u = x + 0.04f; u + 0.05f < x + kPane; u += 0.07f, ++g)
            face({at(u, y1, z0 + 1.f), at(u + 0.05f, y1, z0 + 1.f), at(u + 0.05f, y1, z0 + h * 0.6f),
                  at(u, y1, z0 + h * 0.6f)},
                 goods[g % goods.size()]);
    }
    for (float y = y0 + kGap; y + kPane <= y1 - kGap * 0.5f; y += kPane + kGap) {
        face({at(x1, y, z0), at(x1, y + kPane, z0), at(x1, y + kPane, z1), at(x1, y, z1)}, glass.scaled(0.85f));
        for (float u = y + 0.04f; u + 0.05f < y + kPane; u += 0.07f, ++g)
            face({at(x1, u, z0 + 1.f), at(x1, u + 0.05f, z0 + 1.f), at(x1, u + 0.05f, z0 + h * 0.6f),
                  at(x1, u, z0 + h * 0.6f)},
                 goods[g % goods.size()].scaled(0.8f));
    }
}

// size is the side of the square that the scene is turned within, and turn counts quarter turns.
Scene::Scene(IsoPainter& painter, float size, int turn, bool mirrored)
    : m_painter(painter), m_fSize(size), m_iTurn(turn), m_bMirrored(mirrored) {}

// The mirror comes first, then the quarter turns, each taking (x, y) to (size - y, x). With size 3
// and no mirror, (1, 0) goes to (3, 1) after one turn and to (2, 3) after two. Swapping the two
// steps would give other views.
Point Scene::turned(float x, float y) const {
    if (m_bMirrored) std::swap(x, y);
    for (int k = 0; k < m_iTurn; ++k) {
        const float was = x;
        x = m_fSize - y;
        y = was;
    }
    return {x, y};
}

Spot Scene::turned(const Spot& s) const {
    const Point p = turned(s.x, s.y);
    return {p.x, p.y, s.z};
}

// Compares the candidates as the view shows them, where a larger x + y is nearer, but returns the
// winner in unturned coordinates, ready for the other methods. The margin lets the earlier one win
// a tie. The list must not be empty.
Point Scene::nearest(const std::vector<Point>& candidates) const {
    Point best = candidates.front();
    float depth = -1e9f;
    for (const Point& c : candidates) {
        const Point v = turned(c.x, c.y);
        if (v.x + v.y > depth + 1e-4f) {
            depth = v.x + v.y;
            best = c;
        }
    }
    return best;
}

// Takes unturned corners. A turn can swap which corner is the lower one, so the footprint is put
// in order again here; draw() relies on x0 <= x1 and y0 <= y1 when it compares parts.
void Scene::add(float x0, float y0, float x1, float y1, bool ground, std::function<void(IsoPainter&)> paint) {
    const Point a = turned(x0, y0), b = turned(x1, y1);
    m_vParts.push_back(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), ground, std::move(paint)});
}

void Scene::groundRect(float x0, float y0, float x1, float y1, const Colour& c) {
    groundPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c);
}

void Scene::groundPolygon(const std::vector<Point>& pts, const Colour& c) {
    std::vector<Spot> spots;
    for (const Point& p : pts) spots.push_back(turned(Spot{p.x, p.y, 0.5f}));
    // Ground parts are not sorted by place, so an empty footprint will do; a later one covers an
    // earlier one.
    add(0, 0, 0, 0, true, [spots, c](IsoPainter& p) { p.panel(spots, c, false); });
}

void Scene::groundDisc(float cx, float cy, float r, const Colour& c) {
    const Point v = turned(cx, cy);
    add(0, 0, 0, 0, true, [v, r, c](IsoPainter& p) { p.disc(v.x, v.y, r, 0.5f, c); });
}

// Built from 32 four-cornered pieces instead of two discs, so whatever lies inside r0 stays
// visible.
void Scene::groundRing(float cx, float cy, float r0, float r1, const Colour& c) {
    constexpr int kSegments = 32;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = float(i) * 2.f * kPi / kSegments, a1 = float(i + 1) * 2.f * kPi / kSegments;
        groundPolygon({{cx + r0 * std::cos(a0), cy + r0 * std::sin(a0)},
                       {cx + r1 * std::cos(a0), cy + r1 * std::sin(a0)},
                       {cx + r1 * std::cos(a1), cy + r1 * std::sin(a1)},
                       {cx + r0 * std::cos(a1), cy + r0 * std::sin(a1)}},
                      c);
    }
}

// Moves both ends sideways by half the width. From (0, 0) to (2, 0) with width 0.2 the strip runs
// from y = -0.1 to 0.1. The ends must differ, since their distance is a divisor.
void Scene::groundLine(Point a, Point b, float width, const Colour& c) {
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const float nx = -dy / len * width / 2.f, ny = dx / len * width / 2.f;
    groundPolygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

void Scene::box(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& c, int floors,
                const Colour& window) {
    // The closure keeps a pointer to this Scene and turns the corners when it is painted, so the
    // Scene must stay at the same address until draw() is done. The same holds for the other
    // shapes below that capture this.
    add(x0, y0, x1, y1, false, [this, x0, y0, x1, y1, z0, z1, c, floors, window](IsoPainter& p) {
        const Point a = turned(x0, y0), b = turned(x1, y1);
        p.box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), z0, z1, c, floors,
              window);
    });
}

void Scene::gableRoof(float x0, float y0, float x1, float y1, float z, float h, const Colour& c, const Colour& gable,
                      bool alongX) {
    // Each quarter turn and the mirror swap the footprint's axes.
    const bool along = alongX != ((m_iTurn % 2 == 1) != m_bMirrored);
    add(x0, y0, x1, y1, false, [this, x0, y0, x1, y1, z, h, c, gable, along](IsoPainter& p) {
        const Point a = turned(x0, y0), b = turned(x1, y1);
        p.gableRoof(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), z, h, c, gable,
                    along);
    });
}

void Scene::pyramidRoof(float x0, float y0, float x1, float y1, float z, float h, const Colour& c) {
    add(x0, y0, x1, y1, false, [this, x0, y0, x1, y1, z, h, c](IsoPainter& p) {
        const Point a = turned(x0, y0), b = turned(x1, y1);
        p.pyramidRoof(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), z, h, c);
    });
}

void Scene::cylinder(float cx, float cy, float r, float z0, float z1, const Colour& c, float cap,
                     const Colour& capColour) {
    const Point v = turned(cx, cy);
    // The footprint used for sorting is the square round the circle of radius r; the cap is not
    // counted in it.
    add(cx - r, cy - r, cx + r, cy + r, false,
        [v, r, z0, z1, c, cap, capColour](IsoPainter& p) { p.cylinder(v.x, v.y, r, z0, z1, c, cap, capColour); });
}

void Scene::disc(float cx, float cy, float r, float z, const Colour& c) {
    const Point v = turned(cx, cy);
    add(cx - r, cy - r, cx + r, cy + r, false, [v, r, z, c](IsoPainter& p) { p.disc(v.x, v.y, r, z, c); });
}

void Scene::prism(float cx, float cy, float r, int sides, float z0, float z1, const Colour& c, float taper) {
    // A prism of four or eight faces, a cone and a dome are the same after a quarter turn:
    // only their centre turns.
    const Point v = turned(cx, cy);
    // The corners are not turned, so a prism whose number of sides is not a multiple of four shows
    // the same faces in all views.
    add(cx - r, cy - r, cx + r, cy + r, false,
        [v, r, sides, z0, z1, c, taper](IsoPainter& p) { p.prism(v.x, v.y, r, sides, z0, z1, c, taper); });
}

void Scene::glassBox(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass,
                     const Colour& frame, float bay) {
    add(x0, y0, x1, y1, false, [this, x0, y0, x1, y1, z0, z1, glass, frame, bay](IsoPainter& p) {
        const Point a = turned(x0, y0), b = turned(x1, y1);
        p.glassBox(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), z0, z1, glass, frame,
                   bay);
    });
}

void Scene::cone(float cx, float cy, float r, int sides, float z, float h, const Colour& c) {
    const Point v = turned(cx, cy);
    add(cx - r, cy - r, cx + r, cy + r, false,
        [v, r, sides, z, h, c](IsoPainter& p) { p.cone(v.x, v.y, r, sides, z, h, c); });
}

void Scene::dome(float cx, float cy, float r, float z, float h, const Colour& c) {
    const Point v = turned(cx, cy);
    add(cx - r, cy - r, cx + r, cy + r, false, [v, r, z, h, c](IsoPainter& p) { p.dome(v.x, v.y, r, z, h, c); });
}

void Scene::band(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& c) {
    add(x0, y0, x1, y1, false, [this, x0, y0, x1, y1, z0, z1, c](IsoPainter& p) {
        const Point a = turned(x0, y0), b = turned(x1, y1);
        p.band(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), z0, z1, c);
    });
}

// Which two walls carry the cloth depends on the view, so the footprint grows by depth on all four
// sides. The closure turns the bare walls, because the painter adds the depth itself.
void Scene::awning(float x0, float y0, float x1, float y1, float z, float depth, float drop, const Colour& a,
                   const Colour& b) {
    // The awning stands out from whichever faces the view turns to the viewer.
    add(x0 - depth, y0 - depth, x1 + depth, y1 + depth, false,
        [this, x0, y0, x1, y1, z, depth, drop, a, b](IsoPainter& p) {
            const Point u = turned(x0, y0), v = turned(x1, y1);
            p.awning(std::min(u.x, v.x), std::min(u.y, v.y), std::max(u.x, v.x), std::max(u.y, v.y), z, depth, drop, a,
                     b);
        });
}

void Scene::display(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass,
                    const std::vector<Colour>& goods) {
    add(x0, y0, x1, y1, false, [this, x0, y0, x1, y1, z0, z1, glass, goods](IsoPainter& p) {
        const Point a = turned(x0, y0), b = turned(x1, y1);
        p.display(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), z0, z1, glass, goods);
    });
}

// The points are turned here, but the bounds are gathered from the unturned ones, since add()
// turns them itself; passing turned bounds would turn them twice.
void Scene::panel(const std::vector<Spot>& pts, const Colour& c, bool outlined) {
    std::vector<Spot> spots;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Spot& s : pts) {
        spots.push_back(turned(s));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    add(x0, y0, x1, y1, false, [spots, c, outlined](IsoPainter& p) { p.panel(spots, c, outlined); });
}

void Scene::tree(float x, float y, float h, const Colour& leaves) {
    const Point v = turned(x, y);
    // The footprint grows with the height: a tree with h = 50 reaches 0.2 tiles to each side.
    const float reach = h * 0.004f;
    add(x - reach, y - reach, x + reach, y + reach, false,
        [v, h, leaves](IsoPainter& p) { p.tree(v.x, v.y, h, leaves); });
}

void Scene::blob(float x, float y, float z, float rx, float ry, const Colour& c) {
    const Point v = turned(x, y);
    // rx is in pixels and is converted to tiles for the footprint. The cap at 40 pixels limits
    // this to about 0.44 tiles, so a wide blob is still sorted by the place it stands on.
    const float reach = std::min(rx, 40.f) / kTileSpan;
    add(x - reach, y - reach, x + reach, y + reach, false,
        [v, z, rx, ry, c](IsoPainter& p) { p.canvas().fillEllipse(p.at(v.x, v.y, z), rx, ry, c); });
}

void Scene::stick(float x, float y, float z0, float z1, float width, const Colour& c) {
    const Point v = turned(x, y);
    const float reach = 0.01f;
    add(x - reach, y - reach, x + reach, y + reach, false, [v, z0, z1, width, c](IsoPainter& p) {
        const Point foot = p.at(v.x, v.y, z0);
        const int w = std::max(1, int(std::lround(width)));
        // Centres the bar on the foot: at x = 100 a width of 3 covers pixels 99 to 101. Width and
        // height are at least one pixel, so a thin or short stick does not vanish.
        p.canvas().fillRect(int(std::floor(foot.x - float(w) / 2.f + 0.5f)), int(foot.y - (z1 - z0)), w,
                            std::max(1, int(z1 - z0)), c);
    });
}

void Scene::glow(float x, float y, float z, float r, const Colour& c) {
    const Point v = turned(x, y);
    const float reach = 0.01f;
    add(x - reach, y - reach, x + reach, y + reach, false, [v, z, r, c](IsoPainter& p) {
        const Point centre = p.at(v.x, v.y, z);
        // Four discs shrink from the full radius to 0.34 of it, each at 0.3 of the alpha; they
        // overlap most in the middle, which makes the glow fade outwards.
        for (int i = 0; i < 4; ++i) {
            const float k = 1.f - float(i) * 0.22f;
            p.canvas().fillEllipse(centre, r * k, r * k, c.withAlpha(c.a * 0.3f));
        }
    });
}

// paint runs during draw(), not here, and gets the canvas with the screen position of the point.
// reach is half the side of the footprint, in tiles, and affects the sorting alone.
void Scene::sprite(float x, float y, float z, float reach, std::function<void(Canvas&, Point)> paint) {
    const Point v = turned(x, y);
    add(x - reach, y - reach, x + reach, y + reach, false,
        [v, z, paint = std::move(paint)](IsoPainter& p) { paint(p.canvas(), p.at(v.x, v.y, z)); });
}

// With ground false the ground parts are left out. The parts are kept, so a second call paints
// them again.
void Scene::draw(bool ground) {
    if (ground)
        for (const Part& part : m_vParts)
            if (part.ground) part.paint(m_painter);
    // These point into m_vParts, so a paint closure must not add parts to the scene while it is
    // being drawn.
    std::vector<const Part*> standing;
    for (const Part& part : m_vParts)
        if (!part.ground) standing.push_back(&part);
    // A part wholly behind another along x or y cannot cover it and is drawn first; parts whose
    // footprints overlap (a roof on its walls, a figure on its plinth) keep the order given.
    const size_t n = standing.size();
    // after[i] lists the parts that must wait for part i, and before[i] counts those that part i
    // still waits for.
    std::vector<std::vector<size_t>> after(n);
    std::vector<int> before(n, 0);
    const auto clear = [](const Part& a, const Part& b) {
        constexpr float kTouch = 1e-3f;
        // The tolerance lets parts that share an edge count as apart despite rounding: one ending
        // at x = 1 goes before one starting there.
        return a.x1 <= b.x0 + kTouch || a.y1 <= b.y0 + kTouch;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // Both hold when one part is behind along x and the other along y, as with tiles (0,
            // 1) and (1, 0).
            const bool ij = clear(*standing[i], *standing[j]), ji = clear(*standing[j], *standing[i]);
            if (ij && ji) continue; // side by side on the screen: either order
            // If just one order is clear, it decides; if neither is, the footprints overlap and i,
            // which was added earlier, goes first.
            const size_t first = ij || !ji ? i : j, second = first == i ? j : i;
            after[first].push_back(second);
            ++before[second];
        }
    // Gives the smallest index first, so among parts free to be drawn the one added earliest goes
    // next and the result is the same on each run.
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> ready;
    for (size_t i = 0; i < n; ++i)
        if (before[i] == 0) ready.push(i);
    std::vector<bool> drawn(n, false);
    // Each round draws exactly one part, even when the waiting parts form a ring, so the loop ends
    // after n rounds with nothing left out.
    for (size_t count = 0; count < n; ++count) {
        size_t next = n;
        if (!ready.empty()) {
            next = ready.top();
            ready.pop();
        } else {
            // Parts that each cover the other somewhere: the first given goes first.
            for (size_t i = 0; i < n && next == n; ++i)
                if (!drawn[i]) next = i;
        }
        drawn[next] = true;
        standing[next]->paint(m_painter);
        // A part picked out of a ring is drawn while its count is above zero; the count may still
        // fall to zero later, and the drawn flag then keeps it from being painted twice.
        for (const size_t k : after[next])
            if (--before[k] == 0 && !drawn[k]) ready.push(k);
    }
}
