#pragma once
#include "gui/menus/LoadWindow.h"

// The load window of the main menu.
class LoadMenuWindowManager : public LoadWindow {
public:
    explicit LoadMenuWindowManager(GUIManager* gui);

protected:
    void leave() override;
};
