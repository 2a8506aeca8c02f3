#pragma once

#include "platform/core/Object.h"

namespace Platform {
class Camera;
class Node;
class VirtualCamera;
} // namespace Platform

namespace Tessaro::Art {

using namespace Platform;

class Shape;

/// The round bench that a bike stands on, with its top at y = 0, and the room around it.
Shape TestBench();
Shape Workshop();

/// What the enhancing of a bike works with.
struct UpgradeStageParts {
    /// It covers the screen, and so hides every canvas of a lower depth. Its CameraDirector takes the shakes.
    Ref<Camera> camera;
    /// The far one is active, and the node of the near one is not.
    Ref<VirtualCamera> cameraFar;
    Ref<VirtualCamera> cameraNear;
    /// These two are switched off: the build-up of about four seconds, and the burst of a success.
    Ref<Node> upgradeEffect;
    Ref<Node> resultEffect;
};

/// A workshop with a test bench, for a bike that stands at the origin of `root` turned 90 degrees. The bike is framed
/// a little above the middle of the screen, which leaves the lower third to the interface.
UpgradeStageParts BuildUpgradeStage(Node& root, float cameraDepth);

} // namespace Tessaro::Art
