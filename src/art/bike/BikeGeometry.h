#pragma once

#include "platform/math/Math.h"
#include "race/bike/BikeHandleType.h"

/// The points that all bikes share, so that any rider fits any bike. The origin is on the ground between the wheels
/// and +z is forward.
namespace Tessaro::Art::BikeGeometry {

using namespace Platform;

inline constexpr float WheelRadius = 0.35f;
inline constexpr float CrankLength = 0.145f;
/// From the middle of the bike to the middle of a pedal.
inline constexpr float PedalReach = 0.135f;
inline constexpr Vec3 BottomBracket{0, 0.29f, -0.09f};
inline constexpr Vec3 SeatCluster{0, 0.77f, -0.235f};
inline constexpr Vec3 Saddle{0, 0.89f, -0.27f};
inline constexpr Vec3 HeadBottom{0, 0.75f, 0.375f};
inline constexpr Vec3 HeadTop{0, 0.88f, 0.333f};
inline constexpr Vec3 BarClamp{0, 0.97f, 0.39f};

constexpr Vec3 FrontAxle(float wheelSize) {
    return {0, WheelRadius * wheelSize, 0.55f};
}

constexpr Vec3 RearAxle(float wheelSize) {
    return {0, WheelRadius * wheelSize, -0.53f};
}

/// Where the right wrist lies when the hand holds the bar, seen from the bar clamp; the left is its mirror image.
/// A hand at rest hangs along -y with its palm toward -z.
Pose RightWrist(BikeHandleType handlebar);

/// The same place on the other side of the bike.
constexpr Pose Mirrored(const Pose& pose) {
    return {{-pose.position.x, pose.position.y, pose.position.z},
            {pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z}};
}

} // namespace Tessaro::Art::BikeGeometry
