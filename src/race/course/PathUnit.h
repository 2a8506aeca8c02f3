#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// A point of the centre line, with the direction to its right.
struct PathUnit {
    PathUnit(Vec3 center, Vec3 right)
        : CenterPosition(center), RightPosition(right), RightVector(Normalized(right - center)) {}

    /// `horizontal` metres to the right of the centre; negative is to the left.
    Vec3 GetPosition(float horizontal) const { return CenterPosition + RightVector * horizontal; }

    Vec3 CenterPosition;
    Vec3 RightPosition;
    Vec3 RightVector;
};

} // namespace Tessaro
