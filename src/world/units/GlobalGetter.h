#pragma once
#include "world/units/GlobalUnit.h"

// A getter's tour limit in game days.
class GlobalGetter : public GlobalUnit {
public:
    float timeMax = 0.f;
};
