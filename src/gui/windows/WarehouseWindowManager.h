#pragma once
#include "gui/windows/BuildingWindow.h"

// The warehouse window. Its layout is loaded; what it shows comes with its own work.
class WarehouseWindowManager : public BuildingWindow {
public:
    explicit WarehouseWindowManager(GUIManager* gui);
    void resetScroll() {}
};
