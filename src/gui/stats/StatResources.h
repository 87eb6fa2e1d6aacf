#pragma once
#include "gui/WindowManager.h"

// Statistics tab: resources. Its layout is loaded; what it shows comes with its own work.
class StatResources : public WindowManager {
public:
    explicit StatResources(GUIManager* gui);
    void refresh() {}
};
