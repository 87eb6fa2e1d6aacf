#pragma once
#include "gui/windows/BuildingWindow.h"

// The road window (also the bare tile with walkers). Its layout is loaded; what it shows comes with its own work.
class RoadWindowManager : public BuildingWindow {
public:
    explicit RoadWindowManager(GUIManager* gui);
};
