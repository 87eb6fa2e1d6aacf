// The decorations: flower beds, fountains, parks, the statue, the street ornaments and the
// Halloween set. Each is a low prop on the ground, laid out once in its footprint (Scene) and
// turned with the view. They stand in rows of look-alikes on the construction bar and along
// the streets, so each one has a silhouette and a colour of its own that survive the farthest
// zoom: a tall stalk, a round mass, a glow, a spread of colour over the ground.
#include "Painters.h"
#include "Scene.h"

#include <map>
#include <string>

namespace {
constexpr float kPi = 3.14159265f;
// Shared base colours for the painters below. Lighter and darker tones are derived from them with
// scaled(), so changing kLeaf or kStone here shifts the tone of many props at once.
const Colour kGrass(0.38f, 0.58f, 0.27f), kSoil(0.42f, 0.29f, 0.18f), kStone(0.74f, 0.72f, 0.67f);
const Colour kPaving(0.64f, 0.62f, 0.58f), kGravel(0.8f, 0.74f, 0.6f);
const Colour kWater(0.3f, 0.56f, 0.85f), kFoam(0.85f, 0.93f, 1.f), kLeaf(0.24f, 0.47f, 0.2f);
const Colour kWood(0.52f, 0.35f, 0.2f), kBrass(0.88f, 0.7f, 0.3f), kBronze(0.6f, 0.44f, 0.26f);
const Colour kFlame(1.f, 0.78f, 0.3f), kWax(0.95f, 0.92f, 0.82f);

// Upright circles (a wheel, a gear) stand this many pixels high per tile of width.
constexpr float kTileHeight = 75.f;

// An offset of up to half `amount` either way, fixed by i and the seed: rows of plants that
// are not ruled lines.
float jitter(int i, int seed, float amount) { return (hashNoise(i, seed, 91) - 0.5f) * amount; }

// Grass over the footprint with tufts of a darker and a lighter green, so that a lawn does not
// read as a flat board.
void lawn(Scene& s, float inset = 0.04f) {
    // The footprint's side in tiles, so the same lawn serves plots of one, two or three tiles.
    const float W = s.size();
    s.groundRect(inset, inset, W - inset, W - inset, kGrass);
    // The tuft count grows with the area, which keeps the density the same: 36 tufts on one tile,
    // 144 on two by two, 324 on three by three.
    for (int i = 0; i < int(36.f * W * W); ++i) {
        // The second argument, 1 or 2, gives x and y separate noise values; with the same one the
        // tufts would lie on a diagonal. At W = 1 and the default inset, noise 0 gives 0.04 and
        // noise 1 gives 0.96.
        const float x = inset + (W - 2.f * inset) * hashNoise(i, 1, 17),
                    y = inset + (W - 2.f * inset) * hashNoise(i, 2, 17);
        s.groundDisc(x, y, 0.03f, i % 2 ? kGrass.scaled(0.84f) : kGrass.scaled(1.12f));
    }
}

// A round, shaded mass of r pixels centred z pixels up: a clipped tree, a bush, a stone ball.
void ball(Scene& s, float x, float y, float z, float r, const Colour& c) {
    // The radius is in screen pixels, while positions are in tiles; r / 90 brings it down to the
    // scale of the footprint for the sprite call. The painter captures its values by copy, so it
    // does not depend on this call's locals whenever it runs.
    s.sprite(x, y, z, r / 90.f, [r, c](Canvas& canvas, Point p) {
        // The order makes the shading: the dark full disc first, then the base colour, then the
        // highlight. Later ellipses cover earlier ones.
        canvas.fillEllipse(p, r, r, c.scaled(0.68f));
        // Shifted up and left by 0.16 r with a radius of 0.8 r, this disc stops at 0.64 r on the
        // right, so a dark crescent 0.36 r wide stays visible on the side away from the light.
        canvas.fillEllipse({p.x - r * 0.16f, p.y - r * 0.16f}, r * 0.8f, r * 0.8f, c);
        canvas.fillEllipse({p.x - r * 0.36f, p.y - r * 0.4f}, r * 0.34f, r * 0.3f, c.scaled(1.22f));
    });
}

void candle(Scene& s, float x, float y, float z, float h) {
    s.stick(x, y, z, z + h, 2.5f, kWax);
    // Flame and halo share one centre, 3 pixels above the wax top at z + h. Move both together, or
    // the light will no longer surround the flame.
    s.blob(x, y, z + h + 3.f, 1.7f, 3.2f, kFlame);
    s.glow(x, y, z + h + 3.f, 8.f, kFlame.withAlpha(0.55f));
}

// A pumpkin of radius r pixels resting at height z: ribs side by side, a stem, and for a
// jack-o'-lantern a glowing face turned to the viewer (0 grins, 1 gapes, 2 shows its teeth).
void pumpkin(Scene& s, float x, float y, float z, float r, const Colour& c, int face = -1) {
    s.sprite(x, y, z, r / 90.f, [r, c, face](Canvas& canvas, Point p) {
        // The ribs are 0.8 r high from centre to edge, so raising the centre by the same 0.8 r
        // rests the bottom of the pumpkin on the sprite's point. With r = 17 the centre is 13.6
        // pixels up.
        const Point centre{p.x, p.y - r * 0.8f};
        // Outer ribs come first and the middle one last, so the overlaps run towards the edges.
        // Shade falls off from the middle and drops a further 0.12 on the right: k = 0 gives 1.05,
        // k = -0.55 gives 0.91 and k = 0.55 gives 0.79.
        for (const float k : {-0.55f, 0.55f, -0.25f, 0.25f, 0.f})
            canvas.fillEllipse({centre.x + k * r, centre.y}, r * 0.5f, r * 0.8f,
                               c.scaled(0.8f + 0.25f * (1.f - std::fabs(k)) - 0.12f * (k > 0 ? 1.f : 0.f)));
        // The stem starts at 0.95 r above the centre, higher than the ribs' 0.8 r, and reaches
        // down into them so that no gap shows. With r = 17 it is int(5.95) + 1 = 6 pixels high.
        canvas.fillRect(int(centre.x) - 1, int(centre.y - r * 0.95f), 3, int(r * 0.35f) + 1, Colour(0.3f, 0.4f, 0.15f));
        // The default face of -1 ends here: a plain pumpkin gets neither the halo nor the
        // features.
        if (face < 0) return;
        const Colour light(1.f, 0.86f, 0.3f);
        // The faint halo goes down before the eyes and mouth, so it tints the rind around them
        // without veiling the features themselves.
        canvas.fillEllipse(centre, r * 1.6f, r * 1.3f, light.withAlpha(0.12f));
        // One triangle mirrored about the centre. Image y runs down, so the apex at -0.42 r lies
        // above the base at -0.1 r and the eyes point upwards.
        for (const float side : {-1.f, 1.f})
            canvas.fillPolygon({{centre.x + side * r * 0.18f, centre.y - r * 0.1f},
                                {centre.x + side * r * 0.52f, centre.y - r * 0.1f},
                                {centre.x + side * r * 0.36f, centre.y - r * 0.42f}},
                               light);
        // Face 1 has a round mouth. The other faces share the wide trapezoid, r across at the top
        // and 0.4 r at the bottom, and face 2 adds teeth to it.
        if (face == 1) {
            canvas.fillEllipse({centre.x, centre.y + r * 0.35f}, r * 0.16f, r * 0.22f, light);
        } else {
            canvas.fillPolygon({{centre.x - r * 0.5f, centre.y + r * 0.18f},
                                {centre.x + r * 0.5f, centre.y + r * 0.18f},
                                {centre.x + r * 0.2f, centre.y + r * 0.5f},
                                {centre.x - r * 0.2f, centre.y + r * 0.5f}},
                               light);
            // Teeth are squares of rind colour painted over the lit mouth, hanging from its upper
            // edge. max keeps them at least one pixel wide: r = 17 gives 2 pixels, while a radius
            // below about 7 would otherwise truncate to 0 and lose them.
            if (face == 2)
                for (const float k : {-0.25f, 0.08f})
                    canvas.fillRect(int(centre.x + k * r), int(centre.y + r * 0.18f), std::max(1, int(r * 0.14f)),
                                    std::max(1, int(r * 0.14f)), c.scaled(0.9f));
        }
    });
}

// A vertical band of stone or wood curving over from one post to the other: points at
// (x, y0 + (y1 - y0) (1 + cos t) / 2, z + rise sin t) in the plane x.
void arch(Scene& s, float x, float y0, float y1, float z, float rise, float thickness, const Colour& c) {
    constexpr int kSteps = 10;
    // Centre and half span of the arch. The angle runs from 0 at y1 to pi at y0: with y0 = 0.8, y1
    // = 1.2, z = 44 and rise = 20 the underside goes from (1.2, 44) over (1.0, 64) to (0.8, 44).
    const float yc = (y0 + y1) / 2.f, half = (y1 - y0) / 2.f;
    for (int i = 0; i < kSteps; ++i) {
        // The end angle of one segment and the start angle of the next come from the same
        // expression, so neighbouring quads share an edge exactly and the band has no cracks.
        const float a0 = kPi * float(i) / kSteps, a1 = kPi * float(i + 1) / kSteps;
        // The thickness is added to the height and not across the curve, so the band is full at
        // the crown and looks thinner where it drops steeply at the ends.
        s.panel({{x, yc + half * std::cos(a0), z + rise * std::sin(a0)},
                 {x, yc + half * std::cos(a1), z + rise * std::sin(a1)},
                 {x, yc + half * std::cos(a1), z + rise * std::sin(a1) + thickness},
                 {x, yc + half * std::cos(a0), z + rise * std::sin(a0) + thickness}},
                c, false);
    }
}

// A wheel of radius r tiles standing in the plane y, centred at height z.
void wheel(Scene& s, float x, float y, float z, float r, const Colour& c) {
    std::vector<Spot> rim;
    for (int i = 0; i < 16; ++i) {
        const float a = 2.f * kPi * float(i) / 16.f;
        // x is in tiles but height is in pixels, hence the factor kTileHeight on the sine alone. A
        // radius of 0.08 becomes 6 pixels, so a wheel centred at 8 spans heights 2 to 14.
        rim.push_back({x + r * std::cos(a), y, z + r * kTileHeight * std::sin(a)});
    }
    s.panel(rim, c);
}

// ---- Flowers ------------------------------------------------------------------------------

// A bed of soil in a low stone kerb.
void bed(Scene& s, float x0, float y0, float x1, float y1, const Colour& kerb) {
    // The rectangle given is the soil; the kerb is added outside it. A bed therefore takes up 0.04
    // tiles more on every side than its coordinates say.
    s.groundRect(x0, y0, x1, y1, kSoil);
    // The four kerb boxes share out the corners: this one takes both corners at y0, the next two
    // take one each at y1, and the last fits between them. No corner is covered twice.
    s.box(x0 - 0.04f, y0 - 0.04f, x1 + 0.04f, y0, 0, 4.f, kerb);
    s.box(x0 - 0.04f, y0, x0, y1 + 0.04f, 0, 4.f, kerb);
    s.box(x1, y0, x1 + 0.04f, y1 + 0.04f, 0, 4.f, kerb);
    s.box(x0, y1, x1, y1 + 0.04f, 0, 4.f, kerb);
}

void tulip(Scene& s, float x, float y, const Colour& c) {
    s.stick(x, y, 0, 10.f, 1.5f, kLeaf);
    s.blob(x, y, 3.f, 3.f, 1.6f, kLeaf.scaled(1.2f));
    // The flower's centre sits 2 pixels above the end of its 10 pixel stem, and the pale highlight
    // a little higher still, so that the bloom reads as lit from above.
    s.blob(x, y, 12.f, 3.2f, 3.8f, c);
    s.blob(x - 0.01f, y, 13.f, 1.1f, 2.f, Colour::mix(c, Colour(1, 1, 1), 0.45f));
}

void tulipBed(Scene& s, const Colour& flower, const Colour& kerb) {
    // Fixed coordinates around 0.5 suit a plot of one tile. Sixteen tulips stand at 0.29, 0.43,
    // 0.57 and 0.71 each way; the jitter moves them by 0.02 at most, so they stay inside the soil.
    bed(s, 0.2f, 0.2f, 0.8f, 0.8f, kerb);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            tulip(s, 0.29f + 0.14f * float(i) + jitter(i * 4 + j, 1, 0.04f),
                  0.29f + 0.14f * float(j) + jitter(i * 4 + j, 2, 0.04f), flower);
}

void roseBush(Scene& s, const Colour& rose, const Colour& leaves) {
    s.groundDisc(0.5f, 0.5f, 0.34f, kSoil.scaled(0.85f));
    // The dome gives the bush its solid shape, 40 pixels high. The sprite below adds flat bumps
    // and roses over it, and its offsets are chosen to stay within that outline.
    s.dome(0.5f, 0.5f, 0.32f, 0, 40.f, leaves);
    // Leafy bumps, then the roses, on the front of the mound where the viewer sees them.
    s.sprite(0.5f, 0.5f, 0, 0.3f, [rose, leaves](Canvas& canvas, Point p) {
        for (int i = 0; i < 12; ++i) {
            // The angle covers half a turn, so the sine is not negative and the bumps stay above
            // the base. The highest centre is 8 + 28 * 0.9 = 33.2 pixels up, below the dome's top
            // of 40.
            const float a = kPi * hashNoise(i, 6, 5), d = 0.3f + 0.6f * hashNoise(i, 7, 5);
            // The sign flipped on odd and even i mirrors alternate bumps, which spreads them over
            // both halves of the mound even if the noise favours one side.
            canvas.fillEllipse(
                {p.x + std::cos(a) * 22.f * d * (i % 2 ? 1.f : -1.f), p.y - 8.f - 28.f * d * std::sin(a)}, 7.f, 5.f,
                leaves.scaled(i % 3 ? 1.15f : 0.85f));
        }
        for (int i = 0; i < 22; ++i) {
            // The noise rows 3 and 4 differ from the leaves' 6 and 7, so roses do not follow the
            // bumps. The angle keeps 0.05 of pi away from each end, which holds the flowers off
            // the ground line.
            const float a = kPi * (0.05f + 0.9f * hashNoise(i, 3, 5)), d = 0.25f + 0.7f * hashNoise(i, 4, 5);
            const Point q{p.x + std::cos(a) * 24.f * d * (i % 2 ? 1.f : -1.f), p.y - 6.f - 30.f * d * std::sin(a)};
            // A darker disc under a smaller one shifted up and left gives each rose a shaded lower
            // edge.
            canvas.fillEllipse(q, 3.6f, 3.2f, rose.scaled(0.8f));
            canvas.fillEllipse({q.x - 0.6f, q.y - 0.6f}, 2.2f, 2.f, rose);
        }
    });
}

void sunflowers(Scene& s, const Colour& petals, const Colour& heart) {
    s.groundDisc(0.5f, 0.5f, 0.32f, kSoil);
    // Each row is x, y and stalk height in pixels. The heights differ from 46 to 62 so that the
    // five heads do not merge into a single band.
    const float spots[5][3] = {
        {0.38f, 0.36f, 58.f}, {0.62f, 0.4f, 52.f}, {0.5f, 0.52f, 62.f}, {0.36f, 0.64f, 46.f}, {0.64f, 0.64f, 50.f}};
    for (const auto& [x, y, h] : spots) {
        s.stick(x, y, 0, h, 2.f, kLeaf.scaled(0.9f));
        // Leaves sit at fixed fractions of the stalk, so they follow its height: a stalk of 58 has
        // them at about 26 and 41 pixels.
        s.blob(x, y, h * 0.45f, 5.f, 2.f, kLeaf);
        s.blob(x, y, h * 0.7f, 4.f, 1.8f, kLeaf.scaled(1.15f));
        // The head is drawn in screen space at the top of the stalk, so it faces the viewer
        // however the scene is turned.
        s.sprite(x, y, h, 0.01f, [petals, heart](Canvas& canvas, Point p) {
            for (int i = 0; i < 10; ++i) {
                // Ten petals of radius 3 on a circle of radius 5 reach from 2 to 8 pixels out. The
                // heart of radius 4 is painted last and closes the middle.
                const float a = 2.f * kPi * float(i) / 10.f;
                canvas.fillEllipse({p.x + 5.f * std::cos(a), p.y + 5.f * std::sin(a)}, 3.f, 3.f,
                                   petals.scaled(i % 2 ? 0.9f : 1.f));
            }
            canvas.fillEllipse(p, 4.f, 4.f, heart);
        });
    }
}

void tulipGarden(Scene& s, const Colour& red, const Colour& white) {
    lawn(s);
    s.groundLine({1.f, 0.15f}, {1.f, 1.85f}, 0.16f, kGravel);
    s.groundLine({0.15f, 1.f}, {1.85f, 1.f}, 0.16f, kGravel);
    // Four beds, the opposite ones alike: red and white tulips in a chequer.
    for (int b = 0; b < 4; ++b) {
        // b % 2 picks the column and b / 2 the row: 0 is at (0.22, 0.22), 1 at (1.16, 0.22), 2 at
        // (0.22, 1.16) and 3 at (1.16, 1.16). Beds 0 and 3 are thus diagonal opposites and share
        // the red.
        const float x0 = b % 2 ? 1.16f : 0.22f, y0 = b / 2 ? 1.16f : 0.22f;
        bed(s, x0, y0, x0 + 0.62f, y0 + 0.62f, kStone);
        const Colour& c = b == 0 || b == 3 ? red : white;
        // The jitter index b * 16 + i * 4 + j is different for all 64 tulips, so no bed repeats
        // the scatter of another.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                tulip(s, x0 + 0.09f + 0.145f * float(i) + jitter(b * 16 + i * 4 + j, 3, 0.03f),
                      y0 + 0.09f + 0.145f * float(j) + jitter(b * 16 + i * 4 + j, 4, 0.03f), c);
    }
}

