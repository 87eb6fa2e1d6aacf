#pragma once
// The isometric painting of the buildings. IsoPainter draws in a picture's own footprint
// coordinates; Scene sets a building out once in its footprint and draws it for any of the
// four views, turned as the map turns.
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// A point of a footprint (x, y in tiles) at a height z in pixels.
struct Spot {
    float x, y, z;
};

// A small isometric scene over a footprint of fw x fh tiles: x runs down-right, y down-left,
// z up in pixels. The image is 64 (fw + fh) wide with the footprint diamond at its bottom.
class IsoPainter {
public:
    IsoPainter(int fw, int fh, int height)
        : m_canvas(64 * (fw + fh), 32 * (fw + fh) + height), m_fw(fw), m_fh(fh), m_baseY(float(height)) {}

    Point at(float x, float y, float z) const {
        return {64.f * float(m_fh) + (x - y) * 64.f, m_baseY + (x + y) * 32.f - z};
    }
    Canvas& canvas() { return m_canvas; }

    void face(const std::vector<Point>& pts, const Colour& c) {
        m_canvas.fillPolygon(pts, c);
        m_canvas.outline(pts, c.scaled(0.55f).withAlpha(0.9f));
    }
    // A solid block; only the top and the two faces turned to the viewer show.
    void box(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& c, int floors = 0,
             const Colour& window = Colour(0.25f, 0.22f, 0.2f)) {
        face({at(x0, y1, z0), at(x1, y1, z0), at(x1, y1, z1), at(x0, y1, z1)}, c.scaled(0.86f));
        face({at(x1, y0, z0), at(x1, y1, z0), at(x1, y1, z1), at(x1, y0, z1)}, c.scaled(0.66f));
        face({at(x0, y0, z1), at(x1, y0, z1), at(x1, y1, z1), at(x0, y1, z1)}, c);
        if (floors <= 0) return;
        const float fh = (z1 - z0) / float(floors);
        for (int f = 0; f < floors; ++f) {
            const float za = z0 + fh * (float(f) + 0.3f), zb = z0 + fh * (float(f) + 0.75f);
            for (float x = x0 + 0.18f; x + 0.12f < x1; x += 0.34f)
                face({at(x, y1, za), at(x + 0.12f, y1, za), at(x + 0.12f, y1, zb), at(x, y1, zb)}, window);
            for (float y = y0 + 0.18f; y + 0.12f < y1; y += 0.34f)
                face({at(x1, y, za), at(x1, y + 0.12f, za), at(x1, y + 0.12f, zb), at(x1, y, zb)},
                     window.scaled(0.85f));
        }
    }
    void door(float x, float y1, float z, const Colour& c) {
        face({at(x, y1, z), at(x + 0.16f, y1, z), at(x + 0.16f, y1, z + 14.f), at(x, y1, z + 14.f)}, c);
    }
    void pyramidRoof(float x0, float y0, float x1, float y1, float z, float h, const Colour& c) {
        const Point apex = at((x0 + x1) / 2, (y0 + y1) / 2, z + h);
        face({at(x0, y0, z), at(x1, y0, z), apex}, c.scaled(1.05f));
        face({at(x0, y0, z), at(x0, y1, z), apex}, c.scaled(0.95f));
        face({at(x0, y1, z), at(x1, y1, z), apex}, c.scaled(0.88f));
        face({at(x1, y0, z), at(x1, y1, z), apex}, c.scaled(0.7f));
    }
    // A roof whose ridge runs along x (alongX) or along y.
    void gableRoof(float x0, float y0, float x1, float y1, float z, float h, const Colour& c, const Colour& gable,
                   bool alongX) {
        if (alongX) {
            const float ym = (y0 + y1) / 2;
            face({at(x0, y0, z), at(x1, y0, z), at(x1, ym, z + h), at(x0, ym, z + h)}, c.scaled(1.05f));
            face({at(x0, y1, z), at(x1, y1, z), at(x1, ym, z + h), at(x0, ym, z + h)}, c.scaled(0.85f));
            face({at(x1, y0, z), at(x1, y1, z), at(x1, ym, z + h)}, gable.scaled(0.66f));
        } else {
            const float xm = (x0 + x1) / 2;
            face({at(x0, y0, z), at(x0, y1, z), at(xm, y1, z + h), at(xm, y0, z + h)}, c.scaled(1.0f));
            face({at(x1, y0, z), at(x1, y1, z), at(xm, y1, z + h), at(xm, y0, z + h)}, c.scaled(0.72f));
            face({at(x0, y1, z), at(x1, y1, z), at(xm, y1, z + h)}, gable.scaled(0.86f));
        }
    }
    // An upright cylinder (silo, tank, tower) with a conical or flat cap.
    void cylinder(float cx, float cy, float r, float z0, float z1, const Colour& c, float cap,
                  const Colour& capColour) {
        const Point base = at(cx, cy, z0), top = at(cx, cy, z1);
        const float rx = r * 64.f * 1.41f, ry = r * 32.f * 1.41f;
        for (float t = 0; t <= 1.f; t += 0.5f / std::max(1.f, base.y - top.y)) {
            const Point p{base.x, base.y + (top.y - base.y) * t};
            for (int x = int(p.x - rx); x <= int(p.x + rx); ++x) {
                const float k = (float(x) + 0.5f - p.x) / rx;
                if (std::fabs(k) > 1.f) continue;
                const float shade = 0.95f - 0.35f * (k + 1.f) / 2.f;
                const float dy = ry * std::sqrt(1.f - k * k);
                m_canvas.blend(x, int(p.y + dy), c.scaled(shade));
            }
        }
        m_canvas.fillEllipse(top, rx, ry, c.scaled(1.05f));
        if (cap > 0.f) {
            for (float t = 0; t < 1.f; t += 0.02f)
                m_canvas.fillEllipse(Point{top.x, top.y - cap * t}, rx * (1.f - t), ry * (1.f - t),
                                     capColour.scaled(0.8f + 0.25f * t));
        }
    }
    // Crop rows on the ground.
    void field(float x0, float y0, float x1, float y1, const Colour& soil, const Colour& crop) {
        face({at(x0, y0, 0), at(x1, y0, 0), at(x1, y1, 0), at(x0, y1, 0)}, soil);
        for (float x = x0 + 0.1f; x < x1 - 0.05f; x += 0.2f)
            for (float y = y0 + 0.08f; y < y1 - 0.05f; y += 0.06f)
                m_canvas.fillEllipse(at(x, y, 3.f), 2.2f, 2.6f,
                                     crop.scaled(0.85f + 0.3f * hashNoise(int(x * 50), int(y * 50), 3)));
    }
    void tree(float x, float y, float h, const Colour& leaves) {
        const Point foot = at(x, y, 0);
        m_canvas.fillRect(int(foot.x) - 1, int(foot.y - h * 0.5f), 3, int(h * 0.5f), Colour(0.35f, 0.24f, 0.14f));
        m_canvas.fillEllipse(Point{foot.x, foot.y - h * 0.7f}, h * 0.35f, h * 0.38f, leaves.scaled(0.8f));
        m_canvas.fillEllipse(Point{foot.x - h * 0.08f, foot.y - h * 0.78f}, h * 0.22f, h * 0.24f, leaves);
    }

