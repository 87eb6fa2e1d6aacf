#include "gui/windows/UnitProdWindowManager.h"

UnitProdWindowManager::UnitProdWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