void roseGarden(Scene& s, const Colour& rose, const Colour& trellis) {
    lawn(s);
    s.groundLine({0.1f, 1.f}, {1.9f, 1.f}, 0.3f, kGravel);
    // Rows of rose bushes along both sides of the path, parted at the arch.
    for (int i = 0; i < 9; ++i)
        for (const float y : {0.7f, 1.3f}) {
            const float x = 0.2f + 0.2f * float(i);
            // This drops the one pair at i = 4, where x is 1.0, to make room for the arch; the
            // neighbours at 0.8 and 1.2 are 0.2 away and stay. The tolerance avoids an exact
            // comparison of a computed float.
            if (std::fabs(x - 1.f) < 0.15f) continue;
            ball(s, x, y, 8.f, 8.5f, kLeaf);
            // The index k + i * 8 gives each bush of a row its own scatter, and y in the seed of
            // the x jitter makes the two sides of the path differ.
            for (int k = 0; k < 4; ++k)
                s.blob(x + jitter(k + i * 8, int(y * 10.f), 0.12f), y + jitter(k + i * 8, 7, 0.08f),
                       7.f + 9.f * hashNoise(k, i, 2), 2.8f, 2.5f, k % 2 ? rose : rose.scaled(0.8f));
        }
    // The trellis arch over the path, grown over with roses.
    for (const float y : {0.8f, 1.2f})
        for (const float x : {0.94f, 1.06f}) s.box(x - 0.02f, y - 0.02f, x + 0.02f, y + 0.02f, 0, 46.f, trellis);
    // The arches spring from 44 while the posts reach 46, so the joints overlap by 2 pixels. The
    // post positions above and these values have to change together.
    for (const float x : {0.94f, 1.06f}) arch(s, x, 0.8f, 1.2f, 44.f, 20.f, 5.f, trellis);
    for (int k = 0; k < 28; ++k) {
        // Fourteen roses to an arch. Dividing by 13 puts the first at angle 0 and the last at pi,
        // so both feet of the arch carry one.
        const float a = kPi * float(k % 14) / 13.f;
        // The first fourteen go on one arch and the rest on the other. Each third rose hangs up to
        // 10 pixels lower, which breaks the even line of the curve.
        const float x = k < 14 ? 0.94f : 1.06f, lift = k % 3 == 0 ? -10.f * hashNoise(k, 1, 8) : 0.f;
        // The same half ellipse as arch(), 0.2 to either side and 20 high, but from 47 and not 44,
        // so that the blooms sit about the middle of the band's 5 pixels. A new arch shape needs
        // the same numbers here.
        s.blob(x, 1.f + 0.2f * std::cos(a), 47.f + 20.f * std::sin(a) + lift, 3.6f, 3.2f,
               k % 4 ? rose : kLeaf.scaled(1.2f));
    }
}

void lavenderParterre(Scene& s, const Colour& lavender, const Colour& urn) {
    s.groundRect(0.08f, 0.08f, 1.92f, 1.92f, kGravel);
    // Two square rings of lavender round the urn, a path between them.
    for (const float r : {0.78f, 0.46f}) {
        // The plant count follows the ring's size to keep the spacing similar: 1.56 / 8 = 0.195
        // tiles on the outer ring and 0.92 / 4 = 0.23 on the inner one.
        const int n = r > 0.6f ? 9 : 5;
        for (int side = 0; side < 4; ++side)
            for (int i = 0; i < n; ++i) {
                // t runs along one side from -r to r with both ends included, so neighbouring
                // sides meet at the same corner point.
                const float t = -r + 2.f * r * float(i) / float(n - 1);
                // Sides 0 to 3 walk round the square in turn: along y = -r, x = r, y = r and x =
                // -r, measured from the centre at (1, 1).
                const float x = 1.f + (side == 0 ? t : side == 1 ? r : side == 2 ? -t : -r);
                const float y = 1.f + (side == 0 ? -r : side == 1 ? t : side == 2 ? r : -t);
                s.blob(x, y, 4.f, 7.f, 4.f, Colour(0.45f, 0.55f, 0.4f));
                s.sprite(x, y, 4.f, 0.06f, [lavender](Canvas& canvas, Point p) {
                    // Five ears, the middle one highest because |k| pushes the outer ones down.
                    // For k = -1 the remainder is -1, which still counts as true, so the darker
                    // shade falls evenly on both sides.
                    for (int k = -2; k <= 2; ++k)
                        canvas.fillEllipse({p.x + float(k) * 2.4f, p.y - 5.f + std::fabs(float(k))}, 1.3f, 4.f,
                                           lavender.scaled(k % 2 ? 0.85f : 1.f));
                });
            }
    }
    s.box(0.84f, 0.84f, 1.16f, 1.16f, 0, 12.f, kStone);
    // Foot, bowl and rim are stacked, each starting at the height where the last one ended: 12,
    // 18, 34 and 37. The bush, centred at 44 with radius 9, reaches down to 35 and so grows out of
    // the rim.
    s.cylinder(1.f, 1.f, 0.07f, 12.f, 18.f, urn);
    s.cylinder(1.f, 1.f, 0.14f, 18.f, 34.f, urn);
    s.cylinder(1.f, 1.f, 0.16f, 34.f, 37.f, urn.scaled(1.08f));
    ball(s, 1.f, 1.f, 44.f, 9.f, kLeaf.scaled(1.1f));
}

// ---- Fountains ----------------------------------------------------------------------------

// A jet of water rising from (x, y, z) to `height` pixels and falling back in a ring.
void jet(Scene& s, float x, float y, float z, float height, float spread, const Colour& water) {
    s.sprite(x, y, z, spread / 90.f, [height, spread, water](Canvas& canvas, Point p) {
        // The column is a chain of drops. At a height of 56 they are about 4.5 pixels apart and 6
        // tall, so they join into one stream; a much higher jet would need a finer step.
        for (float t = 0; t < 1.f; t += 0.08f)
            canvas.fillEllipse({p.x, p.y - height * t}, 2.2f, 3.f, water.withAlpha(0.75f));
        for (int i = 0; i < 8; ++i) {
            // Integer division pairs the streams, one to each side: k takes 0, 1/3, 2/3 and 1. k =
            // 0 is the innermost stream, with 0.6 of the spread and 0.7 of the fall.
            const float side = i % 2 ? 1.f : -1.f, k = float(i / 2) / 3.f;
            // Sideways travel grows with t and the fall with t squared, which gives the curve of
            // thrown water. With height 56 and spread 34 the outer stream ends at t = 0.96, about
            // 33 pixels out and 52 down.
            for (float t = 0.f; t <= 1.f; t += 0.12f)
                canvas.fillEllipse(
                    {p.x + side * spread * t * (0.6f + 0.4f * k), p.y - height + height * t * t * (0.7f + 0.3f * k)},
                    1.4f, 1.8f, water.withAlpha(0.6f));
        }
        // Painted last so that the white crown covers the point where the rising column and the
        // falling streams meet.
        canvas.fillEllipse({p.x, p.y - height}, 3.f, 3.f, Colour(1, 1, 1, 0.8f));
    });
}

