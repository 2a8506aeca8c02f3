#pragma once

#include "art/rider/Posture.h"
#include "art/rider/Skeleton.h"
#include "platform/animation/Animations.h"
#include "platform/animation/Limb.h"

namespace Tessaro::Art {

class BikeRig;

/// Poses a rider by the Posture of the animator on its node: on the bike that shares its parent, or else on foot.
class RiderRig : public Poser {
public:
    RiderRig() : Poser(PoseStage::Body) {}

    // Set by the template.
    std::array<Ref<Node>, Skeleton::BoneCount> Bones;

    Limb LimbAt(Skeleton::Bone first) const;

private:
    /// A `side` is one of these: the sign of x.
    static constexpr float LeftSide = -1;
    static constexpr float RightSide = 1;

    void OnPose(float seconds) override;
    void FindBike();
    void PoseTrunk(const Posture& posture);
    void PoseArm(float side, Vec4 free, float elbows);
    void PoseLeg(float side, Vec4 free, float carve);
    void PoseFeatures(const Posture& posture);
    Pose HandAtRest(float side, Vec3 shoulder) const;
    Pose FootAtRest(float side) const;
    /// -1..1: how far the bike leans to the right.
    float Bank() const;

    Ref<BikeRig> _bike;
    /// How the figure as a whole is turned in the world, before its back bends.
    Quat _facing = NoRotation;
    float _time = 0;
};

} // namespace Tessaro::Art
