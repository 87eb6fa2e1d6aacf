/*
 * Only constructs the window, handing the GUI manager to BuildingWindow.
 */
#include "gui/windows/NatureDecorationWindowManager.h"

NatureDecorationWindowManager::NatureDecorationWindowManager(GUIManager* gui) : BuildingWindow(gui) {}
