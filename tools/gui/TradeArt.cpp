/*
 * Draws the trading window's controls, the sponsor portraits and the world map from shapes, noise
 * and the shared palette. The static painters each return a finished canvas, and the three public
 * functions give these canvases their image names. addTradeImages only adds to the caller's set,
 * which the caller still has to write, while the other two build their own page, write it to the
 * given directory and throw when that fails. Portraits and empty seats share one bust routine, so
 * their outlines match.
 */
#include "TradeArt.h"

#include "GuiPainter.h"

#include <cmath>
#include <stdexcept>

namespace {
// A tab of the trading post window: raised and lit when selected, its open side towards the
// other tab.
Canvas tab(bool selected, bool left) {
    Canvas c = framedPanel(180, 40, selected ? gui::kWoodLight : gui::kWood.scaled(0.8f),
                           selected ? gui::kBrassLight : gui::kBrassDark, 12);
    if (!selected)
        for (int x = 0; x < 180; ++x) c.set(x, 39, gui::kBrassDark);
    // A small notch on the outer side tells left from right.
    const int x = left ? 8 : 164;
    c.fillRect(x, 16, 8, 8, selected ? gui::kBrassLight : gui::kBrass.scaled(0.6f));
    return c;
}

Canvas stepButton(bool plus) {
    Canvas c = medallion(24, gui::kWoodLight);
    // The horizontal bar alone is the minus; the plus adds an upright bar of the same 12 by 3
    // pixels.
    c.fillRect(6, 11, 12, 3, gui::kIvory);
    if (plus) c.fillRect(11, 6, 3, 12, gui::kIvory);
    return c;
}

Canvas cityDivider() {
    Canvas c(360, 10);
    for (int x = 0; x < 360; ++x) {
        // Zero at the middle and 1 at the left end, so the line is opaque at x = 180, half
        // transparent at x = 90 and gone at x = 0.
        const float t = std::fabs(float(x) - 180.f) / 180.f;
        c.set(x, 4, gui::kBrass.withAlpha(1.f - t));
        c.set(x, 5, gui::kBrassDark.withAlpha(1.f - t));
    }
    c.fillEllipse({180.f, 5.f}, 4.f, 4.f, gui::kBrassLight);
    return c;
}

// A patron's bust on a 64-pixel grid scaled by s: coat, face, top hat, and a beard on every
// other patron.
void bust(Canvas& c, float s, const Colour& coat, const Colour& face, const Colour& hat, const Colour* beard) {
    // Order matters: the face covers the top of the coat, and the hat covers the top of the face.
    // The coat spans grid rows 44 to 76, so only its upper part falls on the 64-row grid.
    c.fillEllipse({32.f * s, 60.f * s}, 22.f * s, 16.f * s, coat);
    c.fillEllipse({32.f * s, 34.f * s}, 10.f * s, 12.f * s, face);
    // Sizes are truncated to whole pixels. At size 24, s is 0.375 and the brim is int(1.125) = 1
    // pixel high; below size 22 it would come out as 0.
    c.fillRect(int(20.f * s), int(20.f * s), int(24.f * s), int(3.f * s), hat);
    c.fillRect(int(24.f * s), int(6.f * s), int(16.f * s), int(15.f * s), hat);
    if (beard) c.fillRect(int(26.f * s), int(40.f * s), int(12.f * s), int(3.f * s), *beard);
}

// A patron in a round frame: a top hat and a coat, the face tinted per patron.
Canvas patron(int size, int k) {
    const Colour coats[6] = {Colour(0.25f, 0.2f, 0.35f), Colour(0.3f, 0.15f, 0.12f), Colour(0.15f, 0.3f, 0.22f),
                             Colour(0.35f, 0.3f, 0.15f), Colour(0.2f, 0.22f, 0.3f),  Colour(0.4f, 0.2f, 0.3f)};
    Canvas c = medallion(size, Colour(0.55f, 0.45f, 0.35f));
    const Colour beard(0.35f, 0.25f, 0.18f);
    // The face factor runs from 0.9 for k = 0 to 1.1 for k = 5. Coats repeat after six patrons,
    // and even k gets the beard.
    bust(c, float(size) / 64.f, coats[k % 6], Colour(0.93f, 0.78f, 0.64f).scaled(0.9f + 0.04f * float(k)),
         Colour(0.08f, 0.07f, 0.07f), k % 2 == 0 ? &beard : nullptr);
    return c;
}

// The seat of a patron still to be found: his outline in the frame, brass and with a plus when
// one can be named, grey when none can.
Canvas emptyFrame(int size, bool lit, bool withPlus) {
    Canvas c = medallion(size, lit ? gui::kWoodLight : gui::kWood);
    // Without a plus the outline is grey whatever lit says; lit then changes only the medallion
    // behind it.
    const Colour outline = withPlus ? (lit ? gui::kBrassLight : gui::kBrass) : Colour(0.58f, 0.55f, 0.5f);
    bust(c, float(size) / 64.f, outline.scaled(0.75f), outline, outline.scaled(0.75f), nullptr);
    if (withPlus) {
        // The plus is centred on the face, at row 34 of the 64-row grid. For size 96 this gives m
        // = 48, l = 19 and y = 51.
        const int m = size / 2, l = size / 5, y = size * 34 / 64;
        // Both wood bars, 2 pixels larger on every side, go down before the ivory ones; otherwise
        // the second would cut through the ivory cross.
        c.fillRect(m - l - 2, y - 4, 2 * l + 4, 8, gui::kWood);
        c.fillRect(m - 4, y - l - 2, 8, 2 * l + 4, gui::kWood);
        c.fillRect(m - l, y - 2, 2 * l, 4, gui::kIvory);
        c.fillRect(m - 2, y - l, 4, 2 * l, gui::kIvory);
    }
    return c;
}

Canvas removeOverlay(int size) {
    Canvas c(size, size);
    c.fillEllipse({float(size) / 2.f, float(size) / 2.f}, float(size) / 2.f - 2.f, float(size) / 2.f - 2.f,
                  Colour(0.f, 0.f, 0.f, 0.45f));
    // Five copies shifted sideways by one pixel thicken each diagonal of the cross.
    for (int d = -2; d <= 2; ++d) {
        c.line({float(size) * 0.3f + float(d), float(size) * 0.3f}, {float(size) * 0.7f + float(d), float(size) * 0.7f},
               Colour(0.85f, 0.25f, 0.2f));
        c.line({float(size) * 0.7f + float(d), float(size) * 0.3f}, {float(size) * 0.3f + float(d), float(size) * 0.7f},
               Colour(0.85f, 0.25f, 0.2f));
    }
    return c;
}

// A parchment map of a region: coast, hills, rivers and roads drawn from the region's seed.
Canvas regionMap(int region) {
    const int w = 640, h = 420;
    Canvas c(w, h);
    // Steps of 7 keep the regions' noise apart, as each uses three seeds in a row: 11 to 13, 18 to
    // 20, 25 to 27.
    const int seed = 11 + region * 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float n = smoothNoise(float(x), float(y), 90.f, seed) * 0.7f +
                            smoothNoise(float(x), float(y), 25.f, seed + 1) * 0.3f;
            // The sea lies on a different side of each region.
            const float side = region == 0   ? float(x) / float(w)
                               : region == 1 ? float(y) / float(h)
                                             : 1.f - float(x) / float(w);
            // Low noise near the chosen side becomes sea. With n = 0.5 the limit is side < 0.171,
            // about 110 pixels from the left edge in region 0; the noise moves the coast around
            // that line.
            const bool sea = n * 0.6f + side * 0.7f < 0.42f;
            Colour col = sea ? Colour(0.45f, 0.55f, 0.58f) : Colour(0.86f, 0.78f, 0.6f);
            if (!sea && n > 0.62f) col = Colour(0.7f, 0.66f, 0.48f); // hills
            // Must follow the hills test, since n above 0.74 passes both and the later colour
            // wins.
            if (!sea && n > 0.74f) col = Colour(0.58f, 0.52f, 0.4f); // mountains
            const float grain = 0.94f + 0.06f * hashNoise(x, y, seed + 2);
            c.set(x, y, col.scaled(grain).withAlpha(1.f));
        }
    // A river winding across the land.
    for (int t = 0; t < 600; ++t) {
        // The river runs from x = 96 to x = 544 in steps of about 0.75 pixels, far less than the
        // dot radius, so the dots merge into one stroke.
        const float u = float(t) / 600.f;
        const float x = float(w) * (0.15f + 0.7f * u);
        const float y = float(h) * (0.5f + 0.25f * std::sin(u * 6.f + float(region)));
        c.fillEllipse({x, y}, 2.5f, 2.5f, Colour(0.4f, 0.52f, 0.6f));
    }
    // The brass frame.
    for (int i = 0; i < 6; ++i) {
        const Colour rim = i < 2 ? gui::kBrassDark : gui::kBrass;
        c.fillRect(0, i, w, 1, rim);
        c.fillRect(0, h - 1 - i, w, 1, rim);
        c.fillRect(i, 0, 1, h, rim);
        c.fillRect(w - 1 - i, 0, 1, h, rim);
    }
    return c;
}

