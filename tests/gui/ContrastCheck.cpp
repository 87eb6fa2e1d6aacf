/*
 * Measures how well a text reads by comparing a frame drawn with it to one drawn without it.
 * Pixels that differ count as glyph and the rest as background, and a median of each group gives
 * the two luminances behind the ratio. The frames are compared at equal coordinates, so both have
 * to show the same view.
 */
#include "ContrastCheck.h"

#include "render/RenderHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Frame readDrawnFrame(int width, int height) {
    const std::vector<unsigned char> bgr = readFrameRegionBgr(0, 0, width, height);
    Frame frame;
    frame.width = width;
    frame.height = height;
    frame.rgb.resize(bgr.size());
    // GL rows start at the bottom.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With a height of 720, row 0 of the result comes from row 719 as read. The bytes
            // arrive as BGR and are swapped below.
            const unsigned char* from = &bgr[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 3];
            unsigned char* to = &frame.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    return frame;
}

double relativeLuminance(unsigned r, unsigned g, unsigned b) {
    auto linear = [](unsigned c) {
        const double s = c / 255.;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double Contrast::ratio() const {
    const double hi = std::max(glyph, background), lo = std::min(glyph, background);
    // The 0.05 keeps black from dividing by zero: equal luminances give 1, white on black 1.05 /
    // 0.05 = 21.
    return (hi + 0.05) / (lo + 0.05);
}

namespace {
// Differences this small are the rounding of a blend, not a glyph.
constexpr int kUnchanged = 3;

struct Sample {
    double luminance;
    std::uint32_t colour;
    bool operator<(const Sample& o) const { return luminance < o.luminance; }
};

Sample sampleOf(const unsigned char* p) {
    return {relativeLuminance(p[0], p[1], p[2]), std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]};
}

// Reorders the vector it is given, which must not be empty. An even count takes the upper middle,
// index 2 of 4, so the result is a colour really present in the frame, not an average.
Sample median(std::vector<Sample>& samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}
} // namespace

Contrast measureContrast(const Frame& shown, const Frame& hidden, PixelRect rect) {
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, std::min(shown.width, hidden.width));
    rect.bottom = std::min(rect.bottom, std::min(shown.height, hidden.height));
    std::vector<std::pair<int, Sample>> changed;
    std::vector<Sample> background, under;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            const unsigned char* s = shown.at(x, y);
            const unsigned char* h = hidden.at(x, y);
            const int change = std::abs(s[0] - h[0]) + std::abs(s[1] - h[1]) + std::abs(s[2] - h[2]);
            if (change <= kUnchanged) {
                background.push_back(sampleOf(s));
            } else {
                changed.push_back({change, sampleOf(s)});
                under.push_back(sampleOf(h));
            }
        }
    Contrast c;
    c.glyphPixels = int(changed.size());
    // Leaves before the medians, which need a pixel; both luminances stay 0 and ratio() gives 1.
    if (changed.empty()) return c;
    std::sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Sample> core;
    // Of 240 changed pixels the 60 most changed are kept; of 3 still one, as 3 / 4 is 0.
    for (size_t i = 0; i < std::max<size_t>(1, changed.size() / 4); ++i) core.push_back(changed[i].second);
    const Sample glyph = median(core);
    // A text that fills its whole rectangle leaves no unchanged pixel: what lies under its
    // glyphs, in the frame drawn without it, is then its background.
    const Sample back = median(background.empty() ? under : background);
    c.glyph = glyph.luminance;
    c.glyphColour = glyph.colour;
    c.background = back.luminance;
    c.backgroundColour = back.colour;
    return c;
}

double requiredContrast(float fontSize, bool bold) { return fontSize >= 24.f || (bold && fontSize >= 19.f) ? 3. : 4.5; }
