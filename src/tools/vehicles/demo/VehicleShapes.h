// What the demo's two vehicles look like. Unless it says otherwise, a part is modelled in place on its vehicle, whose
// origin is on the ground between the wheels, with +z forward.
#pragma once

#include "art/mesh/Figure.h"

namespace Halvoss {

using namespace Platform;
using Tessaro::Art::Figure;

/// A swinging arm from its hinge to its wheel's middle, and the two ends of its coil.
struct ArmLayout {
    Vec3 hinge;
    Vec3 axle;
    Vec3 coilFoot;
    Vec3 coilTop;
};

/// Where a rider touches a vehicle, on its right side.
struct Seating {
    Vec3 saddle;
    Vec3 grip;
    Vec3 peg;
};

constexpr Vec3 OnSide(Vec3 right, float side) {
    return {right.x * side, right.y, right.z};
}

/// These two lie around the origin: a wheel turns about x, and a coil reaches along z.
Figure WheelShape(float radius, float width, Color rim);
Figure CoilShape(float length);
Figure DamperShape(float length, float radius, Color color);

namespace Motocross {
inline constexpr float WheelRadius = 0.35f;
/// Degrees by which the fork leans back.
inline constexpr float Rake = 25;
inline constexpr Vec3 Head{0, 1.03f, 0.403f};
inline constexpr Vec3 FrontAxle{0, WheelRadius, 0.72f};
inline constexpr ArmLayout Arm{{0, 0.46f, -0.12f}, {0, WheelRadius, -0.72f}, {0, 0.44f, -0.33f}, {0, 0.76f, -0.2f}};
inline constexpr Seating Seat{{0, 0.86f, -0.24f}, {0.33f, 1.15f, 0.33f}, {0.21f, 0.38f, -0.1f}};

Figure Body();
Figure SteeringHead();
Figure ForkLegs();
Figure Swingarm();
} // namespace Motocross

namespace SportQuad {
inline constexpr float WheelRadius = 0.3f;
inline constexpr float Rake = 20;
inline constexpr Vec3 Head{0, 1, 0.33f};
/// On the right side.
inline constexpr ArmLayout FrontArm{
    {0.16f, 0.36f, 0.2f}, {0.52f, WheelRadius, 0.68f}, {0.33f, 0.35f, 0.5f}, {0.17f, 0.7f, 0.5f}};
inline constexpr ArmLayout RearArm{
    {0.16f, 0.38f, -0.14f}, {0.52f, WheelRadius, -0.64f}, {0.28f, 0.36f, -0.52f}, {0.15f, 0.74f, -0.5f}};
inline constexpr Seating Seat{{0, 0.84f, -0.26f}, {0.34f, 1.12f, 0.28f}, {0.31f, 0.36f, -0.02f}};

Figure Body();
Figure SteeringHead();
Figure Arm(const ArmLayout& arm);
} // namespace SportQuad

} // namespace Halvoss
