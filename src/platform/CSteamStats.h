#pragma once
#include "platform/SteamApi.h"

enum EStatTypes { STAT_INT = 0, STAT_FLOAT = 1, STAT_AVGRATE = 2 };

// One statistic of the table.
struct Stat_t {
    int m_ID;
    EStatTypes m_eStatType;
    const char* m_pchStatName;
    int m_iValue;
    float m_flValue;
    float m_flAvgNumerator;
    float m_flAvgDenominator;
};

// The statistics of the table on the store platform: read when the platform answers, written
// back whole on every store.
class CSteamStats {
public:
    CSteamStats(Stat_t* stats, int count);
    ~CSteamStats();
    CSteamStats(const CSteamStats&) = delete;
    CSteamStats& operator=(const CSteamStats&) = delete;

    bool requestStats();
    bool isReady() const { return m_bInitialized; }
    // Writes every statistic by its type and stores, when ready.
    bool storeStats();
    // The statistic of that api name, null when the table has none.
    Stat_t* find(const char* name);

    void onUserStatsReceived(UserStatsReceived_t* callback);
    void onUserStatsStored(UserStatsStored_t* callback);

private:
    void readStats();

    uint64 m_iAppID;
    Stat_t* m_pStats;
    int m_iNumStats;
    bool m_bInitialized = false;
    CCallback<CSteamStats, UserStatsReceived_t> m_callbackUserStatsReceived;
    CCallback<CSteamStats, UserStatsStored_t> m_callbackUserStatsStored;
};
