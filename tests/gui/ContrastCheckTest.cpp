// The contrast measure of the layout check, on drawn frames made by hand: a text's glyphs, with
// antialiased rims, over a plain panel.
#include "ContrastCheck.h"

#include <gtest/gtest.h>

namespace {
struct Rgb {
    unsigned char r, g, b;
};

Frame plain(Rgb colour) {
    Frame f;
    f.width = 40;
    f.height = 20;
    for (int i = 0; i < f.width * f.height; ++i) f.rgb.insert(f.rgb.end(), {colour.r, colour.g, colour.b});
    return f;
}

void paint(Frame& f, int x, int y, Rgb c) {
    unsigned char* p = &f.rgb[(size_t(y) * size_t(f.width) + size_t(x)) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

Rgb mix(Rgb a, Rgb b) {
    return {Rgb{(unsigned char)((a.r + b.r) / 2), (unsigned char)((a.g + b.g) / 2), (unsigned char)((a.b + b.b) / 2)}};
}

// A text of `strokes` vertical strokes: a core column in the text colour between two rims
// half-way to the panel, so that most changed pixels are rims.
Frame withText(Rgb text, Rgb panel, int strokes) {
    Frame f = plain(panel);
    for (int s = 0; s < strokes; ++s)
        for (int y = 5; y < 15; ++y) {
            const int x = 4 + s * 4;
            paint(f, x - 1, y, mix(text, panel));
            paint(f, x, y, text);
            paint(f, x + 1, y, mix(text, panel));
        }
    return f;
}

struct Case {
    const char* name;
    Rgb text, panel;
    int strokes;
    float fontSize;
    bool bold;
    double lowest, highest; // the ratio measured lies between
    bool readable;
};

const Case kCases[] = {
    {"black on white", {0, 0, 0}, {255, 255, 255}, 8, 14.f, false, 20.9, 21.1, true},
    {"white on dark brown", {255, 255, 255}, {60, 40, 25}, 8, 14.f, false, 13., 17., true},
    {"dark brown on brown", {70, 50, 35}, {110, 80, 50}, 8, 14.f, false, 1.3, 1.8, false},
    // About 3.5:1: enough for a 24 px title, not for running text, nor for a bold 18 px one.
    {"large title, light on brass", {245, 235, 215}, {160, 115, 60}, 8, 24.f, false, 3.3, 4., true},
    {"running text, light on brass", {245, 235, 215}, {160, 115, 60}, 8, 16.f, false, 3.3, 4., false},
    {"bold 19 px, light on brass", {245, 235, 215}, {160, 115, 60}, 8, 19.f, true, 3.3, 4., true},
    {"bold 18 px, light on brass", {245, 235, 215}, {160, 115, 60}, 8, 18.f, true, 3.3, 4., false},
};

TEST(ContrastMeasure, TextColourAgainstItsPanelAgainstTheThresholdOfItsSize) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Frame hidden = plain(c.panel);
        const Contrast got = measureContrast(withText(c.text, c.panel, c.strokes), hidden, {0, 0, 40, 20});
        EXPECT_EQ(got.glyphPixels, c.strokes * 30);
        EXPECT_EQ(got.glyphColour, std::uint32_t(c.text.r) << 16 | std::uint32_t(c.text.g) << 8 | c.text.b)
            << "the glyphs' cores, not their rims";
        EXPECT_EQ(got.backgroundColour, std::uint32_t(c.panel.r) << 16 | std::uint32_t(c.panel.g) << 8 | c.panel.b);
        EXPECT_GE(got.ratio(), c.lowest);
        EXPECT_LE(got.ratio(), c.highest);
        EXPECT_EQ(got.ratio() >= requiredContrast(c.fontSize, c.bold), c.readable) << got.ratio();
    }
}

TEST(ContrastMeasure, OnlyTheRectangleIsMeasuredAndATextOfAFewPixelsIsNotSeen) {
    const Rgb panel{110, 80, 50};
    const Frame shown = withText({255, 255, 255}, panel, 8);
    // The strokes at x 3..5 and 7..9; the rectangle holds a rim of each, 2 rows high.
    const Contrast few = measureContrast(shown, plain(panel), {5, 5, 8, 7});
    EXPECT_EQ(few.glyphPixels, 4);
    EXPECT_LT(few.glyphPixels, kFewestGlyphPixels);
    // Nothing changes: no glyph at all (a text drawn in its panel's own colour).
    EXPECT_EQ(measureContrast(plain(panel), plain(panel), {0, 0, 40, 20}).glyphPixels, 0);
    // A text filling its rectangle: the background is what lies under it.
    const Contrast full = measureContrast(shown, plain(panel), {4, 5, 5, 15});
    EXPECT_EQ(full.backgroundColour, 0x6e5032u);
    EXPECT_GT(full.ratio(), 4.5);
}
} // namespace
