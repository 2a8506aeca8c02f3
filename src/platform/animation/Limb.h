#pragma once

#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace Platform {

class Node;

/// An arm or a leg for two-bone IK. `lower` is a child of `upper` and `end` of `lower`; each lies along its parent's
/// -y, and the hinge turns about x.
struct Limb {
    enum class Hinge { Knee, Elbow };

    Ref<Node> upper;
    Ref<Node> lower;
    Ref<Node> end;
    /// Optional, a sibling of `lower`: it is turned half as far, so that skin bound to it keeps its volume.
    Ref<Node> joint;
    /// A knee points along the bones' +z, an elbow along their -z.
    Hinge hinge = Hinge::Knee;

    /// Brings `end` to a place in the world, or as near as the bones allow, with the hinge pointing toward `bend`.
    void Reach(Vec3 target, Vec3 bend) const;
    /// The way the hinge points now, in the world.
    Vec3 Bend() const;
};

} // namespace Platform
