/*
 * Converts between tile steps and the eight directions.
 */
#include "object/Direction.h"

namespace {
int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
} // namespace

int directionFromDelta(int2 step) {
    // Only the signs count, so a step of (5, -2) becomes (1, -1) and gives North_East.
    const int dx = sign(step.x), dy = sign(step.y);
    if (dx == 0) return dy > 0 ? South : North;
    if (dy == 0) return dx > 0 ? East : West;
    if (dx > 0) return dy < 0 ? North_East : South_East;
    return dy < 0 ? North_West : South_West;
}

int2 deltaFromDirection(int direction) {
    // The entries follow the enum's numbering.
    static const int2 steps[8] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    if (direction < 0 || direction > 7) return NO_POSITION;
    return steps[direction];
}
