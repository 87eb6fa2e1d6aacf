/*
 * Writes nine short pieces of music as note text and renders each to a Track. Each compose
 * function sets a tempo, opens a Track with a starting length in seconds, layers melody, chords,
 * bass and drums, then calls reverb and finish. That order matters: reverb lengthens the buffer
 * and changes its level, and finish trims, levels and fades the result. Positions are in beats
 * except for Track::drum, which takes seconds, so a beat is multiplied by 60 / bpm there. The
 * parts are separate strings, so a change to one part's length must be matched in the others.
 */
#include "Compositions.h"

#include <sstream>

namespace {
// "D3,F#3,A3" -> MIDI notes.
std::vector<int> chordNotes(const std::string& chord) {
    std::vector<int> notes;
    std::stringstream in(chord);
    // Names must be readable and free of blanks: parseNote gives -1 for anything else, and here
    // that value stays in the chord, whereas Track::sequence skips it.
    for (std::string part; std::getline(in, part, ',');) notes.push_back(parseNote(part));
    return notes;
}

// Broken chords: one chord per bar, stepping through the chord tones in the given order
// (an index past the chord's size climbs an octave).
void arpeggio(Track& t, Instrument instrument, const std::vector<std::string>& bars, const std::vector<int>& order,
              double startBeat, double beatsPerBar, double stepBeats, double bpm, float velocity,
              double noteBeats = 0.0) {
    const double beat = 60.0 / bpm;
    const int steps = int(beatsPerBar / stepBeats + 0.5);
    for (size_t b = 0; b < bars.size(); ++b) {
        const std::vector<int> chord = chordNotes(bars[b]);
        for (int k = 0; k < steps; ++k) {
            // The order repeats when the bar has more steps than it has entries. Both the order
            // and the chord must have at least one entry, since their sizes are divisors here and
            // in the next line.
            const int idx = order[size_t(k) % order.size()];
            // Index 3 in the chord C3,E3,G3 gives 3 % 3 = 0 and 3 / 3 = 1, so C3 (48) sounds 12
            // higher as C4 (60).
            const int midi = chord[size_t(idx) % chord.size()] + 12 * (idx / int(chord.size()));
            const double at = startBeat + double(b) * beatsPerBar + k * stepBeats;
            // A noteBeats of zero holds a note for exactly one step; a longer value lets notes
            // overlap, as in composeCanal, where 2-beat notes start one beat apart. The first step
            // of a bar is accented, the others play at 80 percent.
            t.note(instrument, midi, at * beat, (noteBeats > 0 ? noteBeats : stepBeats) * beat,
                   velocity * (k == 0 ? 1.f : 0.8f));
        }
    }
}

// Sustained chords, one per bar.
void pads(Track& t, Instrument instrument, const std::vector<std::string>& bars, double startBeat, double beatsPerBar,
          double bpm, float velocity) {
    const double beat = 60.0 / bpm;
    // Holding 97 percent of the bar ends the chord just before the next one starts; the voice's
    // release then covers the join. A 6-beat bar at 180 bpm lasts 2 s and its chord is held for
    // 1.94 s.
    for (size_t b = 0; b < bars.size(); ++b)
        for (int m : chordNotes(bars[b]))
            t.note(instrument, m, (startBeat + double(b) * beatsPerBar) * beat, beatsPerBar * beat * 0.97, velocity);
}

// Waltz left hand: the root an octave down on beat 1, the chord on beats 2 and 3.
void oomPahPah(Track& t, const std::vector<std::string>& bars, double startBeat, double bpm, Instrument bass,
               Instrument chordVoice, float velocity) {
    const double beat = 60.0 / bpm;
    for (size_t b = 0; b < bars.size(); ++b) {
        const std::vector<int> chord = chordNotes(bars[b]);
        const double at = startBeat + double(b) * 3.0;
        // Odd bars drop the bass 5 more semitones, to the fifth below the root, so a chord kept
        // for two bars alternates: G3 (55) gives G2 (43), then D2 (38).
        t.note(bass, chord[0] - 12 - (b % 2 ? 5 : 0), at * beat, 0.8 * beat, velocity);
        for (int k = 1; k <= 2; ++k)
            for (size_t i = 1; i < chord.size(); ++i)
                t.note(chordVoice, chord[i], (at + k) * beat, 0.45 * beat, velocity * 0.45f);
    }
}

std::vector<std::string> repeat(const std::vector<std::string>& bars, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), bars.begin(), bars.end());
    return out;
}
} // namespace

