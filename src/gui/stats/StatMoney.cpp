#include "gui/stats/StatMoney.h"

#include "util/Checks.h"

void StatMoney::refresh() { FATAL_CHECK(false, "the money statistics tab is not built"); }
