#include "gui/stats/StatCityStat.h"

StatCityStat::StatCityStat(GUIManager* gui) : WindowManager(gui) {}
