#pragma once
#include "world/units/GlobalUnit.h"

#include <cstdint>
#include <string>
#include <vector>

// What a random walker serves and how far it goes.
class GlobalRandomer : public GlobalUnit {
public:
    // The tour takes distance - 1 random steps; a walker that keeps a round walks every road
    // tile up to distance steps from its building instead.
    int32_t distance = 0;
    // It walks the same round every time rather than random steps.
    bool round = false;
    // The round's road tiles at most, the nearest ones, so that it stays short enough; 0 keeps
    // every road tile within distance.
    int32_t roundTiles = 0;
    // Margin in tiles around the walker within which it serves.
    int32_t influenceDist = 0;
    // The NeedType it serves; maintenance unless the type says otherwise.
    int32_t filltype = 5;
    // Type names to serve; "Building" stands for every building but the network pieces.
    std::vector<std::string> influence;
};
