#include "gui/windows/RoadWindowManager.h"

RoadWindowManager::RoadWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
