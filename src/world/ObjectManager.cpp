#include "world/ObjectManager.h"

ObjectManager* g_objectManager = nullptr;
