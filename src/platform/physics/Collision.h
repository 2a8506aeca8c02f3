#pragma once

#include "platform/math/Math.h"

namespace Platform {

class Collider;

/// A meeting of two solid colliders, as one of the two bodies sees it. Valid during the callback only.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point{0};
    Vec3 normal{0};   ///< Points toward the body that is told.
    Vec3 impulse{0};  ///< What that body received in the step, in newton seconds.
    Vec3 velocity{0}; ///< That body's velocity before the solver changed it.
};

/// Where a ray met a collider.
struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

} // namespace Platform
