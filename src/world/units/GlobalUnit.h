#pragma once
#include "object/GlobalObject.h"

#include <cstdint>
#include <string>

// The values every walker of one type shares.
class GlobalUnit : public GlobalObject {
public:
    // Pixels per game day: a unit covers speed x 64 of them.
    float speed = 0.f;
    int32_t followerCount = 0;
    std::string followerType;
};
