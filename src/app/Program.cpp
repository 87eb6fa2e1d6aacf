#include "app/Program.h"

#include "platform/DriverProfile.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/GameStop.h"
#include "util/Paths.h"

#include <physfs.h>

#include <cstdio>
#include <locale>

void programStartup(const char* argv0) {
    updateOptimusProfile();
    std::locale::global(std::locale::classic());
    if (!PHYSFS_isInit()) {
        // Every archive the game mounts, now or later, and the script are checked whole before
        // the window opens: a menu over a damaged file would fail later, or play wrong.
        verifyInstall();
        FATAL_CHECK(PHYSFS_init(argv0) != 0, "PHYSFS_init(argv[0])");
        mountShippedArchive("Resources/XML.a");
        mountShippedArchive("Resources/Gameplay.a");
    }
    std::remove(Paths::resolve("log.txt").c_str());
}

void programShutdown() {
    if (PHYSFS_isInit()) PHYSFS_deinit();
}
