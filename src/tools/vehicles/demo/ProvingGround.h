#pragma once

#include "platform/render/Camera.h"

namespace Halvoss {

/// A walled dirt arena with ramps, two sheds and a boom gate. Vehicles start at its origin, facing the first ramp.
/// Its doors are clicked through `camera`.
void AddProvingGround(Platform::Node& parent, Platform::Camera& camera);

} // namespace Halvoss
