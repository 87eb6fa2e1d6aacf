#include "gui/menus/OptionsInGameManager.h"

OptionsInGameManager::OptionsInGameManager(GUIManager* gui, Settings* settings) : WindowManager(gui), m_pSettings(settings) {}
