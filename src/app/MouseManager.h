#pragma once

// The mouse. Not built yet.
class MouseManager {
public:
    MouseManager() = default;
    ~MouseManager() = default;
};

extern MouseManager* g_mouseManager;
