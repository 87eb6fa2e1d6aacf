/*
 * Loads sound lists into a SoundManager, plays and resolves sounds by name, and reads the outcome
 * back from SDL_mixer's own channel state. Volumes go in as settings events on the global event
 * bus, and the tests then query the mixer to see whether they arrived. The main fixture opens
 * audio before it creates the manager and destroys the manager before the audio teardown. A second
 * fixture covers running without a device, and the last test checks the sound table that a fully
 * started game sets up.
 */
#include "app/AudioTestSupport.h"

#include "app/Game.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_SendSettings.h"
#include "support/GameHarness.h"

#include <set>

namespace {
// Only the sound volume matters to these tests; the other arguments are fixed fillers. The volume
// is the last argument here but the fifth in Event_ApplySettings, where another float follows it.
std::shared_ptr<Event_SendSettings> sendSettings(float sound) {
    return std::make_shared<Event_SendSettings>(false, 800, 600, "w", nullptr, 1.f, 1.f, 1.f, sound);
}
std::shared_ptr<Event_ApplySettings> applySettings(float sound) {
    return std::make_shared<Event_ApplySettings>(800, 600, false, false, sound, 1.f, false, false, "English");
}

// Passing -1 to either mixer call only queries, so the check changes nothing. The ASSERT leaves
// this helper alone; the calling test carries on after it.
void expectEveryChannelAt(int volume) {
    ASSERT_EQ(Mix_AllocateChannels(-1), SoundManager::kChannelCount);
    for (int i = 0; i < SoundManager::kChannelCount; ++i) EXPECT_EQ(Mix_Volume(i, -1), volume) << i;
}
} // namespace

class SoundManagerTest : public AudioTest {
protected:
    void SetUp() override {
        startAudio(true);
        m_pSound = std::make_unique<SoundManager>();
    }
    void TearDown() override {
        m_pSound.reset();
        AudioTest::TearDown();
    }
    // A name that is not in the list makes at() throw, which fails the test instead of yielding an
    // empty record.
    const SoundRecord& record(const std::string& name) { return m_pSound->getSounds().at(name); }
    std::unique_ptr<SoundManager> m_pSound;
};

TEST_F(SoundManagerTest, ReadsTheListWithDefaultsAndSixteenChannels) {
    m_pSound->loadSoundFile("sounds_variants.xml");
    EXPECT_EQ(m_pSound->getSounds().size(), 8u);
    EXPECT_EQ(Mix_AllocateChannels(-1), 16);
    EXPECT_EQ(record("Step1").variance, 3);
    EXPECT_EQ(record("Solo").variance, 1);
    EXPECT_EQ(record("Solo").channel, -1);
    EXPECT_EQ(record("Fixed").channel, 3);
    EXPECT_EQ(record("Stray").channel, -1); // a channel the mixer does not have
    for (const auto& [name, r] : m_pSound->getSounds()) {
        ASSERT_NE(r.chunk, nullptr) << name;
        EXPECT_GT(r.chunk->alen, 0u) << name;
    }

    // A sound on any channel never lands on the channels kept for numbered sounds.
    for (int i = 0; i < 8; ++i) SoundManager::play("Solo");
    // Eight plays fit in the twelve channels 4 to 15. For "any channel" SDL_mixer takes the first
    // free unreserved one, so without the reservation the first play would already land on channel
    // 0.
    for (int ch = 0; ch <= 3; ++ch) EXPECT_EQ(Mix_Playing(ch), 0) << ch;
    SoundManager::play("Fixed");
    // Mix_GetChunk reports the last chunk given to a channel even after it has finished, so the
    // next line also checks that it is still playing.
    EXPECT_EQ(Mix_GetChunk(3), record("Fixed").chunk);
    EXPECT_EQ(Mix_Playing(3), 1);
}

TEST_F(SoundManagerTest, BrokenListsStopOnTheirAssertion) {
    // The threadsafe style runs the test afresh in a new process, SetUp included, instead of
    // continuing in a fork of a process that may have audio threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(m_pSound->loadSoundFile("sounds_badroot.xml"), "xSounds != nullptr");
    EXPECT_DEATH(m_pSound->loadSoundFile("sounds_missingfile.xml"), "PHYSFS_exists");
}

TEST_F(SoundManagerTest, VariantsAreDrawnAmongThoseThatExist) {
    m_pSound->loadSoundFile("sounds_variants.xml");
    // Only the base name draws among variants: "Step1" may give "Step2", but asking for "Step2"
    // gives just that record.
    struct Case {
        const char* name;
        std::set<std::string> expected;
    };
    // "Knock3" is not in the list: that draw falls back to "Knock1" itself.
    const Case cases[] = {{"Step1", {"Step1", "Step2", "Step3"}},
                          {"Knock1", {"Knock1", "Knock2"}},
                          {"Solo", {"Solo"}},
                          {"Step2", {"Step2"}}};
    // A fixed seed makes draws from std::rand repeat from run to run.
    std::srand(3);
    for (const Case& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 100; ++i) {
            const SoundRecord* r = SoundManager::resolve(c.name);
            ASSERT_NE(r, nullptr);
            // resolve returns just a pointer, so the name is found by comparing addresses. This
            // needs resolve to hand out records of the manager's own map, not copies.
            for (const auto& [name, candidate] : m_pSound->getSounds())
                if (&candidate == r) seen.insert(name);
        }
        EXPECT_EQ(seen, c.expected) << c.name;
    }
    EXPECT_EQ(SoundManager::resolve("Nothing"), nullptr);
    SoundManager::play("Nothing"); // does nothing
}

