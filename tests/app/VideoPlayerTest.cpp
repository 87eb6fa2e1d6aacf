// The introduction film's player on the real window: a short clip of four coloured quarters.
#include "app/Game.h"
#include "app/VideoPlayer.h"
#include "app/Window.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"
#include "support/GameHarness.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>
#include <vlc/vlc.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {
const char* const kClip = GEARHAVEN_TEST_CLIP;

// libvlc unloads its plug-ins when its last instance is released, and what they still hold is
// then reported at exit as leaked under no module at all, which no suppression can name. One
// instance held to the end of the process keeps them loaded, their data still holding it.
void keepFilmPluginsLoaded() {
    static libvlc_instance_t* const keeper = [] {
        const char* const arguments[] = {"--no-xlib"};
        return libvlc_new(1, arguments);
    }();
    ASSERT_NE(keeper, nullptr);
}

bool hasVideoWindow() {
    return CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow()->isChild("VideoWindow");
}

class Film : public testing::Test {
protected:
    void SetUp() override {
        keepFilmPluginsLoaded();
        harness = std::make_unique<GameHarness>();
        harness->init();
        harness->frame();
        player = std::make_unique<VideoPlayer>(harness->game().getWindow(), [this] { harness->game().render(); });
    }
    void TearDown() override {
        player.reset();
        harness.reset();
    }
    // Turns of the film loop until it has shown that many pictures (the decoder keeps its own
    // clock); false when the film ended first or took far too long.
    bool turnUntilShown(int pictures) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (player->getFramesShown() < pictures)
            if (!player->turn() || std::chrono::steady_clock::now() > limit) return false;
        return true;
    }
    std::unique_ptr<GameHarness> harness;
    std::unique_ptr<VideoPlayer> player;
};

void expectColour(std::uint32_t rgb, std::uint32_t expected, const char* where) {
    for (int shift : {16, 8, 0}) {
        const int got = int((rgb >> shift) & 0xFF), want = int((expected >> shift) & 0xFF);
        EXPECT_NEAR(got, want, 48) << where << std::hex << ": 0x" << rgb << " for 0x" << expected;
    }
}
} // namespace

TEST_F(Film, TheClipShowsInItsOwnColoursAndOnlyAKeyEndsIt) {
    ASSERT_TRUE(player->start(kClip));
    EXPECT_TRUE(hasVideoWindow());
    ASSERT_TRUE(turnUntilShown(3));
    const int w = harness->game().getWindow()->getWidth(), h = harness->game().getWindow()->getHeight();
    expectColour(harness->readPixel(w / 4, h / 4), 0xFF0000, "top left");
    expectColour(harness->readPixel(3 * w / 4, h / 4), 0x00FF00, "top right");
    expectColour(harness->readPixel(w / 4, 3 * h / 4), 0x0000FF, "bottom left");
    expectColour(harness->readPixel(3 * w / 4, 3 * h / 4), 0xFFFFFF, "bottom right");

    // A click goes by; the film plays on.
    harness->pushMouseButton(w / 2, h / 2, SDL_BUTTON_LEFT, true);
    harness->pushMouseButton(w / 2, h / 2, SDL_BUTTON_LEFT, false);
    const int shown = player->getFramesShown();
    ASSERT_TRUE(turnUntilShown(shown + 2));
    // A key ends it on this turn, and the game goes on: the turn just before still played, so
    // it is the key and not the clip's own end.
    ASSERT_TRUE(player->turn()) << "the clip ended before the key";
    harness->pushKey(SDL_SCANCODE_SPACE, true);
    EXPECT_FALSE(player->turn());
    player->stop();
    EXPECT_FALSE(hasVideoWindow());
    EXPECT_FALSE(harness->game().isQuit());
}

TEST_F(Film, ClosingTheWindowDuringTheFilmEndsItAndQuitsTheGame) {
    ASSERT_TRUE(player->start(kClip));
    ASSERT_TRUE(turnUntilShown(1));
    harness->pushQuit();
    EXPECT_FALSE(player->turn());
    EXPECT_TRUE(harness->game().isQuit());
}

TEST_F(Film, AMissingFilmPlaysNothingAndAnUnsetPluginPathPrintsEmpty) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player->start("NoSuchFilm.mp4"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the game starts without it"), std::string::npos);
    EXPECT_FALSE(hasVideoWindow());
    player->stop();

    const char* set = std::getenv("VLC_PLUGIN_PATH");
    const std::string kept = set ? set : "";
    ::unsetenv("VLC_PLUGIN_PATH");
    testing::internal::CaptureStdout();
    const bool started = player->start(kClip);
    const std::string out = testing::internal::GetCapturedStdout();
    if (set) ::setenv("VLC_PLUGIN_PATH", kept.c_str(), 1);
    EXPECT_TRUE(started);
    EXPECT_NE(out.find("VLC_PLUGIN_PATH=\n"), std::string::npos) << out;
    player->stop();
}

TEST(FilmAtStart, AKeyEndsTheFilmOnTheWayToTheMenuAndClosingTheWindowEndsTheGame) {
    struct Case {
        SDL_EventType type;
        bool quits;
    };
    for (const Case c : {Case{SDL_KEYDOWN, false}, Case{SDL_QUIT, true}}) {
        SCOPED_TRACE(c.quits ? "window closed" : "key pressed");
        keepFilmPluginsLoaded();
        GameHarness harness;
        harness.game().setIntroFilm(kClip);
        // The film blocks the start: the player's event arrives from beside it, once the
        // window's events exist, and waits in the queue for the film's loop.
        std::thread player([&] {
            while (!SDL_WasInit(SDL_INIT_EVENTS)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SDL_Event e{};
            e.type = c.type;
            if (c.type == SDL_KEYDOWN) e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&e);
        });
        harness.init();
        player.join();
        EXPECT_EQ(harness.game().isQuit(), c.quits);
        EXPECT_EQ(harness.game().getGUIManager()->getWindow("MainMenu")->isVisible(), !c.quits);
    }
}
