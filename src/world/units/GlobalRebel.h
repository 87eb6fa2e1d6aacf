#pragma once
#include "world/units/GlobalUnit.h"

// The values of a rebel type.
class GlobalRebel : public GlobalUnit {
public:
    // The change of happiness, and for how many days, when a rebel wrecks a rebel target.
    float happinessBonus = 0.f;
    float happinessDuration = 0.f;
};
