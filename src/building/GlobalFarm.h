#pragma once
#include "building/GlobalResProdBuilding.h"
#include "util/Date.h"

#include <cstdint>

// The values of a farm type: its season and its fields. daysToProd is the season's length.
class GlobalFarm : public GlobalResProdBuilding {
public:
    Date dateStart{1, 1, 0};
    Date dateEnd{1, 1, 0};
    int32_t nbParts = 0;
};
