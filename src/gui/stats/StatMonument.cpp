#include "gui/stats/StatMonument.h"

StatMonument::StatMonument(GUIManager* gui) : WindowManager(gui) {}
