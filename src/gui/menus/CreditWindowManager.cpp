#include "gui/menus/CreditWindowManager.h"

CreditWindowManager::CreditWindowManager(GUIManager* gui) : WindowManager(gui) {}
