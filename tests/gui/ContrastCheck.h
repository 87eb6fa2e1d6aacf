#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A drawn frame, RGB, rows from the top of the window down.
struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

// The frame the game has just drawn, read back from the window.
Frame readDrawnFrame(int width, int height);

// Pixel rectangle: left and top in, right and bottom out.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// How a text reads against what lies behind it, measured from a frame drawn with it and one
// drawn without it.
struct Contrast {
    int glyphPixels = 0;                // pixels that change when the text is hidden
    double glyph = 0., background = 0.; // relative luminances
    std::uint32_t glyphColour = 0, backgroundColour = 0;
    double ratio() const;
};

// WCAG relative luminance of an sRGB colour.
double relativeLuminance(unsigned r, unsigned g, unsigned b);

// Glyph pixels: those that differ between the frames inside the rectangle; their luminance is
// the median over the most-changed quarter of them in the shown frame (the glyphs' cores, not
// their antialiased rims). Background: the median of the unchanged pixels of the rectangle.
Contrast measureContrast(const Frame& shown, const Frame& hidden, PixelRect rect);

// Fewer changed pixels than this measure nothing: the text is not seen.
constexpr int kFewestGlyphPixels = 6;

// The ratio a text must reach: 3:1 for large text (24 px and more, or bold from 19 px), else 4.5:1.
double requiredContrast(float fontSize, bool bold);
