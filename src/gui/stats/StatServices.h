#pragma once
#include "gui/WindowManager.h"

// Statistics tab: services. Its layout is loaded; what it shows comes with its own work.
class StatServices : public WindowManager {
public:
    explicit StatServices(GUIManager* gui);
};
