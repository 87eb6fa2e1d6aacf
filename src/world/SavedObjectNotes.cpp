/*
 * Decides for each problem accept reports whether its text is printed at once or only tallied by
 * kind, and report prints the tallies once loading is done.
 */
#include "world/SavedObjectNotes.h"

#include "util/Checks.h"

#include <iostream>

bool SavedObjectNotes::count(Kind kind, const std::string& type) {
    // The total runs over all kinds together: after ten problems of one kind, the first of another
    // is already only tallied.
    if (++m_iTotal <= kSaidInFull) return true;
    Tally& tally = m_tallies[size_t(kind)];
    // Only the first type is kept; a differing one just sets the flag.
    if (tally.count++ == 0) tally.type = type;
    else if (tally.type != type) tally.severalTypes = true;
    return false;
}

void SavedObjectNotes::say(const std::string& text) {
    const bool ok = false;
    SOFT_CHECK(ok, text.c_str());
}

void SavedObjectNotes::report() const {
    // The texts are indexed by Kind, so their order must follow the enum.
    static const char* const what[KindCount] = {
        "without an ID, left out",
        "of an unknown type, left out",
        "whose index is not a number, given fresh indices",
        "whose index was already taken, given fresh indices",
        "lying outside the map, left out",
        "standing on a place another building already holds, left out",
    };
    for (size_t kind = 0; kind < m_tallies.size(); ++kind) {
        const Tally& tally = m_tallies[kind];
        if (tally.count == 0) continue;
        const std::string of = tally.type.empty()   ? std::string()
                               : tally.severalTypes ? " of several types (" + tally.type + " first)"
                                                    : " of type " + tally.type;
        std::cerr << "The save holds " << tally.count << " more objects" << of << " " << what[kind] << "." << std::endl;
    }
}
