#include "gui/windows/ProductionWindowManager.h"

ProductionWindowManager::ProductionWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
