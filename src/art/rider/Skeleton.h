#pragma once

#include "platform/math/Math.h"

/// The bones that all riders share. At rest a rider stands on the origin facing +z, arms hanging, no bone turned.
namespace Tessaro::Art::Skeleton {

using Platform::Vec3;

enum Bone {
    Hips,
    Chest,
    Neck,
    Head,
    /// A ponytail or a scarf.
    Tail,
    // The face has one bone for each expression; those not shown are shrunk away into the skull.
    OpenEyes,
    ShutEyes,
    Smile,
    OpenMouth,
    // Each limb takes several: see LimbBone.
    RightArm,
    LeftArm = RightArm + 6,
    RightLeg = LeftArm + 6,
    LeftLeg = RightLeg + 4,
    BoneCount = LeftLeg + 4
};

/// Added to a limb's first bone. Only arms have the last two, of which one is shrunk away into the glove.
enum LimbBone { Upper, Joint, Lower, End, Fist, OpenHand };

constexpr int operator+(Bone first, LimbBone part) {
    return static_cast<int>(first) + static_cast<int>(part);
}

inline constexpr Vec3 HipsAt{0, 0.9f, 0};
inline constexpr Vec3 ChestAt{0, 1.08f, 0};
inline constexpr Vec3 NeckAt{0, 1.4f, 0};
inline constexpr Vec3 HeadAt{0, 1.595f, 0.015f};
inline constexpr Vec3 TailAt = HeadAt + Vec3(0, -0.085f, -0.15f);

/// Where a right limb begins, and the lengths of its two bones.
struct LimbSize {
    Vec3 root;
    float upper;
    float lower;
};

inline constexpr LimbSize Leg{{0.095f, 0.9f, 0}, 0.42f, 0.4f};
inline constexpr float AnkleHeight = 0.08f;

constexpr LimbSize Arm(float build) {
    return {{0.172f * build, 1.318f, 0}, 0.27f, 0.26f};
}

} // namespace Tessaro::Art::Skeleton
