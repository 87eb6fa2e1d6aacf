#pragma once
#include "object/GlobalObject.h"

#include <cstdint>
#include <memory>
#include <vector>

// The values of a building type (placement, cost, influence, flags).
class GlobalBuilding : public GlobalObject {
public:
    // Influence on the footprint (entry 0) and on the d-th ring around it (entry d).
    std::shared_ptr<std::vector<int32_t>> allure = std::make_shared<std::vector<int32_t>>();
    bool destructible = true;
    bool transition = true;
    bool collapse = true;
    bool remains = true;
    int32_t cost = 0;
    // The placement rule: {kind, first values, second values}.
    int32_t blockerKind = 0;
    std::vector<int32_t> blockerFirst;
    std::vector<int32_t> blockerSecond;
    int2 buildingSize{1, 1};
    int32_t nbLimit = -1; // -1: no limit
    int32_t blockerType = 5;
    int32_t tileType = 0;
};
