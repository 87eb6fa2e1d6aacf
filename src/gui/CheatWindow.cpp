#include "gui/CheatWindow.h"

#include <CEGUI/CEGUI.h>

CheatWindow::CheatWindow(GUIManager* gui) : WindowManager(gui) {}

void CheatWindow::init(const std::string& layout) {
    WindowManager::init(layout);
    m_pRoot->hide();
}

void CheatWindow::activate() {
    if (CEGUI::Window* box = findChild(ChildPaths::Edit)) box->activate();
}

bool CheatWindow::isHit(const CEGUI::Vector2f& point) const {
    const CEGUI::Window* bar = findChild(ChildPaths::Bar);
    return isVisible() && bar && bar->isHit(point, false);
}
