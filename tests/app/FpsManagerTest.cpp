#include "app/FpsManager.h"
#include "app/Ticks.h"

#include <gtest/gtest.h>

namespace {
struct FixedClock {
    static inline std::uint32_t now = 0;
    FixedClock() {
        setTickSource([] { return now; });
    }
    ~FixedClock() { setTickSource({}); }
};
} // namespace

TEST(FpsManager, RingReturnsTheFrameOfRangeFramesBack) {
    FixedClock clock;
    FixedClock::now = 1000;
    FpsManager fps;
    fps.setRange(3);
    fps.reset();
    // Before the ring has been filled once the initial 16 ms come back.
    EXPECT_EQ(fps.getFrameTime(), 16u);

    const unsigned durations[] = {10, 20, 30, 40};
    for (unsigned d : durations) {
        FixedClock::now += d;
        fps.tick();
    }
    // Count 4, range 3: the entry at index 1 (the second frame) is next to be overwritten.
    EXPECT_EQ(fps.getFrameTime(), 20u);
    // Average over the ring: entries 40, 20, 30.
    EXPECT_FLOAT_EQ(fps.getAverageFps(), 1000.f / 30.f);
}

TEST(FpsManager, RangeOneAlwaysGivesTheLastFrame) {
    FixedClock clock;
    FixedClock::now = 50;
    FpsManager fps;
    fps.setRange(1);
    fps.reset();
    FixedClock::now += 33;
    fps.tick();
    EXPECT_EQ(fps.getFrameTime(), 33u);
    FixedClock::now += 7;
    fps.tick();
    EXPECT_EQ(fps.getFrameTime(), 7u);
    EXPECT_FLOAT_EQ(fps.getAverageFps(), 1000.f / 7.f);
}

TEST(FpsManager, LastTickSetByHandSkipsALongPause) {
    FixedClock clock;
    FixedClock::now = 0;
    FpsManager fps;
    fps.setRange(1);
    fps.reset();
    FixedClock::now = 5000; // a scene took five seconds to load
    fps.setLastTick(5000);
    FixedClock::now += 16;
    fps.tick();
    EXPECT_EQ(fps.getFrameTime(), 16u);
}