Track composeHymn(int rate) {
    const double bpm = 72;
    // The length is only a starting size, since Track::mix grows the buffer when a voice runs past
    // it and finish trims the silent end. Here 36 beats at 72 bpm take 30 s, plus the release and
    // the reverb tail.
    Track t(rate, 32);
    // A stately anthem in D major: horn melody over organ and strings, timpani on the
    // strong bars, bells doubling the second phrase.
    const std::string melody =
        "D5:1.5 C#5:0.5 B4:1 A4:1 B4:1 D5:1 A4:2 G4:1 B4:1 E5:1 C#5:1 D5:3 r:1 "
        "F#5:1.5 E5:0.5 D5:1 B4:1 D5:1 B4:1 C#5:1 E5:1 F#5:1 A5:1 E5:1.5 C#5:0.5 D5:4";
    t.sequence(Instrument::Brass, melody, 0, bpm, 0.9f);
    // The same notes as the second half of the melody, from beat 16 and an octave higher. The text
    // is a separate copy, so a change to the tune has to be made in both.
    t.sequence(Instrument::Bell, "F#5:1.5 E5:0.5 D5:1 B4:1 D5:1 B4:1 C#5:1 E5:1 F#5:1 A5:1 E5:1.5 C#5:0.5 D5:4", 16,
               bpm, 0.25f, 12);
    const std::string chords =
        "[D3,F#3,A3]:4 [G3,B3,D4]:2 [F#3,A3,D4]:2 [E3,G3,B3]:2 [E3,A3,C#4]:2 [D3,F#3,A3]:4 "
        "[D3,F#3,B3]:4 [D3,G3,B3]:2 [E3,A3,C#4]:2 [D3,F#3,A3]:2 [E3,G3,A3,C#4]:2 [D3,F#3,A3]:4 "
        "[D3,F#3,A3,D4]:4";
    t.sequence(Instrument::Organ, chords, 0, bpm, 0.35f);
    t.sequence(Instrument::Strings, chords, 0, bpm, 0.3f, 12);
    t.sequence(Instrument::Bass, "D2:4 G2:2 F#2:2 E2:2 A2:2 D2:4 B1:4 G2:2 A2:2 A2:2 A1:2 D2:4 D2:4", 0, bpm, 0.7f);
    // Bar numbers count from 0 and become seconds: bar 3 is beat 12, which at 72 bpm is 10 s.
    for (double bar : {0.0, 3.0, 4.0, 7.0}) t.drum(Drum::Timpani, bar * 4 * 60 / bpm, 0.7f, 0.75f);
    for (int i = 0; i < 12; ++i) t.drum(Drum::Timpani, (32 + i / 3.0) * 60 / bpm, 0.25f + 0.04f * i, 0.75f);
    t.sequence(Instrument::Brass, "[D4,F#4,A4,D5]:4", 32, bpm, 0.8f);
    t.reverb(0.35f, 1.4f);
    t.finish(0.9f);
    return t;
}