void drinkingFountain(Scene& s, const Colour& iron, const Colour& stone) {
    s.groundRect(0.22f, 0.22f, 0.78f, 0.78f, kPaving);
    s.box(0.3f, 0.3f, 0.7f, 0.7f, 0, 8.f, stone);
    s.cylinder(0.5f, 0.5f, 0.09f, 8.f, 44.f, iron);
    s.cylinder(0.5f, 0.5f, 0.12f, 44.f, 48.f, iron.scaled(1.2f), 8.f, iron.scaled(1.3f));
    s.blob(0.5f, 0.5f, 60.f, 3.f, 3.f, kBrass);
    // The basin on the front, and the spout's arc of water falling into it.
    s.cylinder(0.5f, 0.62f, 0.14f, 8.f, 18.f, iron.scaled(1.1f));
    // The water is level with the basin's top at 18 and narrower than it, 0.11 against 0.14, which
    // leaves a rim of iron showing.
    s.disc(0.5f, 0.62f, 0.11f, 18.f, kWater);
    s.sprite(0.5f, 0.62f, 18.f, 0.1f, [](Canvas& canvas, Point p) {
        // The arc starts 4 pixels left of the basin's centre and 18 above its water, and ends over
        // the centre 2 pixels above it. The square of t bends it downwards.
        for (float t = 0; t <= 1.f; t += 0.1f)
            canvas.fillEllipse({p.x - 4.f + 4.f * t, p.y - 18.f + 16.f * t * t}, 1.5f, 1.8f, kFoam.withAlpha(0.85f));
    });
}

void basinFountain(Scene& s, const Colour& stone, const Colour& water) {
    s.groundDisc(1.f, 1.f, 0.92f, kPaving);
    s.cylinder(1.f, 1.f, 0.72f, 0, 14.f, stone);
    // The water disc lies at the wall's top height, and its smaller radius leaves 0.08 tiles of
    // stone visible as the rim.
    s.disc(1.f, 1.f, 0.64f, 14.f, water);
    s.disc(1.f, 1.f, 0.4f, 14.f, kFoam.withAlpha(0.25f));
    s.cylinder(1.f, 1.f, 0.08f, 14.f, 28.f, stone.scaled(1.05f));
    s.disc(1.f, 1.f, 0.16f, 28.f, stone.scaled(1.1f));
    // The jet starts on the pedestal's cap at 28, so its crown stands 28 + 56 = 84 pixels above
    // the ground.
    jet(s, 1.f, 1.f, 28.f, 56.f, 34.f, kFoam);
}

void grandFountain(Scene& s, const Colour& stone, const Colour& bronze) {
    s.groundRect(0.1f, 0.1f, 2.9f, 2.9f, kPaving);
    s.groundRing(1.5f, 1.5f, 1.3f, 1.4f, kPaving.scaled(0.85f));
    s.prism(1.5f, 1.5f, 1.26f, 8, 0, 14.f, stone);
    // The water lies half a pixel above the prism's top at 14, clear of that surface, and its
    // smaller radius leaves the stone rim in sight.
    s.disc(1.5f, 1.5f, 1.12f, 14.5f, kWater);
    // Bronze figures on the rim, each blowing an arc of water into the basin.
    for (int i = 0; i < 4; ++i) {
        // Starting at an eighth of a turn puts the four figures on the diagonals of the plot; the
        // first stands at about (2.15, 2.15).
        const float a = kPi / 4.f + kPi / 2.f * float(i);
        const float x = 1.5f + 0.92f * std::cos(a), y = 1.5f + 0.92f * std::sin(a);
        s.sprite(x, y, 14.f, 0.08f, [bronze](Canvas& canvas, Point p) {
            canvas.fillEllipse({p.x, p.y - 8.f}, 4.5f, 8.f, bronze);
            canvas.fillEllipse({p.x, p.y - 19.f}, 3.5f, 3.5f, bronze.scaled(1.15f));
            canvas.fillEllipse({p.x - 1.5f, p.y - 10.f}, 1.6f, 4.f, bronze.scaled(1.35f));
        });
    }
    // The tiers are stacked by height: shaft 14 to 44, bowl to 52, bronze stem to 72, top dish to
    // 78. Changing one height means moving the parts above it, and the steam sprite that starts at
    // 78.
    s.cylinder(1.5f, 1.5f, 0.2f, 14.f, 44.f, stone.scaled(0.95f));
    s.cylinder(1.5f, 1.5f, 0.62f, 44.f, 52.f, stone);
    s.disc(1.5f, 1.5f, 0.55f, 52.f, kWater);
    s.cylinder(1.5f, 1.5f, 0.1f, 52.f, 72.f, bronze);
    s.cylinder(1.5f, 1.5f, 0.3f, 72.f, 78.f, bronze.scaled(1.1f));
    // Water falls from the tiers; steam jets rise from the top.
    s.sprite(1.5f, 1.5f, 0, 1.f, [](Canvas& canvas, Point p) {
        for (int i = 0; i < 12; ++i) {
            // Odd and even i go to opposite sides. With the extra shift in the drawing below, the
            // streams stand 40 to 56.5 pixels from the axis, 3.3 apart.
            const float side = i % 2 ? 1.f : -1.f, x = p.x + side * (40.f + 6.f * float(i / 2) * 0.3f);
            // The drops fill the heights from 16 to below 48, the open space between the basin's
            // water and the bowl above it.
            for (float z = 16.f; z < 48.f; z += 2.5f)
                canvas.fillEllipse({x + side * float(i / 2) * 1.5f, p.y - z}, 1.2f, 1.6f, kFoam.withAlpha(0.55f));
        }
    });
    s.sprite(1.5f, 1.5f, 78.f, 0.2f, [](Canvas& canvas, Point p) {
        for (int i = 0; i < 9; ++i) {
            // t is both height and age of the steam: a puff rises from 6 to 48 pixels, widens from
            // 6 to 15, sways further and thins from 0.7 to 0.25 alpha.
            const float t = float(i) / 8.f;
            const float x = p.x + 10.f * std::sin(t * 5.f) * t;
            canvas.fillEllipse({x, p.y - 6.f - 42.f * t}, 6.f + 9.f * t, 5.f + 7.f * t,
                               Colour(1, 1, 1, 0.7f - 0.45f * t));
        }
    });
}

// ---- Parks --------------------------------------------------------------------------------

void bench(Scene& s, float x0, float x1, float y, const Colour& frame, const Colour& slats) {
    // The end frames are set in by 0.03 from x0 and x1, so they stay under the seat. The seat
    // takes heights 8 to 11, and the back rises from there on the low y side.
    for (const float x : {x0 + 0.03f, x1 - 0.03f}) s.box(x - 0.025f, y - 0.06f, x + 0.025f, y + 0.07f, 0, 12.f, frame);
    s.box(x0, y - 0.06f, x1, y + 0.07f, 8.f, 11.f, slats);
    s.box(x0, y - 0.09f, x1, y - 0.05f, 11.f, 22.f, slats.scaled(0.9f));
}

void lawnWithBench(Scene& s, const Colour& wood, const Colour& flowers) {
    lawn(s);
    ball(s, 0.22f, 0.22f, 10.f, 11.f, kLeaf);
    // The flowers form a strip near the high y edge, 0.2 to 0.8 along x and within 0.05 of y =
    // 0.78, clear of the bench at y = 0.5.
    for (int i = 0; i < 6; ++i)
        s.blob(0.2f + 0.6f * hashNoise(i, 1, 3), 0.78f + jitter(i, 2, 0.1f), 3.f, 2.2f, 2.f,
               i % 2 ? flowers : Colour(1, 1, 0.6f));
    bench(s, 0.3f, 0.72f, 0.5f, wood.scaled(0.8f), wood);
}

void topiary(Scene& s, const Colour& leaves, const Colour& tub) {
    lawn(s);
    s.box(0.38f, 0.38f, 0.62f, 0.62f, 0, 14.f, tub);
    s.box(0.36f, 0.36f, 0.64f, 0.64f, 14.f, 16.f, tub.scaled(1.08f));
    s.stick(0.5f, 0.5f, 16.f, 30.f, 3.f, kWood);
    // The lower ball spans heights 25 to 63 and hides the trunk's end at 30. The upper one spans
    // 62 to 82, so the two just overlap and no gap opens between them.
    ball(s, 0.5f, 0.5f, 44.f, 19.f, leaves);
    ball(s, 0.5f, 0.5f, 72.f, 10.f, leaves.scaled(1.05f));
}

void squareGarden(Scene& s, const Colour& hedge, const Colour& trees) {
    lawn(s);
    s.groundLine({1.f, 0.1f}, {1.f, 1.9f}, 0.18f, kGravel);
    s.groundLine({0.1f, 1.f}, {1.9f, 1.f}, 0.18f, kGravel);
    // Hedges round the edge, open where the paths leave.
    for (const float a : {0.12f, 1.12f}) {
        // Each hedge is 0.76 long, from 0.12 to 0.88 or from 1.12 to 1.88. The gap of 0.24 between
        // the halves lets the gravel paths through.
        s.box(a, 0.1f, a + 0.76f, 0.22f, 0, 10.f, hedge);
        s.box(a, 1.78f, a + 0.76f, 1.9f, 0, 10.f, hedge);
        s.box(0.1f, a, 0.22f, a + 0.76f, 0, 10.f, hedge);
        s.box(1.78f, a, 1.9f, a + 0.76f, 0, 10.f, hedge);
    }
    for (const float x : {0.55f, 1.45f})
        for (const float y : {0.55f, 1.45f}) s.tree(x, y, 44.f, trees);
}

void pondGarden(Scene& s, const Colour& water, const Colour& reeds) {
    lawn(s);
    // The pond is built from the outside in: the stone edge, the water over it, then a lighter
    // patch. In another order the larger discs would hide the smaller ones.
    s.groundDisc(1.f, 1.f, 0.74f, kStone.scaled(0.9f));
    s.groundDisc(1.f, 1.f, 0.64f, water);
    s.groundDisc(0.9f, 0.92f, 0.3f, water.scaled(1.15f));
    // Lily pads 1.9 radians apart, about 109 degrees, so they look scattered instead of standing
    // in a square. At 0.4 from the centre they stay well inside the water's 0.64.
    for (int i = 0; i < 4; ++i)
        s.groundDisc(1.f + 0.4f * std::cos(float(i) * 1.9f), 1.f + 0.4f * std::sin(float(i) * 1.9f), 0.07f,
                     kLeaf.scaled(1.2f));
    // Reeds in clumps at the edge, with their brown heads.
    for (int c = 0; c < 3; ++c) {
        // Three clumps at 2.3, 3.4 and 4.5 radians, so the reeds keep to one side of the pond and
        // leave the rest of the water open.
        const float a = 2.3f + 1.1f * float(c);
        for (int i = 0; i < 6; ++i) {
            // A radius of 0.62 is just inside the water's edge at 0.64, and steps of 0.06 radians
            // keep the six reeds of a clump close together.
            const float x = 1.f + 0.62f * std::cos(a + 0.06f * float(i)),
                        y = 1.f + 0.62f * std::sin(a + 0.06f * float(i));
            const float h = 16.f + 10.f * hashNoise(i, c, 4);
            s.stick(x, y, 0, h, 1.2f, reeds);
            // Every second reed carries a head, set 2 pixels below the tip so that a point of the
            // stalk shows above it.
            if (i % 2 == 0) s.blob(x, y, h - 2.f, 1.6f, 3.5f, Colour(0.45f, 0.3f, 0.15f));
        }
    }
    for (int i = 0; i < 3; ++i) ball(s, 0.3f + 0.6f * float(i), 1.8f - 0.05f * float(i), 3.f, 4.f, kStone.scaled(0.8f));
}

