/*
 * Turns note names, instruments and drums into mono samples. Track::sequence and Track::pattern
 * read text and call note and drum, which render one voice with renderVoice or renderDrum and add
 * it to the track's buffer through mix. Levels may pass 1 while voices pile up; reverb and then
 * finish process the whole buffer, and finish brings it to the wanted peak. Each voice takes the
 * next number of a running seed, so the same calls in the same order give the same noise. The add
 * functions near the end build effects directly in a plain buffer.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
constexpr double kTwoPi = 6.283185307179586;

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

// Attack, decay to the sustain level, hold, release: the gain at time t of a note of the
// given held length.
float adsr(double t, double held, double a, double d, float s, double r) {
    // The release scales the level reached by the curve instead of starting from the sustain
    // level, so a note shorter than its attack keeps rising inside the fade and doesn't jump. With
    // a = 0.05, d = 0.2 and s = 0.8, the level at 0.15 s is 0.9.
    float level;
    if (t < a) level = float(t / a);
    else if (t < a + d) level = float(1.0 - (1.0 - s) * (t - a) / d);
    else level = s;
    if (t > held) {
        const double k = (t - held) / r;
        level *= k >= 1.0 ? 0.f : float(1.0 - k);
    }
    return level;
}

// Band-limited additive oscillator: harmonic n has the gain amp(n); partials above the
// Nyquist frequency are left out so that nothing aliases.
template <class Amp>
float additive(double phase, float hz, int rate, int maxHarmonic, Amp amp) {
    // The limit is 0.45 of the rate, a little under Nyquist: at 44100 Hz that is 19845 Hz, so a
    // 3000 Hz tone keeps 6 harmonics. Because hz * n grows with n, the loop can stop at the first
    // one too high.
    float v = 0.f;
    for (int n = 1; n <= maxHarmonic && hz * n < rate * 0.45f; ++n) v += amp(n) * float(std::sin(phase * n));
    return v;
}
} // namespace

float Noise::next() {
    // A 32-bit xorshift. A state of zero would stay zero and give -1 each time, so the state has
    // to start non-zero. The division maps it to -1..1.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return float(m_state) / 2147483648.f - 1.f;
}

float midiToHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

int parseNote(const std::string& text) {
    // Returns -1 for text without a letter A to G in front or with nothing after the accidentals.
    // Eb5 gives 4 - 1 = 3 semitones above C and (5 + 1) * 12 + 3 = 75.
    if (text.size() < 2) return -1;
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = text[0];
    if (letter < 'A' || letter > 'G') return -1;
    int semis = base[letter - 'A'];
    size_t i = 1;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        semis += text[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= text.size()) return -1;
    const int octave = std::atoi(text.c_str() + i);
    return (octave + 1) * 12 + semis;
}

Samples silence(int rate, double seconds) { return Samples(size_t(rate * seconds), 0.f); }

// The returned buffer is longer than the note: seconds is the held time and the release comes on
// top, so neighbouring notes overlap when mixed.
Samples renderVoice(Instrument instrument, float hz, double seconds, float velocity, int rate, std::uint32_t seed) {
    double release = 0.15;
    switch (instrument) {
    case Instrument::Pluck: release = 1.2; break;
    case Instrument::Bell: release = 1.6; break;
    case Instrument::Xylo: release = 0.4; break;
    case Instrument::Strings: release = 0.6; break;
    case Instrument::Bass: release = 0.12; break;
    default: break;
    }
    const double total = seconds + release;
    Samples out(size_t(total * rate), 0.f);
    Noise noise(seed);
    const double dt = 1.0 / rate;

    if (instrument == Instrument::Pluck) {
        // Karplus-Strong: a noise burst circulating in a delay line with a soft lowpass.
        const size_t period = std::max<size_t>(2, size_t(rate / hz));
        // The line holds one period, which sets the pitch; at 44100 Hz, 440 Hz gives 100 samples.
        // The minimum of 2 leaves a distinct neighbour to average with.
        std::vector<float> line(period);
        float prevNoise = 0.f;
        for (auto& v : line) {
            const float n = noise.next();
            v = 0.5f * (n + prevNoise); // a darker excitation sounds less like a harpsichord
            prevNoise = n;
        }
        const float damping = 0.996f - std::min(0.01f, hz / 200000.f);
        size_t idx = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const size_t next = (idx + 1) % period;
            const float v = line[idx];
            line[idx] = damping * 0.5f * (line[idx] + line[next]);
            idx = next;
            const double t = i * dt;
            // Rings 0.3 s past the held time, then fades over 0.9 s. The two add up to the release
            // of 1.2 s chosen above, so the gate reaches zero where the buffer ends; change them
            // together.
            const float gate = t > seconds + 0.3 ? float(std::max(0.0, 1.0 - (t - seconds - 0.3) / 0.9)) : 1.f;
            out[i] = v * velocity * gate;
        }
        return out;
    }

    double phase = 0.0, phase2 = 0.0, phase3 = 0.0;
    float lp = 0.f;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i * dt;
        float v = 0.f;
        switch (instrument) {
        case Instrument::Brass: {
            const float env = adsr(t, seconds, 0.05, 0.2, 0.8f, release);
            const float vib = t > 0.25 ? 1.f + 0.004f * float(std::sin(kTwoPi * 5.2 * t)) : 1.f;
            phase += kTwoPi * hz * vib * dt;
            // Louder means brighter, as with a real horn.
            const float bright = 0.35f + 0.65f * env * velocity;
            // bright is raised to a power that grows with n: at 1 the harmonics fall off as 1/n,
            // while at 0.35 the second one drops from 0.5 to about 0.27. The tone therefore dulls
            // as the envelope falls.
            v = env *
                additive(phase, hz, rate, 10, [&](int n) { return std::pow(bright, float(n - 1) * 0.6f) / float(n); });
            break;
        }
        case Instrument::Reed: {
            const float env = adsr(t, seconds, 0.03, 0.1, 0.85f, release);
            const float trem = 1.f + 0.08f * float(std::sin(kTwoPi * 5.5 * t));
            phase += kTwoPi * hz * dt;
            phase2 += kTwoPi * hz * 1.006 * dt; // the musette's beating second reed
            auto reed = [](int n) { return (n % 2 ? 1.f : 0.45f) / float(n); };
            v = env * trem * 0.5f *
                (additive(phase, hz, rate, 12, reed) + additive(phase2, hz * 1.006f, rate, 12, reed));
            break;
        }
        case Instrument::Bell: {
            static const float ratios[] = {1.f, 2.f, 2.76f, 5.4f, 8.93f};
            static const float gains[] = {1.f, 0.5f, 0.35f, 0.2f, 0.1f};
            // The partials start together but the upper ones die sooner, with rates from 1.6 to
            // 10.4 per second. There is no held level here: seconds only decides where the buffer
            // ends.
            for (int k = 0; k < 5; ++k)
                v += gains[k] * float(std::exp(-t * (1.6 + 2.2 * k))) * float(std::sin(kTwoPi * hz * ratios[k] * t));
            v *= clamp01(float(t / 0.002));
            break;
        }
        case Instrument::Xylo: {
            static const float ratios[] = {1.f, 3.93f, 9.6f};
            static const float gains[] = {1.f, 0.3f, 0.08f};
            for (int k = 0; k < 3; ++k)
                v += gains[k] * float(std::exp(-t * (9.0 + 14.0 * k))) * float(std::sin(kTwoPi * hz * ratios[k] * t));
            v *= clamp01(float(t / 0.001));
            break;
        }
        case Instrument::Flute: {
            const float env = adsr(t, seconds, 0.08, 0.1, 0.9f, release);
            const float vib = t > 0.3 ? 1.f + 0.005f * float(std::sin(kTwoPi * 4.8 * t)) : 1.f;
            phase += kTwoPi * hz * vib * dt;
            lp += 0.1f * (noise.next() - lp);
            v = env * (float(std::sin(phase)) + 0.12f * float(std::sin(2 * phase)) + 0.25f * lp);
            break;
        }
        case Instrument::Bass: {
            const float env = adsr(t, seconds, 0.008, 0.25, 0.55f, release);
            phase += kTwoPi * hz * dt;
            v = env *
                (float(std::sin(phase)) + 0.35f * float(std::sin(2 * phase)) + 0.12f * float(std::sin(3 * phase)));
            break;
        }
        case Instrument::Strings: {
            const float env = adsr(t, seconds, 0.35, 0.3, 0.85f, release);
            // Three saws, 0.3 percent flat, true and 0.3 percent sharp, drift against each other
            // like several players; 0.33 keeps their sum near the level of one.
            phase += kTwoPi * hz * 0.997 * dt;
            phase2 += kTwoPi * hz * dt;
            phase3 += kTwoPi * hz * 1.003 * dt;
            auto saw = [](int n) { return 1.f / float(n); };
            v = env * 0.33f *
                (additive(phase, hz, rate, 7, saw) + additive(phase2, hz, rate, 7, saw) +
                 additive(phase3, hz, rate, 7, saw));
            break;
        }
        case Instrument::Organ: {
            const float env = adsr(t, seconds, 0.02, 0.05, 0.9f, release);
            phase += kTwoPi * hz * dt;
            v = env * (float(std::sin(phase)) + 0.5f * float(std::sin(2 * phase)) + 0.25f * float(std::sin(4 * phase)) +
                       0.15f * float(std::sin(3 * phase)));
            break;
        }
        case Instrument::Pluck: break;
        }
        out[i] = v * velocity;
    }
    return out;
}

// pitch scales the tuned parts only; hat and shaker are pure noise and ignore it.
Samples renderDrum(Drum drum, float velocity, float pitch, int rate, std::uint32_t seed) {
    double length = 0.3;
    switch (drum) {
    case Drum::Kick: length = 0.45; break;
    case Drum::Snare: length = 0.3; break;
    case Drum::Hat: length = 0.08; break;
    case Drum::Tick: length = 0.04; break;
    case Drum::Anvil: length = 0.9; break;
    case Drum::Timpani: length = 1.4; break;
    case Drum::Shaker: length = 0.12; break;
    }
    Samples out(size_t(length * rate), 0.f);
    Noise noise(seed);
    const double dt = 1.0 / rate;
    double phase = 0.0;
    float lp = 0.f, hpPrev = 0.f, hpOut = 0.f;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = i * dt;
        float v = 0.f;
        switch (drum) {
        case Drum::Kick: {
            // Drops from 160 Hz towards 50 Hz and is down to about 55 Hz after 0.1 s; the fall
            // makes the thump.
            const double hz = (50.0 + 110.0 * std::exp(-t * 30.0)) * pitch;
            phase += kTwoPi * hz * dt;
            v = float(std::sin(phase) * std::exp(-t * 9.0));
            break;
        }
        case Drum::Snare: {
            phase += kTwoPi * 185.0 * pitch * dt;
            v = float(0.5 * std::sin(phase) * std::exp(-t * 25.0) + 0.7 * noise.next() * std::exp(-t * 16.0));
            break;
        }
        case Drum::Hat:
        case Drum::Shaker: {
            const float n = noise.next();
            hpOut = 0.92f * (hpOut + n - hpPrev); // keep only the hiss
            hpPrev = n;
            const double decay = drum == Drum::Hat ? 60.0 : 30.0;
            const double attack = drum == Drum::Shaker ? std::min(1.0, t / 0.03) : 1.0;
            v = float(hpOut * std::exp(-t * decay) * attack * 0.7);
            break;
        }
        case Drum::Tick: {
            // A clockwork escapement: a tiny metallic click.
            v = float((std::sin(kTwoPi * 3100.0 * pitch * t) + 0.5 * std::sin(kTwoPi * 5200.0 * pitch * t)) *
                      std::exp(-t * 160.0));
            break;
        }
        case Drum::Anvil: {
            static const float ratios[] = {1.f, 2.41f, 3.88f, 5.62f, 8.1f};
            for (int k = 0; k < 5; ++k)
                v += float(std::exp(-t * (5.0 + 4.0 * k)) * std::sin(kTwoPi * 520.0 * pitch * ratios[k] * t)) /
                     float(k + 1);
            v += float(noise.next() * std::exp(-t * 90.0) * 0.6);
            break;
        }
        case Drum::Timpani: {
            // Starts 3 percent sharp and settles, as a struck skin does. With the pitch of 0.75
            // used in composeHymn it rests at 73.5 Hz, close to D2, the keynote of that piece.
            const double hz = 98.0 * pitch * (1.0 + 0.03 * std::exp(-t * 8.0));
            phase += kTwoPi * hz * dt;
            lp += 0.05f * (noise.next() - lp);
            v = float((std::sin(phase) + 0.4 * std::sin(1.5 * phase)) * std::exp(-t * 2.6) +
                      lp * std::exp(-t * 30.0) * 2.0);
            break;
        }
        }
        out[i] = v * velocity;
    }
    return out;
}

Track::Track(int sampleRate, double seconds) : m_iRate(sampleRate), m_vSamples(size_t(sampleRate * seconds), 0.f) {}

// Adds, so voices overlap freely. A negative time is moved to 0, and the buffer grows to hold the
// end of the voice, which is why a track's length is only a starting size.
void Track::mix(const Samples& src, double atSeconds, float gain) {
    const size_t start = size_t(std::max(0.0, atSeconds) * m_iRate);
    if (start + src.size() > m_vSamples.size()) m_vSamples.resize(start + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) m_vSamples[start + i] += src[i] * gain;
}

void Track::note(Instrument instrument, int midi, double atSeconds, double seconds, float velocity) {
    mix(renderVoice(instrument, midiToHz(float(midi)), seconds, velocity, m_iRate, m_iVoiceSeed++), atSeconds, 1.f);
}

void Track::sequence(Instrument instrument, const std::string& notes, double startBeat, double bpm, float velocity,
                     int transpose) {
    const double beat = 60.0 / bpm;
    double at = startBeat;
    std::istringstream in(notes);
    std::string token;
    while (in >> token) {
        // A token is pitch, colon, beats, such as [D3,F#3,A3]:4, with no blanks inside a chord
        // because blanks separate tokens. One without a colon is skipped and takes no time; one
        // with a colon needs a pitch before it, as front() is read below.
        const size_t colon = token.rfind(':');
        if (colon == std::string::npos) continue;
        const std::string pitch = token.substr(0, colon);
        const double beats = std::atof(token.c_str() + colon + 1);
        std::vector<int> midis;
        if (pitch.front() == '[') {
            std::stringstream chord(pitch.substr(1, pitch.size() - 2));
            for (std::string part; std::getline(chord, part, ',');) midis.push_back(parseNote(part));
        } else if (pitch != "r") {
            midis.push_back(parseNote(pitch));
        }
        // Scaled by one over the square root of the count, so a chord isn't much louder than a
        // single note: four notes play at half velocity each.
        const float chordGain = midis.size() > 1 ? 1.f / std::sqrt(float(midis.size())) : 1.f;
        // Unreadable names (-1) are dropped before transposing, since -1 + 12 would pass as a
        // note. Holding 92 percent of the beats separates repeated notes, while at moves on by the
        // full length, also for a rest, which has no notes.
        for (int m : midis)
            if (m >= 0) note(instrument, m + transpose, at * beat, beats * beat * 0.92, velocity * chordGain);
        at += beats;
    }
}

void Track::drum(Drum d, double atSeconds, float velocity, float pitch) {
    mix(renderDrum(d, velocity, pitch, m_iRate, m_iVoiceSeed++), atSeconds, 1.f);
}

void Track::pattern(Drum d, const std::string& steps, double startBeat, double bpm, double beatsPerStep, float velocity,
                    float pitch) {
    const double beat = 60.0 / bpm;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Both '.' and a blank are silent but use up a step, so blanks can't be used for grouping.
        // Characters other than these and 'x' play at half velocity.
        if (steps[i] == '.' || steps[i] == ' ') continue;
        const float v = steps[i] == 'x' ? velocity : velocity * 0.5f;
        drum(d, (startBeat + double(i) * beatsPerStep) * beat, v, pitch);
    }
}

void Track::reverb(float wet, float roomSize) {
    // Schroeder: four parallel combs, then two allpasses.
    const double combMs[4] = {29.7, 37.1, 41.1, 43.7};
    const double allMs[2] = {5.0, 1.7};
    const size_t tail = size_t(m_iRate * 1.2);
    m_vSamples.resize(m_vSamples.size() + tail, 0.f);
    Samples acc(m_vSamples.size(), 0.f);
    for (double ms : combMs) {
        // roomSize stretches the comb delays: 29.7 ms at 1.4 becomes 41.6 ms. The delay must come
        // to at least one sample, as it is the divisor for idx.
        const size_t delay = size_t(ms * roomSize * m_iRate / 1000.0);
        std::vector<float> line(delay, 0.f);
        float damp = 0.f;
        for (size_t i = 0, idx = 0; i < m_vSamples.size(); ++i) {
            const float y = line[idx];
            // The feedback passes through a lowpass, so each echo is duller than the one before;
            // 0.78 is below 1, so the loop dies away.
            damp = 0.7f * y + 0.3f * damp;
            line[idx] = m_vSamples[i] + 0.78f * damp;
            idx = (idx + 1) % delay;
            acc[i] += y * 0.25f;
        }
    }
    for (double ms : allMs) {
        const size_t delay = size_t(ms * m_iRate / 1000.0);
        std::vector<float> line(delay, 0.f);
        for (size_t i = 0, idx = 0; i < acc.size(); ++i) {
            const float buffered = line[idx];
            const float x = acc[i];
            line[idx] = x + 0.7f * buffered;
            // The same 0.7 going in and coming out leaves the balance of frequencies as it was and
            // only smears the echoes in time.
            acc[i] = buffered - 0.7f * x;
            idx = (idx + 1) % delay;
        }
    }
    for (size_t i = 0; i < m_vSamples.size(); ++i) m_vSamples[i] = m_vSamples[i] * (1.f - wet * 0.5f) + acc[i] * wet;
}

void Track::finish(float peak) {
    // Trimming and measuring come after the filter because it shifts both the tail and the peak;
    // the trim keeps at least one sample. The closing fade of 50 ms comes last, so the final
    // sample is zero.
    highpass(m_vSamples, m_iRate, 25.f);
    // Trim the silent tail the reverb and the releases leave.
    size_t end = m_vSamples.size();
    while (end > 0 && std::fabs(m_vSamples[end - 1]) < 1e-4f) --end;
    m_vSamples.resize(std::max<size_t>(end, 1));
    normalise(m_vSamples, peak);
    const size_t fade = std::min(m_vSamples.size(), size_t(m_iRate * 0.05));
    for (size_t i = 0; i < fade; ++i) m_vSamples[m_vSamples.size() - 1 - i] *= float(i) / float(fade);
}

void addSweep(Samples& out, int rate, double at, double seconds, float hzFrom, float hzTo, float gain,
              float harmonics) {
    const size_t start = size_t(at * rate);
    const size_t n = size_t(seconds * rate);
    if (start + n > out.size()) out.resize(start + n, 0.f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double k = double(i) / double(n);
        // Moves by equal ratios, as pitch is heard: 300 to 1200 Hz passes 600 Hz halfway. Both
        // frequencies must be above zero.
        const double hz = hzFrom * std::pow(double(hzTo) / hzFrom, k);
        phase += kTwoPi * hz / rate;
        const float env = float(std::min(1.0, k * 20.0) * std::pow(1.0 - k, 1.5));
        const float v =
            float(std::sin(phase) + harmonics * 0.5 * std::sin(2 * phase) + harmonics * 0.25 * std::sin(3 * phase));
        out[start + i] += v * env * gain;
    }
}

void addNoiseBurst(Samples& out, int rate, double at, double seconds, float gain, float lowpassHz, float highpassHz,
                   float decay, std::uint32_t seed) {
    Samples burst(size_t(seconds * rate), 0.f);
    Noise noise(seed);
    for (size_t i = 0; i < burst.size(); ++i) {
        const double t = double(i) / rate;
        burst[i] = noise.next() * float(std::exp(-t * decay) * std::min(1.0, t / 0.002));
    }
    // Two passes make the cut steeper. A frequency of zero or less switches that filter off.
    if (lowpassHz > 0) {
        lowpass(burst, rate, lowpassHz);
        lowpass(burst, rate, lowpassHz);
    }
    if (highpassHz > 0) highpass(burst, rate, highpassHz);
    const size_t start = size_t(at * rate);
    if (start + burst.size() > out.size()) out.resize(start + burst.size(), 0.f);
    for (size_t i = 0; i < burst.size(); ++i) out[start + i] += burst[i] * gain;
}

void addPartials(Samples& out, int rate, double at, double seconds, float hz, const std::vector<float>& ratios,
                 const std::vector<float>& gains, float decay, float gain) {
    const size_t start = size_t(at * rate);
    const size_t n = size_t(seconds * rate);
    if (start + n > out.size()) out.resize(start + n, 0.f);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        float v = 0.f;
        // gains needs an entry for each ratio. Each further partial adds 0.6 of the base rate to
        // its decay, so the third fades at 2.2 times decay.
        for (size_t k = 0; k < ratios.size(); ++k)
            v += gains[k] * float(std::exp(-t * decay * (1.0 + 0.6 * k)) * std::sin(kTwoPi * hz * ratios[k] * t));
        out[start + i] += v * gain * float(std::min(1.0, t / 0.002));
    }
}

void lowpass(Samples& s, int rate, float hz) {
    const float a = float(1.0 - std::exp(-kTwoPi * hz / rate));
    float y = 0.f;
    for (float& v : s) {
        y += a * (v - y);
        v = y;
    }
}

void highpass(Samples& s, int rate, float hz) {
    // The filter passes on changes between inputs and lets a steady level fade to zero; hz must be
    // above zero.
    const float rc = float(1.0 / (kTwoPi * hz));
    const float a = rc / (rc + 1.f / float(rate));
    float prevIn = 0.f, prevOut = 0.f;
    for (float& v : s) {
        const float out = a * (prevOut + v - prevIn);
        prevIn = v;
        prevOut = out;
        v = out;
    }
}

void normalise(Samples& s, float peak) {
    float top = 0.f;
    for (float v : s) top = std::max(top, std::fabs(v));
    // A silent buffer is left as it is, which avoids dividing by zero. Quiet buffers are raised as
    // well as loud ones lowered.
    if (top <= 0.f) return;
    const float k = peak / top;
    for (float& v : s) v *= k;
}
