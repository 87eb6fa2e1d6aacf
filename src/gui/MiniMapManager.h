#pragma once
#include "util/int2.h"

// The minimap picture of the bottom bar. Not built yet: it draws nothing, and its getters
// describe an empty image.
class MiniMapManager {
public:
    int2 getImageOffset() const { return int2(0, 0); }
    int2 getWidgetPosition() const { return int2(0, 0); }
    int getImageSize() const { return 0; }
};
