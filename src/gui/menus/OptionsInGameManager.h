#pragma once
#include "gui/WindowManager.h"

class Settings;

// The options inside a mission. Its layout is loaded; what it shows comes with its own work.
class OptionsInGameManager : public WindowManager {
public:
    OptionsInGameManager(GUIManager* gui, Settings* settings);

private:
    Settings* m_pSettings;
};
