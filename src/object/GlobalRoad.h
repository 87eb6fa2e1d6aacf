#pragma once
#include "object/GlobalObject.h"

#include <cstdint>
#include <memory>
#include <vector>

// The values of a road, roadblock or pipeline type.
class GlobalRoad : public GlobalObject {
public:
    // The code a placed piece writes on its tile.
    int32_t blockerType = 0;
    int32_t cost = 0;
    // Read like a building's limit; line pieces are not limited.
    int32_t nbLimit = -1;
    // The construction tool recomputes the terrain transitions where the piece is laid.
    bool transition = true;
    // Entry i: the lowest mean decoration at which a piece holds allure level i.
    std::shared_ptr<std::vector<int32_t>> allureLevel = std::make_shared<std::vector<int32_t>>();
};
