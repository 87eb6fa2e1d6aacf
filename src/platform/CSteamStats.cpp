#include "platform/CSteamStats.h"

#include "platform/CSteamAchievements.h"

#include <cstdio>
#include <cstring>

CSteamStats::CSteamStats(Stat_t* stats, int count)
    : m_iAppID(0), m_pStats(stats), m_iNumStats(count),
      m_callbackUserStatsReceived(this, &CSteamStats::onUserStatsReceived, k_iUserStatsReceived),
      m_callbackUserStatsStored(this, &CSteamStats::onUserStatsStored, k_iUserStatsStored) {
    m_iAppID = SteamUtils()->GetAppID();
    requestStats();
}

CSteamStats::~CSteamStats() = default;

bool CSteamStats::requestStats() { return requestUserStats(); }

Stat_t* CSteamStats::find(const char* name) {
    for (int i = 0; i < m_iNumStats; ++i)
        if (std::strcmp(m_pStats[i].m_pchStatName, name) == 0) return &m_pStats[i];
    return nullptr;
}

bool CSteamStats::storeStats() {
    if (!m_bInitialized) return false;
    for (int i = 0; i < m_iNumStats; ++i) {
        Stat_t& stat = m_pStats[i];
        switch (stat.m_eStatType) {
        case STAT_INT: SteamUserStats()->SetStat(stat.m_pchStatName, stat.m_iValue); break;
        case STAT_FLOAT: SteamUserStats()->SetStat(stat.m_pchStatName, stat.m_flValue); break;
        case STAT_AVGRATE:
            SteamUserStats()->UpdateAvgRateStat(stat.m_pchStatName, stat.m_flAvgNumerator, stat.m_flAvgDenominator);
            SteamUserStats()->GetStat(stat.m_pchStatName, &stat.m_flValue);
            break;
        }
    }
    return SteamUserStats()->StoreStats();
}

void CSteamStats::readStats() {
    for (int i = 0; i < m_iNumStats; ++i) {
        Stat_t& stat = m_pStats[i];
        if (stat.m_eStatType == STAT_INT) SteamUserStats()->GetStat(stat.m_pchStatName, &stat.m_iValue);
        else SteamUserStats()->GetStat(stat.m_pchStatName, &stat.m_flValue);
    }
}

void CSteamStats::onUserStatsReceived(UserStatsReceived_t* callback) {
    if (callback->m_nGameID != m_iAppID) return;
    if (callback->m_eResult != k_EResultOK) {
        storeDebugOutput("RequestStats - failed, %d\n", int(callback->m_eResult));
        return;
    }
    storeDebugOutput("Received stats and achievements from Steam\n");
    readStats();
    m_bInitialized = true;
}

void CSteamStats::onUserStatsStored(UserStatsStored_t* callback) {
    if (callback->m_nGameID != m_iAppID) return;
    if (callback->m_eResult == k_EResultOK) {
        storeDebugOutput("StoreStats - success\n");
    } else if (callback->m_eResult == k_EResultInvalidParam) {
        // Some values were refused: take back what the platform kept.
        storeDebugOutput("StoreStats - some failed to validate\n");
        readStats();
    } else {
        storeDebugOutput("StoreStats - failed, %d\n", int(callback->m_eResult));
    }
}