void publicPark(Scene& s, const Colour& trees, const Colour& path) {
    lawn(s);
    s.groundLine({1.5f, 0.05f}, {1.5f, 2.95f}, 0.26f, path);
    s.groundLine({0.05f, 1.5f}, {2.95f, 1.5f}, 0.26f, path);
    // The round place covers the crossing of the two paths, and the grass island then covers its
    // middle. The three steps depend on this order.
    s.groundDisc(1.5f, 1.5f, 0.34f, path);
    s.groundDisc(1.5f, 1.5f, 0.16f, kGrass);
    const float spots[][3] = {{0.6f, 0.55f, 66.f},  {0.9f, 0.95f, 52.f}, {2.4f, 0.6f, 70.f}, {2.0f, 0.9f, 48.f},
                              {0.55f, 2.35f, 60.f}, {1.0f, 2.5f, 46.f},  {2.45f, 2.4f, 64.f}};
    // The shade comes from the tree's own position, between 0.9 and 1.1 of the base colour, so
    // neighbours differ and a tree keeps its tone from run to run.
    for (const auto& [x, y, h] : spots)
        s.tree(x, y, h, trees.scaled(0.9f + 0.2f * hashNoise(int(x * 10), int(y * 10), 3)));
    for (const Point b : {Point{2.3f, 2.0f}, Point{0.4f, 1.1f}, Point{2.6f, 1.15f}}) ball(s, b.x, b.y, 8.f, 9.f, kLeaf);
}

void bandstandPark(Scene& s, const Colour& roof, const Colour& posts) {
    lawn(s);
    s.groundRing(1.5f, 1.5f, 1.05f, 1.25f, kGravel);
    s.groundLine({1.5f, 2.5f}, {1.5f, 2.95f}, 0.24f, kGravel);
    for (const Point t : {Point{0.35f, 0.35f}, Point{2.65f, 0.4f}, Point{0.4f, 2.65f}, Point{2.7f, 2.7f}})
        s.tree(t.x, t.y, 56.f, Colour(0.3f, 0.52f, 0.22f));
    s.prism(1.5f, 1.5f, 0.8f, 8, 0, 10.f, kStone);
    for (int i = 0; i < 8; ++i) {
        // The half step puts the posts at 22.5 degrees off the axes. The path arrives at 90
        // degrees, midway between the posts at 67.5 and 112.5, so its way in is open.
        const float a = (float(i) - 0.5f) * kPi / 4.f;
        const float x = 1.5f + 0.72f * std::cos(a), y = 1.5f + 0.72f * std::sin(a);
        s.box(x - 0.03f, y - 0.03f, x + 0.03f, y + 0.03f, 10.f, 48.f, posts);
    }
    s.prism(1.5f, 1.5f, 0.86f, 8, 48.f, 53.f, posts);
    // The cone rises 26 pixels from 53 to 79, and the finial's stick begins at 78 so that it is
    // rooted in the tip.
    s.cone(1.5f, 1.5f, 0.9f, 8, 53.f, 26.f, roof);
    s.stick(1.5f, 1.5f, 78.f, 90.f, 2.f, kBrass);
    s.blob(1.5f, 1.5f, 91.f, 2.5f, 2.5f, kBrass);
}

void botanicalGarden(Scene& s, const Colour& glass, const Colour& blooms) {
    lawn(s);
    s.groundLine({0.05f, 0.05f}, {2.95f, 2.95f}, 0.2f, kGravel);
    s.groundLine({2.95f, 0.05f}, {0.05f, 2.95f}, 0.2f, kGravel);
    // Beds of tropical plants between the paths: palms, broad leaves and bright blooms.
    const Colour flowers[3] = {blooms, Colour(1.f, 0.55f, 0.1f), Colour(0.95f, 0.85f, 0.2f)};
    // The beds sit at the middle of each side because the two paths run along the diagonals.
    const Point beds[4] = {{1.5f, 0.45f}, {2.55f, 1.5f}, {1.5f, 2.55f}, {0.45f, 1.5f}};
    for (int b = 0; b < 4; ++b) {
        s.groundDisc(beds[b].x, beds[b].y, 0.4f, kSoil);
        const float px = beds[b].x + 0.1f, py = beds[b].y - 0.08f;
        s.stick(px, py, 0, 50.f, 3.f, Colour(0.5f, 0.38f, 0.25f));
        s.sprite(px, py, 50.f, 0.25f, [](Canvas& canvas, Point p) {
            for (int k = 0; k < 7; ++k) {
                // Seven fronds fan out from 18 to 162 degrees, which keeps them all above the
                // horizontal where they leave the trunk.
                const float a = kPi * (0.1f + 0.8f * float(k) / 6.f);
                // The frond first rises with t and then droops as 12 t squared takes over. The
                // middle one peaks near t = 0.375 and ends slightly below the crown, narrowing
                // from about 3.9 to 1.6 pixels on the way.
                for (float t = 0.15f; t <= 1.f; t += 0.15f)
                    canvas.fillEllipse({p.x - std::cos(a) * 20.f * t, p.y - std::sin(a) * 9.f * t + 12.f * t * t},
                                       3.f * (1.1f - t) + 1.f, 2.f, Colour(0.2f, 0.55f, 0.22f).scaled(0.9f + 0.2f * t));
            }
        });
        for (int k = 0; k < 6; ++k) {
            // Up to 0.25 either way on each axis is at most 0.354 from the centre, so the plants
            // stay within the soil's radius of 0.4. The seeds b and b + 5 do not overlap for the
            // four beds.
            const float x = beds[b].x + jitter(k, b, 0.5f), y = beds[b].y + jitter(k, b + 5, 0.5f);
            s.blob(x, y, 4.f, 5.f, 3.f, kLeaf.scaled(1.15f));
            // The bloom sits 4 pixels above its leaves. Adding b to k makes each bed start on a
            // different colour from the one before it.
            s.blob(x, y, 8.f, 2.8f, 2.6f, flowers[(k + b) % 3]);
        }
    }
    // The glass dome in the middle, the plants inside seen through it.
    s.cylinder(1.5f, 1.5f, 0.55f, 0, 8.f, kStone.scaled(0.85f));
    s.disc(1.5f, 1.5f, 0.5f, 8.5f, kLeaf.scaled(0.9f));
    // The greenery has to fit under the dome, which spans 8 to 52: this ball reaches 42, and the
    // four smaller ones reach 23.
    ball(s, 1.5f, 1.5f, 22.f, 20.f, kLeaf.scaled(1.2f));
    for (int k = 0; k < 4; ++k)
        ball(s, 1.5f + 0.3f * std::cos(1.6f * float(k)), 1.5f + 0.3f * std::sin(1.6f * float(k)), 14.f, 9.f,
             Colour(0.3f, 0.6f, 0.3f));
    s.dome(1.5f, 1.5f, 0.55f, 8.f, 44.f, glass);
    s.sprite(1.5f, 1.5f, 8.f, 0.55f, [](Canvas& canvas, Point p) {
        const Colour rib(0.25f, 0.27f, 0.28f, 0.8f);
        for (int k = -2; k <= 2; ++k) {
            std::vector<Point> line;
            // The bound of 1.01 allows for the rounding that builds up over ten steps of 0.1; with
            // 1.0 the last point at the top could be missed.
            for (float t = 0; t <= 1.01f; t += 0.1f) {
                // The profile of a half ellipse, 1 at the base and 0 at the top. When rounding
                // carries t just past 1, max keeps the root's argument from going negative, which
                // would give NaN coordinates.
                const float w = std::sqrt(std::max(0.f, 1.f - t * t));
                // k / 2.5 spreads the five ribs evenly: k = 2 starts 40 pixels from the axis and k
                // = 0 is a straight vertical. The height of 44 repeats the dome's and must match
                // it.
                line.push_back({p.x + float(k) / 2.5f * 50.f * w, p.y - 44.f * t});
            }
            for (size_t i = 1; i < line.size(); ++i) canvas.line(line[i - 1], line[i], rib);
        }
        canvas.fillEllipse({p.x, p.y - 46.f}, 3.f, 3.f, kBrass);
    });
}

// ---- The statue and the street ornaments --------------------------------------------------

// A stepped plinth of stone, its top at `height` pixels.
void plinth(Scene& s, float half, float height, const Colour& stone) {
    // The foot takes the first 6 pixels, the cap the last 3 and the body what is between, so
    // height must exceed 9. With height 40 the body runs from 6 to 37. The centre is fixed at 0.5,
    // for plots of one tile.
    s.box(0.5f - half - 0.06f, 0.5f - half - 0.06f, 0.5f + half + 0.06f, 0.5f + half + 0.06f, 0, 6.f,
          stone.scaled(0.92f));
    s.box(0.5f - half, 0.5f - half, 0.5f + half, 0.5f + half, 6.f, height - 3.f, stone);
    s.box(0.5f - half - 0.03f, 0.5f - half - 0.03f, 0.5f + half + 0.03f, 0.5f + half + 0.03f, height - 3.f, height,
          stone.scaled(1.06f));
}

void founderStatue(Scene& s, const Colour& bronze, const Colour& stone) {
    s.groundRect(0.15f, 0.15f, 0.85f, 0.85f, kPaving);
    plinth(s, 0.17f, 40.f, stone);
    // A man in a frock coat and a top hat, pointing ahead.
    s.sprite(0.5f, 0.5f, 40.f, 0.1f, [bronze](Canvas& canvas, Point p) {
        const Colour dark = bronze.scaled(0.7f), light = bronze.scaled(1.3f);
        // The figure's height offsets count up from the plinth's top, 40, which the sprite call
        // repeats. Rectangles take whole pixels, so their parts are measured from the same
        // truncated point and keep their distances.
        canvas.fillRect(int(p.x) - 5, int(p.y) - 16, 4, 16, dark);
        canvas.fillRect(int(p.x) + 1, int(p.y) - 16, 4, 16, dark);
        // The coat's hem at 12 overlaps the legs, which reach 16, so the body and legs join. Its
        // upper edge at 34 meets the head, which spans 34 to 44.
        canvas.fillPolygon(
            {{p.x - 8.f, p.y - 12.f}, {p.x + 8.f, p.y - 12.f}, {p.x + 6.f, p.y - 34.f}, {p.x - 6.f, p.y - 34.f}},
            bronze);
        canvas.fillPolygon(
            {{p.x - 6.f, p.y - 34.f}, {p.x - 2.f, p.y - 34.f}, {p.x - 3.f, p.y - 14.f}, {p.x - 7.f, p.y - 14.f}},
            light);
        canvas.fillPolygon(
            {{p.x + 5.f, p.y - 33.f}, {p.x + 8.f, p.y - 31.f}, {p.x + 19.f, p.y - 42.f}, {p.x + 17.f, p.y - 45.f}},
            bronze);
        canvas.fillEllipse({p.x, p.y - 39.f}, 4.5f, 5.f, bronze.scaled(1.1f));
        // The crown covers 51 to 43 above the feet and cuts into the head's top; the brim, drawn
        // next, crosses it at 44.
        canvas.fillRect(int(p.x) - 4, int(p.y) - 51, 8, 8, dark);
        canvas.fillRect(int(p.x) - 6, int(p.y) - 44, 12, 2, dark);
    });
}

void ironBench(Scene& s, const Colour& iron, const Colour& slats) {
    s.groundRect(0.18f, 0.34f, 0.82f, 0.7f, kPaving);
    // Scrolled cast-iron ends and green slats.
    for (const float x : {0.22f, 0.78f}) {
        // The outline of one end seen from the side: foot at the back, foot at the front, armrest
        // at 13, then up to the top of the back at 26. The scroll blob sits on the armrest's
        // corner.
        s.panel({{x, 0.4f, 0}, {x, 0.62f, 0}, {x, 0.62f, 13.f}, {x, 0.4f, 26.f}, {x, 0.38f, 24.f}}, iron);
        s.blob(x, 0.62f, 13.f, 2.5f, 2.5f, iron);
    }
    s.box(0.22f, 0.42f, 0.78f, 0.62f, 10.f, 12.f, slats);
    for (const float z : {15.f, 20.f}) s.box(0.22f, 0.39f, 0.78f, 0.42f, z, z + 3.f, slats);
}

