/*
 * Pins down the axes, rotation order and angle ranges of the maths functions and their results for
 * degenerate input. It also checks curves between, at and beyond their keys. Rotations are judged
 * by the directions or angles they yield, within a small tolerance.
 */
#include "platform/math/Math.h"

#include "platform/math/Curve.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-2f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(MathTest, SpaceIsLeftHandedAndEulerOrderIsZXY) {
    ExpectNear(FromEuler({0, 90, 0}) * Forward, Right);
    ExpectNear(FromEuler({90, 0, 0}) * Forward, -Up);
    // Z turns Right to Up, X turns Up to Forward and Y turns Forward back to Right; another order
    // would end elsewhere.
    ExpectNear(FromEuler({90, 90, 90}) * Right, Right);
    ExpectNear(ToEuler(FromEuler({-20, -100, 30})), {340, 260, 30});
    // At a pitch of 90 yaw and roll turn about the same axis, so the whole turn is given as yaw.
    ExpectNear(ToEuler(FromEuler({90, 40, 0})), {90, 40, 0});
    ExpectNear(ToEuler(LookRotation(-Right)), {0, 270, 0});
    ExpectNear(LookRotation(Up) * Forward, Up);
    ExpectNear(RotationBetween(Forward, -Forward) * Forward, -Forward);
    EXPECT_NEAR(SignedAngle(Forward, -Right, Up), -90, 1e-3f);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(MathTest, DegenerateInputGivesTheAgreedResults) {
    const Quat kept = FromEuler({0, 30, 0});
    EXPECT_EQ(LookRotation(Vec3(0), Up, kept), kept);
    EXPECT_EQ(Normalized(Vec3(1e-6f)), Vec3(0));
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
    // Adding 360 to so small a negative number rounds to 360 itself, which lies outside the range.
    EXPECT_LT(Wrap(-1e-8f, 360), 360);
}

TEST(CurveTest, ClampsAndNeverOvershoots) {
    const Curve line({{0, 1}, {2, 5}});
    EXPECT_EQ(line.Evaluate(-1), 1);
    EXPECT_EQ(line.Evaluate(0.5f), 2);
    EXPECT_EQ(line.Evaluate(9), 5);

    // A plain spline could swing above 1 before the flat end; here values must not fall as time
    // goes on.
    const Curve smooth({{0, 0}, {1, 0.9f}, {5, 1}, {6, 1}}, Curve::Shape::Smooth);
    for (float time = 0; time < 6; time += 0.05f)
        EXPECT_LE(smooth.Evaluate(time), smooth.Evaluate(time + 0.05f) + 1e-6f) << time;
    EXPECT_FLOAT_EQ(smooth.Evaluate(1), 0.9f);
}

} // namespace
} // namespace Platform
