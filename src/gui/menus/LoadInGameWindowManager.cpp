#include "gui/menus/LoadInGameWindowManager.h"

#include <CEGUI/CEGUI.h>

LoadInGameWindowManager::LoadInGameWindowManager(GUIManager* gui) : WindowManager(gui) {}

int2 LoadInGameWindowManager::getSaveImageSize() const {
    const CEGUI::Window* image = findChild("Decoration_Load/Image_Save");
    if (!image) return int2(0, 0);
    const CEGUI::Sizef size = image->getPixelSize();
    return int2(int(size.d_width), int(size.d_height));
}
