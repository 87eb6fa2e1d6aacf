#pragma once
#include "gui/windows/BuildingWindow.h"

// The town hall window. Its layout is loaded; what it shows comes with its own work.
class TownhallWindowManager : public BuildingWindow {
public:
    explicit TownhallWindowManager(GUIManager* gui);
};
