#pragma once
#include "gui/menus/LoadWindow.h"

// The load window of a running mission, opened from the in-game menu.
class LoadInGameWindowManager : public LoadWindow {
public:
    explicit LoadInGameWindowManager(GUIManager* gui);

protected:
    void leave() override;
    void afterLoad() override;
};
