#pragma once
#include "Synth.h"

#include <string>
#include <vector>

// One generated sound effect: its file name without extension and its samples.
struct Effect {
    std::string file;
    Samples samples;
};

// Every sound effect of the game, at the given rate.
std::vector<Effect> makeEffects(int rate);
