/*
 * Draws simple shapes into an in-memory grid of floating-point RGBA pixels and writes the result
 * out as a PNG. Pixels are stored row by row from the top, and a new canvas starts fully
 * transparent. The shape routines all end in blend, which clips to the canvas and composites over
 * what is already there, so the order of drawing calls matters. Copying goes through set instead,
 * which clips too but overwrites. The two noise functions keep no state and depend only on their
 * arguments.
 */
#include "Canvas.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>

float hashNoise(int x, int y, int seed) {
    // Unsigned arithmetic makes overflow wrap, so negative coordinates are valid input and the
    // same x, y and seed give the same value.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits fit a float exactly; the result spans 0 to 1, both ends included.
    return float(h & 0xffffff) / float(0xffffff);
}

float smoothNoise(float x, float y, float cell, int seed) {
    const float fx = x / cell, fy = y / cell;
    // floor, unlike a plain cast, keeps the fraction within the cell for negative input: x = -3
    // with cell = 10 gives fx = -0.3, ix = -1 and tx = 0.7. cell must not be zero.
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const float tx = fx - float(ix), ty = fy - float(iy);
    // This easing curve has zero slope at 0 and 1, so neighbouring cells join without a visible
    // crease.
    const float sx = tx * tx * (3.f - 2.f * tx), sy = ty * ty * (3.f - 2.f * ty);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

Canvas::Canvas(int width, int height)
    : m_iWidth(width), m_iHeight(height), m_vPixels(size_t(width) * size_t(height), Colour(0, 0, 0, 0)) {}

Colour Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight) return Colour(0, 0, 0, 0);
    return m_vPixels[size_t(y) * size_t(m_iWidth) + size_t(x)];
}

void Canvas::set(int x, int y, const Colour& c) {
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight) return;
    m_vPixels[size_t(y) * size_t(m_iWidth) + size_t(x)] = c;
}

void Canvas::blend(int x, int y, const Colour& c) {
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight || c.a <= 0.f) return;
    Colour& d = m_vPixels[size_t(y) * size_t(m_iWidth) + size_t(x)];
    // Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
    // combined alpha. Half-opaque over half-opaque gives a = 0.5 + 0.5 * 0.5 = 0.75, with the new
    // colour weighing 2/3 and the old 1/3.
    const float a = c.a + d.a * (1.f - c.a);
    if (a <= 0.f) return;
    d.r = (c.r * c.a + d.r * d.a * (1.f - c.a)) / a;
    d.g = (c.g * c.a + d.g * d.a * (1.f - c.a)) / a;
    d.b = (c.b * c.a + d.b * d.a * (1.f - c.a)) / a;
    d.a = a;
}

void Canvas::fillPolygon(const std::vector<Point>& pts, const Colour& c) {
    if (pts.size() < 3) return;
    float minY = pts[0].y, maxY = pts[0].y;
    for (const Point& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(m_iHeight - 1, int(std::ceil(maxY)));
    for (int y = y0; y <= y1; ++y) {
        const float cy = float(y) + 0.5f;
        // lo and hi collect the outermost edge crossings of this row. Everything between them is
        // filled, so notches in the side of a concave shape are filled as well.
        float lo = 1e9f, hi = -1e9f;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point a = pts[i], b = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex lying exactly on cy for one side only, and it
            // rejects horizontal edges, which keeps the division below from hitting zero.
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                const float x = a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        if (lo > hi) continue;
        // Covers the pixels whose centres lie between the crossings: lo = 2 and hi = 5 fill x = 2
        // to 4.
        for (int x = std::max(0, int(std::ceil(lo - 0.5f))); x <= std::min(m_iWidth - 1, int(std::floor(hi - 0.5f)));
             ++x)
            blend(x, y, c);
    }
}

void Canvas::line(Point a, Point b, const Colour& c) {
    const float len = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // One step per pixel along the longer axis leaves no gaps: (0,0) to (4,2) takes 4 steps and 5
    // samples. The minimum of 1 avoids dividing by zero when both ends coincide.
    const int steps = std::max(1, int(std::ceil(len)));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        blend(int(std::floor(a.x + (b.x - a.x) * t)), int(std::floor(a.y + (b.y - a.y) * t)), c);
    }
}

void Canvas::outline(const std::vector<Point>& pts, const Colour& c) {
    // The modulo joins the last point back to the first, closing the shape.
    for (size_t i = 0; i < pts.size(); ++i) line(pts[i], pts[(i + 1) % pts.size()], c);
}

void Canvas::fillEllipse(Point centre, float rx, float ry, const Colour& c) {
    // The box is a pixel wider on each side because the casts truncate; the pixel-centre test
    // below decides what is drawn. Both radii must be non-zero.
    for (int y = int(centre.y - ry) - 1; y <= int(centre.y + ry) + 1; ++y)
        for (int x = int(centre.x - rx) - 1; x <= int(centre.x + rx) + 1; ++x) {
            const float dx = (float(x) + 0.5f - centre.x) / rx, dy = (float(y) + 0.5f - centre.y) / ry;
            if (dx * dx + dy * dy <= 1.f) blend(x, y, c);
        }
}

void Canvas::fillRect(int x, int y, int w, int h, const Colour& c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) blend(i, j, c);
}

void Canvas::paste(const Canvas& source, int x, int y) {
    // Transparent source pixels also replace the destination, erasing what was there.
    for (int j = 0; j < source.height(); ++j)
        for (int i = 0; i < source.width(); ++i) set(x + i, y + j, source.get(i, j));
}

Canvas Canvas::croppedTop() const {
    int top = 0;
    // Stopping before the last row means a fully transparent canvas still yields one row.
    for (; top < m_iHeight - 1; ++top) {
        bool empty = true;
        for (int x = 0; x < m_iWidth && empty; ++x) empty = get(x, top).a <= 0.f;
        if (!empty) break;
    }
    Canvas out(m_iWidth, m_iHeight - top);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < m_iWidth; ++x) out.set(x, y, get(x, y + top));
    return out;
}

bool Canvas::savePng(const std::string& path) const {
    FIBITMAP* bitmap = FreeImage_Allocate(m_iWidth, m_iHeight, 32);
    if (!bitmap) return false;
    // Clamping comes first so out-of-range channels cannot wrap in the byte cast; 0.5 becomes
    // 127.5 and rounds to 128.
    auto clamp8 = [](float v) { return BYTE(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (int y = 0; y < m_iHeight; ++y) {
        // FreeImage keeps the bottom row first.
        BYTE* row = FreeImage_GetScanLine(bitmap, m_iHeight - 1 - y);
        for (int x = 0; x < m_iWidth; ++x) {
            const Colour& c = m_vPixels[size_t(y) * size_t(m_iWidth) + size_t(x)];
            // FreeImage's channel order depends on the platform, hence its index constants rather
            // than fixed offsets.
            row[x * 4 + FI_RGBA_RED] = clamp8(c.r);
            row[x * 4 + FI_RGBA_GREEN] = clamp8(c.g);
            row[x * 4 + FI_RGBA_BLUE] = clamp8(c.b);
            row[x * 4 + FI_RGBA_ALPHA] = clamp8(c.a);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT) != 0;
    // The bitmap is released whether or not the save succeeded.
    FreeImage_Unload(bitmap);
    return ok;
}