void gasLamp(Scene& s, const Colour& iron, const Colour& light) {
    s.groundDisc(0.5f, 0.5f, 0.36f, light.withAlpha(0.16f));
    s.prism(0.5f, 0.5f, 0.08f, 8, 0, 10.f, iron, 0.7f);
    s.stick(0.5f, 0.5f, 10.f, 80.f, 3.f, iron);
    s.sprite(0.5f, 0.5f, 80.f, 0.05f, [iron, light](Canvas& canvas, Point p) {
        // The halo goes first so that the bright panes, the iron roof and the fittings stay crisp
        // on top of it.
        canvas.fillEllipse({p.x, p.y - 8.f}, 16.f, 16.f, light.withAlpha(0.18f));
        canvas.fillPolygon({{p.x - 4.f, p.y}, {p.x + 4.f, p.y}, {p.x + 6.f, p.y - 14.f}, {p.x - 6.f, p.y - 14.f}},
                           light);
        canvas.fillRect(int(p.x) - 1, int(p.y) - 14, 2, 14, iron.withAlpha(0.8f));
        canvas.fillPolygon({{p.x - 8.f, p.y - 14.f}, {p.x + 8.f, p.y - 14.f}, {p.x, p.y - 21.f}}, iron);
        canvas.fillRect(int(p.x) - 5, int(p.y), 10, 2, iron);
        canvas.fillEllipse({p.x, p.y - 23.f}, 1.8f, 1.8f, iron);
    });
}

void sundial(Scene& s, const Colour& stone, const Colour& gnomon) {
    s.groundDisc(0.5f, 0.5f, 0.32f, kPaving);
    s.prism(0.5f, 0.5f, 0.13f, 8, 0, 6.f, stone.scaled(0.95f));
    s.prism(0.5f, 0.5f, 0.08f, 8, 6.f, 24.f, stone);
    s.cylinder(0.5f, 0.5f, 0.22f, 24.f, 28.f, stone.scaled(1.05f));
    // Twelve marks 30 degrees apart at 0.17, inside the plate's radius of 0.22. Their height of
    // 28.5 keeps them just above the plate's top at 28.
    for (int h = 0; h < 12; ++h) {
        const float a = 2.f * kPi * float(h) / 12.f;
        s.disc(0.5f + 0.17f * std::cos(a), 0.5f + 0.17f * std::sin(a), 0.012f, 28.5f, Colour(0.2f, 0.2f, 0.2f));
    }
    // The gnomon is an upright triangle in the plane x = 0.5: its tall edge rises to 44 at y =
    // 0.36 and slopes down to the plate at y = 0.6.
    s.panel({{0.5f, 0.36f, 28.5f}, {0.5f, 0.6f, 28.5f}, {0.5f, 0.36f, 44.f}}, gnomon);
}

void obelisk(Scene& s, const Colour& granite, const Colour& tip) {
    s.box(0.22f, 0.22f, 0.78f, 0.78f, 0, 6.f, kStone.scaled(0.9f));
    s.box(0.3f, 0.3f, 0.7f, 0.7f, 6.f, 13.f, kStone);
    // The square shaft narrows up to its gilded cap.
    s.prism(0.5f, 0.5f, 0.17f, 4, 13.f, 92.f, granite, 0.62f);
    // The cap fits the shaft's narrowed top: 0.17 * 0.62 is about 0.105 from centre to corner, a
    // half side of about 0.075. Change the shaft's radius or taper and these values must follow.
    s.pyramidRoof(0.5f - 0.075f, 0.5f - 0.075f, 0.5f + 0.075f, 0.5f + 0.075f, 92.f, 12.f, tip);
}

void gearShape(Scene& s, float cx, float y, float cz, float r, const Colour& c) {
    std::vector<Spot> outline;
    constexpr int kTeeth = 12;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const float a = 2.f * kPi * float(i) / float(kTeeth * 4);
        // Four points make one tooth: two at the full radius for its tip and two at 0.84 for the
        // gap after it. Twelve teeth give 48 points, 7.5 degrees apart.
        const float k = i % 4 < 2 ? 1.f : 0.84f;
        outline.push_back({cx + r * k * std::cos(a), y, cz + r * kTileHeight * k * std::sin(a)});
    }
    s.panel(outline, c, false);
}

void cogSculpture(Scene& s, const Colour& brass, const Colour& stone) {
    s.groundDisc(0.5f, 0.5f, 0.34f, kPaving);
    // The stone's top at 8 is the base of the wheel's height below: its centre is 8 + 0.3 * 75 *
    // 0.92 = 28.7 and its radius 22.5, so the lowest tooth sinks about 1.8 pixels into the stone.
    s.box(0.28f, 0.4f, 0.72f, 0.6f, 0, 8.f, stone);
    // The wheel stands on edge, its thickness built of layers: the two faces bright, the rim
    // between them darker, and a hub on each face, so that either face may turn to the viewer.
    const float r = 0.3f, cz = 8.f + r * kTileHeight * 0.92f;
    for (int k = 0; k <= 4; ++k)
        gearShape(s, 0.5f, 0.45f + 0.025f * float(k), cz, r, brass.scaled(k == 0 || k == 4 ? 1.f : 0.66f));
    // The hubs lie 0.001 outside the outer layers at 0.45 and 0.55, so they do not share a plane
    // with the gear's faces.
    for (const float y : {0.449f, 0.551f}) {
        std::vector<Spot> hub, boss;
        for (int i = 0; i < 16; ++i) {
            const float a = 2.f * kPi * float(i) / 16.f;
            hub.push_back({0.5f + 0.17f * std::cos(a), y, cz + 0.17f * kTileHeight * std::sin(a)});
            // The boss goes another 0.001 outwards from its hub. The direction depends on the
            // side: 0.449 becomes 0.448 and 0.551 becomes 0.552.
            boss.push_back({0.5f + 0.06f * std::cos(a), y + (y > 0.5f ? 0.001f : -0.001f),
                            cz + 0.06f * kTileHeight * std::sin(a)});
        }
        s.panel(hub, brass.scaled(0.78f));
        s.panel(boss, brass.scaled(1.2f));
    }
}

void clockPost(Scene& s, const Colour& iron, const Colour& face) {
    s.prism(0.5f, 0.5f, 0.1f, 8, 0, 8.f, iron, 0.7f);
    s.stick(0.5f, 0.5f, 8.f, 56.f, 4.f, iron);
    s.box(0.39f, 0.39f, 0.61f, 0.61f, 56.f, 80.f, iron);
    s.pyramidRoof(0.37f, 0.37f, 0.63f, 0.63f, 80.f, 9.f, iron.scaled(1.2f));
    s.blob(0.5f, 0.5f, 91.f, 2.f, 2.f, kBrass);
    // A dial on both faces the viewer sees, drawn in the slant of its face: the clock reads the
    // same from every side.
    s.sprite(0.5f, 0.5f, 68.f, 0.11f, [face](Canvas& canvas, Point p) {
        const Colour ink(0.1f, 0.1f, 0.1f);
        for (const float side : {-1.f, 1.f}) {
            const Point c{p.x + side * 7.f, p.y + 3.5f};
            // The dial's half width as a screen vector with a slope of one in two. y runs down, so
            // the right dial climbs to the right and the left one descends, each following its
            // side of the box.
            const Point along{4.2f, -2.1f * side};
            // The larger brass dial is filled first and the face over it, which leaves a brass rim
            // a quarter of the radius wide.
            for (const float k : {1.25f, 1.f}) {
                std::vector<Point> dial;
                for (int i = 0; i < 20; ++i) {
                    const float a = 2.f * kPi * float(i) / 20.f;
                    // A circle drawn in the slanted plane: the cosine moves along the face, the
                    // sine moves straight down the screen.
                    dial.push_back(
                        {c.x + along.x * k * std::cos(a), c.y + along.y * k * std::cos(a) + 6.f * k * std::sin(a)});
                }
                canvas.fillPolygon(dial, k > 1.f ? kBrass : face);
            }
            canvas.line(c, {c.x, c.y - 4.5f}, ink);
            // The hour hand follows the same slant vector and points to the right on both dials,
            // with the minute hand upright: three o'clock.
            canvas.line(c, {c.x + along.x * 0.6f, c.y + along.y * 0.6f}, ink);
        }
    });
}

void inventorBust(Scene& s, const Colour& marble, const Colour& goggles) {
    s.groundRect(0.25f, 0.25f, 0.75f, 0.75f, kPaving);
    s.prism(0.5f, 0.5f, 0.16f, 8, 0, 6.f, marble.scaled(0.9f));
    s.prism(0.5f, 0.5f, 0.1f, 8, 6.f, 34.f, marble);
    s.prism(0.5f, 0.5f, 0.15f, 8, 34.f, 38.f, marble.scaled(1.05f));
    // A bronze head and shoulders on the white column, the goggles pushed up on the brow.
    s.box(0.43f, 0.43f, 0.57f, 0.57f, 38.f, 42.f, marble.scaled(0.95f));
    s.sprite(0.5f, 0.5f, 42.f, 0.1f, [goggles](Canvas& canvas, Point p) {
        const Colour bronze = kBronze, shade = kBronze.scaled(0.72f), lens(0.2f, 0.25f, 0.3f);
        canvas.fillEllipse({p.x, p.y - 8.f}, 11.f, 8.f, shade);
        canvas.fillEllipse({p.x - 2.f, p.y - 10.f}, 7.5f, 5.5f, bronze);
        canvas.fillRect(int(p.x) - 3, int(p.y) - 19, 7, 8, shade);
        canvas.fillEllipse({p.x, p.y - 25.f}, 7.5f, 9.f, bronze);
        canvas.fillEllipse({p.x - 2.5f, p.y - 27.f}, 3.f, 4.f, bronze.scaled(1.25f));
        canvas.fillEllipse({p.x - 6.f, p.y - 21.f}, 2.f, 4.f, shade);
        canvas.fillEllipse({p.x + 6.f, p.y - 21.f}, 2.f, 4.f, shade);
        // The strap is drawn over the head and under the goggles, at the same height of 32, so the
        // rims appear fastened to it.
        canvas.fillRect(int(p.x) - 8, int(p.y) - 32, 16, 2, shade.scaled(0.7f));
        for (const float side : {-1.f, 1.f}) {
            canvas.fillEllipse({p.x + side * 3.5f, p.y - 32.f}, 3.4f, 3.f, goggles);
            canvas.fillEllipse({p.x + side * 3.5f, p.y - 32.f}, 2.f, 1.8f, lens);
        }
    });
}

void flagpole(Scene& s, const Colour& flag, const Colour& emblem) {
    s.box(0.4f, 0.4f, 0.6f, 0.6f, 0, 6.f, kStone);
    s.stick(0.5f, 0.5f, 6.f, 104.f, 2.f, Colour(0.9f, 0.9f, 0.88f));
    s.blob(0.5f, 0.5f, 105.f, 2.5f, 2.5f, kBrass);
    // The flag flies along x in strips that ripple; the city's gear on it.
    constexpr int kStrips = 6;
    for (int i = 0; i < kStrips; ++i) {
        const float t0 = float(i) / kStrips, t1 = float(i + 1) / kStrips;
        // A strip's far edge uses the same t as the near edge of the next, so the ripple runs
        // through without steps. The top and bottom edges move together, which keeps the flag 22
        // pixels high.
        const float w0 = 3.f * std::sin(t0 * 6.f), w1 = 3.f * std::sin(t1 * 6.f);
        s.panel({{0.5f + 0.36f * t0, 0.5f, 100.f + w0},
                 {0.5f + 0.36f * t1, 0.5f, 100.f + w1},
                 {0.5f + 0.36f * t1, 0.5f, 78.f + w1},
                 {0.5f + 0.36f * t0, 0.5f, 78.f + w0}},
                flag.scaled(i % 2 ? 0.85f : 1.f), false);
    }
    // The emblem lies at the flag's middle, t = 0.5: x = 0.5 + 0.36 * 0.5 = 0.68 and height 89,
    // halfway between 78 and 100, plus the ripple there. A change to the ripple has to be repeated
    // here.
    s.blob(0.68f, 0.5f, 89.f + 3.f * std::sin(0.5f * 6.f), 4.f, 4.f, emblem);
    // A dot of the flag's own colour turns the disc into a ring.
    s.blob(0.68f, 0.5f, 89.f + 3.f * std::sin(0.5f * 6.f), 1.5f, 1.5f, flag);
}

