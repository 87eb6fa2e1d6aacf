#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A colour with straight alpha, components 0..1.
struct Colour {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
    Colour() = default;
    Colour(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    Colour scaled(float k) const { return {r * k, g * k, b * k, a}; }
    Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Colour mix(const Colour& x, const Colour& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

struct Point {
    float x = 0.f, y = 0.f;
};

// Deterministic value noise: the same inputs give the same image on every machine.
float hashNoise(int x, int y, int seed);
// Smooth noise in 0..1 with the given cell size in pixels.
float smoothNoise(float x, float y, float cell, int seed);

// An RGBA image, y down, with the few drawing operations the art needs. Every operation
// blends over what is there (source-over).
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return m_iWidth; }
    int height() const { return m_iHeight; }
    Colour get(int x, int y) const;
    void set(int x, int y, const Colour& c);
    void blend(int x, int y, const Colour& c);

    // Fills a convex polygon (any winding); pixel centres inside are covered.
    void fillPolygon(const std::vector<Point>& points, const Colour& c);
    void line(Point a, Point b, const Colour& c);
    void outline(const std::vector<Point>& points, const Colour& c);
    void fillEllipse(Point centre, float rx, float ry, const Colour& c);
    void fillRect(int x, int y, int w, int h, const Colour& c);
    // Copies another canvas to (x, y), replacing the pixels.
    void paste(const Canvas& source, int x, int y);

    // The image without its fully transparent top rows (sprites are anchored at the bottom).
    Canvas croppedTop() const;

    // Writes a 32-bit PNG.
    bool savePng(const std::string& path) const;

private:
    int m_iWidth, m_iHeight;
    std::vector<Colour> m_vPixels;
};
