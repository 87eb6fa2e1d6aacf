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

void LoadInGameWindowManager::afterLoad() { m_pGUI->resumeTime(); }
