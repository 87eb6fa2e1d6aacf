#pragma once
#include "object/GlobalHouse.h"

#include <vector>

// The rich house's goods: jewels and elegant outfits used per 30 days at each level.
class GlobalHouseRich : public GlobalHouse {
public:
    std::vector<float> jewelDec;
    std::vector<float> elegantOutfitDec;
};
