#pragma once
#include "Canvas.h"

#include <string>
#include <vector>

// The characters who speak in the mission briefings and notices: a bust in a round brass
// frame, size x size pixels.
Canvas portrait(const std::string& who, int size);
// The characters drawn, by image name in the "Portraits" image set.
std::vector<std::string> portraitNames();
