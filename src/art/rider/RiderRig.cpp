/*
 * Turns the animator's Posture into world poses for the bones, once per OnPose. The trunk goes
 * first, because it sets _facing and moves the shoulders and hips from which the limbs then reach.
 * Each limb blends between a resting place and a free point given by the posture. With a bike, the
 * rest is on the handlebar and the pedals and the hips follow the chassis; without one, it is
 * beside the body and on the ground.
 */
#include "art/rider/RiderRig.h"

#include "art/bike/BikeGeometry.h"
#include "art/bike/BikeRig.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"

namespace Tessaro::Art {

namespace {

using namespace Skeleton;

constexpr Vec3 SeatedHips = BikeGeometry::Saddle + Vec3(0, 0.105f, 0);
constexpr Vec3 StandingHips = HipsAt - Up * 0.008f;
constexpr Vec3 AnkleFromPedal{0, AnkleHeight + 0.012f, -0.085f};
/// Degrees that the back leans to reach each kind of handlebar, by BikeHandleType.
constexpr std::array<float, BikeHandleTypeCount> LeanToBar{54, 59, 72, 26, 43};
constexpr float DeepestLean = 77;
/// Of a bend of the back, the pelvis takes this share and the neck goes along by the other.
constexpr float PelvisShare = 0.66f;
constexpr float NeckShare = 0.5f;
constexpr float FullBankDegrees = 15;
constexpr float BlinkEvery = 3.7f;
constexpr float BlinkSeconds = 0.12f;
// Not zero, since a bone scaled to zero would have a matrix without an inverse.
constexpr float HiddenScale = 0.01f;

/// Between the limb's resting place and the point that the posture frees it for.
Vec3 TargetOf(Vec3 rest, Vec4 free, float side, Vec3 root, Quat facing) {
    // A blend scales the point together with its weight.
    return rest + (root - rest) * free.w + facing * Vec3(free.x * side, free.y, free.z);
}

} // namespace

// `first` must be the Upper bone of a limb. The arms come before the legs in the enum, which is
// how the hinge is chosen.
Limb RiderRig::LimbAt(Bone first) const {
    const auto bone = [&](int part) { return Bones[first + part]; };
    return {bone(Upper), bone(Lower), bone(End), bone(Joint),
            first < RightLeg ? Limb::Hinge::Elbow : Limb::Hinge::Knee};
}

void RiderRig::OnPose(float seconds) {
    _time += seconds;
    FindBike();
    const Posture posture = Posture::Of(GetNode().Require<Animator>());
    PoseTrunk(posture);
    PoseArm(LeftSide, posture.leftHand, posture.elbows);
    PoseArm(RightSide, posture.rightHand, posture.elbows);
    PoseLeg(LeftSide, posture.leftFoot, posture.carve);
    PoseLeg(RightSide, posture.rightFoot, posture.carve);
    PoseFeatures(posture);
}

// Searches again on each pose until a bike turns up, so one that is added after the rider is still
// found.
void RiderRig::FindBike() {
    const Node* parent = GetNode().Parent();
    if (!_bike && parent) _bike = parent->GetInTree<BikeRig>();
}

void RiderRig::PoseTrunk(const Posture& posture) {
    const float carve = posture.carve * Bank();
    Pose seat{GetNode().ToWorld(StandingHips + posture.hips), GetNode().Rotation()};
    Vec3 back = posture.back;
    if (_bike) {
        // At 1 the hips ride with the chassis; at 0 they keep to the rider's own node, and the
        // lean to the handlebar is gone as well.
        const float onBike = 1 - posture.thrown;
        const float stroke = std::sin(Radians(_bike->CrankAngle()));
        // The hips stay over the line of travel while the bike is thrown about under them.
        const Vec3 hips = SeatedHips + posture.hips + Right * (carve * 0.07f + stroke * Radians(posture.sway) * 0.6f);
        seat = {Lerp(GetNode().ToWorld(hips), _bike->Chassis->ToWorld(hips), onBike),
                Slerp(seat.rotation, _bike->Chassis->Rotation(), onBike)};
        back +=
            onBike * Vec3(LeanToBar[static_cast<int>(_bike->HandleType)], stroke * std::min(posture.cadence, 1.0f) * 2,
                          -stroke * posture.sway - _bike->Steering() * 0.3f);
    }
    // Caps the sum of bar and posture: a bar lean of 72 with 10 more from the posture gives 77,
    // not 82.
    back.x = std::min(back.x, DeepestLean);
    _facing = seat.rotation * FromEuler(posture.tumble);

    // These are world rotations, each built from _facing, so they are set from the hips upward, or
    // a parent would carry its child along afterwards. A lean of 54 turns the pelvis by 35.6
    // degrees, the chest by 59.4, the neck by 27 and the head not at all.
    Bones[Hips]->SetWorldPose({seat.position, _facing * FromEuler(back * PelvisShare)});
    Bones[Chest]->SetRotation(_facing * FromEuler(back + Right * back.x * 0.1f));
    Bones[Neck]->SetRotation(_facing * FromEuler((back + posture.head) * NeckShare));
    Bones[Head]->SetRotation(_facing * FromEuler(posture.head + Vec3(0, 0, carve * 18)));
}

void RiderRig::PoseArm(float side, Vec4 free, float elbows) {
    const Limb arm = LimbAt(side == RightSide ? RightArm : LeftArm);
    const Vec3 shoulder = arm.upper->Position();
    const Pose rest = HandAtRest(side, shoulder);
    const float spread = _bike && _bike->HandleType == BikeHandleType::AERO ? 0.1f : 0.6f;
    const Vec3 bend = glm::mix(Vec3(side * (spread + 0.6f * elbows), -0.5f, -0.7f), Vec3(side, -0.6f, -0.35f), free.w);
    // A weight of 0 leaves the hand at rest, and 1 takes it to the given offset from the shoulder.
    // The second argument is the direction in which the elbow points.
    arm.Reach(TargetOf(rest.position, free, side, shoulder, _facing), _facing * bend);
    // Needs the forearm as Reach has left it. On foot there is nothing to grip, so the hand
    // follows the forearm whatever the weight.
    arm.end->SetRotation(Slerp(rest.rotation, arm.lower->Rotation() * AngleAxis(side * 90, Up), _bike ? free.w : 1));
}

void RiderRig::PoseLeg(float side, Vec4 free, float carve) {
    const Limb leg = LimbAt(side == RightSide ? RightLeg : LeftLeg);
    const Pose rest = FootAtRest(side);
    // Only the knee on the inside of the turn opens. With carve 1 and Bank 0.5 the right one gets
    // 0.12 + 0.75 = 0.87, while the left stays at 0.12.
    const float kneeOut = 0.12f + 1.5f * carve * Clamp01(Bank() * side);
    leg.Reach(TargetOf(rest.position, free, side, leg.upper->Position(), _facing),
              _facing * Vec3(side * kneeOut, 0.5f, 1));
    leg.end->SetRotation(Slerp(rest.rotation, leg.lower->Rotation() * AngleAxis(15, Right), free.w));
}

void RiderRig::PoseFeatures(const Posture& posture) {
    const auto show = [&](int shown, int hidden, bool swapped) {
        Bones[shown]->SetLocalScale(swapped ? HiddenScale : 1);
        Bones[hidden]->SetLocalScale(swapped ? 1 : HiddenScale);
    };
    show(OpenEyes, ShutEyes, posture.eyesShut > 0.5f || Wrap(_time, BlinkEvery) > BlinkEvery - BlinkSeconds);
    show(Smile, OpenMouth, posture.mouthOpen > 0.5f);
    show(LeftArm + Fist, LeftArm + OpenHand, posture.leftHandOpen > 0.5f);
    // The right hand is always a fist, but its OpenHand still has to be shrunk away.
    show(RightArm + Fist, RightArm + OpenHand, false);

    // The harder the pedalling, the more wind lifts and shakes what hangs behind.
    const float wind = Clamp01(posture.cadence / 1.5f + posture.carve);
    const float flutter = Lerp(std::sin(_time * 2.5f) * 4, std::sin(_time * 17) * 9, wind);
    Bones[Tail]->SetLocalEuler({Lerp(_bike ? Lerp(-12, -45, posture.thrown) : -52, 10, wind) + flutter * 0.6f,
                                std::sin(_time * 7) * 12 * wind + flutter, 0});
}

Pose RiderRig::HandAtRest(float side, Vec3 shoulder) const {
    if (!_bike) return {shoulder + _facing * Vec3(side * 0.1f, -0.5f, 0.04f) * GetNode().WorldScale(), _facing};
    const Pose right = BikeGeometry::RightWrist(_bike->HandleType);
    const Pose wrist = side == RightSide ? right : BikeGeometry::Mirrored(right);
    return {_bike->Handlebar->ToWorld(wrist.position), _bike->Handlebar->Rotation() * wrist.rotation};
}

Pose RiderRig::FootAtRest(float side) const {
    if (!_bike)
        return {GetNode().ToWorld({side * 0.15f, AnkleHeight, 0}), GetNode().Rotation() * AngleAxis(side * 14, Up)};
    const Node& pedal = side == RightSide ? *_bike->RightPedal : *_bike->LeftPedal;
    // The heel drops on the way down and lifts on the way up.
    const Quat ankling = AngleAxis(12 - 12 * side * std::sin(Radians(_bike->CrankAngle())), Right);
    // Ankling turns the offset as well as the foot, so the foot pivots about the pedal. At a crank
    // angle of 90 degrees the right foot is pitched by 0 and the left by 24.
    return {pedal.ToWorld(ankling * AnkleFromPedal), pedal.Rotation() * ankling};
}

// The right axis dips as the rider leans right: y = -0.13 is about 7.5 degrees, which gives 0.5.
// The inner clamp keeps rounding from handing asin a value beyond 1, which would yield NaN.
float RiderRig::Bank() const {
    return std::clamp(Degrees(std::asin(std::clamp(-GetNode().Right().y, -1.0f, 1.0f))) / FullBankDegrees, -1.0f, 1.0f);
}

} // namespace Tessaro::Art
