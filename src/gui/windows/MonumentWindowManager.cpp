#include "gui/windows/MonumentWindowManager.h"

MonumentWindowManager::MonumentWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
