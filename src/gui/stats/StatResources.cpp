#include "gui/stats/StatResources.h"

#include "util/Checks.h"

void StatResources::refresh() { FATAL_CHECK(false, "the resources statistics tab is not built"); }