void birdbath(Scene& s, const Colour& stone, const Colour& bird) {
    s.groundDisc(0.5f, 0.5f, 0.3f, kGravel);
    s.prism(0.5f, 0.5f, 0.12f, 8, 0, 5.f, stone.scaled(0.92f));
    s.prism(0.5f, 0.5f, 0.06f, 8, 5.f, 20.f, stone, 0.8f);
    s.cylinder(0.5f, 0.5f, 0.25f, 20.f, 26.f, stone.scaled(1.05f));
    s.disc(0.5f, 0.5f, 0.21f, 26.f, kWater);
    // The bird stands 0.16 from the centre, within the water's radius of 0.21, at the height of
    // the bowl's top.
    s.sprite(0.66f, 0.5f, 26.f, 0.03f, [bird](Canvas& canvas, Point p) {
        // Tail, body, wing, head, eye and beak are painted in this order, so each later part
        // overlaps the joint with the one before.
        canvas.fillPolygon({{p.x - 5.f, p.y - 7.f}, {p.x - 12.f, p.y - 11.f}, {p.x - 11.f, p.y - 5.f}},
                           bird.scaled(0.8f));
        canvas.fillEllipse({p.x, p.y - 6.f}, 7.f, 5.f, bird);
        canvas.fillEllipse({p.x - 1.f, p.y - 7.f}, 4.f, 2.5f, bird.scaled(0.75f));
        canvas.fillEllipse({p.x + 5.f, p.y - 11.f}, 3.6f, 3.6f, bird.scaled(1.1f));
        canvas.fillRect(int(p.x) + 6, int(p.y) - 12, 1, 1, Colour(0.05f, 0.05f, 0.05f));
        canvas.fillPolygon({{p.x + 8.f, p.y - 12.f}, {p.x + 12.f, p.y - 11.f}, {p.x + 8.f, p.y - 10.f}},
                           Colour(0.9f, 0.6f, 0.1f));
        canvas.fillEllipse({p.x + 1.f, p.y - 4.f}, 3.f, 2.f, Colour(0.9f, 0.5f, 0.3f));
    });
}

void steamOrgan(Scene& s, const Colour& body, const Colour& trim) {
    for (const float y : {0.33f, 0.67f})
        for (const float x : {0.36f, 0.64f}) wheel(s, x, y, 8.f, 0.08f, Colour(0.3f, 0.2f, 0.12f));
    s.box(0.28f, 0.35f, 0.72f, 0.65f, 6.f, 26.f, body);
    s.box(0.27f, 0.34f, 0.73f, 0.66f, 22.f, 25.f, trim);
    // A rank of brass pipes, tallest in the middle, and the puff of its whistle.
    for (int i = 0; i < 6; ++i) {
        // The half step makes the row symmetrical: the end pipes are about 17 pixels high and the
        // two in the middle about 26.
        const float x = 0.34f + 0.064f * float(i), h = 14.f + 12.f * std::sin(kPi * (float(i) + 0.5f) / 6.f);
        s.cylinder(x, 0.45f, 0.028f, 26.f, 26.f + h, kBrass.scaled(0.9f + 0.04f * float(i % 2)));
    }
    // The steam starts at 52, just over the tops of the middle pipes at 26 + 25.6. Its puffs drift
    // right, grow and fade from 0.75 to 0.33 alpha.
    s.sprite(0.5f, 0.45f, 52.f, 0.05f, [](Canvas& canvas, Point p) {
        for (int i = 0; i < 4; ++i)
            canvas.fillEllipse({p.x + 3.f * float(i), p.y - 5.f - 7.f * float(i)}, 5.f + 2.f * float(i),
                               4.f + 1.5f * float(i), Colour(1, 1, 1, 0.75f - 0.14f * float(i)));
    });
    s.blob(0.5f, 0.65f, 16.f, 3.f, 3.f, trim);
}

void automatonStatue(Scene& s, const Colour& brass, const Colour& stone) {
    plinth(s, 0.15f, 24.f, stone);
    // A brass walking machine: boxy body and head, round joints, eyes alight.
    s.sprite(0.5f, 0.5f, 24.f, 0.1f, [brass](Canvas& canvas, Point p) {
        const Colour dark = brass.scaled(0.65f), eye(0.5f, 0.95f, 1.f);
        canvas.fillRect(int(p.x) - 6, int(p.y) - 14, 4, 14, dark);
        canvas.fillRect(int(p.x) + 2, int(p.y) - 14, 4, 14, dark);
        canvas.fillRect(int(p.x) - 9, int(p.y) - 34, 18, 20, brass);
        canvas.fillRect(int(p.x) - 9, int(p.y) - 34, 5, 20, brass.scaled(1.18f));
        canvas.fillEllipse({p.x, p.y - 24.f}, 4.f, 4.f, dark);
        canvas.fillEllipse({p.x, p.y - 24.f}, 1.6f, 1.6f, brass.scaled(1.3f));
        // The arms leave one pixel column free on either side of the body, which spans -9 to 8.
        // Without it the figure would merge into one block.
        canvas.fillRect(int(p.x) - 14, int(p.y) - 33, 4, 16, dark);
        canvas.fillRect(int(p.x) + 10, int(p.y) - 33, 4, 16, dark);
        canvas.fillRect(int(p.x) - 7, int(p.y) - 47, 14, 12, brass.scaled(1.08f));
        canvas.fillRect(int(p.x) - 5, int(p.y) - 43, 3, 3, eye);
        canvas.fillRect(int(p.x) + 2, int(p.y) - 43, 3, 3, eye);
        canvas.fillRect(int(p.x) - 1, int(p.y) - 52, 2, 5, dark);
        canvas.fillEllipse({p.x, p.y - 53.f}, 2.f, 2.f, Colour(0.9f, 0.3f, 0.2f));
    });
}

// ---- Halloween ----------------------------------------------------------------------------

// Dead leaves on the ground round a Halloween piece.
void fallenLeaves(Scene& s, float r) {
    const float W = s.size();
    for (int i = 0; i < int(14.f * W * W); ++i) {
        // The square root spreads the leaves evenly over the disc. Noise of 0.25 gives half the
        // radius, so a quarter of the leaves fall in the inner half, which holds a quarter of the
        // area; without the root they would crowd the centre.
        const float a = 2.f * kPi * hashNoise(i, 1, 41), d = r * std::sqrt(hashNoise(i, 2, 41));
        s.groundDisc(W / 2 + d * std::cos(a), W / 2 + d * std::sin(a), 0.035f,
                     i % 3 == 0   ? Colour(0.75f, 0.35f, 0.1f)
                     : i % 3 == 1 ? Colour(0.55f, 0.3f, 0.12f)
                                  : Colour(0.8f, 0.6f, 0.2f));
    }
}

void candleAltar(Scene& s, const Colour& stone, const Colour& wax) {
    fallenLeaves(s, 0.4f);
    s.box(0.3f, 0.34f, 0.7f, 0.66f, 0, 20.f, stone);
    s.box(0.28f, 0.32f, 0.72f, 0.68f, 20.f, 23.f, stone.scaled(1.08f));
    const float tops[][3] = {{0.36f, 0.4f, 12.f}, {0.5f, 0.38f, 16.f},  {0.64f, 0.42f, 10.f},
                             {0.42f, 0.58f, 8.f}, {0.58f, 0.58f, 13.f}, {0.5f, 0.5f, 19.f}};
    // The candles stand on the slab's top at 23. They are built here and not with candle() because
    // their wax takes the painter's own colour and a thicker stick.
    for (const auto& [x, y, h] : tops) {
        s.stick(x, y, 23.f, 23.f + h, 3.f, wax);
        s.blob(x, y, 23.f + h + 3.f, 1.8f, 3.4f, kFlame);
        s.glow(x, y, 23.f + h + 3.f, 9.f, kFlame.withAlpha(0.5f));
    }
    for (const Point c : {Point{0.2f, 0.72f}, Point{0.8f, 0.74f}, Point{0.76f, 0.22f}}) candle(s, c.x, c.y, 0, 9.f);
}

void skullAltar(Scene& s, const Colour& stone, const Colour& cloth) {
    fallenLeaves(s, 0.4f);
    s.box(0.3f, 0.32f, 0.7f, 0.68f, 0, 24.f, stone);
    // The cloth is a thin slab on the altar's top, 0.02 wider than the stone at both y ends. The
    // next two boxes hang from those ends down to 10.
    s.box(0.36f, 0.3f, 0.64f, 0.7f, 24.f, 25.f, cloth);
    s.box(0.36f, 0.7f, 0.64f, 0.71f, 10.f, 25.f, cloth.scaled(0.85f));
    s.box(0.36f, 0.29f, 0.64f, 0.3f, 10.f, 25.f, cloth.scaled(0.85f));
    for (const float x : {0.36f, 0.64f}) candle(s, x, 0.4f, 25.f, 12.f);
    // A skull turned to the viewer.
    s.sprite(0.5f, 0.5f, 25.f, 0.08f, [](Canvas& canvas, Point p) {
        const Colour bone(0.93f, 0.9f, 0.8f), hole(0.1f, 0.05f, 0.05f);
        canvas.fillEllipse({p.x, p.y - 14.f}, 9.f, 9.f, bone);
        canvas.fillRect(int(p.x) - 5, int(p.y) - 8, 10, 7, bone.scaled(0.95f));
        canvas.fillEllipse({p.x - 3.6f, p.y - 13.f}, 2.6f, 3.f, hole);
        canvas.fillEllipse({p.x + 3.6f, p.y - 13.f}, 2.6f, 3.f, hole);
        canvas.fillPolygon({{p.x - 1.2f, p.y - 7.f}, {p.x + 1.2f, p.y - 7.f}, {p.x, p.y - 10.f}}, hole);
        // The dark gaps between the teeth are cut over the jaw, one pixel wide at every second
        // pixel from -4 to 2.
        for (int k = -2; k <= 1; ++k) canvas.fillRect(int(p.x) + k * 2, int(p.y) - 4, 1, 3, hole);
    });
}

void moonAltar(Scene& s, const Colour& stone, const Colour& moon) {
    s.groundDisc(0.5f, 0.5f, 0.4f, Colour(0.55f, 0.3f, 0.8f, 0.22f));
    s.box(0.3f, 0.34f, 0.7f, 0.66f, 0, 16.f, stone);
    s.box(0.4f, 0.44f, 0.6f, 0.56f, 16.f, 26.f, stone.scaled(1.15f));
    for (const Point c : {Point{0.33f, 0.37f}, Point{0.67f, 0.63f}})
        s.blob(c.x, c.y, 16.5f, 2.f, 1.2f, Colour(0.75f, 0.5f, 1.f));
    // A crescent moon in a violet halo over the altar.
    s.sprite(0.5f, 0.5f, 26.f, 0.1f, [moon](Canvas& canvas, Point p) {
        const Point c{p.x, p.y - 22.f};
        // Two translucent discs overlap, so the halo strengthens towards the middle: 0.18 at the
        // edge and about 0.34 where both cover.
        canvas.fillEllipse(c, 22.f, 22.f, Colour(0.6f, 0.3f, 0.9f, 0.18f));
        canvas.fillEllipse(c, 15.f, 15.f, Colour(0.6f, 0.3f, 0.9f, 0.2f));
        std::vector<Point> crescent;
        // The outer arc runs from the top tip to the lower one, bulging to 10 pixels right of the
        // centre. The inner arc comes back with the same height but bulges to 3, so the tips meet
        // and the middle is 7 pixels thick.
        for (int i = 0; i <= 12; ++i) {
            const float a = -kPi / 2.f + kPi * float(i) / 12.f;
            crescent.push_back({c.x - 2.f + 12.f * std::cos(a), c.y + 12.f * std::sin(a)});
        }
        for (int i = 12; i >= 0; --i) {
            const float a = -kPi / 2.f + kPi * float(i) / 12.f;
            crescent.push_back({c.x - 2.f + 5.f * std::cos(a), c.y + 12.f * std::sin(a)});
        }
        // Filled as strips: the crescent is not convex.
        for (int i = 0; i < 12; ++i)
            canvas.fillPolygon(
                {crescent[size_t(i)], crescent[size_t(i + 1)], crescent[size_t(24 - i - 1)], crescent[size_t(24 - i)]},
                moon);
    });
}

