#pragma once
#include <string>

class HistoricManager;
class ObjectManager;

// The player's statistics and achievements on the store platform, as the simulation reports to
// them: the events of play that count a statistic or unlock an achievement. The front end
// installs its platform's object in g_storeStatistics while the platform runs; without it
// (null) nothing is counted and the game plays the same.
class StoreStatistics {
public:
    virtual ~StoreStatistics() = default;

    // Adds 1 to an integer statistic and stores the statistics, when they are ready.
    virtual void countStatistic(const std::string& name) = 0;
    // Adds an amount to a float statistic (nothing for 0), when the statistics are ready.
    virtual void addToStatistic(const std::string& name, float amount) = 0;

    // The per-mission counters go back to zero for a new scene (before a save loads into it).
    virtual void resetSceneCounters() = 0;
    // Seconds of a running scene; a whole minute counts one to the play time.
    virtual void addPlayTime(float seconds) = 0;
    // The daily checks over the placed buildings and the production history.
    virtual void checkBuildingAchievements(const ObjectManager& objects, const HistoricManager& history) = 0;
    // The daily population figures: unemployment in percent, inhabitants of the poor houses.
    virtual void onDailyPopulation(float unemployment, int poorInhabitants) = 0;
    // A rebellion breaks out in the month (1..12) of the game calendar.
    virtual void onRebellionStart(int month) = 0;
    // A wonder's construction reached a level (its last level given beside it).
    virtual void onMonumentLevel(const std::string& typeName, int level, int lastLevel) = 0;
    // A building produced or collected an amount of a resource type.
    virtual void addProduced(float quantity, int resource) = 0;
    // The destruction tool removed trees; a destroyed wonder at its last level.
    virtual void addTreesChopped(int count) = 0;
    virtual void onWonderDestroyedAtLastLevel() = 0;
    // An emperor request was paid: the mission number, the request's index in the mission, and
    // whether it asked for money.
    virtual void onRequestPaid(int mission, int request, bool money) = 0;
};

extern StoreStatistics* g_storeStatistics;
