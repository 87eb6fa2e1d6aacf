#pragma once
#include "gui/windows/BuildingWindow.h"

// The production window. Its layout is loaded; what it shows comes with its own work.
class ProductionWindowManager : public BuildingWindow {
public:
    explicit ProductionWindowManager(GUIManager* gui);
};