    // Parts of the later scenes, in the same coordinates.
    // A flat polygon through points at their own heights (a panel, a flag, a gear's face).
    void panel(const std::vector<Spot>& pts, const Colour& c, bool outlined = true);
    // A horizontal disc of radius r tiles at height z.
    void disc(float cx, float cy, float r, float z, const Colour& c);
    // An upright prism of `sides` faces round (cx, cy), the first facing along x, narrowing to
    // `taper` of its width at the top; and a cone over the same outline. Only what faces the
    // viewer shows.
    void prism(float cx, float cy, float r, int sides, float z0, float z1, const Colour& c, float taper = 1.f);
    void cone(float cx, float cy, float r, int sides, float z, float h, const Colour& c);
    // A half-sphere of height h: a glass dome, a cupola, a mound of leaves.
    void dome(float cx, float cy, float r, float z, float h, const Colour& c);
    // A box of glass in an iron frame: the far edges show through the panes, a glazing bar every
    // `bay` tiles on the near faces.
    void glassBox(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass, const Colour& frame,
                  float bay);
    // Features of the two faces of a box turned to the viewer, so that every view shows them: a
    // trim band between z0 and z1; a striped awning whose top runs along the walls at z and whose
    // edge stands `depth` tiles out and `drop` pixels lower; shop windows between z0 and z1 with
    // the goods on show in them.
    void band(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& c);
    void awning(float x0, float y0, float x1, float y1, float z, float depth, float drop, const Colour& a,
                const Colour& b);
    void display(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass,
                 const std::vector<Colour>& goods);

private:
    Canvas m_canvas;
    int m_fw, m_fh;
    float m_baseY;
};

