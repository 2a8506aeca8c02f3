#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Bike {

/// Swings the point that the rider looks at toward a rival who was just passed, and back ahead when that one is gone.
class RiderGaze {
public:
    /// The node for the rider's head to follow; made under `bike` on the first call.
    Node& LookTarget(Node& bike);
    void Announce(Node& rival) { _newLookAtTarget = rival; }
    void Step(const Node& bike);

private:
    Ref<Node> _lookTargetParent;
    Ref<Node> _lookTargetObject;
    Ref<Node> _newLookAtTarget;
    Ref<Node> _curLookAtTarget;
    float _lookAtTargetAngle = 0;
};

} // namespace Tessaro::Bike
