// The shipped archives are opened at start: one that is a pipe must not hold the start for
// ever, but stop it with a message naming the archive.
#include "support/GameHarness.h"

#include "app/Program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

TEST(ShippedArchives, AnArchiveThatIsAPipeStopsTheStartWithAMessage) {
    for (const char* archive : {"Resources/XML.a", "Resources/Image.a", "Resources/Sound.a"}) {
        SCOPED_TRACE(archive);
        TempFolder game;
        std::filesystem::create_directories(game.file("Resources"));
        ASSERT_EQ(::mkfifo(game.file(archive).c_str(), 0600), 0);
        ScopedWorkingFolder at(game.path());
        // A start that waits on the pipe is ended by the alarm, without the message.
        EXPECT_DEATH(
            {
                ::alarm(10);
                programShutdown();
                programStartup("gearhaven");
            },
            std::string(archive) + " cannot be opened: it is not a regular file");
    }
}
