#pragma once

#include "platform/core/Node.h"
#include "platform/physics/ContactLayer.h"

namespace Halvoss {

/// Both touch only scenery, which lies on the default layer.
inline constexpr Platform::ContactLayer VehicleLayer{.is = 2, .meets = 1};
inline constexpr Platform::ContactLayer RagdollLayer{.is = 4, .meets = 1};

/// Each builds a vehicle with its rider, standing at the world's origin and facing +z.
void BuildMotocrossBike(Platform::Node& root);
void BuildSportQuad(Platform::Node& root);

/// The motorbike's handlebar, fork and front wheel alone, in their places, on the first drafts of head and fork.
void BuildEarlyFrontEnd(Platform::Node& root);
/// A wheel around the origin that falls and logs what it touches.
void BuildLooseWheel(Platform::Node& root);

} // namespace Halvoss
