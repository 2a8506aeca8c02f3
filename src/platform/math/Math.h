// Space is in metres, y up and left-handed: +90 degrees of yaw takes +z to +x. Angles are degrees unless a name says
// radians. Cross products are the ordinary ones; only drawing mirrors. Euler angles apply z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <glm::length_t N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A vector no longer than 1e-5 normalises to zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// `value` wrapped into 0..length.
float Wrap(float value, float length);
/// The shortest turn from one heading to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
/// As AngleBetween, negative when the turn from `a` to `b` goes against `axis`.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);

Quat FromEuler(Vec3 degrees);
/// Each angle is read back in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that takes +z to `forward`; `fallback` when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Up, Quat fallback = NoRotation);
/// The shortest rotation that takes one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// A place and an orientation.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;

    bool operator==(const Pose&) const = default;
};

} // namespace Platform
