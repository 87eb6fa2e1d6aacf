/*
 * Exercises the music playlist through SDL_mixer's single, global music channel. When a track
 * ends, a hook hands control to the rotation through process-wide atomics: one says that the pause
 * between tracks is running, one holds its elapsed time, and one marks a stop that the program
 * itself caused and that must not start the pause. Starting a track clears the first and third
 * again. Because these globals outlive a test's manager, tests set them by hand where the starting
 * value matters. The last cases run the same path inside a whole game, with and without sound.
 */
#include "app/AudioTestSupport.h"

#include "app/Game.h"
#include "app/MusicManager.h"
#include "app/Settings.h"
#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_SendSettings.h"
#include "support/GameHarness.h"

#include <chrono>
#include <set>
#include <thread>

namespace {
// Waits on the mixer's thread for a track to end by itself.
bool waitForNaturalEnd(double timeoutSeconds = 8.0) {
    // The seconds are turned into whole milliseconds, so 8.0 becomes 8000. The steady clock keeps
    // the deadline unaffected by changes of the wall clock.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(timeoutSeconds * 1000));
    // Polls the flag that the finish hook raises. If the flag is already up, this returns at once
    // without any track having ended, so a caller needs a track started, and the flag down, before
    // waiting.
    while (!g_musicPlaylistActive.load()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Only the music volume, the eighth argument, varies; the remaining values are fixed filler for
// these tests.
std::shared_ptr<Event_SendSettings> sendSettings(float music) {
    return std::make_shared<Event_SendSettings>(false, 800, 600, "w", nullptr, 1.f, 1.f, music, 1.f);
}
std::shared_ptr<Event_ApplySettings> applySettings(float music) {
    return std::make_shared<Event_ApplySettings>(800, 600, false, false, 1.f, music, false, false, "English");
}
} // namespace

class MusicManagerTest : public AudioTest {
protected:
    void SetUp() override {
        startAudio(true);
        m_pMusic = std::make_unique<MusicManager>();
    }
    void TearDown() override {
        // Reverse order of SetUp: the manager's destructor runs before the base fixture takes its
        // part down.
        m_pMusic.reset();
        AudioTest::TearDown();
    }
    // Held by pointer so that TearDown can choose the moment of destruction. A plain member would
    // live until after the base fixture's teardown.
    std::unique_ptr<MusicManager> m_pMusic;
};

TEST_F(MusicManagerTest, ReadsTheListWithItsTimersAndTheInGameTracksInFileOrder) {
    m_pMusic->loadMusicFile("musics_rotation.xml");
    EXPECT_FLOAT_EQ(m_pMusic->getTimerLimit(), 5.f);
    EXPECT_FLOAT_EQ(m_pMusic->getTimeBetweenTwoMusics(), 3.f);
    EXPECT_EQ(m_pMusic->getInGameTracks(), (std::vector<std::string>{"A", "B", "C"}));
    // "Victory" is loaded like the others but is absent from the in-game list above, so it can be
    // played by name and the rotation does not pick it.
    for (const char* name : {"A", "B", "C", "Victory"}) EXPECT_NE(m_pMusic->getTrack(name), nullptr) << name;

    // A second list replaces the first; "timerLimit" falls back to 360 s.
    m_pMusic->loadMusicFile("musics_defaults.xml");
    EXPECT_FLOAT_EQ(m_pMusic->getTimerLimit(), 360.f);
    EXPECT_FLOAT_EQ(m_pMusic->getTimeBetweenTwoMusics(), 7.f);
    EXPECT_TRUE(m_pMusic->getInGameTracks().empty());
    EXPECT_FALSE(m_pMusic->hasTrack("A"));

    // Without in-game tracks the rotation stays silent.
    g_musicPlaylistActive.store(true);
    m_pMusic->playNextTrack();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(m_pMusic->getCurrentTrack(), "");
}

TEST_F(MusicManagerTest, BrokenListsStopOnTheirAssertion) {
    // The threadsafe style starts the test binary afresh for each death check instead of carrying
    // on in a bare fork, which matters in a process where the mixer has its own thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The second string is a regular expression matched against what the dying process prints. The
    // dots stand in for parentheses and quotes, which would otherwise need escaping: "ingame"
    // preceded by two dots matches an opening parenthesis and a quote.
    const std::pair<const char*, const char*> cases[] = {
        {"musics_malformed.xml", "file.Parse.myBuf. == XML_SUCCESS"},
        {"musics_badroot.xml", "xMusics != nullptr"},
        {"musics_notimervalue.xml", "xTimer->QueryFloatAttribute"},
        {"musics_noingame.xml", "QueryBoolAttribute..ingame"},
        {"musics_missingfile.xml", "PHYSFS_exists"},
    };
    for (const auto& [file, assertion] : cases) EXPECT_DEATH(m_pMusic->loadMusicFile(file), assertion) << file;
}

TEST(MusicManagerPicker, NeverRepeatsTheLastTrackAndNeverStallsOnOneOrNone) {
    struct Case {
        std::vector<std::string> tracks;
        std::string previous;
        std::set<std::string> expected; // every pick, over many draws
    };
    // A previous track that is not in the list, such as "Mission_Success", excludes nothing.
    // Exclusion goes by name and not by position, which is why two entries named "A" still leave
    // only "A".
    const Case cases[] = {
        {{"A", "B", "C"}, "A", {"B", "C"}},
        {{"A", "B"}, "Mission_Success", {"A", "B"}},
        {{"A"}, "A", {"A"}},      // the only track follows itself
        {{"A", "A"}, "A", {"A"}}, // no other name at all
        {{}, "A", {""}},          // nothing to pick
    };
    // A fixed seed makes the sequence of std::rand the same from run to run.
    std::srand(7);
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // Comparing the set of all picks checks both directions: no forbidden name turns up, and
        // each allowed one does. With two equally likely names, 200 draws miss one of them with a
        // chance of about 1 in 2^199.
        for (int i = 0; i < 200; ++i) seen.insert(MusicManager::pickNextTrack(c.tracks, c.previous));
        EXPECT_EQ(seen, c.expected) << "after " << c.previous;
    }
}

TEST_F(MusicManagerTest, HookStartsThePauseOnlyWhenATrackEndsByItself) {
    m_pMusic->loadMusicFile("musics_rotation.xml");
    for (bool expected : {false, true}) {
        m_pMusic->play("A");
        g_musicPlaylistActive.store(false);
        // A value other than 0, so that a reset of the timer can be told from a timer left alone.
        g_musicTimer.store(2.f);
        g_musicStopExpected.store(expected);
        // Set after play(), because starting a track over another one records the interrupted one
        // as previous and would overwrite "old".
        m_pMusic->setPreviousTrack("old");
        // Called directly, as the mixer would do at the end of a track, so the result does not
        // depend on timing.
        MusicManager::onMusicFinished();
        EXPECT_EQ(g_musicPlaylistActive.load(), !expected);
        EXPECT_EQ(g_musicTimer.load(), expected ? 2.f : 0.f);
        EXPECT_EQ(m_pMusic->getPreviousTrack(), expected ? "old" : "A");
        // The mark is used up by one end of a track. If it stayed set, the next natural end would
        // be ignored too and the rotation would stop.
        EXPECT_FALSE(g_musicStopExpected.load());
    }
}

TEST_F(MusicManagerTest, PlayingANamedTrackInterruptsTheRotationWithoutStartingThePause) {
    m_pMusic->loadMusicFile("musics_rotation.xml");
    m_pMusic->playNextTrack();
    // The pick is random, so the name is kept for the comparisons below.
    const std::string first = m_pMusic->getCurrentTrack();
    ASSERT_TRUE(first == "A" || first == "B" || first == "C") << first;
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN); // a track change fades in

