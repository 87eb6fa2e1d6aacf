// The workshops drawn as scenes: the greenhouse, the ironmonger, the jeweller, the silkworm
// farm and the tailor, and the abbey, the fishery and the emporium. Each shows its trade from
// every side: what identifies it stands on the roof line (a chimney, a bell tower, a dome) or
// on the faces turned to the viewer (awnings, shop windows, trim).
#include "Painters.h"
#include "Scene.h"

#include <map>
#include <string>

namespace {
const Colour kGravel(0.74f, 0.7f, 0.6f), kPaving(0.62f, 0.6f, 0.56f), kGrass(0.38f, 0.58f, 0.27f);
const Colour kBrick(0.62f, 0.32f, 0.24f), kSlate(0.3f, 0.32f, 0.36f), kWood(0.52f, 0.35f, 0.2f);
const Colour kLeaf(0.24f, 0.5f, 0.2f), kWater(0.3f, 0.56f, 0.85f), kCopper(0.8f, 0.45f, 0.25f);

// An offset of up to half `amount` either way, fixed by i and the seed.
float jitter(int i, int seed, float amount) { return (hashNoise(i, seed, 73) - 0.5f) * amount; }

// Puffs rising from a chimney top at (x, y, z).
void smoke(Scene& s, float x, float y, float z, const Colour& c) {
    s.sprite(x, y, z, 0.05f, [c](Canvas& canvas, Point p) {
        for (int i = 0; i < 4; ++i)
            canvas.fillEllipse({p.x + 4.f * float(i), p.y - 4.f - 9.f * float(i)}, 5.f + 2.5f * float(i),
                               4.f + 2.f * float(i), c.withAlpha(0.7f - 0.13f * float(i)));
    });
}

void barrel(Scene& s, float x, float y, float r, float h) {
    s.cylinder(x, y, r, 0, h, kWood.scaled(0.9f));
    s.sprite(x, y, 0, r, [r, h](Canvas& canvas, Point p) {
        const float rx = r * 90.5f, ry = rx / 2.f;
        for (const float z : {h * 0.22f, h * 0.78f})
            for (float t = 0.f; t <= 3.1416f; t += 0.05f)
                canvas.blend(int(p.x + rx * std::cos(t)), int(p.y - z + ry * std::sin(t)), Colour(0.2f, 0.15f, 0.1f));
    });
}

void greenhouse(Scene& s, const Colour& glass, const Colour& frame) {
    s.groundRect(0.1f, 0.1f, 2.9f, 2.9f, kGravel);
    // The boiler house that heats it, at the back.
    s.box(0.2f, 0.3f, 0.85f, 1.1f, 0, 30.f, kBrick, 1);
    s.gableRoof(0.15f, 0.25f, 0.9f, 1.15f, 30.f, 14.f, kSlate, kBrick, false);
    s.box(0.3f, 0.4f, 0.46f, 0.56f, 30.f, 70.f, kBrick.scaled(0.9f));
    smoke(s, 0.38f, 0.48f, 72.f, Colour(0.92f, 0.92f, 0.95f));
    // The glass house on a brick footing: benches of greens and pumpkins seen through it.
    s.groundRect(1.0f, 0.3f, 2.75f, 2.45f, Colour(0.36f, 0.27f, 0.18f));
    s.band(1.0f, 0.3f, 2.75f, 2.45f, 0, 8.f, kBrick);
    for (int j = 0; j < 4; ++j) {
        const float y = 0.62f + 0.5f * float(j);
        s.box(1.15f, y - 0.13f, 2.6f, y + 0.13f, 0, 7.f, kWood.scaled(0.8f));
        for (int i = 0; i < 12; ++i) {
            const float x = 1.22f + 0.12f * float(i);
            s.blob(x, y + jitter(i, j, 0.1f), 13.f, 6.5f, 6.f, kLeaf.scaled(0.8f + 0.45f * hashNoise(i, j, 6)));
            if ((i * 5 + j * 3) % 7 == 0) s.blob(x, y + 0.05f, 10.f, 4.f, 3.5f, Colour(0.95f, 0.52f, 0.1f));
        }
    }
    s.glassBox(1.0f, 0.3f, 2.75f, 2.45f, 8.f, 40.f, glass, frame, 0.36f);
    s.gableRoof(0.96f, 0.26f, 2.79f, 2.49f, 40.f, 26.f, glass.scaled(1.08f), glass, true);
    // The harvest by the door.
    for (int i = 0; i < 4; ++i)
        s.blob(2.2f + 0.14f * float(i), 2.7f + jitter(i, 1, 0.1f), 5.f, 6.f, 5.f,
               Colour(0.95f, 0.52f, 0.1f).scaled(0.9f + 0.05f * float(i)));
}

void hardware(Scene& s, const Colour& brick, const Colour& roof) {
    s.groundRect(0.1f, 0.1f, 1.9f, 1.9f, kPaving.scaled(0.9f));
    s.box(0.2f, 0.2f, 1.3f, 1.8f, 0, 30.f, brick, 1);
    s.gableRoof(0.15f, 0.15f, 1.35f, 1.85f, 30.f, 20.f, roof, brick, false);
    s.box(0.35f, 0.35f, 0.62f, 0.62f, 30.f, 86.f, brick.scaled(0.85f));
    s.box(0.32f, 0.32f, 0.65f, 0.65f, 86.f, 90.f, Colour(0.25f, 0.22f, 0.2f));
    smoke(s, 0.48f, 0.48f, 92.f, Colour(0.35f, 0.33f, 0.32f));
    // The open forge under a lean-to roof, its fire aglow.
    s.box(1.38f, 0.8f, 1.62f, 1.2f, 0, 10.f, Colour(0.35f, 0.33f, 0.32f));
    s.glow(1.5f, 1.f, 12.f, 14.f, Colour(1.f, 0.55f, 0.15f, 0.8f));
    s.blob(1.5f, 1.f, 11.f, 6.f, 3.f, Colour(1.f, 0.75f, 0.3f));
    for (const float y : {0.45f, 1.55f}) s.box(1.76f, y - 0.03f, 1.82f, y + 0.03f, 0, 22.f, kWood.scaled(0.8f));
    s.panel({{1.3f, 0.4f, 30.f}, {1.3f, 1.6f, 30.f}, {1.86f, 1.6f, 21.f}, {1.86f, 0.4f, 21.f}}, roof.scaled(0.9f));
    // The anvil, and the pots and pans for sale.
    s.box(1.58f, 1.66f, 1.68f, 1.76f, 0, 8.f, Colour(0.25f, 0.25f, 0.27f));
    s.box(1.5f, 1.64f, 1.78f, 1.78f, 8.f, 13.f, Colour(0.32f, 0.32f, 0.35f));
    for (int i = 0; i < 3; ++i) {
        const float x = 1.55f + 0.12f * float(i);
        s.cylinder(x, 0.25f, 0.05f, 0, 8.f + 2.f * float(i % 2), kCopper.scaled(0.9f + 0.08f * float(i)));
        s.cylinder(x, 0.25f, 0.035f, 8.f + 2.f * float(i % 2), 14.f + 2.f * float(i % 2), Colour(0.75f, 0.75f, 0.78f));
    }
    const Point rack = s.nearest({{0.75f, 1.9f}, {1.9f, 1.0f}, {0.75f, 0.1f}, {0.1f, 1.0f}});
    s.sprite(rack.x, rack.y, 0, 0.2f, [](Canvas& canvas, Point p) {
        const Colour post(0.35f, 0.24f, 0.14f);
        canvas.fillRect(int(p.x) - 18, int(p.y) - 28, 2, 28, post);
        canvas.fillRect(int(p.x) + 16, int(p.y) - 28, 2, 28, post);
        canvas.fillRect(int(p.x) - 18, int(p.y) - 28, 36, 2, post);
        for (int i = 0; i < 4; ++i) {
            const float x = p.x - 12.f + 8.f * float(i);
            canvas.line({x, p.y - 27.f}, {x, p.y - 22.f}, Colour(0.2f, 0.2f, 0.2f));
            canvas.fillEllipse({x, p.y - 17.f}, 3.5f, 4.5f, i % 2 ? kCopper : Colour(0.7f, 0.72f, 0.75f));
        }
    });
}

void jewellery(Scene& s, const Colour& stone, const Colour& gold) {
    s.groundRect(0.15f, 0.15f, 1.85f, 1.85f, kPaving);
    s.box(0.3f, 0.3f, 1.7f, 1.7f, 0, 46.f, stone, 2, Colour(0.2f, 0.25f, 0.42f));
    s.band(0.29f, 0.29f, 1.71f, 1.71f, 0, 5.f, stone.scaled(0.85f));
    s.band(0.29f, 0.29f, 1.71f, 1.71f, 22.f, 25.f, gold);
    s.box(0.26f, 0.26f, 1.74f, 1.74f, 46.f, 50.f, gold);
    s.pyramidRoof(0.28f, 0.28f, 1.72f, 1.72f, 50.f, 26.f, Colour(0.22f, 0.24f, 0.3f));
    s.stick(1.f, 1.f, 74.f, 86.f, 2.f, gold);
    // A jewel over the corner the viewer sees, in a gilded frame.
    const Point corner = s.nearest({{1.7f, 1.7f}, {0.3f, 1.7f}, {0.3f, 0.3f}, {1.7f, 0.3f}});
    s.sprite(corner.x, corner.y, 28.f, 0.02f, [gold](Canvas& canvas, Point p) {
        const Point c{p.x, p.y - 8.f};
        canvas.fillEllipse(c, 12.f, 12.f, gold.scaled(0.7f));
        canvas.fillEllipse(c, 10.5f, 10.5f, gold);
        canvas.fillPolygon({{c.x - 8.f, c.y - 2.f}, {c.x + 8.f, c.y - 2.f}, {c.x, c.y + 9.f}},
                           Colour(0.15f, 0.7f, 0.75f));
        canvas.fillPolygon(
            {{c.x - 8.f, c.y - 2.f}, {c.x - 4.f, c.y - 7.f}, {c.x + 4.f, c.y - 7.f}, {c.x + 8.f, c.y - 2.f}},
            Colour(0.6f, 1.f, 1.f));
        canvas.fillPolygon({{c.x - 2.f, c.y - 2.f}, {c.x + 2.f, c.y - 2.f}, {c.x, c.y + 8.f}},
                           Colour(0.45f, 0.95f, 0.95f));
    });
}

void silkwormRanch(Scene& s, const Colour& wood, const Colour& mulberry) {
    s.groundRect(0.05f, 0.05f, 2.95f, 2.95f, kGrass);
    s.groundLine({0.1f, 1.7f}, {2.9f, 1.7f}, 0.3f, kGravel);
    // The rearing shed: open sides, trays of cocoons on three shelves under a long roof.
    for (int i = 0; i <= 4; ++i)
        for (const float y : {0.42f, 1.3f}) {
            const float x = 0.32f + 0.59f * float(i);
            s.box(x - 0.03f, y - 0.03f, x + 0.03f, y + 0.03f, 0, 28.f, wood.scaled(0.85f));
        }
    for (int k = 0; k < 3; ++k) {
        const float z = 5.f + 7.f * float(k);
        s.box(0.36f, 0.48f, 2.64f, 1.24f, z, z + 1.5f, Colour(0.82f, 0.74f, 0.56f));
    }
    // Cocoons along the edges of every shelf.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 16; ++i)
            for (const float y : {0.52f, 1.2f})
                s.blob(0.45f + 0.14f * float(i) + jitter(i, k, 0.05f), y, 8.f + 7.f * float(k), 2.f, 1.5f,
                       Colour(0.98f, 0.97f, 0.92f));
    s.gableRoof(0.25f, 0.33f, 2.75f, 1.39f, 28.f, 20.f, wood.scaled(0.75f), wood, true);
    // Mulberry trees along the path, their berries dark.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.45f + 0.7f * float(i), y = 2.35f + jitter(i, 2, 0.2f), h = 46.f + 8.f * hashNoise(i, 3, 7);
        s.tree(x, y, h, mulberry);
        s.sprite(x, y, h * 0.72f, 0.15f, [h](Canvas& canvas, Point p) {
            for (int k = 0; k < 8; ++k)
                canvas.fillEllipse(
                    {p.x + (hashNoise(k, 1, 9) - 0.5f) * h * 0.55f, p.y + (hashNoise(k, 2, 9) - 0.5f) * h * 0.5f}, 1.6f,
                    1.6f, Colour(0.4f, 0.12f, 0.35f));
        });
    }
    for (const float x : {2.55f, 2.75f}) s.cylinder(x, 1.62f, 0.07f, 0, 9.f, Colour(0.75f, 0.62f, 0.4f));
}

