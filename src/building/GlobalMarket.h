#pragma once
#include "building/GlobalUnitProdBuilding.h"

#include <memory>
#include <vector>

// The values of a market type, one entry per resource type.
class GlobalMarket : public GlobalUnitProdBuilding {
public:
    // Share of the stock capacity below which a resource is short.
    std::shared_ptr<std::vector<float>> percent = std::make_shared<std::vector<float>>();
    // Least city-wide quantity that makes a trip worth it; also what a storage must give.
    std::shared_ptr<std::vector<float>> minQtyToGet = std::make_shared<std::vector<float>>();
};
