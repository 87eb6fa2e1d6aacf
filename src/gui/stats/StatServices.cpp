#include "gui/stats/StatServices.h"

#include "util/Checks.h"

void StatServices::refresh() { FATAL_CHECK(false, "the services statistics tab is not built"); }
