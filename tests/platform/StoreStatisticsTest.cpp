/*
 * Checks the player's statistics and achievements against a real stats.xml in a temporary folder:
 * counting, unlocking, loading, writing and what happens when reading or writing goes wrong. A
 * count or unlock changes the manager at once, the file is written by the next
 * SteamAPI_RunCallbacks() or at shut-down, and listeners get their answers from the pump, after
 * the write. A test therefore has to pump or stop before it can expect a file or an answer. The
 * later tests drive the per-save counters, missions, requests, wonders and farms that lead to
 * unlocks.
 */
#include "platform/SteamManager.h"
#include "scene/EmperorManager.h"
#include "scene/HistoricManager.h"
#include "scene/Scene.h"
#include "support/GameHarness.h"
#include "support/core/EntryStreet.h"
#include "support/core/HeadlessCity.h"
#include "world/ObjectManager.h"
#include "util/Paths.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The platform started on a fresh user folder, as the game starts it, and answered.
class PlayerStatistics : public testing::Test {
protected:
    void SetUp() override {
        m_homeVariable.emplace("GEARHAVEN_HOME", m_home.path());
        Paths::reset();
    }
    void TearDown() override {
        // Stopping writes what is still pending, so it comes while the temporary folder still
        // exists; m_home is destroyed only after TearDown().
        stopStoreStatistics();
        Paths::reset();
    }

    SteamManager& start() {
        // The stop makes this usable as a restart, and it may also run when nothing is started
        // yet. The pump delivers the platform's answer; before it, counts and unlocks are dropped.
        stopStoreStatistics();
        startStoreStatistics();
        SteamAPI_RunCallbacks();
        return *g_steamManager;
    }
    // A restart of the game: the platform reads the player's file again.
    SteamManager& restart() { return start(); }
    std::string statsFile() const { return m_home.file("stats.xml"); }

    TempFolder m_home;
    std::optional<ScopedEnvironmentVariable> m_homeVariable;
};

// Counts the writes of one file of a folder, in place or written aside and renamed over it.
class FileReplacements {
public:
    // Create it before the writes it should see. It watches the folder, not the file, because the
    // file may not exist yet and a rename puts a different file under the name. IN_MOVED_TO
    // reports the rename, IN_CLOSE_WRITE a write in place.
    FileReplacements(const std::string& folder, std::string name)
        : m_fd(::inotify_init1(IN_NONBLOCK)), m_name(std::move(name)) {
        ::inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileReplacements() { ::close(m_fd); }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    // Empties the event queue and returns the total since construction, not since the last call.
    // The descriptor is non-blocking, so read() on an empty queue returns -1 and ends the loop
    // instead of waiting.
    int count() {
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + n;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
                // Records differ in length: each is a header followed by len bytes of name, so the
                // step adds both. The name check drops events of other files in the folder, such
                // as a temporary one written before the rename.
                const auto* event = reinterpret_cast<inotify_event*>(p);
                if (event->len > 0 && m_name == event->name) ++m_count;
            }
        return m_count;
    }

private:
    int m_fd;
    std::string m_name;
    int m_count = 0;
};

// The answers to the stores, in the order they arrive.
struct StoreAnswers {
    std::vector<EResult> results;
    std::vector<std::string> achievements;
    void onStats(UserStatsStored_t* r) { results.push_back(r->m_eResult); }
    void onAchievement(UserAchievementStored_t* r) { achievements.push_back(r->m_rgchAchievementName); }
    // The callbacks are declared after the vectors, so they are registered once the vectors exist
    // and unregistered before those are destroyed. They hold this, so the struct must stay where
    // it was created.
    CCallback<StoreAnswers, UserStatsStored_t> stats{this, &StoreAnswers::onStats, k_iUserStatsStored};
    CCallback<StoreAnswers, UserAchievementStored_t> achievement{this, &StoreAnswers::onAchievement,
                                                                 k_iUserAchievementStored};
};

