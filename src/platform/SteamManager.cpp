/*
 * Turns events of the simulation and the front end into Steam achievements and statistics. The
 * constructor builds two tables and hands them to the platform objects, and later calls go through
 * those objects. A rule usually asks isDone, then tests its own condition, then unlocks. Facts
 * that need more than one event, such as trees chopped or rebellions, are gathered in members that
 * resetSceneCounters clears and saveFields stores with the game. Until the platform has answered,
 * entries read as not unlocked, so the rules keep running.
 */
#include "platform/SteamManager.h"

#include "building/Monument.h"
#include "scene/HistoricManager.h"
#include "util/SaveFields.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <cstdio>

// Null until startStoreStatistics succeeds and again after stopStoreStatistics. This pointer owns
// the object; g_storeStatistics refers to the same one.
SteamManager* g_steamManager = nullptr;

namespace {
// The api names by index; index 10 is not used, so the indices of the platform hold.
constexpr const char* kAchievementNames[ACH_COUNT] = {"ACH_COLLAPSE",
                                                      "ACH_AUTOMATONF",
                                                      "ACH_URBANIST",
                                                      "ACH_SILKEXPORT",
                                                      "ACH_WALKERCLIC",
                                                      "ACH_REQUEST",
                                                      "ACH_ALCOHOLEXPORT",
                                                      "ACH_DESTROY",
                                                      "ACH_EXORCIST",
                                                      "ACH_ROADS",
                                                      nullptr,
                                                      "ACH_CHEATCODE",
                                                      "ACH_REQUESTMISSION",
                                                      "ACH_PELICAN",
                                                      "ACH_UNEMPLOYEMENT",
                                                      "ACH_POTATOES",
                                                      "ACH_FINISHHARD",
                                                      "ACH_FINISHNORMAL",
                                                      "ACH_FINISHEASY",
                                                      "ACH_FINISTUTO",
                                                      "ACH_CHAPT9",
                                                      "ACH_PART1",
                                                      "ACH_PART2",
                                                      "ACH_PART3",
                                                      "ACH_PART4",
                                                      "ACH_PART5",
                                                      "ACH_EPILOGUE",
                                                      "ACH_10H",
                                                      "ACH_50H",
                                                      "ACH_FAES",
                                                      "ACH_RISEFALL",
                                                      "ACH_3REVOLTS",
                                                      "ACH_FISHNCHIPS",
                                                      "ACH_NOBUSHES",
                                                      "ACH_4MONUMENTS",
                                                      "ACH_WINTER",
                                                      "ACH_SUMMER",
                                                      "ACH_SPRING",
                                                      "ACH_AUTUMN",
                                                      "ACH_GERMINAL",
                                                      "ACH_SCREENSHOT",
                                                      "ACH_FARMS",
                                                      "ACH_STEAMPOWERED",
                                                      "ACH_50TREES",
                                                      "ACH_50ROADBLOCKS",
                                                      "ACH_FIRSTREVOLT",
                                                      "ACH_7MINES",
                                                      "ACH_FULLSEASON",
                                                      "ACH_REBELLION",
                                                      "ACH_CREDITS"};

// The fixed part of a statistic; the constructor adds zero values to make the Stat_t that the
// platform object works on.
struct StatDef {
    int id;
    EStatTypes type;
    const char* name;
};
// The ids are written out because they have gaps and are not positions: id 13 stands at position
// 10. The type decides whether countStatistic or addToStatistic has an effect on the entry.
constexpr StatDef kStats[] = {
    {2, STAT_INT, "STAT_COLLAPSE"},        {3, STAT_INT, "STAT_AUTOMATONF"}, {4, STAT_INT, "STAT_URBANIST"},
    {5, STAT_FLOAT, "STAT_SILKEXPORT"},    {6, STAT_INT, "STAT_WALKERCLIC"}, {7, STAT_INT, "STAT_REQUEST"},
    {8, STAT_FLOAT, "STAT_ALCOHOLEXPORT"}, {9, STAT_INT, "STAT_DESTROY"},    {10, STAT_INT, "STAT_EXORCIST"},
    {11, STAT_INT, "STAT_ROADS"},          {13, STAT_INT, "STAT_REBELLION"}, {14, STAT_INT, "STAT_PLAYTIME"},
    {15, STAT_INT, "STAT_CHEATCODE"}};

// One finished wonder of each type is needed for ACH_4MONUMENTS. The names are passed to
// ObjectManager as they stand, so they must equal its type names.
const char* const kWonders[] = {"Building_WorldExpo", "Building_Observatory", "Building_ZeppelinHangar",
                                "Building_RoyalGreenHouse"};
const char* const kFarms[] = {"Building_FarmBarley", "Building_FarmPotatoe", "Building_FarmPumpkin",
                              "Building_FarmWheat"};
// These are added up, so 25 buildings of one type do as well as a mix.
const char* const kSteamMachines[] = {"Building_MineCopper", "Building_MineGold", "Building_MineIron",
                                      "Building_AutomatonFactory", "Building_PublicBath"};
const char* const kMines[] = {"Building_MineCopper", "Building_MineGold", "Building_MineIron"};

// Limits the counters in addProduced and is also the top of their range in the save form, so both
// uses move together when it changes.
constexpr float kProductionCap = 99999.9f;
constexpr int kTreeCap = 9999;
} // namespace