Track composeClockwork(int rate) {
    const double bpm = 112;
    Track t(rate, 36);
    // C major, plucked arpeggios ticking like an escapement, a flute tune in the middle.
    const std::vector<std::string> bars = {"C3,E3,G3", "A2,C3,E3", "F2,A2,C3", "G2,B2,D3"};
    const std::vector<std::string> last = {"F2,A2,C3", "G2,B2,D3", "A2,C3,E3", "G2,B2,D3"};
    // Three rounds of four bars and four closing bars make 16 bars, or 64 beats; the bass text and
    // the drum loop below have to cover the same 64.
    std::vector<std::string> all = repeat(bars, 3);
    all.insert(all.end(), last.begin(), last.end());
    arpeggio(t, Instrument::Pluck, all, {0, 1, 2, 1, 3, 1, 2, 1}, 0, 4, 0.5, bpm, 0.45f);
    t.sequence(Instrument::Bass,
               "C2:2 G2:2 A1:2 E2:2 F1:2 C2:2 G1:2 D2:2 C2:2 G2:2 A1:2 E2:2 F1:2 C2:2 G1:2 D2:2 "
               "C2:2 G2:2 A1:2 E2:2 F1:2 C2:2 G1:2 D2:2 F1:2 C2:2 G1:2 D2:2 A1:2 E2:2 G1:4",
               0, bpm, 0.6f);
    const std::string tune =
        "E5:1 G5:0.5 E5:0.5 D5:1 C5:1 C5:1 E5:1 A4:2 A4:1 C5:0.5 D5:0.5 F5:1 E5:1 D5:3 r:1 "
        "E5:1 G5:0.5 A5:0.5 G5:1 E5:1 E5:1 D5:0.5 C5:0.5 A4:2 F5:1 E5:1 D5:1 C5:1 B4:2 D5:2";
    t.sequence(Instrument::Flute, tune, 16, bpm, 0.55f);
    t.sequence(Instrument::Brass, "C5:2 E5:2 D5:2 B4:2 C5:1 E5:1 A5:2 G5:4", 48, bpm, 0.5f);
    for (int bar = 0; bar < 16; ++bar) {
        // The tick sounds 12 percent higher in even bars, so pairs of bars alternate like tick and
        // tock; an 'o' plays at half the velocity of an 'x'.
        t.pattern(Drum::Tick, "xoxoxoxo", bar * 4, bpm, 0.5, 0.35f, bar % 2 ? 1.f : 1.12f);
        t.pattern(Drum::Kick, "x...x...", bar * 4, bpm, 0.5, 0.55f);
        if (bar >= 4) t.pattern(Drum::Hat, "..x...x.", bar * 4, bpm, 0.5, 0.3f);
    }
    t.sequence(Instrument::Pluck, "[C3,G3,C4,E4]:4", 64, bpm, 0.6f);
    t.reverb(0.25f, 1.0f);
    t.finish(0.88f);
    return t;
}

Track composeCanal(int rate) {
    // F major in 6/8: beats are eighth notes, six to a bar.
    const double bpm = 180;
    Track t(rate, 32);
    const std::vector<std::string> bars = {"F3,A3,C4", "D3,F3,A3", "Bb2,D3,F3", "C3,E3,G3",
                                           "F3,A3,C4", "A2,C3,E3", "Bb2,D3,F3", "C3,E3,G3"};
    std::vector<std::string> all = repeat(bars, 2);
    // A seventeenth bar brings the harmony home to F, so the piece runs for 102 beats, or 34 s at
    // three beats a second.
    all.push_back("F3,A3,C4");
    arpeggio(t, Instrument::Pluck, all, {0, 1, 2, 3, 2, 1}, 0, 6, 1, bpm, 0.4f, 2.0);
    pads(t, Instrument::Strings, all, 0, 6, bpm, 0.18f);
    const std::string tune =
        "A4:3 C5:2 A4:1 F4:3 D4:3 D5:3 C5:2 Bb4:1 A4:2 G4:1 E4:3 "
        "A4:3 C5:2 F5:1 E5:3 C5:3 D5:2 C5:1 Bb4:2 G4:1 F4:6";
    t.sequence(Instrument::Flute, tune, 12, bpm, 0.5f);
    t.sequence(Instrument::Bell, "C6:3 A5:3 F5:6", 84, bpm, 0.2f);
    t.sequence(Instrument::Bass,
               "F2:6 D2:6 Bb1:6 C2:6 F2:6 A1:6 Bb1:6 C2:6 F2:6 D2:6 Bb1:6 C2:6 F2:6 A1:6 Bb1:6 C2:6 F2:6", 0, bpm,
               0.45f);
    t.pattern(Drum::Shaker, std::string(96, 'o'), 0, bpm, 1, 0.12f);
    t.reverb(0.45f, 1.5f);
    t.finish(0.85f);
    return t;
}