void tailor(Scene& s, const Colour& wall, const Colour& awning) {
    s.groundRect(0.15f, 0.15f, 1.85f, 1.85f, kPaving);
    s.box(0.3f, 0.3f, 1.7f, 1.7f, 0, 40.f, wall, 0);
    // Shop windows with bolts of cloth under a striped awning, on both faces the viewer sees.
    s.display(0.3f, 0.3f, 1.7f, 1.7f, 2.f, 16.f, Colour(0.82f, 0.9f, 0.95f),
              {Colour(0.8f, 0.2f, 0.25f), Colour(0.25f, 0.35f, 0.75f), Colour(0.95f, 0.8f, 0.3f),
               Colour(0.55f, 0.2f, 0.55f), Colour(0.3f, 0.6f, 0.35f)});
    s.awning(0.3f, 0.3f, 1.7f, 1.7f, 25.f, 0.12f, 4.f, awning, Colour(0.96f, 0.94f, 0.9f));
    s.box(0.3f, 0.3f, 1.7f, 1.7f, 26.f, 40.f, wall, 1, Colour(0.3f, 0.3f, 0.4f));
    s.gableRoof(0.25f, 0.25f, 1.75f, 1.75f, 40.f, 22.f, Colour(0.4f, 0.28f, 0.25f), wall, true);
    s.box(0.5f, 0.5f, 0.66f, 0.66f, 46.f, 70.f, kBrick);
    // A hanging sign: a spool of thread with a needle through it.
    const Point corner = s.nearest({{1.7f, 1.7f}, {0.3f, 1.7f}, {0.3f, 0.3f}, {1.7f, 0.3f}});
    s.sprite(corner.x, corner.y, 30.f, 0.02f, [awning](Canvas& canvas, Point p) {
        canvas.fillRect(int(p.x) - 7, int(p.y) - 12, 14, 3, Colour(0.35f, 0.24f, 0.14f));
        canvas.fillRect(int(p.x) - 5, int(p.y) - 9, 10, 12, awning);
        canvas.fillRect(int(p.x) - 7, int(p.y) + 3, 14, 3, Colour(0.35f, 0.24f, 0.14f));
        canvas.line({p.x - 8.f, p.y + 6.f}, {p.x + 8.f, p.y - 14.f}, Colour(0.85f, 0.85f, 0.9f));
    });
}

