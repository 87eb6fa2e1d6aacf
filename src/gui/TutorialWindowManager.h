#pragma once
#include "gui/WindowManager.h"

// The tutorial pages. Its layout is loaded; the pages come with their own work.
class TutorialWindowManager : public WindowManager {
public:
    explicit TutorialWindowManager(GUIManager* gui);
    void start(int mission, int step);
};
