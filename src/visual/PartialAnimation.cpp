/*
 * Sets up one animated part from fixed settings and hands its playing state over to a PartClock,
 * which may sit inside the part or in an outside array. Reads and writes of that state go through
 * m_pClock, so they reach whichever clock is in use.
 */
#include "visual/PartialAnimation.h"

PartialAnimation::PartialAnimation(const Sprite& sprite, TotalAnimation* frames,
                                   const std::array<float2, 4>& relativePositions,
                                   const std::array<bool, 4>& directionEnabled, int initialState, int afterState,
                                   int disabledState, bool depthPerDirection, const std::array<float, 4>& depths,
                                   bool canPause, int pauseMin, int pauseMax, const std::array<int, 4>& symmetries,
                                   int level, int variance, bool affectedByActive)
    : m_pFrames(frames), m_vRelativePositions(relativePositions), m_vDirectionEnabled(directionEnabled),
      m_iInitialState(initialState), m_iAfterState(afterState), m_iDisabledState(disabledState),
      m_bDepthPerDirection(depthPerDirection), m_vDepths(depths), m_sprite(sprite), m_bCanPause(canPause),
      m_iPauseMin(pauseMin),
      // A pause range that ends before it starts is read as the single shortest pause.
      m_iPauseMax(pauseMax < pauseMin ? pauseMin : pauseMax), m_vSymmetries(symmetries), m_iLevel(level),
      m_iVariance(variance), m_bAffectedByActive(affectedByActive) {
    m_ownClock.part = this;
    m_ownClock.frames = frames;
    m_ownClock.state = int8_t(initialState);
    m_ownClock.affectedByActive = affectedByActive;
    m_ownClock.disabledState = int8_t(disabledState);
    // Packs the four flags into bits by direction number: parts enabled for 0 and 2 give 1 + 4 =
    // 5.
    for (size_t d = 0; d < 4; ++d)
        if (directionEnabled[d]) m_ownClock.enabledDirections |= uint8_t(1u << d);
}

// The array's entry must still be alive here, as its values are copied before the pointer moves
// back.
void PartialAnimation::useOwnClock() {
    if (m_pClock == &m_ownClock) return;
    m_ownClock = *m_pClock;
    m_pClock = &m_ownClock;
}

// Goes through the constructor instead of copying the clock, so playing progress is left behind;
// the frame list is shared, not duplicated.
PartialAnimation* PartialAnimation::clone() const {
    return new PartialAnimation(m_sprite, m_pFrames, m_vRelativePositions, m_vDirectionEnabled, m_iInitialState,
                                m_iAfterState, m_iDisabledState, m_bDepthPerDirection, m_vDepths, m_bCanPause,
                                m_iPauseMin, m_iPauseMax, m_vSymmetries, m_iLevel, m_iVariance, m_bAffectedByActive);
}
