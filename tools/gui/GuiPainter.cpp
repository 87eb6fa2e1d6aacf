/*
 * Computes panels and medallions pixel by pixel from signed distances to their outline, and cuts
 * finished panels into pieces for an image set. Each pixel's distance decides whether it is
 * skipped, belongs to the rim or belongs to the interior, and also fades the edge. A panel passed
 * to addNineSlice should use the same corner value as framedPanel, so that the rounding stays
 * inside the corner pieces.
 */
#include "GuiPainter.h"

#include <algorithm>
#include <cmath>

namespace {
// Distance from a pixel centre to the inside of a rounded rectangle (negative inside).
float roundedDistance(float x, float y, float w, float h, float r) {
    // Clamping needs w and h of at least 2 * r. Deep inside, the clamped point is the pixel
    // itself, so the result bottoms out at -r, not at the true depth.
    const float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
    return std::hypot(x - cx, y - cy) - r;
}
} // namespace

Canvas framedPanel(int w, int h, const Colour& fill, const Colour& rim, int corner) {
    Canvas c(w, h);
    const float r = float(corner) * 0.75f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float d = roundedDistance(px, py, float(w), float(h), r);
            if (d > 0.f) continue;
            // Softens the outline: along a straight side the outermost pixel has d = -0.5 and
            // coverage 0.75, the next one is full.
            const float coverage = std::clamp(-d * 1.5f, 0.f, 1.f);
            Colour col;
            if (d > -3.f) {
                // The rim catches the light on its upper half.
                const float light = 1.f - py / float(h);
                col = Colour::mix(rim.scaled(0.7f), rim, light).withAlpha(1.f);
                if (d > -1.f) col = col.scaled(0.6f).withAlpha(1.f);
            } else {
                const float shade = 0.92f + 0.08f * smoothNoise(px, py, 6.f, 5);
                col = fill.scaled(shade).withAlpha(fill.a);
                if (d > -4.5f) col = col.scaled(0.7f).withAlpha(fill.a);
            }
            c.set(x, y, col.withAlpha(col.a * coverage));
        }
    return c;
}

void addNineSlice(ImagesetWriter& set, const std::string& name, const Canvas& panel, int corner) {
    const int w = panel.width(), h = panel.height();
    // A panel 64 wide with corner 16 splits into columns at 0, 16 and 48, of widths 16, 32 and 16.
    const int xs[3] = {0, corner, w - corner}, ws[3] = {corner, w - 2 * corner, corner};
    const int ys[3] = {0, corner, h - corner}, hs[3] = {corner, h - 2 * corner, corner};
    const char* names[3][3] = {{"TL", "T", "TR"}, {"L", "C", "R"}, {"BL", "B", "BR"}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Canvas part(ws[i], hs[j]);
            for (int y = 0; y < hs[j]; ++y)
                for (int x = 0; x < ws[i]; ++x) part.set(x, y, panel.get(xs[i] + x, ys[j] + y));
            set.add(name + "_" + names[j][i], part);
        }
}

Canvas medallion(int size, const Colour& face) {
    Canvas c(size, size);
    const float centre = float(size) / 2.f, r = centre - 1.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
            const float d = std::hypot(dx, dy);
            if (d > r) continue;
            const float coverage = std::clamp(r - d, 0.f, 1.f);
            Colour col;
            if (d > r - 2.5f) col = Colour::mix(gui::kBrassDark, gui::kBrassLight, 0.5f - dy / (2.f * r));
            else col = Colour::mix(face.scaled(1.15f), face.scaled(0.8f), 0.5f + dy / (2.f * r));
            // Coverage replaces the alpha of the face colour, so a translucent face still gives an
            // opaque medallion.
            c.set(x, y, col.withAlpha(coverage));
        }
    return c;
}