Canvas marker(bool lit) {
    Canvas c(32, 40);
    c.fillEllipse({16.f, 37.f}, 8.f, 3.f, Colour(0.f, 0.f, 0.f, 0.35f));
    // The pin's point, its tip resting on the shadow. The disc drawn next hides the flat upper
    // edge and its two corners.
    c.fillPolygon({{8, 18}, {24, 18}, {16, 36}}, lit ? gui::kBrassLight : gui::kBrass);
    c.fillEllipse({16.f, 14.f}, 11.f, 11.f, lit ? gui::kBrassLight : gui::kBrass);
    c.fillEllipse({16.f, 14.f}, 6.f, 6.f, Colour(0.55f, 0.18f, 0.15f));
    return c;
}

Canvas ribbon() {
    Canvas c = framedPanel(120, 26, Colour(0.93f, 0.87f, 0.7f), gui::kBrassDark, 8);
    return c;
}

Canvas arrow() {
    Canvas c(24, 24);
    c.fillPolygon({{4, 2}, {20, 2}, {12, 20}}, Colour(0.62f, 0.24f, 0.24f));
    return c;
}
} // namespace

void addTradeImages(ImagesetWriter& set) {
    set.add("commerce_onglet_clickedleft", tab(true, true));
    set.add("commerce_ongletleft", tab(false, true));
    set.add("commerce_onglet_clickedright", tab(true, false));
    set.add("commerce_ongletright", tab(false, false));
    set.add("commerce_minus", stepButton(false));
    set.add("commerce_plus", stepButton(true));
    set.add("separation_intervilles", cityDivider());
    set.add("commerce_portraitnone", emptyFrame(24, false, false));
}