void chalkCircle(Scene& s, const Colour& chalk, const Colour& ground) {
    s.groundDisc(1.f, 1.f, 0.92f, ground);
    s.groundRing(1.f, 1.f, 0.74f, 0.8f, chalk);
    s.groundRing(1.f, 1.f, 0.6f, 0.63f, chalk);
    Point star[5];
    for (int i = 0; i < 5; ++i) {
        // The star's points lie at 0.6, the inner edge of the inner chalk ring, so the star
        // touches it. They are kept because the candles at the end stand on them.
        const float a = -kPi / 2.f + 2.f * kPi * float(i) / 5.f;
        star[i] = {1.f + 0.6f * std::cos(a), 1.f + 0.6f * std::sin(a)};
    }
    // Joining each point to the next but one, modulo 5, visits 0, 2, 4, 1, 3 and back to 0: five
    // strokes that cross to form the star.
    for (int i = 0; i < 5; ++i) s.groundLine(star[i], star[(i + 2) % 5], 0.04f, chalk);
    // Signs between the rings.
    for (int i = 0; i < 10; ++i) {
        const float a = 2.f * kPi * (float(i) + 0.5f) / 10.f;
        // 0.685 is midway between the inner ring's outer edge at 0.63 and the outer ring's inner
        // edge at 0.74.
        const Point c{1.f + 0.685f * std::cos(a), 1.f + 0.685f * std::sin(a)};
        s.groundLine({c.x - 0.03f, c.y - 0.03f}, {c.x + 0.03f, c.y + 0.03f}, 0.018f, chalk);
        s.groundLine({c.x + 0.03f, c.y - 0.03f}, {c.x - 0.03f, c.y + 0.03f}, 0.018f, chalk);
    }
    for (const Point& p : star) candle(s, p.x, p.y, 0, 10.f);
}

void cauldron(Scene& s, const Colour& brew, const Colour& pot) {
    // Two logs crossing under the pot, each 0.4 long and laid through the centre.
    for (const float a : {0.4f, 2.5f}) {
        const float dx = 0.2f * std::cos(a), dy = 0.2f * std::sin(a);
        s.groundLine({0.5f - dx, 0.5f - dy}, {0.5f + dx, 0.5f + dy}, 0.06f, kWood.scaled(0.7f));
    }
    s.sprite(0.5f, 0.5f, 0, 0.3f, [brew, pot](Canvas& canvas, Point p) {
        // Fire under the pot, the pot on its legs, the brew and its fumes.
        for (int i = 0; i < 5; ++i)
            canvas.fillEllipse({p.x - 10.f + 5.f * float(i), p.y - 4.f}, 4.f, 7.f,
                               i % 2 ? kFlame : Colour(1.f, 0.45f, 0.1f));
        for (const float k : {-12.f, 12.f}) canvas.fillRect(int(p.x + k) - 1, int(p.y) - 12, 3, 12, pot);
        // The pot spans heights 6 to 34, so it covers the tops of the legs and of the flames drawn
        // before it.
        canvas.fillEllipse({p.x, p.y - 20.f}, 18.f, 14.f, pot);
        canvas.fillEllipse({p.x - 5.f, p.y - 24.f}, 8.f, 6.f, pot.scaled(1.8f).withAlpha(0.5f));
        // The rim is 3 pixels wider than the brew that is painted over it, which leaves a lighter
        // lip round the opening.
        canvas.fillEllipse({p.x, p.y - 31.f}, 17.f, 6.f, pot.scaled(1.6f));
        canvas.fillEllipse({p.x, p.y - 31.f}, 14.f, 4.5f, brew);
        for (int i = 0; i < 4; ++i)
            canvas.fillEllipse({p.x - 8.f + 5.f * float(i), p.y - 32.f + float(i % 2)}, 2.2f, 1.6f, brew.scaled(1.3f));
        // Each puff of fume is 8 pixels higher than the last, a pixel larger and fainter, from 0.4
        // down to 0.19 alpha, and they sway between two columns.
        for (int i = 0; i < 4; ++i)
            canvas.fillEllipse({p.x - 3.f + 4.f * float(i % 2), p.y - 40.f - 8.f * float(i)}, 5.f + float(i),
                               4.f + float(i), brew.withAlpha(0.4f - 0.07f * float(i)));
    });
}

void gargoyle(Scene& s, const Colour& stone, const Colour& eyes) {
    fallenLeaves(s, 0.38f);
    plinth(s, 0.16f, 24.f, stone.scaled(0.9f));
    // A crouching beast with folded wings, horns and glowing eyes.
    s.sprite(0.5f, 0.5f, 24.f, 0.1f, [stone, eyes](Canvas& canvas, Point p) {
        const Colour dark = stone.scaled(0.7f);
        // The wings are painted first; their roots at 6 pixels from the axis then disappear under
        // the body, whose radius is 9.
        canvas.fillPolygon(
            {{p.x - 6.f, p.y - 26.f}, {p.x - 20.f, p.y - 34.f}, {p.x - 16.f, p.y - 16.f}, {p.x - 6.f, p.y - 8.f}},
            dark);
        canvas.fillPolygon(
            {{p.x + 6.f, p.y - 26.f}, {p.x + 20.f, p.y - 34.f}, {p.x + 16.f, p.y - 16.f}, {p.x + 6.f, p.y - 8.f}},
            dark);
        canvas.fillEllipse({p.x, p.y - 12.f}, 9.f, 11.f, stone);
        canvas.fillEllipse({p.x, p.y - 27.f}, 6.5f, 6.f, stone.scaled(1.08f));
        canvas.fillPolygon({{p.x - 5.f, p.y - 31.f}, {p.x - 8.f, p.y - 40.f}, {p.x - 2.f, p.y - 32.f}}, dark);
        canvas.fillPolygon({{p.x + 5.f, p.y - 31.f}, {p.x + 8.f, p.y - 40.f}, {p.x + 2.f, p.y - 32.f}}, dark);
        canvas.fillRect(int(p.x) - 4, int(p.y) - 29, 2, 2, eyes);
        canvas.fillRect(int(p.x) + 2, int(p.y) - 29, 2, 2, eyes);
        canvas.fillRect(int(p.x) - 3, int(p.y) - 24, 6, 1, dark);
        canvas.fillEllipse({p.x - 5.f, p.y - 2.f}, 3.f, 2.f, dark);
        canvas.fillEllipse({p.x + 5.f, p.y - 2.f}, 3.f, 2.f, dark);
    });
}

void hauntedLamppost(Scene& s, const Colour& iron, const Colour& flame) {
    s.groundDisc(0.5f, 0.5f, 0.36f, flame.withAlpha(0.14f));
    s.prism(0.5f, 0.5f, 0.08f, 8, 0, 8.f, iron, 0.7f);
    // The post leans and kinks; the lantern hangs askew with a green flame.
    s.sprite(0.5f, 0.5f, 8.f, 0.06f, [iron, flame](Canvas& canvas, Point p) {
        const Point bends[] = {{0.f, 0.f}, {3.f, -22.f}, {-2.f, -44.f}, {7.f, -64.f}};
        // Each piece joins a bend to the one before, so the loop starts at 1. Pieces are cut level
        // and have the same width, so they meet exactly at the bends.
        for (size_t i = 1; i < std::size(bends); ++i) {
            const Point a{p.x + bends[i - 1].x, p.y + bends[i - 1].y}, b{p.x + bends[i].x, p.y + bends[i].y};
            canvas.fillPolygon({{a.x - 1.7f, a.y}, {a.x + 1.7f, a.y}, {b.x + 1.7f, b.y}, {b.x - 1.7f, b.y}}, iron);
        }
        // This repeats the last entry of bends. If the post's tip moves there, it has to move here
        // too, or the arm and lantern come loose.
        const Point top{p.x + 7.f, p.y - 64.f};
        canvas.fillPolygon(
            {{top.x, top.y}, {top.x + 12.f, top.y - 4.f}, {top.x + 12.f, top.y - 1.f}, {top.x, top.y + 3.f}}, iron);
        const Point lamp{top.x + 12.f, top.y + 8.f};
        canvas.fillEllipse(lamp, 20.f, 20.f, flame.withAlpha(0.16f));
        canvas.fillEllipse(lamp, 12.f, 12.f, flame.withAlpha(0.2f));
        canvas.line({lamp.x, top.y - 3.f}, {lamp.x, lamp.y - 8.f}, iron);
        canvas.fillPolygon({{lamp.x - 5.f, lamp.y - 7.f},
                            {lamp.x + 5.f, lamp.y - 8.f},
                            {lamp.x + 4.f, lamp.y + 6.f},
                            {lamp.x - 4.f, lamp.y + 7.f}},
                           flame.withAlpha(0.55f));
        canvas.fillEllipse({lamp.x, lamp.y + 1.f}, 2.5f, 5.f, flame.scaled(1.2f));
        // The outline uses the same four uneven corners as the glass above, so the two lists must
        // stay equal.
        canvas.outline({{lamp.x - 5.f, lamp.y - 7.f},
                        {lamp.x + 5.f, lamp.y - 8.f},
                        {lamp.x + 4.f, lamp.y + 6.f},
                        {lamp.x - 4.f, lamp.y + 7.f}},
                       iron);
    });
}

void spiritPortal(Scene& s, const Colour& stone, const Colour& glow) {
    s.groundDisc(1.f, 1.f, 0.85f, kPaving.scaled(0.7f));
    s.groundDisc(1.f, 1.f, 0.6f, glow.withAlpha(0.3f));
    for (const Point r : {Point{0.35f, 0.4f}, Point{1.65f, 1.6f}, Point{0.4f, 1.6f}, Point{1.6f, 0.42f}}) {
        s.box(r.x - 0.07f, r.y - 0.07f, r.x + 0.07f, r.y + 0.07f, 0, 12.f, stone.scaled(0.9f));
    }
    // Two pillars and the arch between them, built of layers with bright faces; the swirl
    // stands in the arch's plane, between its back and front layers.
    for (const float y : {0.4f, 1.6f}) {
        s.box(0.9f, y - 0.09f, 1.1f, y + 0.09f, 0, 64.f, stone);
        s.box(0.87f, y - 0.12f, 1.13f, y + 0.12f, 64.f, 68.f, stone.scaled(1.1f));
    }
    // Six layers 0.04 apart cover x from 0.9 to 1.1, the thickness of the pillars. The outermost
    // two are bright and those between are darker. The lambda captures by reference, which holds
    // because it is called within this function.
    const auto layer = [&](int k) {
        arch(s, 0.9f + 0.04f * float(k), 0.4f, 1.6f, 64.f, 36.f, 12.f, stone.scaled(k == 0 || k == 5 ? 1.f : 0.72f));
    };
    // Layers 0 to 2 end at x = 0.98 and layers 3 to 5, after the swirl, begin at 1.02, which
    // leaves x = 1 free for the swirl between them.
    for (int k = 0; k < 3; ++k) layer(k);
    for (int ring = 0; ring < 5; ++ring) {
        // The rings shrink from 1 to 0.28 of the full size and are laid over each other. At half
        // alpha the layers add up, so the portal grows denser and paler towards its middle.
        const float k = 1.f - 0.18f * float(ring);
        std::vector<Spot> swirl;
        for (int i = 0; i < 24; ++i) {
            const float a = 2.f * kPi * float(i) / 24.f;
            // With a half width of 0.48 the swirl ends at 0.52 and 1.48, just inside the pillars'
            // inner faces at 0.49 and 1.51.
            swirl.push_back({1.f, 1.f + 0.48f * k * std::cos(a), 50.f + 44.f * k * std::sin(a)});
        }
        s.panel(swirl, Colour::mix(glow, Colour(1.f, 0.85f, 1.f), 0.18f * float(ring)).withAlpha(0.5f), false);
    }
    // The spiral shows on both faces of the swirl.
    for (const float x : {0.99f, 1.01f}) {
        std::vector<Spot> spiral;
        for (int i = 0; i < 48; ++i) {
            // Two full turns while the radius grows from 0. Dividing by 47 makes the last of the
            // 48 points reach t = 1.
            const float t = float(i) / 47.f, a = t * 4.f * kPi;
            spiral.push_back({x, 1.f + 0.44f * t * std::cos(a), 50.f + 40.f * t * std::sin(a)});
        }
        // A line is drawn as short upright strips 2 pixels high between neighbouring points; the
        // loop starts at 1 because each strip needs the point before it.
        for (size_t i = 1; i < spiral.size(); ++i)
            s.panel({spiral[i - 1],
                     spiral[i],
                     {spiral[i].x, spiral[i].y, spiral[i].z + 2.f},
                     {spiral[i - 1].x, spiral[i - 1].y, spiral[i - 1].z + 2.f}},
                    Colour(1.f, 0.9f, 1.f, 0.85f), false);
    }
    for (int k = 3; k < 6; ++k) layer(k);
}

