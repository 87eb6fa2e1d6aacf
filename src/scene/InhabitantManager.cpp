#include "scene/InhabitantManager.h"

InhabitantManager* g_inhabitantManager = nullptr;
