#include "gui/stats/StatWorkers.h"

StatWorkers::StatWorkers(GUIManager* gui) : WindowManager(gui) {}