// A building laid out in its own square footprint (x down-right, y down-left, both 0..size)
// and drawn for one view: view k shows the footprint turned k quarters, as the map does
// (x, y to size - y, x). Parts are given in footprint coordinates; draw() paints the ground
// cover in its order, then the standing parts from the back to the front, so that one layout
// serves all four views. A mirrored scene (x and y swapped) is a building's second variant.
class Scene {
public:
    Scene(IsoPainter& painter, float size, int turn, bool mirrored);
    float size() const { return m_fSize; }

    // Ground cover, drawn under every standing part in the order given.
    void groundRect(float x0, float y0, float x1, float y1, const Colour& c);
    void groundPolygon(const std::vector<Point>& pts, const Colour& c);
    void groundDisc(float cx, float cy, float r, const Colour& c);
    void groundRing(float cx, float cy, float r0, float r1, const Colour& c);
    void groundLine(Point a, Point b, float width, const Colour& c);

    // Standing parts; the IsoPainter parts of the same names, turned.
    void box(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& c, int floors = 0,
             const Colour& window = Colour(0.25f, 0.22f, 0.2f));
    void gableRoof(float x0, float y0, float x1, float y1, float z, float h, const Colour& c, const Colour& gable,
                   bool alongX);
    void pyramidRoof(float x0, float y0, float x1, float y1, float z, float h, const Colour& c);
    void cylinder(float cx, float cy, float r, float z0, float z1, const Colour& c, float cap = 0.f,
                  const Colour& capColour = Colour());
    void disc(float cx, float cy, float r, float z, const Colour& c);
    void prism(float cx, float cy, float r, int sides, float z0, float z1, const Colour& c, float taper = 1.f);
    void cone(float cx, float cy, float r, int sides, float z, float h, const Colour& c);
    void dome(float cx, float cy, float r, float z, float h, const Colour& c);
    void glassBox(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass, const Colour& frame,
                  float bay);
    void band(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& c);
    void awning(float x0, float y0, float x1, float y1, float z, float depth, float drop, const Colour& a,
                const Colour& b);
    void display(float x0, float y0, float x1, float y1, float z0, float z1, const Colour& glass,
                 const std::vector<Colour>& goods);
    void panel(const std::vector<Spot>& pts, const Colour& c, bool outlined = true);
    void tree(float x, float y, float h, const Colour& leaves);
    // Screen-sized marks at a point: an ellipse rx x ry pixels, an upright bar `width` pixels
    // wide, a soft glow of radius r pixels.
    void blob(float x, float y, float z, float rx, float ry, const Colour& c);
    void stick(float x, float y, float z0, float z1, float width, const Colour& c);
    void glow(float x, float y, float z, float r, const Colour& c);
    // Free drawing round a point's screen position; `reach` (tiles) is how far the drawing
    // spreads over the footprint, for the drawing order.
    void sprite(float x, float y, float z, float reach, std::function<void(Canvas&, Point)> paint);
    // Of the points given, the one nearest the viewer in this view: where a sign or a stack of
    // goods shows best.
    Point nearest(const std::vector<Point>& candidates) const;

    // Paints the parts; without the ground cover when `ground` is false.
    void draw(bool ground = true);

private:
    struct Part {
        float x0, y0, x1, y1; // the footprint the part covers, in the view's coordinates
        bool ground;
        std::function<void(IsoPainter&)> paint;
    };
    Point turned(float x, float y) const;
    Spot turned(const Spot& s) const;
    void add(float x0, float y0, float x1, float y1, bool ground, std::function<void(IsoPainter&)> paint);

    IsoPainter& m_painter;
    float m_fSize;
    int m_iTurn;
    bool m_bMirrored;
    std::vector<Part> m_vParts;
};

// The painter of a type drawn as a scene, given the two colours of the type's row; null for a
// type that has none.
using ScenePainter = void (*)(Scene&, const Colour& wall, const Colour& roof);
ScenePainter decorationPainter(const std::string& type);
ScenePainter workshopPainter(const std::string& type);