Track composeFoundry(int rate) {
    const double bpm = 96;
    Track t(rate, 32);
    // A minor: a driving bass ostinato, anvils on the back beats, a horn theme.
    const std::string am = "A2:0.5 A2:0.5 E3:0.5 A2:0.5 C3:0.5 A2:0.5 E3:0.5 G2:0.5 ";
    const std::string f = "F2:0.5 F2:0.5 C3:0.5 F2:0.5 A2:0.5 F2:0.5 C3:0.5 E2:0.5 ";
    const std::string g = "G2:0.5 G2:0.5 D3:0.5 G2:0.5 B2:0.5 G2:0.5 D3:0.5 F#2:0.5 ";
    const std::string e = "E2:0.5 E2:0.5 B2:0.5 E2:0.5 G#2:0.5 E2:0.5 B2:0.5 D3:0.5 ";
    std::string line;
    // Each bar string ends with a blank because the strings are joined here: without it the last
    // note of one bar and the first of the next would fuse into one token. Three rounds of four
    // bars give 48 beats before the final A2.
    for (int i = 0; i < 3; ++i) line += am + f + g + e;
    line += "A2:4";
    t.sequence(Instrument::Bass, line, 0, bpm, 0.6f);
    const std::string theme =
        "A4:2 C5:1 B4:1 A4:1 F4:1 A4:2 G4:1.5 A4:0.5 B4:1 D5:1 E5:3 r:1 "
        "E5:1 D5:1 C5:1 B4:1 C5:1 A4:1 F4:2 G4:1 B4:1 D5:1 B4:1 G#4:2 B4:2";
    t.sequence(Instrument::Brass, theme, 16, bpm, 0.75f);
    pads(t, Instrument::Strings, {"A3,C4,E4", "F3,A3,C4", "G3,B3,D4", "E3,G#3,B3"}, 32, 4, bpm, 0.2f);
    for (int bar = 0; bar < 12; ++bar) {
        t.pattern(Drum::Kick, "x.x.", bar * 4, bpm, 1, 0.6f);
        t.pattern(Drum::Anvil, ".x.x", bar * 4, bpm, 1, 0.22f, bar % 4 == 3 ? 0.94f : 1.f);
        t.pattern(Drum::Shaker, "oxoxoxox", bar * 4, bpm, 0.5, 0.18f);
    }
    t.sequence(Instrument::Brass, "[A3,E4,A4]:4", 48, bpm, 0.6f);
    t.drum(Drum::Anvil, 48 * 60 / bpm, 0.4f, 0.9f);
    t.reverb(0.3f, 1.2f);
    t.finish(0.88f);
    return t;
}

Track composeMarketWaltz(int rate) {
    const double bpm = 150;
    Track t(rate, 32);
    const std::vector<std::string> a = {"G3,B3,D4",  "G3,B3,D4",  "D3,F#3,A3", "D3,F#3,A3",
                                        "D3,F#3,C4", "D3,F#3,C4", "G3,B3,D4",  "G3,B3,D4"};
    const std::vector<std::string> b = {"C3,E3,G3",  "C3,E3,G3",  "G3,B3,D4", "G3,B3,D4",
                                        "D3,F#3,A3", "D3,F#3,A3", "G3,B3,D4", "G3,B3,D4"};
    std::vector<std::string> all = a;
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), a.begin(), a.end());
    oomPahPah(t, all, 0, bpm, Instrument::Bass, Instrument::Pluck, 0.55f);
    const std::string tuneA =
        "G4:1 B4:1 D5:1 D5:2 B4:1 A4:1 C5:1 E5:1 E5:2 D5:1 C5:1 B4:1 A4:1 F#4:1 A4:1 C5:1 B4:2 A4:1 G4:3 ";
    const std::string tuneB =
        "E5:1 G5:1 E5:1 C5:2 E5:1 D5:1 B4:1 G4:1 B4:2 D5:1 C5:1 A4:1 F#4:1 A4:2 C5:1 B4:1 A4:1 G4:1 G4:3 ";
    // tuneA ends in a blank so that tuneB can follow it. The two take 48 beats; then A returns on
    // the flute an octave higher with a softer reed at the written pitch.
    t.sequence(Instrument::Reed, tuneA + tuneB, 0, bpm, 0.5f);
    t.sequence(Instrument::Flute, tuneA, 48, bpm, 0.45f, 12);
    t.sequence(Instrument::Reed, tuneA, 48, bpm, 0.3f);
    t.pattern(Drum::Shaker, std::string(72, 'o'), 0, bpm, 1, 0.1f);
    t.reverb(0.25f, 1.1f);
    t.finish(0.88f);
    return t;
}

