#pragma once
#include "gui/WindowManager.h"
#include "util/int2.h"

// The load window inside a mission. Its layout is loaded; what it shows comes with its own work.
class LoadInGameWindowManager : public WindowManager {
public:
    explicit LoadInGameWindowManager(GUIManager* gui);
    // Pixel size of the save thumbnail image at the current screen size.
    int2 getSaveImageSize() const;
    std::vector<std::string> requiredChildren() const override { return {"Decoration_Load/Image_Save"}; }
};
