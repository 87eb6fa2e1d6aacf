#pragma once
#include "MapGenerator.h"

#include <string>

// The markers of the objects tileset: one 128 x 64 diamond per object, in catalogue order.
bool writeObjectMarkers(const std::string& path);

// A top view of a map for checking it by eye: every tile a square of its terrain colour,
// objects as dots, the entry in red.
bool writePreview(const GeneratedMap& map, const std::string& path);