void abbey(Scene& s, const Colour& stone, const Colour& roof) {
    s.groundRect(0.05f, 0.05f, 1.95f, 1.95f, kGrass);
    s.groundRect(0.2f, 1.5f, 1.8f, 1.85f, kGravel);
    // The chapel's nave, steep-roofed, its bell tower with a cross at the end.
    s.box(0.3f, 0.5f, 1.35f, 1.4f, 0, 34.f, stone, 1, Colour(0.2f, 0.22f, 0.35f));
    s.gableRoof(0.25f, 0.45f, 1.4f, 1.45f, 34.f, 32.f, roof, stone, true);
    s.box(1.35f, 0.55f, 1.8f, 1.0f, 0, 70.f, stone, 2, Colour(0.2f, 0.22f, 0.35f));
    s.pyramidRoof(1.32f, 0.52f, 1.83f, 1.03f, 70.f, 34.f, roof);
    s.sprite(1.575f, 0.775f, 104.f, 0.02f, [](Canvas& canvas, Point p) {
        const Colour gold(0.9f, 0.75f, 0.3f);
        canvas.fillRect(int(p.x) - 1, int(p.y) - 14, 3, 14, gold);
        canvas.fillRect(int(p.x) - 5, int(p.y) - 10, 11, 3, gold);
    });
    // The brewery's barrels by the door, and the monks' barley behind.
    const Point yard = s.nearest({{1.55f, 1.45f}, {0.45f, 1.7f}, {0.45f, 0.25f}, {1.6f, 0.3f}});
    for (int i = 0; i < 3; ++i)
        barrel(s, yard.x + 0.16f * float(i - 1) * (yard.y > 1.f ? 1.f : -1.f), yard.y + 0.05f * float(i % 2), 0.07f,
               14.f);
    s.groundRect(0.12f, 0.1f, 0.8f, 0.38f, Colour(0.45f, 0.33f, 0.2f));
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 3; ++j) {
            const float x = 0.17f + 0.085f * float(i), y = 0.15f + 0.09f * float(j);
            s.stick(x, y, 0, 8.f, 1.f, Colour(0.7f, 0.62f, 0.3f));
            s.blob(x, y, 9.f, 1.4f, 2.6f, Colour(0.9f, 0.8f, 0.45f));
        }
}

