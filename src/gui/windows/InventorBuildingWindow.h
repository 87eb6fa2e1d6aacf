#pragma once
#include "gui/windows/BuildingWindow.h"

// The inventor's workshop window. Its layout is loaded; what it shows comes with its own work.
class InventorBuildingWindow : public BuildingWindow {
public:
    explicit InventorBuildingWindow(GUIManager* gui);
};
