#include "gui/menus/MissionInformationsWindow.h"

MissionInformationsWindow::MissionInformationsWindow(GUIManager* gui) : WindowManager(gui) {}
