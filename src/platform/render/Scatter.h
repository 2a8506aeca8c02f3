#pragma once

#include "platform/math/Math.h"

#include <cstdint>

namespace Platform {

/// A span of values to pick from; one number stands for itself.
struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

/// Chance for things that are only looked at. It is apart from the game's generator, so that drawing more or less
/// never changes a race.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed = 0) : _state(seed * 2654435761u + 1) {}

    /// In 0..1.
    float Unit() {
        _state = _state * 747796405u + 2891336453u;
        const std::uint32_t mixed = ((_state >> ((_state >> 28) + 4)) ^ _state) * 277803737u;
        return static_cast<float>(mixed >> 8) / (1 << 24);
    }

    float In(Range range) { return range.min + (range.max - range.min) * Unit(); }
    bool Chance(float share) { return Unit() < share; }

private:
    std::uint32_t _state;
};

} // namespace Platform