void fishery(Scene& s, const Colour& wall, const Colour& roof) {
    // The hut stands on the shore; its jetty runs out over the water at the front.
    s.groundRect(0.05f, 0.05f, 1.3f, 1.95f, Colour(0.78f, 0.7f, 0.52f));
    s.groundRect(1.3f, 0.05f, 1.95f, 1.95f, kWater);
    s.groundLine({1.3f, 0.05f}, {1.3f, 1.95f}, 0.06f, Colour(0.85f, 0.92f, 1.f));
    s.box(0.2f, 0.3f, 1.15f, 1.3f, 0, 26.f, wall, 1);
    s.gableRoof(0.15f, 0.25f, 1.2f, 1.35f, 26.f, 20.f, roof, wall, false);
    for (const float x : {1.45f, 1.9f})
        for (const float y : {0.72f, 1.08f})
            s.box(x - 0.025f, y - 0.025f, x + 0.025f, y + 0.025f, 0, 9.f, kWood.scaled(0.7f));
    s.box(1.15f, 0.7f, 1.95f, 1.1f, 6.f, 8.f, kWood);
    // A rowing boat tied alongside.
    s.box(1.42f, 1.3f, 1.88f, 1.56f, 0, 6.f, Colour(0.65f, 0.25f, 0.18f));
    s.box(1.47f, 1.35f, 1.83f, 1.51f, 5.5f, 6.f, Colour(0.4f, 0.28f, 0.18f));
    // Nets drying on poles and a rack of fish.
    for (const float x : {0.3f, 1.0f}) s.box(x - 0.02f, 1.72f, x + 0.02f, 1.76f, 0, 26.f, kWood.scaled(0.8f));
    s.panel({{0.3f, 1.74f, 25.f}, {1.0f, 1.74f, 25.f}, {0.92f, 1.74f, 6.f}, {0.38f, 1.74f, 6.f}},
            Colour(0.45f, 0.4f, 0.3f, 0.7f));
    s.sprite(0.65f, 1.74f, 6.f, 0.35f, [](Canvas& canvas, Point p) {
        for (int k = -4; k <= 4; ++k)
            canvas.line({p.x + float(k) * 5.f, p.y - 2.f}, {p.x + float(k) * 5.f + 6.f, p.y - 20.f},
                        Colour(0.3f, 0.25f, 0.2f, 0.8f));
    });
    s.box(0.3f, 1.42f, 0.55f, 1.6f, 0, 10.f, kWood.scaled(0.9f));
    for (int i = 0; i < 3; ++i) s.blob(0.36f + 0.07f * float(i), 1.51f, 11.f, 4.f, 1.8f, Colour(0.75f, 0.82f, 0.88f));
}

