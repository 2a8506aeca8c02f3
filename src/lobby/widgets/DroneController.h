#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Camera;
}

namespace Tessaro::Ui::main {

/// A drone in the world that gives its box, without a video, when one of its colliders tagged "Drone" is tapped.
class DroneController : public Platform::Component {
public:
    // Set by the template.
    Ref<Camera> _droneCamera;

private:
    void OnFrame() override;
};

} // namespace Tessaro::Ui::main
