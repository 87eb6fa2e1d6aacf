#pragma once
#include "world/units/GlobalUnit.h"

#include <cstdint>

// The level of every path a follower plans.
class GlobalFollower : public GlobalUnit {
public:
    int32_t blocker = 0;
};
