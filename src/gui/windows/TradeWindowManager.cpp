#include "gui/windows/TradeWindowManager.h"

TradeWindowManager::TradeWindowManager(GUIManager* gui) : WindowManager(gui) {}
