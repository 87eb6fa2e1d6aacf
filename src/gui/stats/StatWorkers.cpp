#include "gui/stats/StatWorkers.h"

#include "util/Checks.h"

void StatWorkers::refresh() { FATAL_CHECK(false, "the workers statistics tab is not built"); }
