#pragma once
#include <cstdint>

using EventTypeId = std::uint32_t;

// Base of every event: a small record identified by a fixed 32-bit type id.
class IEvent {
public:
    virtual ~IEvent() = default;
    virtual EventTypeId getType() const = 0;
};