// One row per mission, with row 0 for mission 1, and one column per difficulty. The given column
// gets 100, the other two stay 0; in the tests below column 2 is hard and column 1 normal.
std::vector<std::vector<float>> scores(int missions, int difficulty) {
    std::vector<std::vector<float>> rows(size_t(missions), std::vector<float>(3, 0.f));
    for (auto& row : rows) row[size_t(difficulty)] = 100.f;
    return rows;
}
} // namespace

TEST_F(PlayerStatistics, CountsAndUnlocksAreKeptAcrossRestartsAndAnnouncedWhenStored) {
    SteamManager& first = start();
    struct Announced {
        std::vector<std::string> names;
        void onStored(UserAchievementStored_t* r) { names.push_back(r->m_rgchAchievementName); }
    } announced;
    CCallback<Announced, UserAchievementStored_t> listener(&announced, &Announced::onStored, k_iUserAchievementStored);

    first.countStatistic("STAT_WALKERCLIC");
    first.countStatistic("STAT_WALKERCLIC");
    first.addToStatistic("STAT_SILKEXPORT", 250.f);
    // A float statistic does not count, an integer one does not add, an unknown one is nothing.
    first.countStatistic("STAT_SILKEXPORT");
    first.addToStatistic("STAT_WALKERCLIC", 5.f);
    first.countStatistic("STAT_NOSUCH");
    first.onScreenshot();
    SteamAPI_RunCallbacks();
    EXPECT_EQ(announced.names, std::vector<std::string>{"ACH_SCREENSHOT"});
    // Unlocking again announces nothing new.
    first.onScreenshot();
    SteamAPI_RunCallbacks();
    EXPECT_EQ(announced.names.size(), 1u);

    SteamManager& again = restart();
    // Two counts and not 7: the 5 added to this integer statistic was ignored, as was the count on
    // the float one, which stays 250.
    EXPECT_EQ(again.getStat("STAT_WALKERCLIC")->m_iValue, 2);
    EXPECT_FLOAT_EQ(again.getStat("STAT_SILKEXPORT")->m_flValue, 250.f);
    EXPECT_TRUE(again.isAchievementUnlocked(ACH_SCREENSHOT));
    EXPECT_FALSE(again.isAchievementUnlocked(ACH_CREDITS));
    // The unused index stays empty, so the indices after it keep their api names.
    EXPECT_EQ(again.getAchievement(10).m_pchAchievementID, nullptr);
    EXPECT_STREQ(again.getAchievement(11).m_pchAchievementID, "ACH_CHEATCODE");
    EXPECT_STREQ(again.getAchievement(ACH_CREDITS).m_pchAchievementID, "ACH_CREDITS");
}

TEST_F(PlayerStatistics, NothingCountsOrUnlocksBeforeThePlatformAnswers) {
    // start() is not used here because it pumps; the manager has to be caught before the platform
    // has answered.
    stopStoreStatistics();
    startStoreStatistics();
    SteamManager& early = *g_steamManager;
    early.countStatistic("STAT_ROADS");
    early.onScreenshot();
    early.onCreditsFinished();
    EXPECT_FALSE(early.isAchievementUnlocked(ACH_SCREENSHOT));
    SteamAPI_RunCallbacks();
    // The early count was dropped, not queued: it does not turn up after the answer, and with
    // nothing to store the pump writes no file.
    EXPECT_EQ(early.getStat("STAT_ROADS")->m_iValue, 0);
    EXPECT_FALSE(early.isAchievementUnlocked(ACH_SCREENSHOT));
    EXPECT_FALSE(early.isAchievementUnlocked(ACH_CREDITS));
    EXPECT_FALSE(fs::exists(statsFile()));
}