// Both tables are complete before their data pointers go to the platform objects. Resizing a table
// later could move its entries and leave those pointers dangling.
SteamManager::SteamManager() {
    m_vAchievements.resize(ACH_COUNT);
    for (int i = 0; i < ACH_COUNT; ++i) {
        Achievement_t& a = m_vAchievements[size_t(i)];
        // Index 10 gets a null api name, hence the test before the texts are copied; its own texts
        // stay empty.
        a = Achievement_t{i, kAchievementNames[i], {}, {}, false, 0};
        // Placeholders until the platform answers with the display texts.
        if (a.m_pchAchievementID) {
            std::snprintf(a.m_rgchName, sizeof a.m_rgchName, "%s", a.m_pchAchievementID);
            std::snprintf(a.m_rgchDescription, sizeof a.m_rgchDescription, "%s", a.m_pchAchievementID);
        }
    }
    for (const StatDef& s : kStats) m_vStats.push_back(Stat_t{s.id, s.type, s.name, 0, 0.f, 0.f, 0.f});
    m_pAchievements = new CSteamAchievements(m_vAchievements.data(), ACH_COUNT);
    m_pStats = new CSteamStats(m_vStats.data(), int(m_vStats.size()));
}

// The tables are members, destroyed after this body, so they outlive the platform objects that
// point into them.
SteamManager::~SteamManager() {
    delete m_pAchievements;
    delete m_pStats;
}

// When Steam cannot be initialised no manager is created and g_steamManager stays null, so its
// users have to allow for that.
void startStoreStatistics() {
    if (!SteamAPI_Init()) return;
    g_steamManager = new SteamManager();
    g_storeStatistics = g_steamManager;
}

// g_storeStatistics is cleared before the delete, so the simulation's pointer never refers to a
// destroyed object.
void stopStoreStatistics() {
    SteamAPI_Shutdown();
    g_storeStatistics = nullptr;
    delete g_steamManager;
    g_steamManager = nullptr;
}

// Achievements.

void SteamManager::unlockAchievement(int index) { m_pAchievements->setAchievement(index); }

void SteamManager::unlockAchievementNow(int index) { m_pAchievements->setAchievementNow(index); }

// The ready test comes first, so isAchieved is not asked before the platform has answered. Until
// then false can mean unknown as well as locked.
bool SteamManager::isAchievementUnlocked(int index) const {
    return m_pAchievements->isReady() && m_pAchievements->isAchieved(index);
}

bool SteamManager::isDone(int index) const { return isAchievementUnlocked(index); }

// A call before the platform is ready is dropped, not kept for later, so the rule has to be met
// again in another call.
void SteamManager::setWhenReady(int index) {
    if (isReady()) unlockAchievementNow(index);
}

// Statistics.

const Stat_t* SteamManager::getStat(const std::string& name) const {
    // The result points into m_vStats: it stays valid as long as the manager lives and shows later
    // changes of the value.
    for (const Stat_t& s : m_vStats)
        if (name == s.m_pchStatName) return &s;
    return nullptr;
}

// Unknown names, float statistics and calls before the statistics are ready change nothing. Each
// counted event is passed on to storeStats at once.
void SteamManager::countStatistic(const std::string& name) {
    Stat_t* stat = m_pStats->find(name.c_str());
    if (!stat || !m_pStats->isReady() || stat->m_eStatType != STAT_INT) return;
    ++stat->m_iValue;
    m_pStats->storeStats();
}

