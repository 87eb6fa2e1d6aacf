#pragma once
// Shared by the music and sound tests: the mixer opened on SDL's dummy driver as the game
// opens it, the laid-out game's archives and the audio list fixtures mounted in PhysFS.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <physfs.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class AudioTest : public ::testing::Test {
protected:
    static constexpr const char* kFixtures = GEARHAVEN_FIXTURES_DIR "/audio";

    // openDevice false: the game without a sound device.
    void startAudio(bool openDevice) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::current_path(GEARHAVEN_RUN_DIR);
        if (!PHYSFS_isInit()) {
            ASSERT_NE(PHYSFS_init("test"), 0);
            m_bOwnPhysfs = true;
        }
        ASSERT_NE(PHYSFS_mount("Resources/XML.a", nullptr, 1), 0);
        ASSERT_NE(PHYSFS_mount(kFixtures, nullptr, 1), 0);
        // The music fixtures borrow short effects as tracks.
        ASSERT_NE(PHYSFS_mount("Resources/Sound.a", nullptr, 1), 0);
        if (openDevice) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
            Mix_Init(MIX_INIT_OGG);
            ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 4096), 0) << Mix_GetError();
            m_bDevice = true;
        }
    }

    void TearDown() override {
        if (m_bDevice) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        if (PHYSFS_isInit()) PHYSFS_unmount(kFixtures);
        if (m_bOwnPhysfs) PHYSFS_deinit();
    }

    // The whole file of the mounted archives.
    static std::vector<unsigned char> archiveBytes(const std::string& name) {
        std::vector<unsigned char> bytes;
        PHYSFS_File* f = PHYSFS_openRead(name.c_str());
        if (!f) return bytes;
        bytes.resize(size_t(PHYSFS_fileLength(f)));
        PHYSFS_readBytes(f, bytes.data(), bytes.size());
        PHYSFS_close(f);
        return bytes;
    }

    // Seconds of audio and peak level (0..1) of a decoded chunk in the device's format
    // (44100 Hz, 16-bit, stereo).
    static double seconds(const Mix_Chunk& chunk) { return chunk.alen / (44100.0 * 2 * 2); }
    static double peak(const Mix_Chunk& chunk) {
        const Sint16* s = reinterpret_cast<const Sint16*>(chunk.abuf);
        int top = 0;
        for (Uint32 i = 0; i < chunk.alen / 2; ++i) top = std::max(top, std::abs(int(s[i])));
        return top / 32768.0;
    }

    bool m_bOwnPhysfs = false;
    bool m_bDevice = false;
};
