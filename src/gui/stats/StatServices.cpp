#include "gui/stats/StatServices.h"

StatServices::StatServices(GUIManager* gui) : WindowManager(gui) {}