// The float counterpart of countStatistic. An amount of zero returns early, which spares a store
// without a change.
void SteamManager::addToStatistic(const std::string& name, float amount) {
    Stat_t* stat = m_pStats->find(name.c_str());
    if (!stat || amount == 0.f || !m_pStats->isReady() || stat->m_eStatType != STAT_FLOAT) return;
    stat->m_flValue += amount;
    m_pStats->storeStats();
}

// Rules.

void SteamManager::resetSceneCounters() {
    // m_fPlayTimeAccumulator is left alone, so a minute in progress carries over to the next
    // scene. This has to run before load, which keeps the current values when the save has no
    // element for them.
    m_iNbRebellion = 0;
    m_iNbTreeChop = 0;
    m_fFishProd = 0.f;
    m_fPotatoeProd = 0.f;
    m_fFaeProd = 0.f;
    m_bRequest1 = m_bRequest2 = m_bRequest3 = false;
}

// Turns seconds into minutes: with calls of 20 seconds the third reaches 60 and counts one. A
// single call adds at most one minute.
void SteamManager::addPlayTime(float seconds) {
    m_fPlayTimeAccumulator += seconds;
    if (m_fPlayTimeAccumulator < 60.f) return;
    countStatistic("STAT_PLAYTIME");
    m_fPlayTimeAccumulator = 0.f;
}

// These rules look at the state of the whole city, so a condition missed in one call can still be
// found by a later one while it holds.
void SteamManager::checkBuildingAchievements(const ObjectManager& objects, const HistoricManager& history) {
    auto count = [&](const char* type) { return objects.countPlacedObjects(type); };
    if (!isDone(ACH_POTATOES) && history.sumRecentDays(Historic_Produced, 90, 0) >= 80000.f)
        unlockAchievement(ACH_POTATOES);
    // isReady is tested as well because isDone is also false while the platform has not answered,
    // and unlockAchievementNow makes no test of its own.
    if (!isDone(ACH_4MONUMENTS) && isReady() && std::all_of(std::begin(kWonders), std::end(kWonders), [&](auto t) {
            // Only the first object of each type is asked. The cast gives null for a missing
            // object or one that is not a Monument, which fails the test before isWonderFinished
            // is called.
            const auto* wonder = dynamic_cast<const Monument*>(objects.getFirstObjectOfType(t));
            return count(t) > 0 && wonder && wonder->isWonderFinished();
        }))
        unlockAchievementNow(ACH_4MONUMENTS);
    if (!isDone(ACH_FARMS) && isReady() &&
        std::all_of(std::begin(kFarms), std::end(kFarms), [&](auto t) { return count(t) > 0; }))
        unlockAchievementNow(ACH_FARMS);
    // The counts are taken only while their entry is still to unlock.
    auto sum = [](const auto& types, auto&& of) {
        int total = 0;
        for (const char* t : types) total += of(t);
        return total;
    };
    // The entry comes at 25 buildings: 10 copper mines, 10 gold mines and 5 public baths are
    // enough.
    if (!isDone(ACH_STEAMPOWERED) && sum(kSteamMachines, count) > 24) setWhenReady(ACH_STEAMPOWERED);
    if (!isDone(ACH_50ROADBLOCKS) && count("Building_RoadBlock") > 49) setWhenReady(ACH_50ROADBLOCKS);
    // Mines count here by their active working places, not by being placed: 3 + 2 + 2 makes 7 and
    // passes.
    if (!isDone(ACH_7MINES) && sum(kMines, [&](const char* t) { return objects.countActiveWorkingPlaces(t); }) > 6)
        setWhenReady(ACH_7MINES);
    if (!isDone(ACH_FISHNCHIPS) && m_fFishProd >= 20000.f && m_fPotatoeProd >= 20000.f) setWhenReady(ACH_FISHNCHIPS);
    if (!isDone(ACH_FAES) && m_fFaeProd >= 20000.f) setWhenReady(ACH_FAES);
}

// Both limits are inclusive and must hold in the same call: 50 with 2000 passes, 60 with 1999 does
// not.
void SteamManager::onDailyPopulation(float unemployment, int poorInhabitants) {
    if (!isDone(ACH_UNEMPLOYEMENT) && unemployment >= 50.f && poorInhabitants >= 2000)
        unlockAchievement(ACH_UNEMPLOYEMENT);
}

