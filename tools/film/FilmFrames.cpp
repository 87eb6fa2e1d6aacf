/*
 * Paints film pictures pixel by pixel into a Frame's RGB bytes. introFrame works from back to
 * front: sky, skyline, gears, then title, with the timing of each taken from smooth over t.
 * Colours travel as floats from 0 to 1 and become bytes in Frame::set, through which blend writes
 * as well. No state outlives a call, so a picture depends only on its arguments and frames can be
 * made in any order.
 */
#include "FilmFrames.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr float kPi = 3.14159265f;

// Adding a half rounds to the nearest level: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5, cut
// to 255.
std::uint8_t byte(float v) { return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
// Eases from 0 at a to 1 at b with no slope at either end; a quarter of the way gives 0.156. a and
// b must differ, since their distance is the divisor.
float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// A gear: the distance to its centre against a radius that rises on each tooth, with a hub.
void drawGear(Frame& f, float cx, float cy, float radius, int teeth, float angle, float r, float g, float b,
              float alpha) {
    const int x0 = std::max(0, int(cx - radius * 1.2f)), x1 = std::min(f.width - 1, int(cx + radius * 1.2f));
    const int y0 = std::max(0, int(cy - radius * 1.2f)), y1 = std::min(f.height - 1, int(cy + radius * 1.2f));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = float(x) - cx, dy = float(y) - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Subtracting the angle turns teeth and spokes together. Both repeat a whole number of
            // times per turn, so the jump of atan2 from pi to -pi leaves no seam.
            const float a = std::atan2(dy, dx) - angle;
            const float tooth = std::cos(a * float(teeth)) > 0.2f ? 1.f : 0.f;
            const float outer = radius * (0.86f + 0.14f * tooth);
            if (d > outer || d < radius * 0.18f) continue;
            // Spokes cut out of the web between rim and hub.
            const bool web = d > radius * 0.3f && d < radius * 0.7f;
            if (web && std::cos(a * 5.f) < 0.55f) continue;
            // The shade uses the unturned angle, so the light stays at the upper left while the
            // gear spins.
            const float shade = 0.75f + 0.25f * std::cos(std::atan2(dy, dx) + 2.2f);
            f.blend(x, y, r * shade, g * shade, b * shade, alpha);
        }
}

// Letters of five columns by seven rows, drawn as brass rivets.
const char* glyph(char c) {
    // Each string holds 35 cells, row after row; an unlisted letter gives a blank one, so the
    // caller can index it like the others.
    switch (c) {
    case 'G': return " ### #   ##    # ####   ##   # ### ";
    case 'E': return "######    #    #### #    #    #####";
    case 'A': return " ### #   ##   #######   ##   ##   #";
    case 'R': return "#### #   ##   ##### # #  #  # #   #";
    case 'H': return "#   ##   ##   #######   ##   ##   #";
    case 'V': return "#   ##   ##   ##   ##   # # #   #  ";
    case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
    default: return "                                   ";
    }
}

void drawTitle(Frame& f, const char* text, float alpha) {
    const int n = int(std::strlen(text));
    const int cell = std::max(2, f.width / 90);
    // At 960 pixels wide a cell is 10 and a letter 60, its sixth column being the gap; nine
    // letters make 540 less the last gap, 530, and start at x = 215.
    const int letterWidth = 6 * cell, total = n * letterWidth - cell;
    const int left = (f.width - total) / 2, top = f.height / 2 - 7 * cell / 2 - f.height / 8;
    for (int i = 0; i < n; ++i) {
        const char* g = glyph(text[i]);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (g[row * 5 + col] != '#') continue;
                const int x0 = left + i * letterWidth + col * cell, y0 = top + row * cell;
                for (int y = y0; y < y0 + cell - 1; ++y)
                    for (int x = x0; x < x0 + cell - 1; ++x) {
                        const float light = 1.f - 0.3f * float(y - y0) / float(cell);
                        f.blend(x, y, 0.95f * light, 0.75f * light, 0.35f * light, alpha);
                    }
            }
    }
}
} // namespace

void Frame::set(int x, int y, float r, float g, float b) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    p[0] = byte(r);
    p[1] = byte(g);
    p[2] = byte(b);
}

void Frame::blend(int x, int y, float r, float g, float b, float alpha) {
    // The check must come before p is formed: the old pixel is read here, before set makes its own
    // check.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    set(x, y, float(p[0]) / 255.f * (1.f - alpha) + r * alpha, float(p[1]) / 255.f * (1.f - alpha) + g * alpha,
        float(p[2]) / 255.f * (1.f - alpha) + b * alpha);
}

Frame introFrame(int width, int height, float t) {
    Frame f(width, height);
    const float fade = smooth(0.f, 0.12f, t) * (1.f - smooth(0.88f, 1.f, t));
    // Dusk: deep blue above, copper at the horizon; the light grows as the film goes on.
    const float dawn = 0.6f + 0.4f * smooth(0.f, 0.7f, t);
    for (int y = 0; y < height; ++y) {
        const float v = float(y) / float(height);
        const float r = (0.10f + 0.55f * v * v) * dawn, g = (0.09f + 0.28f * v * v) * dawn,
                    b = (0.22f + 0.05f * v) * dawn;
        for (int x = 0; x < width; ++x) f.set(x, y, r * fade, g * fade, b * fade);
    }
    // The skyline rises from below: chimneys and roofs of varied heights.
    const float rise = smooth(0.05f, 0.45f, t);
    for (int x = 0; x < width; ++x) {
        // The heights come from arithmetic on the block number, so they hold still between frames.
        // Block 2 gets 0.12 + 0.1 + 0.12 = 0.34 of the height: at full rise in a 540-row picture
        // its top is row 356.
        const int block = x * 23 / width;
        const float h = 0.12f + 0.1f * float((block * 7) % 5) / 4.f + (block % 6 == 2 ? 0.12f : 0.f);
        const int top = int(float(height) * (1.f - h * rise));
        for (int y = top; y < height; ++y) f.set(x, y, 0.06f * fade, 0.05f * fade, 0.07f * fade);
    }
    // Three gears turning together, the small ones twice as fast the other way.
    const float spin = t * 2.f * kPi;
    // The gears and title carry the fade in their alpha, while sky and skyline carry it in their
    // colours.
    const float gears = smooth(0.15f, 0.4f, t) * fade;
    const float cx = float(width) / 2.f, cy = float(height) * 0.62f, r = float(height) * 0.2f;
    drawGear(f, cx, cy, r, 14, spin, 0.78f, 0.55f, 0.22f, gears);
    drawGear(f, cx - r * 1.7f, cy + r * 0.35f, r * 0.55f, 8, -spin * 2.f, 0.62f, 0.42f, 0.2f, gears);
    drawGear(f, cx + r * 1.7f, cy + r * 0.35f, r * 0.55f, 8, -spin * 2.f + 0.3f, 0.62f, 0.42f, 0.2f, gears);
    drawTitle(f, "GEARHAVEN", smooth(0.4f, 0.6f, t) * fade);
    return f;
}

Frame colourQuarters(int width, int height) {
    Frame f(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            if (!right && !bottom) f.set(x, y, 1.f, 0.f, 0.f);
            else if (right && !bottom) f.set(x, y, 0.f, 1.f, 0.f);
            else if (!right) f.set(x, y, 0.f, 0.f, 1.f);
            else f.set(x, y, 1.f, 1.f, 1.f);
        }
    return f;
}
