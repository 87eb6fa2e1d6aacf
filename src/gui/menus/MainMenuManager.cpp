#include "gui/menus/MainMenuManager.h"

MainMenuManager::MainMenuManager(GUIManager* gui) : WindowManager(gui) {}