TEST_F(PlayerStatistics, ADamagedFileIsKeptAsideWithAMessageBeforeAnythingIsWritten) {
    const std::pair<const char*, const char*> damaged[] = {
        {"<stats><int name=\"STAT_ROADS\" value=\"12\"", "not well-formed XML"},
        {"<profile/>", "its root element is not <stats>"},
        {"<stats><int name=\"STAT_ROADS\" value=\"many\"/></stats>", "the value of STAT_ROADS cannot be read"},
        {"<stats><int value=\"3\"/></stats>", "has no name"},
        {"<stats><achievement name=\"ACH_CREDITS\" achieved=\"perhaps\"/></stats>",
         "the value of ACH_CREDITS cannot be read"},
    };
    for (const auto& [content, reason] : damaged) {
        SCOPED_TRACE(content);
        fs::remove(statsFile() + ".broken");
        writeTextFile(statsFile(), content);
        testing::internal::CaptureStderr();
        SteamManager& steam = start();
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("The statistics file"), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
        EXPECT_NE(message.find("stats.xml.broken"), std::string::npos) << message;
        EXPECT_EQ(readTextFile(statsFile() + ".broken"), content);
        EXPECT_FALSE(fs::exists(statsFile()));
        // The statistics start again from zero, in a new file.
        steam.countStatistic("STAT_ROADS");
        // In the first case, whose damaged file said 12, a value of 1 and not 13 shows that the
        // old count was not carried over.
        EXPECT_EQ(steam.getStat("STAT_ROADS")->m_iValue, 1);
        // This pump also leaves nothing pending. Otherwise the stop inside the next round's
        // start() would write the count over the damaged content just put there.
        SteamAPI_RunCallbacks();
        EXPECT_NE(readTextFile(statsFile()).find("name=\"STAT_ROADS\" value=\"1\""), std::string::npos);
    }
}

TEST_F(PlayerStatistics, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
    // A folder in the way of the kept-aside name: the damaged file cannot be renamed.
    writeTextFile(statsFile(), "<stats><int name=\"STAT_ROADS\" value=\"oops\"/></stats>");
    // The inner folder keeps .broken from being empty, so it can neither be replaced by a rename
    // nor deleted by a plain remove.
    fs::create_directories(statsFile() + ".broken/inside");
    testing::internal::CaptureStderr();
    SteamManager& steam = start();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("could not be set aside"), std::string::npos) << message;
    StoreAnswers answers;
    steam.countStatistic("STAT_ROADS");
    steam.onScreenshot();
    SteamAPI_RunCallbacks();
    // One failure for the count and one for the unlock, and the achievement is not announced,
    // because the write did not take place.
    EXPECT_EQ(answers.results, std::vector<EResult>(2, k_EResultFail));
    EXPECT_TRUE(answers.achievements.empty());
    // Not at shut-down either, and without a second message: the first one told why.
    testing::internal::CaptureStderr();
    stopStoreStatistics();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(readTextFile(statsFile()), "<stats><int name=\"STAT_ROADS\" value=\"oops\"/></stats>");
}

TEST_F(PlayerStatistics, CountsOfAFrameAreWrittenOnceAtTheNextPumpAndAnsweredAfterTheWrite) {
    SteamManager& steam = start();
    FileReplacements writes(m_home.path(), "stats.xml");
    StoreAnswers answers;
    // The 1000 counts here and the one unlock below are 1001 stores: each gets its own answer
    // though they share one write.
    for (int tile = 0; tile < 1000; ++tile) steam.countStatistic("STAT_ROADS");
    steam.onScreenshot();
    EXPECT_FALSE(fs::exists(statsFile()));
    EXPECT_TRUE(answers.results.empty());

    SteamAPI_RunCallbacks();
    EXPECT_EQ(writes.count(), 1);
    EXPECT_NE(readTextFile(statsFile()).find("name=\"STAT_ROADS\" value=\"1000\""), std::string::npos);
    // Every store is answered, once the file holds what it stored.
    EXPECT_EQ(answers.results, std::vector<EResult>(1001, k_EResultOK));
    EXPECT_EQ(answers.achievements, std::vector<std::string>{"ACH_SCREENSHOT"});

    // A pump with nothing new to store writes nothing.
    SteamAPI_RunCallbacks();
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(answers.results.size(), 1001u);
}

