#pragma once

#include "platform/math/Math.h"

#include <compare>

namespace Tessaro::Art {

using namespace Platform;

/// The centre line of a road block: it enters at the origin heading +z and follows one arc.
struct RoadShape {
    /// Metres from the centre line to each wall.
    static constexpr float HalfWidth = 5;

    /// In metres.
    int length = 0;
    /// Degrees turned from entry to exit; positive is to the right.
    int angle = 0;

    /// The place and heading `along` metres past the entry.
    Pose At(float along) const;
    /// A point `lateral` metres to the right of the centre line.
    Vec3 Point(float lateral, float height, float along) const;
    /// The length of the line that runs `lateral` metres to the right of the centre line.
    float LengthAt(float lateral) const { return length - Radians(angle) * lateral; }
    /// Where the next block starts when this one starts at `entry`.
    Pose ExitFrom(const Pose& entry) const;

    auto operator<=>(const RoadShape&) const = default;
};

} // namespace Tessaro::Art
