#pragma once
#include "gui/windows/BuildingWindow.h"

// The wonder window. Its layout is loaded; what it shows comes with its own work.
class MonumentWindowManager : public BuildingWindow {
public:
    explicit MonumentWindowManager(GUIManager* gui);
};
