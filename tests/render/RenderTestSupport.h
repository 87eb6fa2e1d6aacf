#pragma once
#include <physfs.h>

#include <string>

// The render fixtures, mounted in front of everything else in the search path.
inline void mountRenderFixtures() {
    if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
    PHYSFS_mount(GEARHAVEN_FIXTURES_DIR "/render", nullptr, 0);
}