void SteamManager::onRebellionStart(int month) {
    if (month == 1 && !isAchievementUnlocked(ACH_GERMINAL)) unlockAchievement(ACH_GERMINAL);
    if (!isAchievementUnlocked(ACH_FIRSTREVOLT)) unlockAchievement(ACH_FIRSTREVOLT);
    if (isAchievementUnlocked(ACH_3REVOLTS)) return;
    // Counting goes on until ACH_3REVOLTS reads as unlocked. If the platform is not ready at the
    // third rebellion, the fourth tries again.
    ++m_iNbRebellion;
    if (m_iNbRebellion > 2) unlockThreeRevolts();
}

void SteamManager::unlockThreeRevolts() { setWhenReady(ACH_3REVOLTS); }

void SteamManager::onMonumentLevel(const std::string& typeName, int level, int lastLevel) {
    // The season of each wonder comes at a set level; a wonder with fewer levels gives it on its
    // last one.
    struct Season {
        const char* type;
        int level;
        int entry;
    };
    static const Season seasons[] = {{"Building_WorldExpo", 1, ACH_SPRING},
                                     {"Building_Observatory", 4, ACH_SUMMER},
                                     {"Building_ZeppelinHangar", 7, ACH_AUTUMN},
                                     {"Building_RoyalGreenHouse", 10, ACH_WINTER}};
    const Season* season = nullptr;
    // std::min lowers a set level that the wonder cannot reach: with lastLevel 5 the 7 of
    // Building_ZeppelinHangar becomes 5, while with lastLevel 8 it stays 7.
    for (const Season& s : seasons)
        if (typeName == s.type && level == std::min(s.level, lastLevel)) season = &s;
    // A season that is already unlocked ends here too, so the combined entry is tested just when a
    // season is new.
    if (!season || isAchievementUnlocked(season->entry)) return;
    unlockAchievement(season->entry);
    // This follows the unlock above because the season reached last is itself one of the four.
    if (isReady() && m_pAchievements->isAchieved(ACH_SPRING) && m_pAchievements->isAchieved(ACH_SUMMER) &&
        m_pAchievements->isAchieved(ACH_AUTUMN) && isAchievementUnlocked(ACH_WINTER))
        unlockAchievement(ACH_FULLSEASON);
}

// A resource other than 0, 12 or 14 leaves the pointer null and is ignored.
void SteamManager::addProduced(float quantity, int resource) {
    float* sum = resource == 0    ? &m_fPotatoeProd
                 : resource == 12 ? &m_fFaeProd
                 : resource == 14 ? &m_fFishProd
                                  : nullptr;
    // An addition that would reach the cap is dropped whole: 99990 plus 20 stays at 99990, far
    // above the 20000 the rules ask for.
    if (sum && *sum + quantity < kProductionCap) *sum += quantity;
}

void SteamManager::addTreesChopped(int count) {
    // The comparison is strict, so additions can bring the count to 9998 at most.
    if (m_iNbTreeChop + count < kTreeCap) m_iNbTreeChop += count;
    if (!isDone(ACH_50TREES) && m_iNbTreeChop >= 50) unlockAchievement(ACH_50TREES);
}

void SteamManager::onWonderDestroyedAtLastLevel() {
    if (!isDone(ACH_RISEFALL)) unlockAchievement(ACH_RISEFALL);
}

// Each paid request counts for the statistic, but just those paid with money in mission 29 go on
// to the set of kinds.
void SteamManager::onRequestPaid(int mission, int request, bool money) {
    countStatistic("STAT_REQUEST");
    if (money && mission == 29) onRequestKind(request);
}

// Each kind sets its own flag, so order and repeats do not matter: 3, 2, 2, 4 completes the set at
// the 4. The flags are saved, so the set can be finished after a reload.
void SteamManager::onRequestKind(int kind) {
    if (kind == 2) m_bRequest1 = true;
    else if (kind == 3) m_bRequest2 = true;
    else if (kind == 4) m_bRequest3 = true;
    if (m_bRequest1 && m_bRequest2 && m_bRequest3) unlockAchievement(ACH_REQUESTMISSION);
}

