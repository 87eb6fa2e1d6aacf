#include "scene/HeadlessSceneDrawing.h"

#include "util/Checks.h"

// Fails the fatal check on each call, whatever the arguments.
void HeadlessSceneDrawing::draw(Scene&, bool) const { FATAL_CHECK(false, "a headless scene is never drawn"); }
