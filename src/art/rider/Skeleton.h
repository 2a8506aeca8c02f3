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
    // Each limb takes four: see LimbBone.
    RightArm,
    LeftArm = RightArm + 4,
    RightLeg = LeftArm + 4,
    LeftLeg = RightLeg + 4,
    BoneCount = LeftLeg + 4
};

/// Added to a limb's first bone.
enum LimbBone { Upper, Joint, Lower, End };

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
    return {{0.178f * build, 1.335f, 0}, 0.27f, 0.26f};
}

} // namespace Tessaro::Art::Skeleton