void paintSponsorPortraits(const std::string& dir) {
    ImagesetWriter set("portraitGUI", 512);
    // At 96 pixels plus the gap, five portraits fit a 512-pixel row, so the sixth starts the
    // second row.
    for (int k = 0; k < 6; ++k) set.add("mecene_grand" + std::to_string(k), patron(96, k));
    set.add("mecene_delet_hover", removeOverlay(96));
    set.add("no_mecene", emptyFrame(96, false, false));
    set.add("portrait_ajout", emptyFrame(96, false, true));
    set.add("portrait_ajout_hover", emptyFrame(96, true, true));
    if (!set.write(dir)) throw std::runtime_error("cannot write portraitGUI");
}

void paintWorldMap(const std::string& dir) {
    // Two maps take 640 + 1 + 640 = 1281 pixels of a row. The third wraps to y = 421, and the
    // small images follow it on that row.
    ImagesetWriter set("WorldMap", 1300);
    for (int region = 0; region < 3; ++region) set.add("Map" + std::to_string(region), regionMap(region));
    set.add("Marker", marker(false));
    set.add("MarkerHover", marker(true));
    set.add("Ribbon", ribbon());
    set.add("Arrow", arrow());
    if (!set.write(dir)) throw std::runtime_error("cannot write WorldMap");
}
