#pragma once
#include "gui/WindowManager.h"

// Statistics tab: wonders. Its layout is loaded; what it shows comes with its own work.
class StatMonument : public WindowManager {
public:
    explicit StatMonument(GUIManager* gui);
};
