#include "gui/windows/TownhallWindowManager.h"

TownhallWindowManager::TownhallWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
