#pragma once
#include "platform/SteamApi.h"

// One achievement of the table, addressed by its index (id equals the index).
struct Achievement_t {
    int m_eAchievementID;
    const char* m_pchAchievementID; // the platform's api name; null for the unused index
    char m_rgchName[128];
    char m_rgchDescription[256];
    bool m_bAchieved;
    int m_iIconImage;
};

// The achievements of the table on the store platform: asks for their state when a user is
// logged on, and unlocks them once the platform has answered.
class CSteamAchievements {
public:
    CSteamAchievements(Achievement_t* achievements, int count);
    ~CSteamAchievements();
    CSteamAchievements(const CSteamAchievements&) = delete;
    CSteamAchievements& operator=(const CSteamAchievements&) = delete;

    bool requestStats();
    bool isReady() const { return m_bInitialized; }
    // Marks the entry achieved, sets it on the platform and stores, when ready.
    bool setAchievement(int index);
    // The same without the ready test.
    bool setAchievementNow(int index);
    bool isAchieved(int index) const;
    const Achievement_t& get(int index) const { return m_pAchievements[index]; }
    int count() const { return m_iNumAchievements; }

    void onUserStatsReceived(UserStatsReceived_t* callback);
    void onUserStatsStored(UserStatsStored_t* callback);
    void onAchievementStored(UserAchievementStored_t* callback);

private:
    uint64 m_iAppID;
    Achievement_t* m_pAchievements;
    int m_iNumAchievements;
    bool m_bInitialized = false;
    CCallback<CSteamAchievements, UserStatsReceived_t> m_callbackUserStatsReceived;
    CCallback<CSteamAchievements, UserStatsStored_t> m_callbackUserStatsStored;
    CCallback<CSteamAchievements, UserAchievementStored_t> m_callbackAchievementStored;
};

// The platform's debug texts (a debugger's output): written to standard error only when
// $GEARHAVEN_STORE_DEBUG is set; the second with a result code put into the format's %d.
void storeDebugOutput(const char* text);
void storeDebugOutput(const char* format, int result);
// Asks the platform for the player's statistics and achievements when a user is logged on.
bool requestUserStats();
