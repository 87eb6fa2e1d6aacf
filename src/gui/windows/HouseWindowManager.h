#pragma once
#include "gui/windows/BuildingWindow.h"

// The house window. Its layout is loaded; what it shows comes with its own work.
class HouseWindowManager : public BuildingWindow {
public:
    explicit HouseWindowManager(GUIManager* gui);
    void playSelectionSound() {}
};