    // The halt runs the hook on this thread; it must neither deadlock nor start the pause.
    m_pMusic->play("Victory");
    EXPECT_EQ(m_pMusic->getCurrentTrack(), "Victory");
    EXPECT_EQ(m_pMusic->getPreviousTrack(), first);
    EXPECT_FALSE(g_musicPlaylistActive.load());
    EXPECT_FALSE(g_musicStopExpected.load());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // A track asked for by name starts at full volume, unlike the fade-in of the rotation.
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);

    // An unknown name is ignored: the track that is playing goes on and stays the current one.
    m_pMusic->play("NoSuchTrack");
    EXPECT_EQ(m_pMusic->getCurrentTrack(), "Victory");

    // When it ends by itself the pause starts, and the next pick avoids it.
    ASSERT_TRUE(waitForNaturalEnd());
    EXPECT_EQ(m_pMusic->getPreviousTrack(), "Victory");
    EXPECT_EQ(g_musicTimer.load(), 0.f);
    // The timer is still at 0 here, yet the track starts: playNextTrack does not wait out the
    // pause itself, so that is up to its caller.
    m_pMusic->playNextTrack();
    const std::string second = m_pMusic->getCurrentTrack();
    // The flag must be down again, or the next waitForNaturalEnd would return before this track
    // has ended.
    EXPECT_FALSE(g_musicPlaylistActive.load());

    // An in-game track that ends is not picked again right after.
    ASSERT_TRUE(waitForNaturalEnd());
    EXPECT_EQ(m_pMusic->getPreviousTrack(), second);
    m_pMusic->playNextTrack();
    EXPECT_NE(m_pMusic->getCurrentTrack(), second);
}

