#include "gui/windows/CommerceBuildingWindow.h"

CommerceBuildingWindow::CommerceBuildingWindow(GUIManager* gui) : BuildingWindow(gui) {}