TEST_F(PlayerStatistics, AFailedWriteIsAnsweredAsFailedAndItsCountsAreWrittenLater) {
    SteamManager& steam = start();
    StoreAnswers answers;
    // A folder in the way of the file: the write cannot be put in place.
    fs::create_directory(statsFile());
    steam.countStatistic("STAT_DESTROY");
    steam.onCreditsFinished();
    SteamAPI_RunCallbacks();
    EXPECT_EQ(answers.results, std::vector<EResult>(2, k_EResultFail));
    EXPECT_TRUE(answers.achievements.empty());
    EXPECT_TRUE(fs::is_directory(statsFile()));

    // The next store writes what the failed one could not; the unlock is announced then, once.
    fs::remove(statsFile());
    steam.countStatistic("STAT_DESTROY");
    SteamAPI_RunCallbacks();
    // Only the new store is answered now. The two failed ones had their answers and get no second,
    // although the value 2 below contains the count that failed: 1 kept and 1 new.
    EXPECT_EQ(answers.results, (std::vector<EResult>{k_EResultFail, k_EResultFail, k_EResultOK}));
    EXPECT_EQ(answers.achievements, std::vector<std::string>{"ACH_CREDITS"});
    const std::string written = readTextFile(statsFile());
    EXPECT_NE(written.find("name=\"STAT_DESTROY\" value=\"2\""), std::string::npos) << written;
    EXPECT_NE(written.find("name=\"ACH_CREDITS\" achieved=\"1\""), std::string::npos) << written;

    // A write failing at shut-down says so.
    fs::remove(statsFile());
    fs::create_directory(statsFile());
    steam.countStatistic("STAT_DESTROY");
    testing::internal::CaptureStderr();
    stopStoreStatistics();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("The statistics could not be written"), std::string::npos) << message;
}

TEST_F(PlayerStatistics, ShutDownWritesTheCountsNoPumpHasWritten) {
    SteamManager& steam = start();
    steam.countStatistic("STAT_EXORCIST");
    steam.countStatistic("STAT_EXORCIST");
    steam.onScreenshot();
    // No pump runs before the stop, so the values read back below can only have been written by
    // the shut-down.
    stopStoreStatistics();
    SteamManager& again = restart();
    EXPECT_EQ(again.getStat("STAT_EXORCIST")->m_iValue, 2);
    EXPECT_TRUE(again.isAchievementUnlocked(ACH_SCREENSHOT));
}

TEST_F(PlayerStatistics, PerSaveCountersKeepTheirCapsAndUnlockAtTheirThresholds) {
    SteamManager& fresh = start();
    fresh.addTreesChopped(40);
    EXPECT_FALSE(fresh.isAchievementUnlocked(ACH_50TREES));
    fresh.addTreesChopped(15);
    EXPECT_EQ(fresh.getTreesChopped(), 55);
    EXPECT_TRUE(fresh.isAchievementUnlocked(ACH_50TREES));
    fresh.resetSceneCounters();
    fresh.addTreesChopped(9990);
    // An addition that would reach the cap is refused as a whole, not cut to fit: 9990 + 10 =
    // 10000 leaves 9990, and below 99995 + 5 leaves 99995.
    fresh.addTreesChopped(10);
    EXPECT_EQ(fresh.getTreesChopped(), 9990);

    fresh.addProduced(99995.f, 0);
    fresh.addProduced(5.f, 0);
    EXPECT_FLOAT_EQ(fresh.getPotatoeProd(), 99995.f);
    fresh.addProduced(300.f, 14);
    fresh.addProduced(300.f, 3);
    // The result is 300 and not 600: only one of the products 14 and 3 counts as fish.
    EXPECT_FLOAT_EQ(fresh.getFishProd(), 300.f);
}

