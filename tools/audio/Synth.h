#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A small deterministic synthesiser: mono float buffers, band-limited additive oscillators,
// plucked strings, bells, drums and a room reverb. Nothing here reads the clock or the C
// library's random generator, so the same build always writes the same files.

using Samples = std::vector<float>;

// Xorshift noise in [-1, 1], seeded per voice.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    float next();

private:
    std::uint32_t m_state;
};

enum class Instrument {
    Brass,   // warm horn section
    Reed,    // accordion with two detuned reeds
    Pluck,   // plucked string (harp, guitar)
    Bell,    // glockenspiel
    Xylo,    // dry wooden bars
    Flute,   // breathy sine
    Bass,    // round bass
    Strings, // slow detuned pad
    Organ,   // soft drawbar organ
};

enum class Drum { Kick, Snare, Hat, Tick, Anvil, Timpani, Shaker };

float midiToHz(float midi);
// "C4", "F#3", "Bb2" -> MIDI note number (C4 = 60); -1 when unreadable.
int parseNote(const std::string& text);

class Track {
public:
    Track(int sampleRate, double seconds);

    int rate() const { return m_iRate; }
    Samples& samples() { return m_vSamples; }
    const Samples& samples() const { return m_vSamples; }

    // Adds src at the time, growing the buffer when needed.
    void mix(const Samples& src, double atSeconds, float gain);

    // Plays a line of notes: tokens "C4:1" (note, beats), "r:0.5" (rest) or "[C4,E4,G4]:2"
    // (chord), separated by blanks, starting at the beat.
    void sequence(Instrument instrument, const std::string& notes, double startBeat, double bpm, float velocity,
                  int transpose = 0);
    void note(Instrument instrument, int midi, double atSeconds, double seconds, float velocity);
    void drum(Drum drum, double atSeconds, float velocity, float pitch = 1.f);
    // A drum pattern: one character per step ('x' full, 'o' soft, '.' rest).
    void pattern(Drum drum, const std::string& steps, double startBeat, double bpm, double beatsPerStep, float velocity,
                 float pitch = 1.f);

    // Room reverb, then DC removal, peak normalisation and a short fade at the end.
    void reverb(float wet, float roomSize);
    void finish(float peak);

private:
    int m_iRate;
    Samples m_vSamples;
    std::uint32_t m_iVoiceSeed = 1;
};

// Single voices, each a fresh buffer of the given rate.
Samples renderVoice(Instrument instrument, float hz, double seconds, float velocity, int rate, std::uint32_t seed);
Samples renderDrum(Drum drum, float velocity, float pitch, int rate, std::uint32_t seed);

// Helpers shared by the effects.
Samples silence(int rate, double seconds);
void addSweep(Samples& out, int rate, double at, double seconds, float hzFrom, float hzTo, float gain, float harmonics);
void addNoiseBurst(Samples& out, int rate, double at, double seconds, float gain, float lowpassHz, float highpassHz,
                   float decay, std::uint32_t seed);
void addPartials(Samples& out, int rate, double at, double seconds, float hz, const std::vector<float>& ratios,
                 const std::vector<float>& gains, float decay, float gain);
void lowpass(Samples& s, int rate, float hz);
void highpass(Samples& s, int rate, float hz);
void normalise(Samples& s, float peak);
