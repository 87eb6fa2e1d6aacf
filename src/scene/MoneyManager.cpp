#include "scene/MoneyManager.h"

MoneyManager* g_moneyManager = nullptr;