TEST_F(PlayerStatistics, MissionWinsUnlockTheirRanges) {
    SteamManager& steam = start();
    // Every campaign mission 6 .. 31 won on hard: hard, normal and easy at once.
    steam.onMissionWon(scores(31, 2), 31);
    // The casts give the list one element type, since it mixes enumerators with plain numbers.
    for (int entry : {int(ACH_FINISHHARD), int(ACH_FINISHNORMAL), int(ACH_FINISHEASY), 19, 20, 21, 25, 26})
        EXPECT_TRUE(steam.isAchievementUnlocked(entry)) << entry;
    // Trees were cut in none of these missions.
    EXPECT_TRUE(steam.isAchievementUnlocked(ACH_NOBUSHES));

    // Another player.
    stopStoreStatistics();
    // The stop has to come before this removal: the first player's unlocks are still pending, and
    // the stop inside start() would write them into a new file for the other player to read.
    fs::remove(statsFile());
    SteamManager& other = start();
    std::vector<std::vector<float>> partial = scores(31, 1);
    partial[30][1] = 0.f; // mission 31 not won
    other.addTreesChopped(1);
    other.onMissionWon(partial, 30);
    EXPECT_FALSE(other.isAchievementUnlocked(ACH_FINISHNORMAL));
    EXPECT_FALSE(other.isAchievementUnlocked(ACH_FINISHHARD));
    EXPECT_TRUE(other.isAchievementUnlocked(25)); // missions 26 .. 30
    // Entry 26 asks for mission 31 alone, as the last check shows, and its row was set to 0.
    EXPECT_FALSE(other.isAchievementUnlocked(26));
    EXPECT_FALSE(other.isAchievementUnlocked(ACH_NOBUSHES));
    // Fewer rows than the range asks for unlock nothing of it.
    EXPECT_FALSE(other.checkMissionRange(26, scores(5, 0), 31, 31, -1));
}

// The emperor's request the city lets run out counts once in the player's file, on its
// deadline; one paid or still running does not.
TEST_F(PlayerStatistics, AnUnansweredRequestCountsOnItsDeadline) {
    start();
    EmperorManager emperor(nullptr);
    // Runs the request to the day before its deadline: for 40 days the loop makes 39 updates, and
    // the caller makes the one that decides. ASSERT_TRUE returns from the lambda only, not from
    // the test.
    const auto request = [&](int number, int days) {
        ASSERT_TRUE(emperor.startRequest(number, days));
        for (int day = 1; day < days; ++day) emperor.dailyUpdate(nullptr);
    };
    request(1, 40);
    EXPECT_EQ(g_steamManager->getStat("STAT_REBELLION")->m_iValue, 0) << "the day before the deadline";
    emperor.dailyUpdate(nullptr);
    EXPECT_EQ(emperor.state, Request_None);
    EXPECT_EQ(g_steamManager->getStat("STAT_REBELLION")->m_iValue, 1);
    request(2, 10);
    // Paid after 9 of its 10 days, so the tenth update passes without a count and the statistic
    // stays at 1.
    emperor.fulfilRequest(nullptr);
    emperor.dailyUpdate(nullptr);
    EXPECT_EQ(emperor.state, Request_None);
    EXPECT_EQ(restart().getStat("STAT_REBELLION")->m_iValue, 1) << "read back from the player's file";
}

