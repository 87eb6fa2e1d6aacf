#pragma once
#include "util/int2.h"
#include "util/int3.h"

// One frame of an animation, in atlas pixels: its number in the sequence, its drawn size,
// its cell (left edge, bottom edge, texture number) and the trim rectangle of the image.
struct AnimationFrame {
    int number = 0;
    int2 size;
    int3 cell;
    int frameX = 0;
    int frameY = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};

// The sort order of the frames: ascending number.
inline bool compareFrameNumber(const AnimationFrame* a, const AnimationFrame* b) { return a->number < b->number; }
