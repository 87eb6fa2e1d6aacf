#pragma once
#include "object/GlobalWorkingPlace.h"

#include <cstdint>
#include <string>

// The values of a building that gathers a resource from objects of the map.
class GlobalCollectorBuilding : public GlobalWorkingPlace {
public:
    // The collector walker type.
    std::string unitProd;
    // Text a target's type name must contain.
    std::string targetID;
    int32_t resType = 0;
};
