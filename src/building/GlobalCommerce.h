#pragma once
#include "object/GlobalWorkingPlace.h"
#include "util/int2.h"

// The values of the trading post type.
class GlobalCommerce : public GlobalWorkingPlace {
public:
    // Days after the season start before the first caravan may leave.
    int32_t daysBeforeSend = 30;
    // Days over which the season's caravans are spread.
    int32_t daysForSending = 30;
    // Subtracted from the building's tile: where export caravans appear.
    int2 posDeparture{0, 0};
    // Subtracted from the building's tile: where import caravans land.
    int2 posArrived{0, 0};
};
