#pragma once
#include "visual/PartialAnimation.h"
#include "visual/TotalAnimation.h"

// One frame of a part's clock, as both the component and the flat array of a city's clocks
// run it. Inline: a frame runs tens of thousands of clocks, nearly all of which only add
// the frame's time.
namespace partclock {

// The state the part plays in main direction d this frame; -1 when it stands still.
inline int playingState(const PartClock& clock, int d) {
    int state;
    if (!clock.ownerActive) {
        if (!clock.affectedByActive) return -1;
        state = clock.disabledState;
    } else {
        state = clock.state;
    }
    if (!(clock.enabledDirections >> d & 1u)) return -1;
    switch (state) {
    case AnimationState::FirstFrame:
    case AnimationState::RunningLoop:
    case AnimationState::RunningOnce: return state;
    default: return -1;
    }
}

// What follows a clock's reaching its next frame or the end of its pause.
void step(PartClock& clock, float frameTime, int frameCount, bool once);

// Advances a running part by dt; RunningOnce parts end Invisible.
inline void advance(PartClock& clock, float dt, bool once) {
    const float frameTime = clock.frames ? clock.frames->m_fFrameTime : 0.04f;
    const int frameCount = clock.frames ? clock.frames->m_iFrameCount : 0;
    clock.timer += dt;
    if (clock.timer <= frameTime && clock.timer * 1000.f <= float(clock.pauseLength)) return;
    // Still within its frame of a play, where the step would move nothing (a quotient below
    // 1 is never rounded up to it).
    if (!clock.paused && clock.timer >= 0.f && clock.timer < frameTime && clock.frame < frameCount) return;
    step(clock, frameTime, frameCount, once);
}

inline void tick(PartClock& clock, int d, float dt) {
    switch (playingState(clock, d)) {
    case AnimationState::FirstFrame: clock.frame = 0; break;
    case AnimationState::RunningLoop: advance(clock, dt, false); break;
    case AnimationState::RunningOnce: advance(clock, dt, true); break;
    default: break;
    }
}

} // namespace partclock
