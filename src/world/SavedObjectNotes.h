#pragma once
#include <array>
#include <string>

// What a save's objects needed on their way back: left out (no type, an unknown type, off the
// map, on a place another building holds) or given a fresh index. The first few are said in full; past them each kind of problem
// is counted and said once at the end, so that a save of a million broken objects prints a
// handful of lines instead of a million.
class SavedObjectNotes {
public:
    enum Kind { NoType, UnknownType, BadIndex, TakenIndex, OffMap, Overlap, KindCount };
    // Problems said in full before the rest are only counted.
    static constexpr int kSaidInFull = 10;

    // True when ok; otherwise the problem is noted (describe makes its text only when it is
    // said in full) and false.
    template <class Describe>
    bool accept(bool ok, Kind kind, const std::string& type, const Describe& describe) {
        if (!ok && count(kind, type)) say(std::string(describe()));
        return ok;
    }
    // One line for each kind of problem counted past the first few.
    void report() const;
    int total() const { return m_iTotal; }

private:
    // Counts the problem; true when it is one of the first, to be said in full.
    bool count(Kind kind, const std::string& type);
    static void say(const std::string& text);

    struct Tally {
        int count = 0;
        std::string type;
        bool severalTypes = false;
    };
    std::array<Tally, KindCount> m_tallies{};
    int m_iTotal = 0;
};
