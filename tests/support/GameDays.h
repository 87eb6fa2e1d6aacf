#pragma once
// Game days passed by whole frames of a running game: at the player's frame length, for figures
// a player sees, or in long frames, for figures that come from the calendar alone.
#include "support/GameHarness.h"

#include "app/FpsManager.h"
#include "app/Game.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"

#include <cmath>
#include <cstdint>

// The frame a player's screen gives the game, sixty times a second.
constexpr std::uint32_t kPlayerFrameMs = 16;

// The harness's frames at the player's length from the next frame on. The frame timer hands
// the game the length of the frame a whole ring of frames back, so after longer frames it would
// go on handing those out for that many frames; its reset fills the ring with player frames.
inline void backToPlayerFrames(GameHarness& harness) {
    harness.setFrameTime(kPlayerFrameMs);
    if (FpsManager* timer = harness.game().getFpsManager()) timer->reset();
}

// The frames after which a calendar that stops (a paused game, a tutorial page) ends a wait for
// that many days: four times the frames they take at the normal speed.
inline long long frameLimitFor(const TimeManager& calendar, int days, std::uint32_t frameMs) {
    return 4 * std::llround(std::ceil(calendar.getDayDuration() * 1000.f / float(frameMs))) * days;
}

// Frames until the calendar has turned that many days, or the scene has ended, at most the
// limit above. True when the days passed.
inline bool framesUntilDays(GameHarness& harness, int days, std::uint32_t frameMs) {
    const Scene* scene = harness.game().getScene();
    if (!scene) return false;
    const TimeManager& calendar = *scene->getTimeManager();
    const long long until = dayNumberOf(calendar.getDate()) + days;
    const long long limit = frameLimitFor(calendar, days, frameMs) + 2 * harness.game().getFpsManager()->getRange();
    for (long long i = 0; i < limit; ++i) {
        if (harness.game().getScene() != scene) return false;
        if (dayNumberOf(calendar.getDate()) >= until) return true;
        harness.frame();
    }
    return harness.game().getScene() == scene && dayNumberOf(calendar.getDate()) >= until;
}

// The player's frames for as long as it lives, one of them shown in a second of the player's:
// the world turns the same whichever frames are shown, and showing one costs far more than a
// turn of the world. The harness's drawing comes back at the end.
class AtPlayerPace {
public:
    explicit AtPlayerPace(GameHarness& harness)
        : m_harness(harness), m_iShownEvery(harness.game().getFramesPerDrawing()) {
        backToPlayerFrames(harness);
        harness.game().setFramesPerDrawing(int(1000 / kPlayerFrameMs));
    }
    ~AtPlayerPace() { m_harness.game().setFramesPerDrawing(m_iShownEvery); }
    AtPlayerPace(const AtPlayerPace&) = delete;
    AtPlayerPace& operator=(const AtPlayerPace&) = delete;

private:
    GameHarness& m_harness;
    int m_iShownEvery;
};

// Game days as a player lives them: frames of the player's length, so that every walker,
// caravan and animation covers the ground it covers on a player's screen.
inline bool playDaysAtPlayerPace(GameHarness& harness, int days) {
    const AtPlayerPace pace(harness);
    return framesUntilDays(harness, days, kPlayerFrameMs);
}

// Game days in long frames, a day in one frame at the fastest speed, for tests whose figures
// come from the calendar alone: a walker steps at most one tile a frame, so walkers cover less
// ground than on a player's screen. The player's frames come back at the end.
inline bool passDaysQuickly(GameHarness& harness, int days) {
    harness.setFrameTime(500);
    const bool passed = framesUntilDays(harness, days, 500);
    backToPlayerFrames(harness);
    return passed;
}
