#pragma once
#include "gui/WindowManager.h"

// The save window. Its layout is loaded; what it shows comes with its own work.
class SaveInGameWindowManager : public WindowManager {
public:
    explicit SaveInGameWindowManager(GUIManager* gui);
};
