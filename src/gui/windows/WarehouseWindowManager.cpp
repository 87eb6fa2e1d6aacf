#include "gui/windows/WarehouseWindowManager.h"

WarehouseWindowManager::WarehouseWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
