#include "gui/menus/SaveInGameWindowManager.h"

SaveInGameWindowManager::SaveInGameWindowManager(GUIManager* gui) : WindowManager(gui) {}
