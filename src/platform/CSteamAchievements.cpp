#include "platform/CSteamAchievements.h"

#include <cstdio>
#include <cstdlib>

void storeDebugOutput(const char* text) {
    if (std::getenv("GEARHAVEN_STORE_DEBUG")) std::fputs(text, stderr);
}

void storeDebugOutput(const char* format, int result) {
    char text[64];
    std::snprintf(text, sizeof text, format, result);
    storeDebugOutput(text);
}

bool requestUserStats() {
    if (!SteamUserStats() || !SteamUser() || !SteamUser()->BLoggedOn()) return false;
    return SteamUserStats()->RequestCurrentStats();
}

CSteamAchievements::CSteamAchievements(Achievement_t* achievements, int count)
    : m_iAppID(0), m_pAchievements(achievements), m_iNumAchievements(count),
      m_callbackUserStatsReceived(this, &CSteamAchievements::onUserStatsReceived, k_iUserStatsReceived),
      m_callbackUserStatsStored(this, &CSteamAchievements::onUserStatsStored, k_iUserStatsStored),
      m_callbackAchievementStored(this, &CSteamAchievements::onAchievementStored, k_iUserAchievementStored) {
    m_iAppID = SteamUtils()->GetAppID();
    requestStats();
}

CSteamAchievements::~CSteamAchievements() = default;

bool CSteamAchievements::requestStats() { return requestUserStats(); }

bool CSteamAchievements::setAchievement(int index) { return m_bInitialized && setAchievementNow(index); }

bool CSteamAchievements::setAchievementNow(int index) {
    if (index < 0 || index >= m_iNumAchievements || !m_pAchievements[index].m_pchAchievementID) return false;
    m_pAchievements[index].m_bAchieved = true;
    SteamUserStats()->SetAchievement(m_pAchievements[index].m_pchAchievementID);
    return SteamUserStats()->StoreStats();
}

bool CSteamAchievements::isAchieved(int index) const {
    return index >= 0 && index < m_iNumAchievements && m_pAchievements[index].m_bAchieved;
}

void CSteamAchievements::onUserStatsReceived(UserStatsReceived_t* callback) {
    if (callback->m_nGameID != m_iAppID) return;
    if (callback->m_eResult != k_EResultOK) {
        storeDebugOutput("RequestStats - failed, %d\n", int(callback->m_eResult));
        return;
    }
    storeDebugOutput("Received stats and achievements from Steam\n");
    m_bInitialized = true;
    for (int i = 0; i < m_iNumAchievements; ++i) {
        Achievement_t& a = m_pAchievements[i];
        if (!a.m_pchAchievementID) continue;
        SteamUserStats()->GetAchievement(a.m_pchAchievementID, &a.m_bAchieved);
        std::snprintf(a.m_rgchName, sizeof a.m_rgchName, "%s",
                      SteamUserStats()->GetAchievementDisplayAttribute(a.m_pchAchievementID, "name"));
        std::snprintf(a.m_rgchDescription, sizeof a.m_rgchDescription, "%s",
                      SteamUserStats()->GetAchievementDisplayAttribute(a.m_pchAchievementID, "desc"));
    }
}

void CSteamAchievements::onUserStatsStored(UserStatsStored_t* callback) {
    if (callback->m_nGameID != m_iAppID) return;
    if (callback->m_eResult == k_EResultOK) {
        storeDebugOutput("Stored stats for Steam\n");
        return;
    }
    storeDebugOutput("StatsStored - failed, %d\n", int(callback->m_eResult));
}

void CSteamAchievements::onAchievementStored(UserAchievementStored_t* callback) {
    if (callback->m_nGameID == m_iAppID) storeDebugOutput("Stored Achievement for Steam\n");
}
