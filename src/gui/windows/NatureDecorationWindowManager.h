#pragma once
#include "gui/windows/BuildingWindow.h"

// The window of ruins and plain buildings (trees, scenery, bridges): the frame alone, with
// the name, the description block and the closing hint.
class NatureDecorationWindowManager : public BuildingWindow {
public:
    explicit NatureDecorationWindowManager(GUIManager* gui);

    const char* kindTag() const override { return "NatureDecoration"; }
    std::string hitArea() const override { return "NatureWindowBuildingWindow"; }
};
