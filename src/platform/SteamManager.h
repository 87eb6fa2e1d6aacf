#pragma once
#include "platform/CSteamAchievements.h"
#include "platform/CSteamStats.h"
#include "scene/StoreStatistics.h"
#include "util/ISerializable.h"

#include <array>
#include <string>
#include <vector>

template <class T>
class SaveFields;

// Indices of the achievement table (10 is not used).
enum AchievementIndex {
    ACH_CHEATCODE = 11,
    ACH_REQUESTMISSION = 12,
    ACH_PELICAN = 13,
    ACH_UNEMPLOYEMENT = 14,
    ACH_POTATOES = 15,
    ACH_FINISHHARD = 16,
    ACH_FINISHNORMAL = 17,
    ACH_FINISHEASY = 18,
    ACH_FAES = 29,
    ACH_RISEFALL = 30,
    ACH_3REVOLTS = 31,
    ACH_FISHNCHIPS = 32,
    ACH_NOBUSHES = 33,
    ACH_4MONUMENTS = 34,
    ACH_WINTER = 35,
    ACH_SUMMER = 36,
    ACH_SPRING = 37,
    ACH_AUTUMN = 38,
    ACH_GERMINAL = 39,
    ACH_SCREENSHOT = 40,
    ACH_FARMS = 41,
    ACH_STEAMPOWERED = 42,
    ACH_50TREES = 43,
    ACH_50ROADBLOCKS = 44,
    ACH_FIRSTREVOLT = 45,
    ACH_7MINES = 46,
    ACH_FULLSEASON = 47,
    ACH_CREDITS = 49,
    ACH_COUNT = 50
};

// The player's statistics and achievements: the one entry point of the game's rules to the
// store platform. It exists while the platform runs (g_steamManager, also the simulation's
// g_storeStatistics), owns the achievement and statistic tables with their platform objects,
// and keeps the per-save counters some achievements need.
class SteamManager : public ISerializable, public StoreStatistics {
public:
    SteamManager();
    ~SteamManager() override;
    SteamManager(const SteamManager&) = delete;
    SteamManager& operator=(const SteamManager&) = delete;

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    static const SaveFields<SteamManager>& saveFields();

    bool isReady() const { return m_pAchievements->isReady(); }
    bool areStatsReady() const { return m_pStats->isReady(); }
    // Unlocks the entry when the achievements are ready.
    void unlockAchievement(int index);
    // The same without the ready test (its callers make it).
    void unlockAchievementNow(int index);
    // False without answer from the platform yet, else the entry's state.
    bool isAchievementUnlocked(int index) const;
    // The entry as the platform answered it (api name, display name and description).
    const Achievement_t& getAchievement(int index) const { return m_vAchievements[index]; }
    const Stat_t* getStat(const std::string& name) const;

    // StoreStatistics.
    void countStatistic(const std::string& name) override;
    void addToStatistic(const std::string& name, float amount) override;
    void resetSceneCounters() override;
    void addPlayTime(float seconds) override;
    void checkBuildingAchievements(const ObjectManager& objects, const HistoricManager& history) override;
    void onDailyPopulation(float unemployment, int poorInhabitants) override;
    void onRebellionStart(int month) override;
    void onMonumentLevel(const std::string& typeName, int level, int lastLevel) override;
    void addProduced(float quantity, int resource) override;
    void addTreesChopped(int count) override;
    void onWonderDestroyedAtLastLevel() override;
    void onRequestPaid(int mission, int request, bool money) override;

    // Front-end events.
    // A won mission: the best scores (one row of easy, normal, hard per mission, mission m
    // in row m - 1) and the mission's number.
    void onMissionWon(const std::vector<std::vector<float>>& bestScores, int mission);
    void onScreenshot();
    // Unlocks the entry unless it is already unlocked.
    void unlockOnce(int index);
    // The last page of the credits was reached.
    void onCreditsFinished();

    // The per-save counters.
    float getFishProd() const { return m_fFishProd; }
    float getPotatoeProd() const { return m_fPotatoeProd; }
    float getFaeProd() const { return m_fFaeProd; }
    int getTreesChopped() const { return m_iNbTreeChop; }
    int getRebellions() const { return m_iNbRebellion; }

    bool checkMissionRange(int index, const std::vector<std::vector<float>>& bestScores, int first, int last,
                           int difficulty);
    void checkMissionAchievements(const std::vector<std::vector<float>>& bestScores);
    void unlockThreeRevolts();
    void onRequestKind(int kind);

private:
    // Once: the rule is skipped when the achievements are ready and the entry is achieved.
    bool isDone(int index) const;
    // Marks, sets and stores the entry, when ready.
    void setWhenReady(int index);

    std::vector<Achievement_t> m_vAchievements;
    std::vector<Stat_t> m_vStats;
    CSteamAchievements* m_pAchievements;
    CSteamStats* m_pStats;
    float m_fPlayTimeAccumulator = 0.f;
    int m_iNbRebellion = 0;
    int m_iNbTreeChop = 0;
    float m_fFishProd = 0.f;
    float m_fPotatoeProd = 0.f;
    float m_fFaeProd = 0.f;
    bool m_bRequest1 = false;
    bool m_bRequest2 = false;
    bool m_bRequest3 = false;
};

extern SteamManager* g_steamManager;

// Starts the platform's statistics object when the platform starts (g_steamManager and
// g_storeStatistics), and ends both.
void startStoreStatistics();
void stopStoreStatistics();
