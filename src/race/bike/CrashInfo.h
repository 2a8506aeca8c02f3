#pragma once

#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace Platform {
class Node;
}

namespace Tessaro::Bike {

enum class BikeCollisionType { WALL, OBSTACLE, ENEMY };

/// One crash, from the contact until the next step settles it and the bike has recovered.
struct CrashInfo {
    BikeCollisionType collisionType = BikeCollisionType::WALL;
    Platform::Ref<Platform::Node> other;
    Platform::Vec3 contactPoint{0};
    Platform::Vec3 contactNormal{0};   ///< Points toward the bike.
    Platform::Vec3 targetDirection{0}; ///< Where the bike turns to as it recovers; not normalised, zero for obstacles.
    Platform::Vec3 impulse{0};
    float mySpeed = 0; ///< Metres per second at the contact; scales the damage.
};

} // namespace Tessaro::Bike
