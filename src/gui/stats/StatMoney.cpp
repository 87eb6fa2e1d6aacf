#include "gui/stats/StatMoney.h"

StatMoney::StatMoney(GUIManager* gui) : WindowManager(gui) {}