Track composeMissionSuccess(int rate) {
    const double bpm = 120;
    Track t(rate, 8);
    t.sequence(Instrument::Brass, "F4:0.5 Bb4:0.5 D5:0.5 F5:1.5 D5:0.5 Eb5:0.5 F5:0.5 G5:1.5 A5:1 C6:1 Bb5:4", 0, bpm,
               0.9f);
    t.sequence(Instrument::Brass, "[Bb3,D4,F4]:3 [Eb4,G4,Bb4]:3 [F4,A4,C5]:2 [Bb3,D4,F4,Bb4]:4", 0, bpm, 0.55f);
    t.sequence(Instrument::Bass, "Bb1:3 Eb2:3 F2:2 Bb1:4", 0, bpm, 0.6f);
    t.sequence(Instrument::Bell, "D6:0.5 F6:0.5 Bb6:3", 8, bpm, 0.3f);
    // Sixteen strokes, eight to a beat, swell from 0.2 to 0.65 over beats 6 to 8 and lead into the
    // loud stroke that lands with the final chord at beat 8.
    for (int i = 0; i < 16; ++i) t.drum(Drum::Timpani, (6 + i / 8.0) * 60 / bpm, 0.2f + 0.03f * i, 0.85f);
    t.drum(Drum::Timpani, 8 * 60 / bpm, 0.9f, 0.85f);
    t.reverb(0.35f, 1.3f);
    t.finish(0.9f);
    return t;
}

Track composeMissionFail(int rate) {
    const double bpm = 60;
    Track t(rate, 10);
    t.sequence(Instrument::Strings, "[D3,F3,A3]:2 [Bb2,D3,F3]:2 [G2,Bb2,D3]:2 [A2,C#3,E3]:1 [D2,A2,D3,F3]:3", 0, bpm,
               0.5f);
    t.sequence(Instrument::Reed, "A4:1 G4:1 F4:1 E4:1 D4:1 C#4:1 D4:4", 0, bpm, 0.45f);
    t.sequence(Instrument::Bass, "D2:2 Bb1:2 G1:2 A1:1 D1:3", 0, bpm, 0.5f);
    // At 60 bpm a beat is one second, so 7 is both: the strokes fall on the last D minor chord (2
    // + 2 + 2 + 1 = 7). At another tempo these times would need converting.
    t.drum(Drum::Timpani, 7, 0.6f, 0.6f);
    t.drum(Drum::Anvil, 7, 0.08f, 0.5f);
    t.reverb(0.5f, 1.6f);
    t.finish(0.85f);
    return t;
}

