/*
 * Swaps itself in for the global statistics pointer and keeps three kinds of report in vectors, in
 * the order they arrive. The other overrides drop what they are told, so code under test can
 * report freely. Recorders that overlap must be destroyed in reverse order of construction, or the
 * global pointer ends up on a dead one.
 */
#pragma once
#include "scene/StoreStatistics.h"

#include <string>
#include <utility>
#include <vector>

// A stand-in for the player's store statistics that records what the simulation reports;
// installed in g_storeStatistics for its lifetime, then the one it replaced is back.
struct StoreRecorder : StoreStatistics {
    // The initializer saves the old pointer before the body overwrites the global.
    StoreRecorder() : replaced(g_storeStatistics) { g_storeStatistics = this; }
    ~StoreRecorder() override { g_storeStatistics = replaced; }
    StoreRecorder(const StoreRecorder&) = delete;
    StoreRecorder& operator=(const StoreRecorder&) = delete;
    StoreStatistics* replaced;

    std::vector<std::pair<std::string, float>> added;
    std::vector<std::string> levels;
    std::vector<int> rebellionMonths;
    void countStatistic(const std::string&) override {}
    void addToStatistic(const std::string& name, float amount) override { added.emplace_back(name, amount); }
    void resetSceneCounters() override {}
    void addPlayTime(float) override {}
    void checkBuildingAchievements(const ObjectManager&, const HistoricManager&) override {}
    void onDailyPopulation(float, int) override {}
    void onRebellionStart(int month) override { rebellionMonths.push_back(month); }
    // Level 2 of 5 for type "x" is kept as "x 2/5".
    void onMonumentLevel(const std::string& type, int level, int last) override {
        levels.push_back(type + " " + std::to_string(level) + "/" + std::to_string(last));
    }
    void addProduced(float, int) override {}
    void addTreesChopped(int) override {}
    void onWonderDestroyedAtLastLevel() override {}
    void onRequestPaid(int, int, bool) override {}
};
