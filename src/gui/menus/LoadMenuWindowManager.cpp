#include "gui/menus/LoadMenuWindowManager.h"

LoadMenuWindowManager::LoadMenuWindowManager(GUIManager* gui) : WindowManager(gui) {}
