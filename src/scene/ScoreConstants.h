#pragma once
#include <vector>

// The scene's score settings, read from the script when a scene starts. Not read yet: all
// zero.
struct ScoreConstants {
    float dailyBonus = 0.f;
    float scoreTimeMin = 0.f;
    float scoreTimeMax = 0.f;
    float scoreTimePerfect = 0.f;
    float scoreHousePoorMax = 0.f;
    float scoreHouseRichMax = 0.f;
    float scoreMoneyDivisor = 0.f;
    float scoreBuildingDivisor = 0.f;
    std::vector<float> scoreDifficultyMulti;
};
