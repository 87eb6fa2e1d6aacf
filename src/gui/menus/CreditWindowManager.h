#pragma once
#include "gui/WindowManager.h"

// The credits. Its layout is loaded; what it shows comes with its own work.
class CreditWindowManager : public WindowManager {
public:
    explicit CreditWindowManager(GUIManager* gui);
    void showFirstPage() {}
    void showCurrentPage() {}
};