TEST_F(PlayerStatistics, RebellionsRequestsAndWondersCountOverASaveAndItsReload) {
    SteamManager& steam = start();
    steam.onRebellionStart(3);
    steam.onRebellionStart(1);
    EXPECT_TRUE(steam.isAchievementUnlocked(ACH_FIRSTREVOLT));
    EXPECT_TRUE(steam.isAchievementUnlocked(ACH_GERMINAL));
    // A rising counts for the achievements, not for the statistic of unanswered requests.
    EXPECT_EQ(steam.getStat("STAT_REBELLION")->m_iValue, 0);
    // ACH_REQUESTMISSION is reached here with requests 2, 3 and 4 of mission 29 paid in money. The
    // statistic counts all four payments below, while the achievement still lacks request 4: one
    // payment was for mission 12, the other in goods.
    steam.onRequestPaid(29, 2, true);
    steam.onRequestPaid(29, 3, true);
    steam.onRequestPaid(12, 4, true);  // another mission's request
    steam.onRequestPaid(29, 4, false); // goods, not money
    EXPECT_EQ(steam.getStat("STAT_REQUEST")->m_iValue, 4);

    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* game = doc.NewElement("game");
    doc.InsertEndChild(game);
    steam.save(doc, game);
    steam.resetSceneCounters();
    EXPECT_EQ(steam.getRebellions(), 0);
    steam.load(doc, game);
    // Two risings give 2, whatever their arguments 3 and 1. The next one makes 3 and unlocks
    // ACH_3REVOLTS; without the load it would be the first after the reset.
    EXPECT_EQ(steam.getRebellions(), 2);
    steam.onRebellionStart(5);
    EXPECT_TRUE(steam.isAchievementUnlocked(ACH_3REVOLTS));
    EXPECT_FALSE(steam.isAchievementUnlocked(ACH_REQUESTMISSION));
    steam.onRequestPaid(29, 4, true);
    EXPECT_TRUE(steam.isAchievementUnlocked(ACH_REQUESTMISSION));

    // A wonder gives its season at its set level, or at its last one when it has fewer.
    steam.onMonumentLevel("Building_WorldExpo", 1, 2);
    steam.onMonumentLevel("Building_Observatory", 1, 2);
    EXPECT_TRUE(steam.isAchievementUnlocked(ACH_SPRING));
    EXPECT_FALSE(steam.isAchievementUnlocked(ACH_SUMMER));
    steam.onMonumentLevel("Building_Observatory", 2, 2);
    // ZeppelinHangar gives its season at 7 of 10, before its last level. One season is still open
    // after it, so ACH_FULLSEASON waits for RoyalGreenHouse.
    steam.onMonumentLevel("Building_ZeppelinHangar", 7, 10);
    EXPECT_FALSE(steam.isAchievementUnlocked(ACH_FULLSEASON));
    steam.onMonumentLevel("Building_RoyalGreenHouse", 2, 2);
    for (int entry : {ACH_SUMMER, ACH_AUTUMN, ACH_WINTER, ACH_FULLSEASON})
        EXPECT_TRUE(steam.isAchievementUnlocked(entry)) << entry;

    // A save without the element keeps the counters the new scene reset.
    steam.resetSceneCounters();
    tinyxml2::XMLElement* empty = doc.NewElement("game");
    steam.load(doc, empty);
    EXPECT_EQ(steam.getRebellions(), 0);
}

TEST_F(PlayerStatistics, TheDailyCheckUnlocksTheFarmsOnceEveryKindStands) {
    SteamManager& steam = start();
    HeadlessCity city(4, 250);
    ObjectManager& objects = *city.scene().getObjectManager();
    EntryStreet street(objects);
    ASSERT_GE(street.lay(60), 30u);
    const char* const farms[] = {"Building_FarmBarley", "Building_FarmPotatoe", "Building_FarmPumpkin",
                                 "Building_FarmWheat"};
    for (const char* farm : farms) {
        // The check runs before each build, so it sees 0, 1, 2 and 3 of the four farms and the
        // achievement has to stay locked each time; only the call after the loop sees all four.
        steam.checkBuildingAchievements(objects, *city.scene().getHistoricManager());
        EXPECT_FALSE(steam.isAchievementUnlocked(ACH_FARMS)) << "before " << farm;
        ASSERT_NE(street.build(farm), nullptr) << farm;
    }
    steam.checkBuildingAchievements(objects, *city.scene().getHistoricManager());
    EXPECT_TRUE(steam.isAchievementUnlocked(ACH_FARMS));
    EXPECT_FALSE(steam.isAchievementUnlocked(ACH_4MONUMENTS));
}
