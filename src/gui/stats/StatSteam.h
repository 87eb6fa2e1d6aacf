#pragma once
#include "gui/WindowManager.h"

// Statistics tab: steam. Its layout is loaded; what it shows comes with its own work.
class StatSteam : public WindowManager {
public:
    explicit StatSteam(GUIManager* gui);
};
