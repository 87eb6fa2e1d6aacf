#pragma once
#include "gui/WindowManager.h"

// The main menu. Its layout is loaded; what it shows comes with its own work.
class MainMenuManager : public WindowManager {
public:
    explicit MainMenuManager(GUIManager* gui);
};
