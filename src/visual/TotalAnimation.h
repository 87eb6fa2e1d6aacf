#pragma once
#include "visual/AnimationFrame.h"
#include "util/float2.h"

#include <array>
#include <vector>

// How an animation advances. FinishOneLoop is used by the whole-sprite component only.
enum AnimationState { Invisible = 0, FirstFrame = 1, RunningOnce = 2, RunningLoop = 3, FinishOneLoop = 4 };

// One whole-sprite animation of one object type in one direction: its frames in order and
// a drawing offset per direction. Owns its frames.
class TotalAnimation {
public:
    TotalAnimation() = default;
    ~TotalAnimation() {
        for (AnimationFrame* frame : m_vFrames) delete frame;
    }
    TotalAnimation(const TotalAnimation&) = delete;
    TotalAnimation& operator=(const TotalAnimation&) = delete;

    void addFrame(AnimationFrame* frame) {
        m_vFrames.push_back(frame);
        ++m_iFrameCount;
    }

    float m_fFrameTime = 0.04f;
    int m_iFrameCount = 0;
    std::vector<AnimationFrame*> m_vFrames;
    std::array<float2, 8> m_vOffsets{};
};
