#include "TopBarArt.h"

#include "GuiPainter.h"

#include <cmath>
#include <string>

namespace {
constexpr int kSize = 30;
constexpr float kPi = 3.14159265f;
// Light figures with a dark rim read on the bar's dark wood and on a light map behind it.
const Colour kRim(0.08f, 0.06f, 0.05f, 0.9f);

// A disc with a dark rim one pixel wide.
void rimmedDisc(Canvas& c, Point centre, float r, const Colour& fill) {
    c.fillEllipse(centre, r + 1.2f, r + 1.2f, kRim);
    c.fillEllipse(centre, r, r, fill);
}

// A head over shoulders: the inhabitants.
Canvas person() {
    Canvas c(kSize, kSize);
    c.fillEllipse({15.f, 29.f}, 12.2f, 10.2f, kRim);
    c.fillEllipse({15.f, 29.f}, 11.f, 9.f, gui::kIvory);
    rimmedDisc(c, {15.f, 10.f}, 6.f, gui::kIvory);
    return c;
}

// A figure with a gear for a head: the automata.
Canvas automaton() {
    Canvas c(kSize, kSize);
    c.fillRect(5, 17, 20, 13, kRim);
    c.fillRect(6, 18, 18, 11, gui::kBrassLight);
    c.fillRect(9, 21, 12, 2, gui::kBrassDark);
    c.fillRect(9, 25, 12, 2, gui::kBrassDark);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4.f;
        const Point tooth{15.f + 7.5f * std::cos(a), 9.f + 7.5f * std::sin(a)};
        c.fillEllipse(tooth, 2.6f, 2.6f, kRim);
        c.fillEllipse(tooth, 1.8f, 1.8f, gui::kBrassLight);
    }
    rimmedDisc(c, {15.f, 9.f}, 6.f, gui::kBrassLight);
    c.fillEllipse({15.f, 9.f}, 2.2f, 2.2f, gui::kBrassDark);
    return c;
}

// A face from frowning (mood 0) to beaming (mood 4), its colour from red to green.
Canvas face(int mood) {
    const Colour tones[5] = {Colour(0.86f, 0.25f, 0.2f), Colour(0.93f, 0.5f, 0.22f), Colour(0.95f, 0.8f, 0.3f),
                             Colour(0.7f, 0.84f, 0.3f), Colour(0.4f, 0.8f, 0.32f)};
    Canvas c(kSize, kSize);
    rimmedDisc(c, {15.f, 15.f}, 13.f, tones[mood]);
    c.fillEllipse({10.5f, 11.5f}, 2.f, 2.6f, kRim);
    c.fillEllipse({19.5f, 11.5f}, 2.f, 2.6f, kRim);
    // The mouth: a parabola whose bend goes from down (sad) to up (glad).
    const float bend = (float(mood) - 2.f) * 2.2f;
    for (int i = 0; i <= 24; ++i) {
        const float u = float(i) / 12.f - 1.f;
        const Point p{15.f + 6.5f * u, 20.f + bend * (1.f - u * u) - bend * 0.5f};
        c.fillEllipse(p, 1.3f, 1.3f, kRim);
    }
    return c;
}
} // namespace

void addTopBarImages(ImagesetWriter& set) {
    set.add("TopBar_Population", person());
    set.add("TopBar_Automaton", automaton());
    for (int mood = 0; mood < 5; ++mood) set.add("Happiness_" + std::to_string(mood), face(mood));
}
