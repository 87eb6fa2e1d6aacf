#include "app/Program.h"

#include "platform/DriverProfile.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"

#include <physfs.h>

#include <cstdio>
#include <locale>

void programStartup(const char* argv0) {
    updateOptimusProfile();
    std::locale::global(std::locale::classic());
    if (!PHYSFS_isInit()) {
        // Every archive the game mounts, now or later, checked before the first is opened.
        for (const char* archive : {"Resources/XML.a", "Resources/Gameplay.a", "Resources/Image.a",
                                    "Resources/Visual.a", "Resources/Music.a", "Resources/Sound.a"})
            refuseIrregularArchive(archive);
        FATAL_CHECK(PHYSFS_init(argv0) != 0, "PHYSFS_init(argv[0])");
        FATAL_CHECK(PHYSFS_mount("Resources/XML.a", nullptr, 1) != 0, "PHYSFS_addToSearchPath(\"Resources/XML.a\", 0)");
        FATAL_CHECK(PHYSFS_mount("Resources/Gameplay.a", nullptr, 1) != 0,
                    "PHYSFS_addToSearchPath(\"Resources/Gameplay.a\", 0)");
    }
    std::remove(Paths::resolve("log.txt").c_str());
}

void programShutdown() {
    if (PHYSFS_isInit()) PHYSFS_deinit();
}
