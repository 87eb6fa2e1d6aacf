#pragma once
#include "gui/windows/BuildingWindow.h"

// The window of nature decorations. Its layout is loaded; what it shows comes with its own work.
class NatureDecorationWindowManager : public BuildingWindow {
public:
    explicit NatureDecorationWindowManager(GUIManager* gui);
};
