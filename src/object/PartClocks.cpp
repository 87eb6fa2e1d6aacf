#include "object/PartClocks.h"

#include "object/ComponentPartialAnimation.h"
#include "object/PartClockSteps.h"

#include <stdexcept>

bool PartClocks::advance(Span span, int d, float dt) {
    if (span.count == 0) return false;
    PartClock* records = &at(span.first);
    // A clock's tick changes its own record only: each is read for the answer once it ran.
    bool shown = false;
    // Parts play in the four main directions only, as the component's own advance says.
    const bool plays = d >= 0 && d <= 3;
    for (uint32_t i = 0; i < span.count; ++i) {
        if (plays) partclock::tick(records[i], d, dt);
        shown |= records[i].state != AnimationState::Invisible;
    }
    return shown;
}

uint32_t PartClocks::allocate(uint32_t count) {
    if (count > kChunkSize) throw std::length_error("an object has more animated parts than a chunk of clocks holds");
    if (count < m_vFree.size() && !m_vFree[count].empty()) {
        const uint32_t first = m_vFree[count].back();
        m_vFree[count].pop_back();
        return first;
    }
    // A span that would cross into the next chunk starts there; the rest of this one is left.
    if ((m_iEnd & (kChunkSize - 1)) + count > kChunkSize) m_iEnd = (m_iEnd | (kChunkSize - 1)) + 1;
    while (size_t(m_iEnd + count - 1) >> kChunkShift >= m_vChunks.size())
        m_vChunks.push_back(std::make_unique<PartClock[]>(kChunkSize));
    const uint32_t first = m_iEnd;
    m_iEnd += count;
    return first;
}

PartClocks::Span PartClocks::attach(ComponentPartialAnimation& component) {
    const uint32_t count = uint32_t(component.clockCount());
    const Span span{count == 0 ? 0 : allocate(count), count};
    // Without parts the component is still marked, so that none are added behind our back.
    component.moveClocksTo(count == 0 ? nullptr : &at(span.first));
    m_iInUse += count;
    return span;
}

void PartClocks::detach(ComponentPartialAnimation& component, Span span) {
    component.takeClocksBack();
    if (span.count == 0) return;
    if (m_vFree.size() <= span.count) m_vFree.resize(span.count + 1);
    m_vFree[span.count].push_back(span.first);
    m_iInUse -= span.count;
}