TEST_F(MusicManagerTest, FadingOutForAMissionIsNotANaturalEnd) {
    m_pMusic->loadMusicFile("musics_rotation.xml");
    m_pMusic->play("A");
    m_pMusic->fadeOut(100);
    // The previous track is recorded when the fade is asked for, not when it ends, so the next
    // pick can already avoid it.
    EXPECT_EQ(m_pMusic->getPreviousTrack(), "A");
    // The next track waits for the fade to end without holding the main loop: the frame
    // after the pause asks again.
    m_pMusic->playNextTrack();
    EXPECT_EQ(m_pMusic->getCurrentTrack(), "A");
    EXPECT_TRUE(g_musicPlaylistActive.load());
    // The timer stands at or beyond the list's 3 s, so the pause counts as over and the retry
    // needs no second wait.
    EXPECT_GE(g_musicTimer.load(), m_pMusic->getTimeBetweenTwoMusics());
    // Gives the 100 ms fade up to 200 × 10 ms = 2 s to finish, so a mixer that never stops fails
    // the checks below instead of hanging the test.
    for (int i = 0; i < 200 && Mix_PlayingMusic() == 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_pMusic->playNextTrack();
    EXPECT_NE(m_pMusic->getCurrentTrack(), "A");
    EXPECT_FALSE(g_musicPlaylistActive.load());
    EXPECT_FALSE(g_musicStopExpected.load());

    // Nothing playing: no fade, and no stale flag to swallow the next natural end.
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    m_pMusic->fadeOut(100);
    EXPECT_FALSE(g_musicStopExpected.load());
}

TEST_F(MusicManagerTest, PlayIfTimerElapsedPlaysOnceWithinTheLimit) {
    m_pMusic->loadMusicFile("musics_rotation.xml"); // timerLimit 5
    m_pMusic->playIfTimerElapsed("A");
    EXPECT_EQ(m_pMusic->getCurrentTrack(), ""); // the cool-down starts full

    // Reaching the limit exactly is enough: 5 s against a limit of 5 lets the track start, and
    // starting it begins a new cool-down.
    m_pMusic->advanceCooldown(5.f);
    m_pMusic->playIfTimerElapsed("A");
    EXPECT_EQ(m_pMusic->getCurrentTrack(), "A");
    m_pMusic->advanceCooldown(4.9f);
    m_pMusic->playIfTimerElapsed("B");
    EXPECT_EQ(m_pMusic->getCurrentTrack(), "A");
    // 4.9 + 0.2 = 5.1 s passes the limit. This works only because the refused attempt at 4.9 s did
    // not restart the count.
    m_pMusic->advanceCooldown(0.2f);
    m_pMusic->playIfTimerElapsed("B");
    EXPECT_EQ(m_pMusic->getCurrentTrack(), "B");
}

TEST_F(MusicManagerTest, VolumesFromBothSettingsEventsReachTheMixer) {
    // The mixer's scale ends at 128 and the product is cut, not rounded: 0.999 × 128 = 127.87
    // gives 127 and 0.3 × 128 = 38.4 gives 38. Values outside 0 to 1 are clamped, so 1.5 gives 128
    // and -0.2 gives 0.
    const std::pair<float, int> cases[] = {{0.5f, 64}, {1.f, 128},  {0.f, 0},  {0.999f, 127},
                                           {0.3f, 38}, {1.5f, 128}, {-0.2f, 0}};
    for (const auto& [volume, mixer] : cases) {
        // 100 is none of the expected results, so an event that fails to reach the mixer shows up.
        // Passing -1 below only asks for the volume.
        Mix_VolumeMusic(100);
        g_eventBus.dispatch(sendSettings(volume));
        EXPECT_EQ(Mix_VolumeMusic(-1), mixer) << volume;
        Mix_VolumeMusic(100);
        g_eventBus.dispatch(applySettings(volume));
        EXPECT_EQ(Mix_VolumeMusic(-1), mixer) << volume;
    }
}

TEST_F(MusicManagerTest, ShippedTracksDecodeToMusicOfTheirLength) {
    m_pMusic->loadMusicFile("musics.xml");
    // With fewer than two in-game tracks the rotation could not avoid repeating itself.
    ASSERT_GE(m_pMusic->getInGameTracks().size(), 2u);
    for (const char* name : {"hymneMENU", "Mission_Success", "Mission_Fail", "musette", "balmacabre"})
        EXPECT_TRUE(m_pMusic->hasTrack(name)) << name;
    // Tracks of the rotation and the menu hymn must last 20 to 42 s; the remaining ones 4 to 30 s.
    std::vector<std::string> loops = m_pMusic->getInGameTracks();
    loops.push_back("hymneMENU");
    for (const char* name : {"hymneMENU", "Mission_Success", "Mission_Fail", "musette", "balmacabre", "Clockwork",
                             "Canal", "Foundry", "MarketWaltz"}) {
        ASSERT_NE(m_pMusic->getTrack(name), nullptr) << name;
        // Decoded whole, the track is real sound of the expected length.
        const std::vector<unsigned char> bytes = archiveBytes(std::string("music/") + name + ".ogg");
        // The stream reads straight from the vector, which therefore has to outlive the call. The
        // final 1 makes the loader free the stream, not the bytes.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        const bool loop = std::find(loops.begin(), loops.end(), name) != loops.end();
        EXPECT_GE(seconds(*chunk), loop ? 20.0 : 4.0) << name;
        EXPECT_LE(seconds(*chunk), loop ? 42.0 : 30.0) << name;
        // Length alone would also accept a silent file.
        EXPECT_GT(peak(*chunk), 0.5) << name;
        Mix_FreeChunk(chunk);
    }
}

class MusicManagerSilentTest : public AudioTest {
protected:
    void SetUp() override { startAudio(false); }
};

TEST_F(MusicManagerSilentTest, WithoutASoundDeviceEverythingIsSilentAndNothingFails) {
    MusicManager music;
    music.loadMusicFile("musics_rotation.xml");
    // The list itself is still read without a device; only the decoded music is missing, so
    // getTrack gives null.
    EXPECT_EQ(music.getInGameTracks().size(), 3u);
    EXPECT_EQ(music.getTrack("A"), nullptr);
    music.play("A");
    music.playNextTrack();
    music.fadeOut(2000);
    g_eventBus.dispatch(sendSettings(0.5f));
    // The manager keeps the volume itself, in mixer units: 0.5 × 128 = 64.
    EXPECT_EQ(music.getVolume(), 64);
    EXPECT_FALSE(g_musicPlaylistActive.load());
}

TEST(MusicManagerInGame, MenuMusicStartsThenTheRotationFollowsAfterThePause) {
    GameHarness harness;
    harness.init();
    MusicManager& music = *harness.game().getMusicManager();
    EXPECT_EQ(music.getCurrentTrack(), "hymneMENU");
    // The current track is checked before this point because it is set even without sound; what
    // follows needs a real mixer.
    if (!harness.game().hasAudio()) GTEST_SKIP() << "no sound device";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), int(harness.game().getSettings()->getMusicVolume() * 128.f));

    // Frames of 100 ms long enough for the frame timing to report them.
    harness.setFrameTime(100);
    harness.frames(40);
    ASSERT_EQ(music.getCurrentTrack(), "hymneMENU");

    // The hymn ends by itself: the pause starts, and the frames count it down.
    Mix_HaltMusic();
    ASSERT_TRUE(g_musicPlaylistActive.load());
    double elapsed = 0.0;
    // The limit of 60 simulated seconds ends the loop if the rotation never starts.
    while (music.getCurrentTrack() == "hymneMENU" && elapsed < 60.0) {
        harness.frame();
        elapsed += 0.1;
    }
    const auto& inGame = music.getInGameTracks();
    EXPECT_NE(std::find(inGame.begin(), inGame.end(), music.getCurrentTrack()), inGame.end());
    // The margins allow for rounding and one extra frame. For a pause of 3 s, 30 or 31 frames of
    // 0.1 s pass, while 29 or 32 fail.
    EXPECT_GE(elapsed, music.getTimeBetweenTwoMusics() - 0.05);
    EXPECT_LE(elapsed, music.getTimeBetweenTwoMusics() + 0.15);
    EXPECT_EQ(music.getPreviousTrack(), "hymneMENU");
    EXPECT_FALSE(g_musicPlaylistActive.load());
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);

    g_eventBus.dispatch(applySettings(0.5f));
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

TEST(MusicManagerInGame, WithoutASoundSystemTheGameStartsAndPlaysSilently) {
    ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "nosuchdriver");
    {
        // The inner block destroys the game while the driver variable is still in force.
        GameHarness harness;
        harness.init();
        EXPECT_FALSE(harness.game().hasAudio());
        MusicManager& music = *harness.game().getMusicManager();
        // The name is recorded as current although there is no music behind it, so game logic that
        // looks at the name behaves as it does with sound.
        EXPECT_EQ(music.getCurrentTrack(), "hymneMENU");
        EXPECT_EQ(music.getTrack("hymneMENU"), nullptr);
        music.playNextTrack();
        g_eventBus.dispatch(applySettings(0.5f));
        EXPECT_EQ(music.getVolume(), 64);
        harness.frames(3);
    }
}
