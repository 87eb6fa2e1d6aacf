#pragma once
#include "visual/Sprite.h"
#include "visual/TotalAnimation.h"
#include "util/float2.h"

#include <array>
#include <cstdint>

class PartialAnimation;

// What of a part changes as it plays, beside copies of the fixed settings its advance reads,
// so that the clocks of every part in a city can advance from one flat array (PartClocks)
// without reaching the parts themselves.
struct PartClock {
    PartialAnimation* part = nullptr;
    TotalAnimation* frames = nullptr;
    float timer = 0.f;
    int frame = 0;
    int pauseLength = 0; // milliseconds
    // The part's current state: read with its clock, without reaching the part.
    int8_t state = 0;
    bool paused = false;
    // The owning component's activity, kept up by the component.
    bool ownerActive = false;
    bool affectedByActive = true;
    int8_t disabledState = 0;
    // Bit d: the part shows in main direction d.
    uint8_t enabledDirections = 0;
};

// One animated part drawn over an object (smoke, machinery, the placement effect): its
// frames (owned by the PartialAnimationManager and shared by every copy), where it stands
// and whether it shows in each of the four directions, and its playing state.
class PartialAnimation {
public:
    PartialAnimation(const Sprite& sprite, TotalAnimation* frames, const std::array<float2, 4>& relativePositions,
                     const std::array<bool, 4>& directionEnabled, int initialState, int afterState, int disabledState,
                     bool depthPerDirection, const std::array<float, 4>& depths, bool canPause, int pauseMin,
                     int pauseMax, const std::array<int, 4>& symmetries, int level, int variance,
                     bool affectedByActive);

    PartialAnimation(const PartialAnimation&) = delete;
    PartialAnimation& operator=(const PartialAnimation&) = delete;

    // A copy with the current state set back to the initial one, timer, frame and pause 0.
    PartialAnimation* clone() const;

    // The clock is the part's own until a flat array takes it in; then it lives there.
    PartClock& clock() { return *m_pClock; }
    const PartClock& clock() const { return *m_pClock; }
    void useClock(PartClock* clock) { m_pClock = clock; }
    // Takes the clock back from the array, as it stands.
    void useOwnClock();

    // The playing state (AnimationState), kept with the clock.
    int currentState() const { return m_pClock->state; }
    void setCurrentState(int state) { m_pClock->state = int8_t(state); }

    TotalAnimation* m_pFrames;
    std::array<float2, 4> m_vRelativePositions;
    std::array<bool, 4> m_vDirectionEnabled;
    int m_iInitialState;
    int m_iAfterState;
    int m_iDisabledState;
    bool m_bDepthPerDirection;
    std::array<float, 4> m_vDepths;
    Sprite m_sprite;
    bool m_bCanPause;
    int m_iPauseMin;
    int m_iPauseMax;
    std::array<int, 4> m_vSymmetries; // 0 as is, 1 mirrored, 2 not drawn
    int m_iLevel;                     // -1: any level
    int m_iVariance;                  // -1: any variant
    bool m_bAffectedByActive;

private:
    PartClock m_ownClock;
    PartClock* m_pClock = &m_ownClock;
};
