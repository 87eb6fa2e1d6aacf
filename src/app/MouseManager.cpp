#include "app/MouseManager.h"

MouseManager* g_mouseManager = nullptr;
