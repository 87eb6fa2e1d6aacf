#pragma once
#include "gui/WindowManager.h"

#include <string>

// The mission briefing. Its layout is loaded; what it shows comes with its own work.
class MissionInformationsWindow : public WindowManager {
public:
    explicit MissionInformationsWindow(GUIManager* gui);
    void refresh(int, const std::string&) {}
};