// True means that each mission in the range has a score and the entry did not read as unlocked. It
// does not prove the unlock, since setWhenReady may have dropped it, so callers test isReady
// again. first must be at least 1, because mission m is read from row m - 1.
bool SteamManager::checkMissionRange(int index, const std::vector<std::vector<float>>& bestScores, int first, int last,
                                     int difficulty) {
    if (isDone(index)) return false;
    // A table of 30 rows fails here for mission 31 instead of being read past its end. The test on
    // 1 comes first so that no negative last is converted to size_t.
    if (last < 1 || size_t(last) > bestScores.size()) return false;
    for (int m = first; m <= last; ++m) {
        const std::vector<float>& row = bestScores[size_t(m - 1)];
        // A column missing from a short row counts as score 0, that is, as not won.
        auto score = [&](int d) { return size_t(d) < row.size() ? row[size_t(d)] : 0.f; };
        if (difficulty == -1) {
            // With -1 a win on one of the three difficulties is enough, and it may be a different
            // one for each mission.
            if (score(0) <= 0.f && score(1) <= 0.f && score(2) <= 0.f) return false;
        } else if (score(difficulty) <= 0.f) {
            return false;
        }
    }
    setWhenReady(index);
    return true;
}

void SteamManager::checkMissionAchievements(const std::vector<std::vector<float>>& bestScores) {
    checkMissionRange(ACH_FINISHEASY, bestScores, 6, 31, 0);
    // A harder entry brings the easier ones along. With missions 6 to 31 won on normal alone,
    // column 0 holds zeros and the easy check fails, so ACH_FINISHEASY is given here.
    if (checkMissionRange(ACH_FINISHNORMAL, bestScores, 6, 31, 1) && isReady()) unlockAchievementNow(ACH_FINISHEASY);
    if (checkMissionRange(ACH_FINISHHARD, bestScores, 6, 31, 2) && isReady()) {
        unlockAchievementNow(ACH_FINISHNORMAL);
        unlockAchievementNow(ACH_FINISHEASY);
    }
    checkMissionRange(19, bestScores, 1, 5, -1);
    checkMissionRange(20, bestScores, 14, 14, -1);
    // i = 0 checks entry 21 for missions 6 to 10 and i = 4 checks entry 25 for 26 to 30, which
    // leaves mission 31 to entry 26.
    for (int i = 0; i < 5; ++i) checkMissionRange(21 + i, bestScores, 6 + 5 * i, 10 + 5 * i, -1);
    checkMissionRange(26, bestScores, 31, 31, -1);
}

// bestScores must already contain this win, since the range checks read nothing else. The call has
// to come before resetSceneCounters, or the tree count would be 0 whatever was chopped.
void SteamManager::onMissionWon(const std::vector<std::vector<float>>& bestScores, int mission) {
    checkMissionAchievements(bestScores);
    if (!isDone(ACH_NOBUSHES) && mission >= 7 && m_iNbTreeChop == 0) unlockAchievement(ACH_NOBUSHES);
}

void SteamManager::onScreenshot() {
    if (!isDone(ACH_SCREENSHOT)) unlockAchievement(ACH_SCREENSHOT);
}

void SteamManager::unlockOnce(int index) {
    if (!isAchievementUnlocked(index)) unlockAchievement(index);
}

void SteamManager::onCreditsFinished() {
    if (areStatsReady() && !m_pAchievements->isAchieved(ACH_CREDITS)) unlockAchievement(ACH_CREDITS);
}

// Save form.

const SaveFields<SteamManager>& SteamManager::saveFields() {
    using F = SaveFields<SteamManager>;
    // Built at the first call and shared afterwards. A new counter that belongs to the save needs
    // an entry here and a reset in resetSceneCounters.
    static const F fields("steamManager", "The counters of this save that some achievements need.", [](F& f) {
        f.number("faeProd", &SteamManager::m_fFaeProd, 0, kProductionCap)
            .number("potatoeProd", &SteamManager::m_fPotatoeProd, 0, kProductionCap)
            .number("fishProd", &SteamManager::m_fFishProd, 0, kProductionCap)
            .number("nbRebellion", &SteamManager::m_iNbRebellion, 0, 1'000'000)
            .number("nbTreeChop", &SteamManager::m_iNbTreeChop, 0, kTreeCap)
            .flag("request1", &SteamManager::m_bRequest1)
            .flag("request2", &SteamManager::m_bRequest2)
            .flag("request3", &SteamManager::m_bRequest3);
    });
    return fields;
}

bool SteamManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    // The document allocates the element and keeps ownership of it, so nothing is deleted here.
    tinyxml2::XMLElement* element = document.NewElement("steamManager");
    saveFields().save(*this, element);
    parent->InsertEndChild(element);
    return true;
}

bool SteamManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    // A save written without the element keeps the counters as the new scene reset them.
    tinyxml2::XMLElement* element = parent->FirstChildElement("steamManager");
    // The result is true with or without the element, so its absence does not make loading fail.
    if (element) saveFields().load(*this, element);
    return true;
}
