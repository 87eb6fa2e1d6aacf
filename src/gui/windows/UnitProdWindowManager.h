#pragma once
#include "gui/windows/BuildingWindow.h"

// The window of unit-producing buildings. Its layout is loaded; what it shows comes with its own work.
class UnitProdWindowManager : public BuildingWindow {
public:
    explicit UnitProdWindowManager(GUIManager* gui);
};
