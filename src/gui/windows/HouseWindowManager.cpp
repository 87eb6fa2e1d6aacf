#include "gui/windows/HouseWindowManager.h"

HouseWindowManager::HouseWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
