#pragma once
#include "gui/WindowManager.h"

// The main menu's load window. Its layout is loaded; what it shows comes with its own work.
class LoadMenuWindowManager : public WindowManager {
public:
    explicit LoadMenuWindowManager(GUIManager* gui);
};
