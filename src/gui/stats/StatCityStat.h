#pragma once
#include "gui/WindowManager.h"

// Statistics tab: the city. Its layout is loaded; what it shows comes with its own work.
class StatCityStat : public WindowManager {
public:
    explicit StatCityStat(GUIManager* gui);
};
