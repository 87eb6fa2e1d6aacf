#pragma once
#include "gui/WindowManager.h"

class Settings;

// The main menu's options. Its layout is loaded; what it shows comes with its own work.
class OptionMenuManager : public WindowManager {
public:
    OptionMenuManager(GUIManager* gui, Settings* settings);
    // Fills the controls from the settings.
    void refreshFromSettings() {}

private:
    Settings* m_pSettings;
};
