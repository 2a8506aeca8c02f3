/*
 * Implements the scalar, angle and rotation helpers. Degenerate input, such as zero vectors,
 * parallel directions or opposite ones, is caught before it can cause a division by zero or an
 * undefined axis.
 */
#include "platform/math/Math.h"

namespace Platform {

namespace {

// The cross product vanishes when `direction` is vertical, and then Right is perpendicular to it.
Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 side = Normalized(glm::cross(Up, direction));
    return side == Vec3(0) ? Right : side;
}

} // namespace

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The second test prevents 0 / 0 when the points coincide and `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can reach `length` itself: -1e-9 wrapped into 360 comes out as 360 in a float, and
    // becomes 0 here. A `length` of 0 yields NaN, which fails the test and also gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float across = glm::length(glm::cross(a, b));
    const float along = glm::dot(a, b);
    // Using atan2 stays accurate near 0 and 180 degrees, where acos would not, and needs no unit
    // vectors.
    return across == 0 && along == 0 ? 0 : Degrees(std::atan2(across, along));
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
    const float angle = AngleBetween(a, b);
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 ToEuler(Quat rotation) {
    // The columns are the rotated x, y and z axes.
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch tips forward down. Looking up by 10 degrees gives -10 here, which the final
    // wrap returns as 350.
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll turn about the same axis: call it all yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    return {Wrap(Degrees(radians.x), 360), Wrap(Degrees(radians.y), 360), Wrap(Degrees(radians.z), 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat fallback) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return fallback;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so any sideways axis will do.
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below approach zero and name no axis,
    // so a half turn about any perpendicular is used.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Before normalising, these parts are the cosine and sine of half the angle times a common
    // factor, so no trigonometry is needed. A zero vector as input gives no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace Platform
