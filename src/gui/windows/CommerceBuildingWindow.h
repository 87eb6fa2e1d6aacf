#pragma once
#include "gui/windows/BuildingWindow.h"

// The trading post window. Its layout is loaded; what it shows comes with its own work.
class CommerceBuildingWindow : public BuildingWindow {
public:
    explicit CommerceBuildingWindow(GUIManager* gui);
    void hideResourceRows() {}
    void selectImportTab() {}
    void destroyCityRows() {}
    void buildCityRows() {}
};
