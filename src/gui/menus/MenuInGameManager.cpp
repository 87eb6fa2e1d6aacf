#include "gui/menus/MenuInGameManager.h"

#include <CEGUI/CEGUI.h>

MenuInGameManager::MenuInGameManager(GUIManager* gui) : WindowManager(gui) {}

bool MenuInGameManager::isHit(const CEGUI::Vector2f& point) const {
    const CEGUI::Window* panel = findChild("Decoration_Menu");
    return isVisible() && panel && panel->isHit(point, false);
}
