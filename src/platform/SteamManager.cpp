#include "platform/SteamManager.h"

#include "platform/SteamApi.h"

#include <cstdint>

SteamManager* g_steamManager = nullptr;

void countStoreStatistic(const char* name) {
    ISteamUserStats* stats = g_steamManager ? SteamUserStats() : nullptr;
    std::int32_t count = 0;
    if (!stats || !stats->GetStat(name, &count)) return;
    stats->SetStat(name, count + 1);
    stats->StoreStats();
}
