#pragma once

#include "platform/math/Math.h"

namespace Platform {

/// A finger's speed over the last few frames, so that one uneven frame does not decide a fling.
class VelocityTracker {
public:
    /// Once a frame, also when the finger has not moved.
    void Add(Vec2 movement, float seconds) {
        if (seconds > 0) _velocity = Lerp(_velocity, movement / seconds, 1 - std::exp(-seconds / MemorySeconds));
    }
    Vec2 Velocity() const { return _velocity; }

private:
    static constexpr float MemorySeconds = 0.04f;

    Vec2 _velocity{0};
};

} // namespace Platform
