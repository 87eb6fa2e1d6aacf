#pragma once
#include "gui/WindowManager.h"

// The world-map trade screen. Its layout is loaded; what it shows comes with its own work.
class TradeWindowManager : public WindowManager {
public:
    explicit TradeWindowManager(GUIManager* gui);
    void reset() {}
    void selectDefaultCity() {}
    void refresh() {}
    void showCity() {}
};
