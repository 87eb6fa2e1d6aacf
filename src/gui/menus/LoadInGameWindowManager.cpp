#include "gui/menus/LoadInGameWindowManager.h"

#include "gui/GUIManager.h"

LoadInGameWindowManager::LoadInGameWindowManager(GUIManager* gui)
    : LoadWindow(gui, "", "TextureForLoadInGame", "ImageLoadInGame") {}

void LoadInGameWindowManager::leave() {
    m_pGUI->showOnly("MenuInGame");
    m_pGUI->showWindow("TopBar");
    m_pGUI->showWindow("BotBar");
    m_pGUI->reshowBuildingWindow();
}

// The menu closes with the load; a pause the player made before is the new city's too.
void LoadInGameWindowManager::afterLoad() { m_pGUI->resumeGameTime(GUIManager::kMenuPause); }
