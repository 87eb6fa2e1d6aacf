/*
 * Builds the game's sound effects in memory as named sample buffers. makeEffects is a list of
 * recipes; each one layers small helpers such as knocks, bells, thuds and hisses, which add into a
 * shared buffer at a time in seconds and lengthen it when a sound runs past the end. The make
 * function runs a recipe on silence, then filters, levels and fades the result, so gains inside a
 * recipe only set the balance between layers. Noise seeds are fixed numbers, which keeps the
 * output the same on each run.
 */
#include "Effects.h"

#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;

// A wooden knock: a resonant body tone with a short noise attack.
void knock(Samples& s, int rate, double at, float hz, float gain, std::uint32_t seed) {
    addPartials(s, rate, at, 0.25, hz, {1.f, 2.3f, 3.9f}, {1.f, 0.4f, 0.15f}, 28.f, gain);
    addNoiseBurst(s, rate, at, 0.03, gain * 0.5f, 2500.f, 300.f, 120.f, seed);
}

// A metal strike: inharmonic partials ringing a while.
void clang(Samples& s, int rate, double at, float hz, float gain, float decay) {
    addPartials(s, rate, at, 1.5, hz, {1.f, 2.41f, 3.88f, 5.62f, 8.1f}, {1.f, 0.6f, 0.4f, 0.25f, 0.15f}, decay, gain);
}

void bell(Samples& s, int rate, double at, float hz, float gain, double seconds = 1.8) {
    addPartials(s, rate, at, seconds, hz, {0.5f, 1.f, 1.19f, 1.5f, 2.f, 2.74f}, {0.5f, 1.f, 0.5f, 0.4f, 0.35f, 0.2f},
                1.4f, gain);
}

void chirp(Samples& s, int rate, double at, float from, float to, double seconds, float gain) {
    addSweep(s, rate, at, seconds, from, to, gain, 0.1f);
}

// Steam escaping: bright noise with a slow swell and fall.
void hiss(Samples& s, int rate, double at, double seconds, float gain, std::uint32_t seed) {
    Samples h(size_t(seconds * rate), 0.f);
    Noise noise(seed);
    for (size_t i = 0; i < h.size(); ++i) {
        const double k = double(i) / double(h.size());
        // The swell is lopsided: the sine peaks where k to the power 0.4 is 0.5, at k = 0.18, so a
        // 1.8 s hiss is loudest after about 0.32 s and then fades slowly to nothing.
        h[i] = noise.next() * float(std::sin(3.14159 * std::pow(k, 0.4)));
    }
    highpass(h, rate, 2500.f);
    const size_t start = size_t(at * rate);
    if (start + h.size() > s.size()) s.resize(start + h.size(), 0.f);
    for (size_t i = 0; i < h.size(); ++i) s[start + i] += h[i] * gain;
}

void thud(Samples& s, int rate, double at, float hz, float gain, double seconds) {
    const size_t start = size_t(at * rate);
    const size_t n = size_t(seconds * rate);
    if (start + n > s.size()) s.resize(start + n, 0.f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        // The pitch starts at 2.5 times hz and has nearly settled after 0.1 s: 55 Hz begins near
        // 137 Hz. Adding up the phase step by step keeps the wave continuous while the frequency
        // moves.
        phase += kTwoPi * hz * (1.0 + 1.5 * std::exp(-t * 25.0)) / rate;
        // Dividing by seconds ties the decay to the length, so at the end the level is e^-6, about
        // 0.0025, whatever the duration.
        s[start + i] += gain * float(std::sin(phase) * std::exp(-t * 6.0 / seconds));
    }
}

// Gravel: many tiny grains of filtered noise.
void gravel(Samples& s, int rate, double at, double seconds, int grains, float lowpassHz, std::uint32_t seed) {
    Noise pick(seed);
    for (int g = 0; g < grains; ++g) {
        // pick.next() lies in -1..1, so the first bracket is 0..1 and the second sets how far
        // grain g may land: the first within 30 percent of the time, later ones further out.
        // Grains therefore crowd near the start.
        const double when = at + seconds * (0.5 + 0.5 * pick.next()) * (0.3 + 0.7 * g / grains);
        const float gain = 0.25f + 0.2f * pick.next();
        addNoiseBurst(s, rate, when, 0.05, gain, lowpassHz * (1.f + 0.3f * pick.next()), 200.f, 70.f,
                      seed * 31u + std::uint32_t(g));
    }
}

