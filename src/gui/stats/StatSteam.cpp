#include "gui/stats/StatSteam.h"

#include "util/Checks.h"

void StatSteam::refresh() { FATAL_CHECK(false, "the steam statistics tab is not built"); }
