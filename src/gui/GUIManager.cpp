#include "gui/GUIManager.h"

GUIManager* g_guiManager = nullptr;