// The recipe is a plain function pointer, so its lambda can't capture anything. seconds is the
// starting length, not a limit: in PutBigBuilding a clang of 1.5 s at 0.42 s stretches the 1.3 s
// buffer to 1.92 s.
Effect make(const std::string& file, int rate, double seconds, void (*build)(Samples&, int)) {
    Effect e{file, silence(rate, seconds)};
    build(e.samples, rate);
    // The highpass comes first because it changes the peak that normalise measures; the fade comes
    // last and takes the final sample to exactly zero, so the sound doesn't break off with a
    // click.
    highpass(e.samples, rate, 30.f);
    normalise(e.samples, 0.85f);
    const size_t fade = std::min(e.samples.size(), size_t(rate * 0.01));
    for (size_t i = 0; i < fade; ++i) e.samples[e.samples.size() - 1 - i] *= float(i) / float(fade);
    return e;
}
} // namespace

std::vector<Effect> makeEffects(int rate) {
    std::vector<Effect> out;
    // Interface.
    out.push_back(make("PopUp", rate, 0.35, [](Samples& s, int r) {
        chirp(s, r, 0.0, 700.f, 1050.f, 0.12, 0.8f);
        chirp(s, r, 0.1, 1050.f, 1400.f, 0.2, 0.7f);
    }));
    out.push_back(make("TimeAcc", rate, 0.5, [](Samples& s, int r) {
        addSweep(s, r, 0.0, 0.45, 300.f, 1200.f, 0.6f, 0.6f);
        for (int i = 0; i < 4; ++i) knock(s, r, 0.16 - 0.04 * i + 0.08 * i * i / 3.0, 1800.f, 0.3f, 11u + i);
    }));
    out.push_back(make("TimeDec", rate, 0.5, [](Samples& s, int r) {
        addSweep(s, r, 0.0, 0.45, 1200.f, 300.f, 0.6f, 0.6f);
        // The gaps widen, 0.12, 0.16 and 0.2 s, so the ticking slows down. The last knock starts
        // at 0.5 s and lengthens the buffer by 0.25 s.
        for (int i = 0; i < 4; ++i) knock(s, r, 0.02 + 0.1 * i + 0.02 * i * i, 1400.f, 0.3f, 21u + i);
    }));
    out.push_back(make("CamRotLeft", rate, 0.4, [](Samples& s, int r) {
        // A ratchet turning: clicks falling in pitch.
        for (int i = 0; i < 6; ++i) knock(s, r, 0.05 * i, 2400.f - 220.f * i, 0.5f, 31u + i);
    }));
    out.push_back(make("CamRotRight", rate, 0.4, [](Samples& s, int r) {
        for (int i = 0; i < 6; ++i) knock(s, r, 0.05 * i, 1300.f + 220.f * i, 0.5f, 41u + i);
    }));
    out.push_back(make("Destruction", rate, 1.4, [](Samples& s, int r) {
        addNoiseBurst(s, r, 0.0, 1.3, 1.f, 900.f, 40.f, 3.5f, 51u);
        thud(s, r, 0.0, 55.f, 0.9f, 1.0);
        gravel(s, r, 0.15, 0.9, 14, 3500.f, 52u);
        knock(s, r, 0.35, 380.f, 0.4f, 53u);
        knock(s, r, 0.6, 300.f, 0.3f, 54u);
    }));
    for (int v = 1; v <= 3; ++v) {
        // Built without make because the recipe depends on v, which a captureless lambda can't
        // see. These three therefore skip the highpass and the closing fade. From v = 1 to 3 the
        // grains go 10, 12, 14 and their filter 2300, 2800, 3300 Hz.
        Effect e{"PutRoad" + std::to_string(v), silence(rate, 0.4)};
        gravel(e.samples, rate, 0.0, 0.25, 8 + 2 * v, 1800.f + 500.f * float(v), 60u + std::uint32_t(v));
        thud(e.samples, rate, 0.0, 90.f + 15.f * float(v), 0.4f, 0.2);
        normalise(e.samples, 0.8f);
        out.push_back(e);
    }
    out.push_back(make("PutSmallBuilding", rate, 0.5, [](Samples& s, int r) {
        knock(s, r, 0.0, 320.f, 0.8f, 71u);
        knock(s, r, 0.16, 360.f, 0.7f, 72u);
    }));
    out.push_back(make("PutMediumBuilding", rate, 0.8, [](Samples& s, int r) {
        thud(s, r, 0.0, 80.f, 0.9f, 0.4);
        knock(s, r, 0.0, 260.f, 0.5f, 81u);
        clang(s, r, 0.18, 620.f, 0.35f, 7.f);
        knock(s, r, 0.34, 300.f, 0.4f, 82u);
    }));
    out.push_back(make("PutBigBuilding", rate, 1.3, [](Samples& s, int r) {
        thud(s, r, 0.0, 50.f, 1.f, 0.8);
        addNoiseBurst(s, r, 0.0, 0.6, 0.35f, 700.f, 40.f, 6.f, 91u);
        clang(s, r, 0.12, 410.f, 0.5f, 4.f);
        clang(s, r, 0.42, 530.f, 0.35f, 5.f);
        hiss(s, r, 0.5, 0.7, 0.25f, 92u);
    }));
    out.push_back(make("NewYear", rate, 2.4, [](Samples& s, int r) {
        // A rising G major chord (G5, B5, D6, G6); the last bell is shortened to 1.6 s so that it
        // ends at 2.35 s, inside the 2.4 s buffer.
        bell(s, r, 0.0, 784.f, 0.6f);
        bell(s, r, 0.25, 988.f, 0.55f);
        bell(s, r, 0.5, 1175.f, 0.6f);
        bell(s, r, 0.75, 1568.f, 0.7f, 1.6);
    }));
    // Houses.
    out.push_back(make("HousePoor_Haunted", rate, 1.8, [](Samples& s, int r) {
        // A ghost's wail: a gliding, wavering voice over a cold wind.
        double phase = 0.0;
        // The pitch glides from 420 to 680 Hz and back, with a wobble of 14 Hz six times a second.
        // The 1.8 must match the length given to make, as k has to run from 0 to 1 for pitch and
        // level to complete their arc.
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / r;
            const double k = t / 1.8;
            const double hz = 420.0 + 260.0 * std::sin(3.14159 * k) + 14.0 * std::sin(kTwoPi * 6.0 * t);
            phase += kTwoPi * hz / r;
            s[i] += 0.5f * float(std::sin(phase) * std::sin(3.14159 * k));
        }
        hiss(s, r, 0.0, 1.8, 0.15f, 101u);
    }));
    out.push_back(make("Building_HousePoor", rate, 0.6, [](Samples& s, int r) {
        knock(s, r, 0.0, 210.f, 0.8f, 111u);
        knock(s, r, 0.14, 220.f, 0.7f, 112u);
        knock(s, r, 0.28, 205.f, 0.75f, 113u);
    }));
    out.push_back(make("Building_HouseRich", rate, 1.3, [](Samples& s, int r) {
        bell(s, r, 0.0, 1319.f, 0.6f, 1.0);
        bell(s, r, 0.35, 1047.f, 0.6f, 0.95);
    }));
    // One sound per kind of building clicked on the map.
    out.push_back(make("ClickWorkshop", rate, 0.9, [](Samples& s, int r) {
        clang(s, r, 0.0, 880.f, 0.6f, 8.f);
        clang(s, r, 0.28, 880.f, 0.45f, 8.f);
    }));
    out.push_back(make("ClickFarm", rate, 0.8, [](Samples& s, int r) {
        chirp(s, r, 0.0, 2600.f, 3400.f, 0.08, 0.5f);
        chirp(s, r, 0.12, 2800.f, 3600.f, 0.08, 0.5f);
        chirp(s, r, 0.3, 3300.f, 2500.f, 0.18, 0.45f);
        addNoiseBurst(s, r, 0.0, 0.6, 0.12f, 3000.f, 800.f, 4.f, 121u); // leaves
    }));
    out.push_back(make("ClickMine", rate, 0.9, [](Samples& s, int r) {
        for (int i = 0; i < 3; ++i) {
            clang(s, r, 0.22 * i, 1500.f + 90.f * i, 0.35f, 14.f);
            addNoiseBurst(s, r, 0.22 * i, 0.15, 0.4f, 1500.f, 150.f, 30.f, 131u + i);
        }
    }));
    out.push_back(make("ClickStorage", rate, 0.6, [](Samples& s, int r) {
        thud(s, r, 0.0, 95.f, 0.8f, 0.3);
        knock(s, r, 0.0, 180.f, 0.6f, 141u);
        knock(s, r, 0.2, 240.f, 0.4f, 142u);
    }));
    out.push_back(make("ClickSteam", rate, 1.0, [](Samples& s, int r) {
        for (int i = 0; i < 2; ++i) {
            addNoiseBurst(s, r, 0.25 * i, 0.2, 0.6f, 1200.f, 200.f, 14.f, 151u + i); // piston chuff
            knock(s, r, 0.25 * i, 150.f, 0.3f, 153u + i);
        }
        hiss(s, r, 0.4, 0.55, 0.45f, 155u);
    }));
    out.push_back(make("ClickWater", rate, 0.7, [](Samples& s, int r) {
        chirp(s, r, 0.0, 500.f, 1400.f, 0.06, 0.7f);
        chirp(s, r, 0.18, 650.f, 1700.f, 0.05, 0.5f);
        addNoiseBurst(s, r, 0.02, 0.5, 0.25f, 2500.f, 400.f, 8.f, 161u);
    }));
    out.push_back(make("ClickCoins", rate, 0.8, [](Samples& s, int r) {
        const float hz[] = {3100.f, 3700.f, 2900.f, 3500.f, 4100.f};
        // The odd coins come 10 ms late, giving uneven gaps of 0.08, 0.06, 0.08 and 0.06 s.
        for (int i = 0; i < 5; ++i)
            addPartials(s, r, 0.07 * i + 0.01 * (i % 2), 0.4, hz[i], {1.f, 1.52f, 2.6f}, {1.f, 0.6f, 0.3f}, 12.f,
                        0.35f);
    }));
    out.push_back(make("ClickBell", rate, 1.0, [](Samples& s, int r) { bell(s, r, 0.0, 1760.f, 0.6f, 0.9); }));
    out.push_back(make("ClickChurch", rate, 2.2, [](Samples& s, int r) { bell(s, r, 0.0, 392.f, 0.8f, 2.1); }));
    out.push_back(make("ClickTheater", rate, 1.0, [](Samples& s, int r) {
        Track t(r, 1.0);
        t.sequence(Instrument::Brass, "C5:0.5 E5:0.5 G5:1.5", 0, 240, 0.8f);
        // Replaces the empty buffer with the track's samples instead of adding to it, so a layer
        // added before this line would be lost. The track needs no finish call, as make does the
        // levelling.
        s = t.samples();
        s.resize(size_t(r * 1.0), 0.f);
    }));
    out.push_back(make("ClickEerie", rate, 1.4, [](Samples& s, int r) {
        // 1.41 is close to a tritone above the base tone, the source of the uneasy sound.
        addPartials(s, r, 0.0, 1.4, 233.f, {1.f, 1.41f, 2.f}, {1.f, 0.7f, 0.4f}, 1.8f, 0.5f);
        hiss(s, r, 0.1, 1.2, 0.12f, 171u);
    }));
    out.push_back(make("ClickMonument", rate, 1.8, [](Samples& s, int r) {
        Track t(r, 1.8);
        t.sequence(Instrument::Organ, "[C4,G4,C5,E5]:3", 0, 120, 0.7f);
        t.sequence(Instrument::Bell, "G5:1 C6:2", 0, 120, 0.3f);
        s = t.samples();
        // The bell's C6 rings until about 3 s and the track grows with it; this cuts it back to
        // 1.8 s, and the fade in make softens the cut.
        s.resize(size_t(r * 1.8), 0.f);
    }));
    out.push_back(make("ClickNature", rate, 0.9, [](Samples& s, int r) {
        addNoiseBurst(s, r, 0.0, 0.8, 0.35f, 2500.f, 600.f, 3.f, 181u);
        chirp(s, r, 0.25, 3800.f, 4400.f, 0.06, 0.3f);
        chirp(s, r, 0.36, 3800.f, 4600.f, 0.06, 0.25f);
    }));
    out.push_back(make("ClickRemains", rate, 0.8, [](Samples& s, int r) {
        gravel(s, r, 0.0, 0.6, 10, 1200.f, 191u);
        thud(s, r, 0.0, 70.f, 0.4f, 0.3);
    }));
    out.push_back(make("ClickDecoration", rate, 1.0, [](Samples& s, int r) {
        const float hz[] = {2093.f, 2637.f, 3136.f};
        for (int i = 0; i < 3; ++i) bell(s, r, 0.08 * i, hz[i], 0.35f, 0.8);
    }));
    out.push_back(make("ClickRoad", rate, 0.4, [](Samples& s, int r) {
        gravel(s, r, 0.0, 0.2, 6, 2200.f, 201u);
        knock(s, r, 0.0, 260.f, 0.25f, 202u); // a footstep
    }));
    return out;
}
