#include "gui/stats/StatResources.h"

StatResources::StatResources(GUIManager* gui) : WindowManager(gui) {}
