#pragma once
#include "object/GlobalWorkingPlace.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The values of a wonder type, per level from 0: what a level needs in all, its steps, its
// staff, its allure and what each step switches on its image.
class GlobalMonument : public GlobalWorkingPlace {
public:
    // (part or sub-sprite name, on) pairs of one step.
    using StepSwitches = std::vector<std::pair<std::string, bool>>;

    std::vector<std::vector<std::pair<int32_t, float>>> levelNeeds;
    std::vector<int32_t> levelStep;
    std::vector<int32_t> levelWorkers;
    std::vector<std::vector<StepSwitches>> stepAnim;
    std::vector<std::vector<StepSwitches>> stepSubSprite;
    // The allure of the monument's own tiles, then of each ring outward.
    std::vector<std::shared_ptr<std::vector<int32_t>>> levelAllure;
    // The shortest of levelWorkers, levelNeeds and levelAllure.
    int32_t levelCount = 0;
    float effectValue = 0.f;
    float scoreBonus = 0.f;
    // The unique resource an inventor workshop makes for it: type, days, sponsors needed.
    std::array<int32_t, 3> uniqueRes{0, 0, 0};

    int32_t stepsOf(int level) const {
        return level >= 0 && level < int(levelStep.size()) ? levelStep[size_t(level)] : 1;
    }
};