// The second colour is unnamed because this prop has no use for it, but the parameter stays so
// that the function matches the other painters in the table.
void carvedPumpkin(Scene& s, const Colour& c, const Colour&) {
    fallenLeaves(s, 0.34f);
    pumpkin(s, 0.5f, 0.5f, 0, 17.f, c, 2);
}

void pumpkinPair(Scene& s, const Colour& c, const Colour& second) {
    fallenLeaves(s, 0.38f);
    // Side by side along x, so that no view hides one behind the other.
    pumpkin(s, 0.34f, 0.5f, 0, 15.f, c, 0);
    pumpkin(s, 0.68f, 0.5f, 0, 11.f, second, 1);
}

void pumpkinPile(Scene& s, const Colour& c, const Colour& pale) {
    fallenLeaves(s, 0.4f);
    // Each row is x, y, resting height and radius: five on the ground, two at about 14 on top of
    // them, and one at 26 as the peak.
    const float pile[][4] = {{0.3f, 0.4f, 0, 11.f},    {0.5f, 0.3f, 0, 10.f},   {0.7f, 0.44f, 0, 11.f},
                             {0.42f, 0.66f, 0, 10.f},  {0.64f, 0.68f, 0, 9.f},  {0.45f, 0.45f, 14.f, 10.f},
                             {0.6f, 0.52f, 13.f, 9.f}, {0.52f, 0.5f, 26.f, 9.f}};
    // The count of 8 must match the rows above. No face is passed, so these are plain pumpkins;
    // number 4, on the ground, is the pale one.
    for (int i = 0; i < 8; ++i)
        pumpkin(s, pile[i][0], pile[i][1], pile[i][2], pile[i][3],
                i == 4 ? pale : c.scaled(0.9f + 0.05f * float(i % 3)));
}

void pumpkinCart(Scene& s, const Colour& c, const Colour& wood) {
    // The wheels at y = 0.36 stand just outside the cart's side at 0.38; the other pair, at 0.64,
    // is added after the load. A radius of 0.1 is 7.5 pixels, so they clear the ground by 1.5.
    for (const float x : {0.38f, 0.62f}) wheel(s, x, 0.36f, 9.f, 0.1f, wood.scaled(0.7f));
    s.box(0.26f, 0.38f, 0.74f, 0.62f, 8.f, 20.f, wood);
    for (const float y : {0.44f, 0.56f}) s.box(0.74f, y - 0.015f, 0.98f, y + 0.015f, 12.f, 14.f, wood.scaled(0.8f));
    const float load[][3] = {{0.34f, 0.46f, 9.f}, {0.5f, 0.45f, 10.f}, {0.66f, 0.47f, 9.f},
                             {0.38f, 0.56f, 8.f}, {0.58f, 0.56f, 9.f}, {0.48f, 0.5f, 9.f}};
    // Five pumpkins rest at 18, 2 pixels below the cart's top, so they look sunk into it; the last
    // lies on them at 26.
    for (int i = 0; i < 6; ++i)
        pumpkin(s, load[i][0], load[i][1], i == 5 ? 26.f : 18.f, load[i][2], c.scaled(0.9f + 0.06f * float(i % 2)));
    for (const float x : {0.38f, 0.62f}) wheel(s, x, 0.64f, 9.f, 0.1f, wood.scaled(0.7f));
}

void pumpkinLanterns(Scene& s, const Colour& c, const Colour& wood) {
    fallenLeaves(s, 0.38f);
    s.box(0.47f, 0.47f, 0.53f, 0.53f, 0, 66.f, wood);
    s.box(0.24f, 0.485f, 0.76f, 0.515f, 58.f, 62.f, wood.scaled(0.9f));
    // Two lanterns hang from the arm, a third sits on top of the post.
    for (const float x : {0.28f, 0.72f}) {
        // The cord runs from the arm at 58 to 46. A pumpkin of radius 9 resting at 30 has its
        // stem's top at about 45.8, so the cord ends where the stem begins.
        s.panel({{x, 0.5f, 58.f}, {x, 0.5f, 46.f}, {x + 0.004f, 0.5f, 46.f}, {x + 0.004f, 0.5f, 58.f}},
                Colour(0.2f, 0.15f, 0.1f));
        pumpkin(s, x, 0.5f, 30.f, 9.f, c, x < 0.5f ? 0 : 2);
    }
    pumpkin(s, 0.5f, 0.5f, 66.f, 10.f, c, 1);
}

void scarecrow(Scene& s, const Colour& coat, const Colour& straw) {
    s.groundDisc(0.5f, 0.5f, 0.3f, straw.scaled(0.7f));
    s.box(0.48f, 0.48f, 0.52f, 0.52f, 0, 62.f, kWood);
    s.box(0.24f, 0.49f, 0.76f, 0.51f, 46.f, 49.f, kWood);
    // The coat hangs in the plane of the arms, ragged at the hem, with patches.
    s.panel({{0.4f, 0.5f, 50.f}, {0.6f, 0.5f, 50.f}, {0.62f, 0.5f, 24.f}, {0.38f, 0.5f, 24.f}}, coat);
    // Four triangles, 0.06 wide, continue the coat's hem from 0.38 to 0.62. Their points alternate
    // between heights 17 and 20, which makes the edge ragged.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.38f + 0.06f * float(i);
        s.panel({{x, 0.5f, 24.f}, {x + 0.06f, 0.5f, 24.f}, {x + 0.03f, 0.5f, 17.f + 3.f * float(i % 2)}},
                coat.scaled(0.9f), false);
    }
    // One sleeve mirrored to both sides. It narrows from 10 pixels at the shoulder to 7 at the
    // cuff and hangs from the coat's top at 50.
    for (const float side : {-1.f, 1.f}) {
        const float x0 = 0.5f + side * 0.1f, x1 = 0.5f + side * 0.24f;
        s.panel({{x0, 0.5f, 50.f}, {x1, 0.5f, 50.f}, {x1, 0.5f, 43.f}, {x0, 0.5f, 40.f}}, coat.scaled(0.85f));
    }
    // The patches lie at y = 0.501, a little off the coat's plane at 0.5, so the two do not
    // coincide.
    s.panel({{0.43f, 0.501f, 36.f}, {0.48f, 0.501f, 36.f}, {0.48f, 0.501f, 31.f}, {0.43f, 0.501f, 31.f}},
            Colour(0.7f, 0.3f, 0.25f));
    s.panel({{0.53f, 0.501f, 45.f}, {0.57f, 0.501f, 45.f}, {0.57f, 0.501f, 41.f}, {0.53f, 0.501f, 41.f}},
            Colour(0.35f, 0.45f, 0.6f));
    for (const float x : {0.25f, 0.75f}) s.blob(x, 0.5f, 45.f, 2.5f, 3.5f, straw);
    // Sack head and a wide hat, turned to the viewer.
    s.sprite(0.5f, 0.5f, 56.f, 0.05f, [straw](Canvas& canvas, Point p) {
        canvas.fillEllipse({p.x, p.y - 3.f}, 6.5f, 7.f, Colour(0.85f, 0.75f, 0.55f));
        canvas.fillRect(int(p.x) - 3, int(p.y) - 5, 2, 2, Colour(0.15f, 0.1f, 0.05f));
        canvas.fillRect(int(p.x) + 2, int(p.y) - 5, 2, 2, Colour(0.15f, 0.1f, 0.05f));
        canvas.line({p.x - 3.f, p.y}, {p.x + 3.f, p.y}, Colour(0.15f, 0.1f, 0.05f));
        canvas.fillEllipse({p.x, p.y - 9.f}, 11.f, 3.f, Colour(0.4f, 0.3f, 0.15f));
        canvas.fillRect(int(p.x) - 5, int(p.y) - 16, 10, 7, Colour(0.35f, 0.26f, 0.12f));
        for (int k = -2; k <= 2; ++k)
            canvas.line({p.x + float(k) * 2.f, p.y + 4.f}, {p.x + float(k) * 3.f, p.y + 8.f}, straw);
    });
    // The bird sits on the arm: 49 is the arm's top, and x = 0.7 is within its end at 0.76.
    s.sprite(0.7f, 0.5f, 49.f, 0.02f, [](Canvas& canvas, Point p) {
        canvas.fillEllipse({p.x, p.y - 4.f}, 4.f, 3.f, Colour(0.08f, 0.08f, 0.1f));
        canvas.fillEllipse({p.x + 3.f, p.y - 7.f}, 2.2f, 2.2f, Colour(0.1f, 0.1f, 0.12f));
        canvas.fillPolygon({{p.x + 5.f, p.y - 8.f}, {p.x + 8.f, p.y - 7.f}, {p.x + 5.f, p.y - 6.f}},
                           Colour(0.8f, 0.6f, 0.2f));
    });
}
} // namespace

// Finds the painter for a building type. The painters use fixed coordinates, so the scene must
// have the size they were laid out for: centre 0.5 for one tile, 1 for two, 1.5 for three, as in
// the 1x1, 2x2 and 3x3 of the names. The altars and most Halloween props take one tile; the chalk
// circle and the portal take two.
ScenePainter decorationPainter(const std::string& type) {
    // Built once, on the first call, and constant after that. A new decoration needs its function
    // above and one entry here; what its two colours mean is up to that function.
    static const std::map<std::string, ScenePainter> painters = {
        {"Building_Flower1x101", tulipBed},
        {"Building_Flower1x102", roseBush},
        {"Building_Flower1x103", sunflowers},
        {"Building_Flower2x201", tulipGarden},
        {"Building_Flower2x202", roseGarden},
        {"Building_Flower2x203", lavenderParterre},
        {"Building_Fountain1x101", drinkingFountain},
        {"Building_Fountain2x201", basinFountain},
        {"Building_Fountain3x301", grandFountain},
        {"Building_Park1x101", lawnWithBench},
        {"Building_Park1x102", topiary},
        {"Building_Park2x201", squareGarden},
        {"Building_Park2x202", pondGarden},
        {"Building_Park3x301", publicPark},
        {"Building_Park3x302", bandstandPark},
        {"Building_Park3x303", botanicalGarden},
        {"Building_Statue1x101", founderStatue},
        {"Building_Various1x101", ironBench},
        {"Building_Various1x102", gasLamp},
        {"Building_Various1x103", sundial},
        {"Building_Various1x104", obelisk},
        {"Building_Various1x105", cogSculpture},
        {"Building_Various1x106", clockPost},
        {"Building_Various1x107", inventorBust},
        {"Building_Various1x108", flagpole},
        {"Building_Various1x109", birdbath},
        {"Building_Various1x110", steamOrgan},
        {"Building_Various1x111", automatonStatue},
        {"Building_Altar1", candleAltar},
        {"Building_Altar2", skullAltar},
        {"Building_Altar3", moonAltar},
        {"Building_Pentagram", chalkCircle},
        {"Building_Cauldron", cauldron},
        {"Building_Gargoyle", gargoyle},
        {"Building_Lamppost", hauntedLamppost},
        {"Building_Portal", spiritPortal},
        {"Building_Pumpkin1", carvedPumpkin},
        {"Building_Pumpkin2", pumpkinPair},
        {"Building_Pumpkin3", pumpkinPile},
        {"Building_Pumpkin4", pumpkinCart},
        {"Building_Pumpkin5", pumpkinLanterns},
        {"Building_Scarecrow", scarecrow},
    };
    const auto found = painters.find(type);
    // An unknown type is not an error here: the result is an empty painter, which the caller has
    // to test before calling it.
    return found == painters.end() ? nullptr : found->second;
}
