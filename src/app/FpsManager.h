#pragma once
#include "events/EventBus.h"
#include "scene/FrameTime.h"

#include <cstdint>
#include <memory>
#include <vector>

class Event_GameLoading;

// Measures the duration of every frame; that duration drives every time-dependent update.
class FpsManager : public FrameTime {
public:
    FpsManager();

    void onGameLoading(const Event_GameLoading& event);
    // Fills the ring with range entries of 16 ms and restarts the count.
    void reset();
    void tick();
    // The ring entry the next tick will overwrite: the frame of range frames back.
    unsigned getFrameTime() const override;
    float getAverageFps() const { return m_fAverage; }
    std::uint16_t getRange() const { return m_iRange; }
    void setRange(std::uint16_t range) { m_iRange = range; }
    void setLastTick(unsigned tick) { m_iLastTick = tick; }

private:
    std::vector<unsigned> m_vRing;
    unsigned m_iLastTick = 0;
    unsigned m_iFrameCount = 0;
    float m_fAverage = 0.f;
    std::uint16_t m_iRange = 0;
    EventSubscriptions m_subscriptions;
};

extern FpsManager* g_fpsManager;
