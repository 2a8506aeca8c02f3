#pragma once

#include "platform/physics/RigidBody.h"

namespace Tessaro::Scenes {

/// Gives the root of a player's bike its rigid body and the colliders with which it meets the course.
Platform::RigidBody& AddBikeBody(Platform::Node& root);

} // namespace Tessaro::Scenes
