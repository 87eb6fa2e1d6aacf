// The player's folder is outside input. Each kind of hostile file is planted before the game
// starts; the game still reaches its main menu, tells what it set aside, and touches nothing
// outside the folder.
#include "support/GameHarness.h"

#include "app/Game.h"
#include "app/Settings.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {
// One hostile state of the player's folder. The callback gets the home folder and the path of a
// file that must stay untouched. It returns void because ASSERT_EQ needs that inside a function,
// and a failed assertion leaves only the callback, not the test.
struct Plant {
    const char* what;
    std::function<void(const std::string& home, const std::string& outside)> plant;
    const char* message; // part of what the game says about it
};

// Builds a settings file that differs from the shipped one in a single place, the first match of
// from. The text must occur there: otherwise find gives npos and replace throws, so a case cannot
// quietly run with unchanged settings.
std::string settingsWith(const std::string& from, const std::string& to) {
    std::string text = readTextFile(GEARHAVEN_RUN_DIR "/Resources/settings.xml");
    text.replace(text.find(from), from.size(), to);
    return text;
}
} // namespace

TEST(HostileFolder, TheGameStartsWhateverThePlayersFolderHolds) {
    const Plant plants[] = {
        {"settings as a pipe",
         [](const std::string& home, const std::string&) {
             // The folder is created first because mkfifo does not make parent directories. A
             // blocking open of a pipe for reading waits for a writer, so a plain read of this
             // file would hang the start.
             fs::create_directories(home + "/Resources");
             ASSERT_EQ(::mkfifo((home + "/Resources/settings.xml").c_str(), 0600), 0);
         },
         "set aside"},
        {"settings linked outside",
         [](const std::string& home, const std::string& outside) {
             fs::create_directories(home + "/Resources");
             fs::create_symlink(outside, home + "/Resources/settings.xml");
         },
         "set aside"},
        {"key bindings named outside the folder",
         [](const std::string& home, const std::string& outside) {
             // The key binding path becomes "../../precious.xml", which climbs out of the folder
             // it is taken from.
             writeTextFile(home + "/Resources/settings.xml",
                           settingsWith("Resources/keybinding.xml", "../../" + fs::path(outside).filename().string()));
         },
         "\"keybinding\""},
        {"a volume that is not a number",
         [](const std::string& home, const std::string&) {
             writeTextFile(home + "/Resources/settings.xml",
                           settingsWith("<musicVolume value=\"0.5\"/>", "<musicVolume value=\"loud\"/>"));
         },
         "\"musicVolume\""},
        {"a window too large for any screen",
         [](const std::string& home, const std::string&) {
             writeTextFile(home + "/Resources/settings.xml",
                           settingsWith("<resolution x=\"1280\" y=\"720\"/>", "<resolution x=\"90000\" y=\"720\"/>"));
         },
         "\"resolution\""},
        {"a profile as a pipe",
         [](const std::string& home, const std::string&) {
             fs::create_directories(home + "/Profil");
             ASSERT_EQ(::mkfifo((home + "/Profil/profil.xml").c_str(), 0600), 0);
         },
         "profile could not be read"},
    };
    // Every case gets its own outside folder and its own harness, so nothing planted for one is
    // still there for the next.
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.what);
        TempFolder elsewhere;
        const std::string outside = elsewhere.file("precious.xml");
        writeTextFile(outside, "<settings><windowname value=\"precious\"/></settings>");
        // Capturing starts before the harness exists and ends after it is gone, so messages from
        // start-up to destruction are searched.
        testing::internal::CaptureStderr();
        {
            GameHarness harness;
            // The order matters: the harness constructor provides the home folder, and init is
            // where the game first meets the planted file.
            plant.plant(GameHarness::home(), outside);
            harness.init();
            harness.frames(2);
            EXPECT_TRUE(harness.game().getGUIManager()->getWindow("MainMenu")->isVisible());
            // The outside file names its window "precious", so this also shows that its settings
            // were not taken over through the link.
            EXPECT_EQ(harness.game().getSettings()->getWindowName(), "Gearhaven");
            EXPECT_GE(harness.game().getSettings()->getResolution().x, 640);
            harness.pushQuit();
            harness.runUntilQuit(10);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(plant.message), std::string::npos) << said;
        EXPECT_EQ(readTextFile(outside), "<settings><windowname value=\"precious\"/></settings>");
        // One entry means precious.xml is still alone there. The check above covers its content,
        // this one any new file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1);
    }
}
