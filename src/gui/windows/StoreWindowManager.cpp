#include "gui/windows/StoreWindowManager.h"

StoreWindowManager::StoreWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
