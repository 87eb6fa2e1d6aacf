#pragma once
#include "world/units/GlobalUnit.h"

#include <cstdint>

// The values of a collector type.
class GlobalCollector : public GlobalUnit {
public:
    // Kept for the data; the collector's walk does not read it.
    int32_t distance = 0;
};
