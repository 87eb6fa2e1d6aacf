#pragma once
#include "object/GlobalBuilding.h"

#include <cstdint>
#include <utility>
#include <vector>

// What a house needs to stand at a level. type: 0 kinds of food left after the meal >= a of
// the last pair; 1 every pair's gauge (a) at b or more; 2 every pair's resource (a) can be
// given b times; 3 inhabitants >= a; 4 allure >= a; 5 kinds of alcohol (poor house); 6 never.
struct LevelNeed {
    int type = 6;
    std::vector<std::pair<int, int>> pairs;
};

// The values of a house type; the per-level tables are indexed by level from 0.
class GlobalHouse : public GlobalBuilding {
public:
    float delayChangeLevel = 30.f;
    int32_t collapseLevelMin = 0;
    int32_t ghostFloor = 0;
    int32_t ghostRiskMax = 0;
    int32_t ghostTransRisk = 0;
    int32_t ghostTransDist = 0;
    int32_t ghostTransLevelMin = 0;
    float ghostTimerLevelDown = 0.f;
    int32_t ghostLevelDownMin = 0;
    std::vector<int32_t> habitantMax;
    // Eaten (drunk, used) per 30 days.
    std::vector<float> foodDec;
    std::vector<float> alcoholDec;
    std::vector<float> utensilDec;
    // Tax of a full house.
    std::vector<float> taxLevel;
    // (need type, daily loss) of each gauge kind.
    std::vector<std::pair<int, float>> gaugeNeedDec;
    // Per level, the stock slot size of every resource type.
    std::vector<std::vector<float>> inventoryQtyLevel;
    std::vector<std::vector<LevelNeed>> levelNeed;
};
