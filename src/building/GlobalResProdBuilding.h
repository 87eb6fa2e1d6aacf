#pragma once
#include "object/GlobalWorkingPlace.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The values of a producing type: the inputs of a cycle, the product and its amount.
class GlobalResProdBuilding : public GlobalWorkingPlace {
public:
    // (resource type, quantity) consumed by one cycle.
    std::shared_ptr<std::vector<std::pair<int32_t, float>>> resNeeded =
        std::make_shared<std::vector<std::pair<int32_t, float>>>();
    int32_t resType = -1;
    // The amount of a full cycle; 0 produces nothing.
    float productionSize = 0.f;
};
