// The log is appended to while the game runs, with lines that may quote a save: a log made a
// link to a file elsewhere must not carry them there.
#include "support/GameHarness.h"

#include "script/ScriptException.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(PlayerLog, AnErrorLineIsNeverAppendedThroughALinkedLog) {
    TempFolder home, elsewhere;
    const ScopedEnvironmentVariable variable("GEARHAVEN_HOME", home.path());
    writeTextFile(elsewhere.file("victim.txt"), "untouched");
    fs::create_symlink(elsewhere.file("victim.txt"), home.file("log.txt"));
    testing::internal::CaptureStderr();
    ScriptException::report("Script error in Read: chosen by the save");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("chosen by the save"), std::string::npos);
    EXPECT_EQ(readTextFile(elsewhere.file("victim.txt")), "untouched");
    EXPECT_TRUE(fs::is_symlink(home.file("log.txt")));
    // A log of its own is written as before.
    fs::remove(home.file("log.txt"));
    testing::internal::CaptureStderr();
    ScriptException::report("second line");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readTextFile(home.file("log.txt")), "second line\n");
}
