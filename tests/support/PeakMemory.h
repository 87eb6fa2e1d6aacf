#pragma once
// The most memory the process has held at once, which a load that ran away leaves raised for
// good: its growth across a load is at least what the load took beyond the earlier peak.
#include <sys/resource.h>

// A refused map takes next to nothing; this leaves the allocator and the drawing of a frame room.
constexpr long kMostRefusedLoadMegabytes = 256;

inline long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // kilobytes on Linux
}
