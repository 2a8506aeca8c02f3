#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

namespace Bike {
class BikeController;
}
class BikeAnimationController;
class BikeCameraController;
class ControlHub;
class InGameEffectController;

/// What a scene provides for a bike to be ridden in it.
struct BikeAssembly {
    /// When unset, the first hub in the scene is used.
    Ref<ControlHub> controlHub;
    Ref<InGameEffectController> effectController;
    Ref<BikeAnimationController> animationController;
    Ref<BikeCameraController> cameraController;
    /// By BikeHandleType.
    std::vector<Template> handTargetTemplates;

    /// Makes the catalogue bike with the chosen rider and helmet, wires it to the above and to the audio player, and
    /// binds the camera to it. The caller adds what its race needs and then calls Init.
    Bike::BikeController& Assemble(const std::string& bikeId) const;
};

} // namespace Tessaro
