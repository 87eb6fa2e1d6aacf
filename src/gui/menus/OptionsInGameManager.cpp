/*
 * Runs the shared options controls during a mission and, on Return, brings back the in-game menu
 * with its bars.
 */
#include "gui/menus/OptionsInGameManager.h"

#include "gui/GUIManager.h"

OptionsInGameManager::OptionsInGameManager(GUIManager* gui, Settings* settings) : OptionsWindow(gui, settings, "") {}

void OptionsInGameManager::init(const std::string& layout) {
    // The controls are not filled here; that takes a call of refreshFromSettings.
    OptionsWindow::init(layout);
    setVisible(true);
}

void OptionsInGameManager::goBack() {
    showMessage("");
    m_pGUI->showOnly("MenuInGame");
    // The bars are added after showOnly has switched to the menu.
    m_pGUI->showWindow("TopBar");
    m_pGUI->showWindow("BotBar");
    m_pGUI->reshowBuildingWindow();
}

bool OptionsInGameManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == ChildPaths::ReturnButton) {
        goBack();
        return true;
    }
    if (name == ChildPaths::ApplyButton) {
        applySettings();
        return true;
    }
    return false;
}
