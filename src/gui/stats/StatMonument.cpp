#include "gui/stats/StatMonument.h"

#include "util/Checks.h"

void StatMonument::refresh() { FATAL_CHECK(false, "the wonders statistics tab is not built"); }