Track composeMusette(int rate) {
    const double bpm = 168;
    Track t(rate, 28);
    // An accordion waltz: A minor, then its relative C major.
    const std::vector<std::string> bars = {"A3,C4,E4",  "A3,C4,E4",  "E3,G#3,D4", "E3,G#3,D4", "E3,G#3,D4", "E3,G#3,D4",
                                           "A3,C4,E4",  "A3,C4,E4",  "D3,F3,A3",  "D3,F3,A3",  "A3,C4,E4",  "A3,C4,E4",
                                           "E3,G#3,D4", "E3,G#3,D4", "A3,C4,E4",  "A3,C4,E4",  "C3,E3,G3",  "G3,B3,F4",
                                           "G3,B3,F4",  "C3,E3,G3",  "F3,A3,C4",  "C3,E3,G3",  "G3,B3,F4",  "C3,E3,G3"};
    // Reeds play both the chords and the tune; the chords stay in the background because oomPahPah
    // scales them to 0.45 of its velocity. The 24 bars end at beat 72, where the closing chord
    // starts.
    oomPahPah(t, bars, 0, bpm, Instrument::Bass, Instrument::Reed, 0.5f);
    const std::string tune =
        "E5:1 D#5:0.5 E5:0.5 C5:1 A4:3 B4:1 A#4:0.5 B4:0.5 G#4:1 E4:3 D5:1 C5:1 B4:1 A4:1 G#4:1 B4:1 A4:3 "
        "r:1 C5:1 E5:1 F5:1 E5:0.5 F5:0.5 D5:1 A4:3 E5:1 D5:1 C5:1 A4:2 C5:1 B4:1 D5:1 G#4:1 B4:2 D5:1 "
        "A4:3 A4:2 r:1 G4:1 C5:1 E5:1 F5:2 D5:1 B4:1 D5:1 G5:1 E5:3 A5:1 F5:1 C5:1 E5:2 C5:1 D5:1 B4:1 G4:1 C5:3";
    t.sequence(Instrument::Reed, tune, 0, bpm, 0.7f);
    t.sequence(Instrument::Reed, "[C4,E4,G4,C5]:3", 72, bpm, 0.6f);
    t.sequence(Instrument::Bass, "C2:3", 72, bpm, 0.6f);
    t.reverb(0.2f, 1.0f);
    t.finish(0.88f);
    return t;
}

Track composeBalMacabre(int rate) {
    const double bpm = 144;
    Track t(rate, 28);
    // G minor: the tuned-down fiddle's tritone, then a skeletal xylophone waltz.
    t.sequence(Instrument::Strings, "[A4,Eb5]:1.5 r:1.5 [A4,Eb5]:1.5 r:1.5", 0, bpm, 0.5f);
    // The same two stabs plucked: the string voice needs 0.35 s to swell, so the pluck supplies
    // the attack. The figure fills 6 beats, which is why the waltz parts start at beat 6.
    t.sequence(Instrument::Pluck, "[A4,Eb5]:1.5 r:1.5 [A4,Eb5]:1.5 r:1.5", 0, bpm, 0.6f);
    const std::vector<std::string> bars = {"G3,Bb3,D4", "G3,Bb3,D4", "D3,F#3,C4", "D3,F#3,C4",
                                           "G3,Bb3,D4", "C3,Eb3,G3", "D3,F#3,C4", "G3,Bb3,D4"};
    const std::vector<std::string> all = repeat(bars, 2);
    oomPahPah(t, all, 6, bpm, Instrument::Pluck, Instrument::Pluck, 0.5f);
    const std::string tune =
        "G5:1 G5:1 G5:1 D5:2 r:1 F#5:1 F#5:1 F#5:1 A5:2 r:1 Bb5:1 A5:1 G5:1 Eb5:1 D5:1 C5:1 "
        "D5:1 F#5:1 A5:1 G5:2 r:1";
    t.sequence(Instrument::Xylo, tune, 6, bpm, 0.8f);
    // Sixteen bars from beat 6 hold the 24-beat tune twice, at 6 and at 30, and end at 54. The
    // repeat has a softer xylophone with a flute an octave below.
    t.sequence(Instrument::Xylo, tune, 30, bpm, 0.6f);
    t.sequence(Instrument::Flute, tune, 30, bpm, 0.35f, -12);
    pads(t, Instrument::Strings, all, 6, 3, bpm, 0.12f);
    t.sequence(Instrument::Strings, "[G3,Bb3,D4]:3", 54, bpm, 0.5f);
    t.drum(Drum::Timpani, 54 * 60 / bpm, 0.8f, 0.8f);
    t.reverb(0.4f, 1.5f);
    t.finish(0.88f);
    return t;
}
