// The game's own loop drawing every frame, as a player's screen shows it, on a loaded city of
// some forty people: the loop goes on without a GL error, and the picture moves with the city.
#include "PlayerTestSupport.h"

#include "render/RenderHelpers.h"

#include <GL/glew.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
class EveryFrameDrawn : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        draw();
        writeTextFile(GameHarness::home() + "/Save/city.xml",
                      readTextFile(std::string(GEARHAVEN_FIXTURES_DIR) + "/saves/campaign-city.xml"));
        ASSERT_TRUE(harness->game().load("city", true)) << harness->game().getSaveMessage();
        draw();
        // The pointer rests in the middle, away from the edges that scroll the view.
        const int2 screen = harness->game().getSettings()->getResolution();
        harness->pushMouseMotion(screen.x / 2, screen.y / 2);
        draw();
        harness->game().setFramesPerDrawing(1);
    }
    // The whole picture of the last frame, one 0xBBGGRR value a pixel.
    std::vector<std::uint32_t> picture() {
        const int2 screen = harness->game().getSettings()->getResolution();
        const std::vector<unsigned char> bgr = readFrameRegionBgr(0, 0, screen.x, screen.y);
        std::vector<std::uint32_t> pixels(bgr.size() / 3);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = std::uint32_t(bgr[3 * i]) << 16 | std::uint32_t(bgr[3 * i + 1]) << 8 | bgr[3 * i + 2];
        return pixels;
    }
    std::string glErrorsLogged() {
        std::string errors;
        const std::string log = readTextFile(GameHarness::home() + "/log.txt");
        for (size_t at = log.find("GL_"); at != std::string::npos; at = log.find("GL_", at + 1))
            errors += log.substr(at, log.find('\n', at) - at) + "\n";
        return errors;
    }
};

TEST_F(EveryFrameDrawn, ABusyCityRunsItsFramesWithoutGlErrorsAndItsPictureMoves) {
    ASSERT_NE(scene(), nullptr);
    ASSERT_FALSE(scene()->getTimeManager()->isPaused());
    const long long startDay = dayNumberOf(scene()->getTimeManager()->getDate());
    ASSERT_GT(objects().getRegistry().size(), 50u);
    constexpr int kFrames = 360, kSample = 120;
    std::vector<std::uint32_t> before = picture();
    for (int i = 1; i <= kFrames; ++i) {
        draw();
        ASSERT_TRUE(harness->game().isFrameDrawn()) << "frame " << i;
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "frame " << i;
        ASSERT_FALSE(harness->game().isQuit()) << "frame " << i;
        if (i % kSample != 0) continue;
        const std::vector<std::uint32_t> now = picture();
        // Walkers going about the city change a part of the picture between samples.
        EXPECT_GT(differing(before, now), 20) << "frames " << i - kSample << " to " << i;
        before = now;
    }
    EXPECT_EQ(glErrorsLogged(), "");
    ASSERT_NE(scene(), nullptr);
    EXPECT_GT(dayNumberOf(scene()->getTimeManager()->getDate()), startDay);
}
} // namespace
