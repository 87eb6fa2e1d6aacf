/*
 * Ties the shared load window to the main menu: its prefix, images and way back.
 */
#include "gui/menus/LoadMenuWindowManager.h"

#include "gui/GUIManager.h"

LoadMenuWindowManager::LoadMenuWindowManager(GUIManager* gui)
    : LoadWindow(gui, "Image_Background/", "TextureForLoadMenu", "ImageLoadMenu") {}

void LoadMenuWindowManager::leave() { m_pGUI->showOnly("MainMenu"); }
