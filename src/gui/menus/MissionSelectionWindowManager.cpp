#include "gui/menus/MissionSelectionWindowManager.h"

MissionSelectionWindowManager::MissionSelectionWindowManager(GUIManager* gui) : WindowManager(gui) {}
