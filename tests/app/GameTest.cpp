/*
 * Runs a whole game through GameHarness and checks how it starts, quits, keeps settings and cleans
 * up after itself. A test builds a harness, in most cases calls init and steps frames, then looks
 * at the game object, the files on disk or the pixels drawn. The global event bus and the static
 * home path are shared between harnesses, so a harness sits in an inner scope wherever a test must
 * see what is left once it has gone.
 */
#include "support/GameHarness.h"

#include "app/FpsManager.h"
#include "app/Game.h"
#include "gui/GUIManager.h"
#include "app/Settings.h"
#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_Quit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// Every file of the game folder with its last write time.
std::set<std::pair<std::string, long long>> snapshotGameFolder() {
    // Pairing each path with its write time lets one set comparison notice a file that was added,
    // removed or rewritten. Directories themselves are not recorded.
    std::set<std::pair<std::string, long long>> files;
    for (auto& e : fs::recursive_directory_iterator(GEARHAVEN_RUN_DIR))
        if (e.is_regular_file()) files.emplace(e.path().string(), e.last_write_time().time_since_epoch().count());
    return files;
}
} // namespace

TEST(Game, QuitEndsTheLoopAfterTheFrameAndTheDestructorNamesEachMember) {
    std::vector<std::string> lines;
    {
        // The inner scope makes the harness and its game end while stdout is captured, before the
        // text is read.
        GameHarness harness;
        harness.init();
        harness.frames(3);
        EXPECT_FALSE(harness.game().isQuit());

        // A close request waits in SDL's queue; the frame that reads it still completes.
        harness.pushQuit();
        // The result 1 counts the frame that reads the request. When the quit is already known
        // before the call, as in the next test, the result is 0.
        EXPECT_EQ(harness.runUntilQuit(100), 1);
        EXPECT_TRUE(harness.game().isQuit());

        // Shutdown comes before the capture starts, so anything it prints stays out of the
        // compared lines and only the destruction at the closing brace is recorded.
        harness.game().shutdown();
        testing::internal::CaptureStdout();
    }
    std::stringstream out(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    const std::vector<std::string> expected = {
        "SDL",   "GameLoader", "Graphic",      "Window",       "Settings", "Scene", "GUI", "ButtonStateManager",
        "Input", "FpsManager", "MusicManager", "SoundManager", "Lua"};
    // The vectors are compared in order, so a member that is destroyed earlier or later than
    // listed fails the test as surely as a missing one.
    EXPECT_EQ(lines, expected);
}

TEST(Game, EventQuitPostedDuringPlayStopsTheLoop) {
    GameHarness harness;
    harness.init();
    harness.frame();
    // The bus delivers at once: the game has quit before another frame runs, whereas a request in
    // SDL's queue needs one frame to be read.
    g_eventBus.dispatch(std::make_shared<Event_Quit>());
    EXPECT_TRUE(harness.game().isQuit());
    EXPECT_EQ(harness.runUntilQuit(10), 0);
}

TEST(Game, FirstLaunchCopiesThePlayerFilesAndAChangeSurvivesARestart) {
    // Taken before the first launch and compared after the second, so writes by either run are
    // noticed.
    const auto before = snapshotGameFolder();
    std::string settingsPath;
    // Declared outside both scopes, because this handle keeps the player's folder alive between
    // the two harnesses.
    GameHarness::PlayerHome home;
    {
        GameHarness harness;
        home = harness.playerHome();
        settingsPath = GameHarness::home() + "/Resources/settings.xml";
        harness.init();
        harness.frame();
        ASSERT_TRUE(fs::exists(settingsPath));
        EXPECT_TRUE(fs::exists(GameHarness::home() + "/Resources/keybinding.xml"));
        const std::string text = readTextFile(settingsPath);
        EXPECT_NE(text.find("<firstLaunch Value=\"true\""), std::string::npos);
        // First and last occurrence at the same offset mean the word stands there once. Two absent
        // results would also be equal, which the check above rules out.
        EXPECT_EQ(text.find("firstLaunch"), text.rfind("firstLaunch"));

        // The sounds volume comes before the music volume: 0.25 is read back below as sounds and
        // 0.75 as music. Two different values make a swap visible.
        g_eventBus.dispatch(
            std::make_shared<Event_ApplySettings>(1024, 768, false, false, 0.25f, 0.75f, true, true, "French"));
        EXPECT_EQ(harness.game().getSettings()->getMusicVolume(), 0.75f);
        // The language changes at the next start only.
        EXPECT_EQ(harness.game().getSettings()->getLanguage(), "English");
    }
    {
        // Handing over the first harness's home makes this one start in the same folder, which is
        // what turns it into a restart.
        GameHarness harness(home);
        harness.init();
        Settings* settings = harness.game().getSettings();
        EXPECT_EQ(settings->getResolution(), int2(1024, 768));
        EXPECT_EQ(settings->getMusicVolume(), 0.75f);
        EXPECT_EQ(settings->getSoundsVolume(), 0.25f);
        EXPECT_EQ(settings->getLanguage(), "French");
        const std::string text = readTextFile(settingsPath);
        EXPECT_EQ(text.find("firstLaunch"), text.rfind("firstLaunch"));
    }
    EXPECT_EQ(snapshotGameFolder(), before) << "the game folder must never be written";
}

// The player's folder a harness made goes with it, also when its test stops half-way; a restart
// keeps it until the last harness that plays in it is gone.
TEST(Game, AHarnessRemovesThePlayerFolderItMade) {
    std::string made;
    {
        GameHarness harness;
        // The path is copied while the harness lives, since home() throws once no harness is left.
        made = GameHarness::home();
        harness.init();
        harness.frame();
        ASSERT_TRUE(fs::exists(made + "/Resources/settings.xml"));
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_THROW(GameHarness::home(), std::logic_error);

    try {
        GameHarness harness;
        made = GameHarness::home();
        harness.init();
        // Unwinding destroys the harness before the handler is entered, so the folder must already
        // be gone at the check after it.
        throw std::runtime_error("the test stops");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(fs::exists(made));

    GameHarness::PlayerHome home;
    {
        GameHarness first;
        home = first.playerHome();
        first.init();
    }
    // The first harness has ended, yet home still refers to the folder, so the folder stays.
    ASSERT_TRUE(fs::exists(home->path() + "/Resources/settings.xml"));
    {
        GameHarness again(home);
        EXPECT_EQ(GameHarness::home(), home->path());
    }
    // The path must be copied before the reset, which empties the handle and, as the last holder,
    // removes the folder.
    made = home->path();
    home.reset();
    EXPECT_FALSE(fs::exists(made));
}

TEST(Game, DrawsTheClearColourBeforeAnySceneExists) {
    GameHarness harness;
    harness.init();
    // The main menu covers the screen; without any window the clear colour shows.
    harness.game().getGUIManager()->showOnly("");
    harness.frames(2);
    harness.shot("main-menu");
    // glClearColor(0.07, 0.18, 0.22)
    const std::uint32_t pixel = harness.readPixel(10, 10);
    // Each channel is the clear colour times 255: 0.07 gives 17.85, 0.18 gives 45.9 and 0.22 gives
    // 56.1. The tolerance of 1 allows for rounding by the driver. Red sits in bits 16 to 23 of the
    // pixel, blue in the lowest byte.
    EXPECT_NEAR(int(pixel >> 16 & 0xff), 18, 1);
    EXPECT_NEAR(int(pixel >> 8 & 0xff), 46, 1);
    EXPECT_NEAR(int(pixel & 0xff), 56, 1);
}

TEST(Game, BestScoreIsTheLargestNonNegativeScoreOfTheRow) {
    GameHarness harness;
    auto& scores = harness.game().getBestScores();
    // Row 0 is empty and row 1 holds only negative scores, so both give 0. Row 2 gives 40 although
    // it is not the last entry, and index 7 lies past the end and gives 0 too.
    scores = {{}, {-5.f, -1.f}, {10.f, 40.f, 25.f}};
    EXPECT_EQ(harness.game().getBestScore(0), 0.f);
    EXPECT_EQ(harness.game().getBestScore(1), 0.f);
    EXPECT_EQ(harness.game().getBestScore(2), 40.f);
    EXPECT_EQ(harness.game().getBestScore(7), 0.f);
}