void emporium(Scene& s, const Colour& wall, const Colour& trim) {
    s.groundRect(0.12f, 0.12f, 1.88f, 1.88f, kPaving.scaled(1.1f));
    s.box(0.25f, 0.25f, 1.75f, 1.75f, 0, 48.f, wall, 0);
    // Lit windows of fine goods under green awnings, the upper floor above a gilded cornice.
    s.display(
        0.25f, 0.25f, 1.75f, 1.75f, 2.f, 19.f, Colour(1.f, 0.9f, 0.6f),
        {Colour(0.9f, 0.75f, 0.3f), Colour(0.6f, 0.2f, 0.5f), Colour(0.2f, 0.6f, 0.65f), Colour(0.85f, 0.85f, 0.9f)});
    s.awning(0.25f, 0.25f, 1.75f, 1.75f, 28.f, 0.12f, 5.f, Colour(0.2f, 0.45f, 0.3f), trim);
    s.band(0.25f, 0.25f, 1.75f, 1.75f, 29.f, 31.f, trim);
    s.box(0.25f, 0.25f, 1.75f, 1.75f, 31.f, 48.f, wall, 1, Colour(0.3f, 0.32f, 0.45f));
    s.box(0.22f, 0.22f, 1.78f, 1.78f, 48.f, 52.f, trim);
    s.pyramidRoof(0.24f, 0.24f, 1.76f, 1.76f, 52.f, 16.f, Colour(0.25f, 0.38f, 0.35f));
    s.cylinder(1.f, 1.f, 0.2f, 60.f, 72.f, wall.scaled(1.05f));
    s.dome(1.f, 1.f, 0.22f, 72.f, 16.f, trim);
    s.stick(1.f, 1.f, 88.f, 98.f, 2.f, trim);
}
} // namespace

ScenePainter workshopPainter(const std::string& type) {
    static const std::map<std::string, ScenePainter> painters = {
        {"Building_Greenhouse", greenhouse}, {"Building_Hardware", hardware},
        {"Building_Jewelery", jewellery},    {"Building_SilkwormsRanch", silkwormRanch},
        {"Building_Tailor", tailor},         {"Building_Abbey", abbey},
        {"Building_Fishery", fishery},       {"Building_Emporium", emporium},
    };
    const auto found = painters.find(type);
    return found == painters.end() ? nullptr : found->second;
}
