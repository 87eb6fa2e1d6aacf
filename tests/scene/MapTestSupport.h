#pragma once
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <physfs.h>

#include <string>

// The scene fixtures and the shipped maps, mounted in front of everything else.
inline void mountMapFolders() {
    if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
    PHYSFS_mount(GEARHAVEN_FIXTURES_DIR "/scene", nullptr, 0);
    PHYSFS_mount(GEARHAVEN_RUN_DIR "/Resources/Gameplay.a", nullptr, 1);
}

inline std::string fixtureText(const std::string& name) {
    return readTextFile(std::string(GEARHAVEN_FIXTURES_DIR "/scene/") + name);
}
// The maps as our tools write them and as Debian's Tiled saves them again.
inline std::string mapsFixtureText(const std::string& name) {
    return readTextFile(std::string(GEARHAVEN_FIXTURES_DIR "/maps/") + name);
}

// The text with its one occurrence of from replaced: a variant of a fixture.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Map files written by a test, readable through PhysFS before the fixtures.
class MountedMaps {
public:
    MountedMaps() {
        mountMapFolders();
        PHYSFS_mount(m_folder.path().c_str(), nullptr, 0);
    }
    ~MountedMaps() { PHYSFS_unmount(m_folder.path().c_str()); }
    void write(const std::string& name, const std::string& text) { writeTextFile(m_folder.file(name), text); }

private:
    TempFolder m_folder;
};
