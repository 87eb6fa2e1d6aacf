#pragma once
#include "visual/Sprite.h"
#include "visual/TotalAnimation.h"
#include "util/float2.h"

#include <array>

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

    // A copy with the current state set back to the initial one, timer, frame and pause 0.
    PartialAnimation* clone() const;

    TotalAnimation* m_pFrames;
    std::array<float2, 4> m_vRelativePositions;
    std::array<bool, 4> m_vDirectionEnabled;
    float m_fTimer = 0.f;
    int m_iCurrentFrame = 0;
    int m_iCurrentState;
    int m_iInitialState;
    int m_iAfterState;
    int m_iDisabledState;
    bool m_bDepthPerDirection;
    std::array<float, 4> m_vDepths;
    Sprite m_sprite;
    bool m_bCanPause;
    bool m_bPaused = false;
    int m_iPauseLength = 0; // milliseconds
    int m_iPauseMin;
    int m_iPauseMax;
    std::array<int, 4> m_vSymmetries; // 0 as is, 1 mirrored, 2 not drawn
    int m_iLevel;                     // -1: any level
    int m_iVariance;                  // -1: any variant
    bool m_bAffectedByActive;
};
