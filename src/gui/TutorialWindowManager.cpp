#include "gui/TutorialWindowManager.h"

TutorialWindowManager::TutorialWindowManager(GUIManager* gui) : WindowManager(gui) {}

void TutorialWindowManager::start(int, int) {}
