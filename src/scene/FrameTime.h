#pragma once

// The duration of the last frame in milliseconds, which drives every time-dependent update
// of the simulation (calendar, walkers, camera, script). The front end's frame timer provides
// it; while none is installed (g_frameTime null) time stands still.
class FrameTime {
public:
    virtual ~FrameTime() = default;
    virtual unsigned getFrameTime() const = 0;
};

// A frame time that never changes: the headless runs and the benchmarks.
class FixedFrameTime : public FrameTime {
public:
    explicit FixedFrameTime(unsigned milliseconds) : m_iMilliseconds(milliseconds) {}
    unsigned getFrameTime() const override { return m_iMilliseconds; }
    void setFrameTime(unsigned milliseconds) { m_iMilliseconds = milliseconds; }

private:
    unsigned m_iMilliseconds;
};

extern const FrameTime* g_frameTime;
