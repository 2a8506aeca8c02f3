#pragma once

#include "platform/core/Node.h"

namespace Platform {

/// Where a camera stands and how wide it sees.
struct Shot {
    Pose pose;
    float fieldOfView = 60;
};

/// A place that a CameraDirector may put its camera. With nothing to follow or look at, that is its node's pose.
/// Of the active ones on the layers that the camera sees, the highest priority is live; among equals, the newest.
class VirtualCamera : public Component {
public:
    int priority = 0;
    float fieldOfView = 60;
    /// How long the camera takes to come here from the shot before; 0 is a cut.
    float blendSeconds = 1;

    /// Stands at `followOffset` from this node, turned with its heading.
    Ref<Node> follow;
    Vec3 followOffset{0};
    /// Degrees a second around what it follows, counted from its activation.
    float orbitSpeed = 0;

    /// Aims at `lookOffset`, in the world's axes, from this node.
    Ref<Node> lookAt;
    Vec3 lookOffset{0};

    Shot CurrentShot() const;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    double _activatedAt = 0;
};

} // namespace Platform