TEST_F(SoundManagerTest, VolumesFromBothSettingsEventsReachEveryChannel) {
    // The settings arrive before the list allocates its channels; those start at the same volume.
    g_eventBus.dispatch(sendSettings(0.5f));
    m_pSound->loadSoundFile("sounds_variants.xml");
    expectEveryChannelAt(64);
    // The mixer level is the volume times 128, cut down to a whole number and capped at 128: 0.999
    // gives 127.87 and so 127, while 2.0 would give 256 and stays at 128.
    const std::pair<float, int> cases[] = {{1.f, 128}, {0.25f, 32}, {0.f, 0}, {0.999f, 127}, {2.f, 128}};
    for (const auto& [volume, mixer] : cases) {
        g_eventBus.dispatch(applySettings(volume));
        expectEveryChannelAt(mixer);
        // Going back to 64, a level no case uses, makes each case a real change, so an event that
        // was ignored would show.
        g_eventBus.dispatch(sendSettings(0.5f));
        expectEveryChannelAt(64);
    }
}

TEST_F(SoundManagerTest, ShippedEffectsAreShortAudibleSounds) {
    m_pSound->loadSoundFile("sounds.xml");
    // Names that share a chunk count once here, so the final size is the number of distinct
    // sounds, not of names.
    std::set<Mix_Chunk*> files;
    for (const auto& [name, r] : m_pSound->getSounds()) {
        ASSERT_NE(r.chunk, nullptr) << name;
        EXPECT_GT(seconds(*r.chunk), 0.1) << name;
        EXPECT_LT(seconds(*r.chunk), 3.0) << name;
        EXPECT_GT(peak(*r.chunk), 0.5) << name;
        files.insert(r.chunk);
    }
    // Recognisable effects, not one beep for all.
    EXPECT_GE(files.size(), 25u);
}

class SoundManagerSilentTest : public AudioTest {
protected:
    void SetUp() override { startAudio(false); }
};

// The records are still created without a device, but their chunks are null, so play has to cope
// with a null chunk.
TEST_F(SoundManagerSilentTest, WithoutASoundDeviceEverythingIsSilentAndNothingFails) {
    SoundManager sound;
    sound.loadSoundFile("sounds_variants.xml");
    EXPECT_EQ(sound.getSounds().size(), 8u);
    EXPECT_EQ(sound.getSounds().at("Solo").chunk, nullptr);
    SoundManager::play("Step1");
    g_eventBus.dispatch(applySettings(0.25f));
    // The volume is asked of the manager, which keeps it without a device: 0.25 times 128 is 32.
    EXPECT_EQ(sound.getVolume(), 32);
}

TEST(SoundManagerInGame, EveryNamedSoundOfTheGameResolvesToALoadedChunk) {
    GameHarness harness;
    harness.init();
    // Without a device the chunks stay null, as in the silent test above, and the checks below
    // could not hold.
    if (!harness.game().hasAudio()) GTEST_SKIP() << "no sound device";
    ASSERT_NE(g_soundTable, nullptr);
    const char* names[] = {"TimeAcc",
                           "TimeDec",
                           "CamRotLeft",
                           "CamRotRight",
                           "Destruction",
                           "PutRoad1",
                           "PutRoad2",
                           "PutRoad3",
                           "PutSmallBuilding",
                           "PutMediumBuilding",
                           "PutBigBuilding",
                           "NewYear",
                           "PopUp",
                           "HousePoor_Haunted",
                           "Building_HousePoor",
                           "Building_HouseRich",
                           "Building_Townhall",
                           "Building_Warehouse",
                           "Building_Granary",
                           "Building_Commerce",
                           "Building_Road",
                           "Building_Remains",
                           "Building_Observatory",
                           "Building_Capacitor",
                           "Building_Well"};
    for (const char* name : names) {
        const SoundRecord* r = SoundManager::resolve(name);
        ASSERT_NE(r, nullptr) << name;
        ASSERT_NE(r->chunk, nullptr) << name;
        EXPECT_GT(r->chunk->alen, 0u) << name;
    }
    SoundManager::play("PopUp");
    EXPECT_GE(Mix_Playing(-1), 1);
    // The same cut to a whole number as in the manager, so the expected level matches whatever
    // volume the game's settings hold.
    expectEveryChannelAt(int(harness.game().getSettings()->getSoundsVolume() * 128.f));
    g_eventBus.dispatch(applySettings(0.25f));
    expectEveryChannelAt(32);
}
