#include "gui/menus/OptionMenuManager.h"

OptionMenuManager::OptionMenuManager(GUIManager* gui, Settings* settings) : WindowManager(gui), m_pSettings(settings) {}
