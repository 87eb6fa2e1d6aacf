#pragma once
#include "gui/WindowManager.h"

// Statistics tab: money. Its layout is loaded; what it shows comes with its own work.
class StatMoney : public WindowManager {
public:
    explicit StatMoney(GUIManager* gui);
};
