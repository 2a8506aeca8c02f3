/*
 * Adds hand and gaze corrections to a pose that the earlier stages have already set. Each pose
 * handles the left hand, the right hand and then the gaze, with weights that move gradually and
 * start from zero again after a deactivation.
 */
#include "platform/animation/BodyRig.h"

#include "platform/core/Node.h"

namespace Platform {

namespace {

constexpr float WeightPerSecond = 4;
/// Eyes turn by this share of the head's limits.
constexpr float EyeRange = 0.15f;

} // namespace

void BodyRig::OnDeactivate() {
    LeftHand._shown = RightHand._shown = Vec2(0);
    _gazeShown = 0;
}

void BodyRig::OnPose(float seconds) {
    Reach(LeftHand, seconds);
    Reach(RightHand, seconds);
    TurnGaze(seconds);
}

void BodyRig::Reach(Hand& hand, float seconds) {
    // A full change of weight takes a quarter of a second. When no time passes, the weights stay
    // as they are.
    const float step = WeightPerSecond * seconds;
    hand._shown = {MoveTowards(hand._shown.x, hand.positionWeight, step),
                   MoveTowards(hand._shown.y, hand.rotationWeight, step)};
    if (!hand.target || !hand.arm.end || hand._shown == Vec2(0)) return;

    // The pose is read before the arm bends, as bending it can turn the hand too.
    const Pose animated = hand.arm.end->WorldPose();
    hand.arm.Reach(Lerp(animated.position, hand.target->Position(), hand._shown.x), hand.arm.Bend());
    hand.arm.end->SetRotation(Slerp(animated.rotation, hand.target->Rotation(), hand._shown.y));
}

void BodyRig::TurnGaze(float seconds) {
    if (!Gaze.target || !Gaze.neck) return;
    _gazeShown = MoveTowards(_gazeShown, 1, WeightPerSecond * seconds);

    // The turn is measured from the figure's own heading and added, so that animated nods and glances remain.
    const Quat body = GetNode().Rotation();
    // In the figure's own frame z is ahead: a target at (1, 0, 1) gives a yaw of 45 degrees, and
    // one at (0, 1, 1) a pitch of -45, so up is negative.
    const Vec3 toward = glm::inverse(body) * (Gaze.target->Position() - Gaze.neck->Position());
    const float yaw = Degrees(std::atan2(toward.x, toward.z));
    const float pitch = -Degrees(std::atan2(toward.y, std::hypot(toward.x, toward.z)));
    const Vec3 turn = _gazeShown * Vec3(std::clamp(pitch, -Gaze.pitchLimit, Gaze.pitchLimit),
                                        std::clamp(yaw, -Gaze.yawLimit, Gaze.yawLimit), 0);

    // Placing the turn between the body's rotation and its inverse applies it about the figure's
    // axes, on top of the neck's animated rotation.
    Gaze.neck->SetRotation(body * FromEuler(turn * Gaze.headWeight) * glm::inverse(body) * Gaze.neck->Rotation());
    // The eyes' rotation is replaced, not added to. At full weight and a yaw limit of 70 they turn
    // by at most 10.5 degrees.
    if (Gaze.eyes) Gaze.eyes->SetLocalEuler(turn * Gaze.eyesWeight * EyeRange);
}

} // namespace Platform
