#pragma once
#include "util/int2.h"

// The eight directions shared by objects and walkers; the pair is the tile step.
enum Direction : int {
    North = 0,      // (0, -1)
    East = 1,       // (1, 0)
    South = 2,      // (0, 1)
    West = 3,       // (-1, 0)
    North_East = 4, // (1, -1)
    South_East = 5, // (1, 1)
    South_West = 6, // (-1, 1)
    North_West = 7, // (-1, -1)
};

// The direction of the signs of the step; (0, 0) gives North.
int directionFromDelta(int2 step);
// The tile step of a direction; a value outside 0..7 gives the no-position value, which
// callers must not mistake for North_West's step.
int2 deltaFromDirection(int direction);
