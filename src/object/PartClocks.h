#pragma once
#include "visual/PartialAnimation.h"

#include <cstdint>
#include <memory>
#include <vector>

class ComponentPartialAnimation;

// The clocks of the animated parts of every object on the map, in one flat array: a frame
// runs them object after object from here instead of reaching each part on its own. An
// object's clocks lie side by side, its parts in their order. Records never move while they
// are in use, so a part keeps pointing at its own.
class PartClocks {
public:
    // Where an object's clocks lie; empty for an object without parts.
    struct Span {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    PartClocks() = default;
    PartClocks(const PartClocks&) = delete;
    PartClocks& operator=(const PartClocks&) = delete;

    // Takes the component's clocks in, as they stand.
    Span attach(ComponentPartialAnimation& component);
    // Gives them back to the component and frees their records.
    void detach(ComponentPartialAnimation& component, Span span);
    // One frame of an object's clocks seen in direction d (the rotated one): the steps the
    // component's own advance takes, in its parts' order. Answers whether any of the parts
    // shows (is not invisible) afterwards: those alone are placed and listed for drawing.
    bool advance(Span span, int d, float dt);
    // Records in use.
    size_t size() const { return m_iInUse; }

private:
    // Records come in chunks that never move; an object's span never crosses two.
    static constexpr uint32_t kChunkShift = 12;
    static constexpr uint32_t kChunkSize = 1u << kChunkShift;

    PartClock& at(uint32_t index) { return m_vChunks[index >> kChunkShift][index & (kChunkSize - 1)]; }
    const PartClock& at(uint32_t index) const { return m_vChunks[index >> kChunkShift][index & (kChunkSize - 1)]; }
    uint32_t allocate(uint32_t count);

    std::vector<std::unique_ptr<PartClock[]>> m_vChunks;
    uint32_t m_iEnd = 0;
    size_t m_iInUse = 0;
    // Freed spans by their length, taken again first.
    std::vector<std::vector<uint32_t>> m_vFree;
};
