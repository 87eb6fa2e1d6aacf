#include "gui/stats/StatSteam.h"

StatSteam::StatSteam(GUIManager* gui) : WindowManager(gui) {}
