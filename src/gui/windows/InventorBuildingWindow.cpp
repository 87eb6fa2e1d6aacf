#include "gui/windows/InventorBuildingWindow.h"

InventorBuildingWindow::InventorBuildingWindow(GUIManager* gui) : BuildingWindow(gui) {}
