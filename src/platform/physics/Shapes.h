#pragma once

#include "platform/math/Math.h"

#include <variant>
#include <vector>

namespace Platform {

// Shapes are given in their node's own axes, in metres, and grow with the node's scale.

struct BoxShape {
    Vec3 size{1};
    Vec3 center{0};
};

struct SphereShape {
    float radius = 0.5f;
    Vec3 center{0};
};

/// Everything within `radius` of the line between two points.
struct CapsuleShape {
    Vec3 from{0};
    Vec3 to = Up;
    float radius = 0.5f;
};

/// An upright wall along a line on the ground. Only its face is solid, and the face looks to the right of the way the
/// points run: a road's left wall runs with the traffic and its right wall against it. A contact always has the normal
/// of a face, so neither the joints of one strip nor those between two strips can be felt. A strip cannot be part of a
/// rigid body.
struct WallStrip {
    std::vector<Vec3> points;
    float height = 3;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, WallStrip>;

} // namespace Platform
