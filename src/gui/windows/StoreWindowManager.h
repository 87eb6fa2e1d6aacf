#pragma once
#include "gui/windows/BuildingWindow.h"

// The store window. Its layout is loaded; what it shows comes with its own work.
class StoreWindowManager : public BuildingWindow {
public:
    explicit StoreWindowManager(GUIManager* gui);
    void resetScroll() {}
};
