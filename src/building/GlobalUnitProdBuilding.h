#pragma once
#include "building/GlobalResProdBuilding.h"

#include <string>

// The values of a building that sends its one walker out.
class GlobalUnitProdBuilding : public GlobalResProdBuilding {
public:
    // The walker type it sends.
    std::string unitProd;
};
