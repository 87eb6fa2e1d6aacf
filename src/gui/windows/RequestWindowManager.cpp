#include "gui/windows/RequestWindowManager.h"

#include <CEGUI/CEGUI.h>

RequestWindowManager::RequestWindowManager(GUIManager* gui) : WindowManager(gui) {}

void RequestWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    m_pRoot->hide();
}

void RequestWindowManager::showPanel(int, const std::string& text) {
    setChildText(text, ChildPaths::Text);
    m_pRoot->show();
}
