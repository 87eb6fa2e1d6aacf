#include "platform/SteamManager.h"

SteamManager* g_steamManager = nullptr;
