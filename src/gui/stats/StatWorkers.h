#pragma once
#include "gui/WindowManager.h"

// Statistics tab: workers. Its layout is loaded; what it shows comes with its own work.
class StatWorkers : public WindowManager {
public:
    explicit StatWorkers(GUIManager* gui);
};
