/*
 * Bends an animated figure's limbs and head toward goals that listeners supply during the pass.
 * OnPose wipes the old goals, raises Began so that listeners can call the setters, then moves the
 * limbs and head whose weight is above zero. A goal set before Began is therefore lost.
 */
#include "platform/animation/IkPass.h"

#include "platform/core/Node.h"

namespace Platform {

void IkPass::SetGoal(IkGoal goal, const Pose& pose, float weight) {
    Aim& aim = _aims[static_cast<int>(goal)];
    aim.pose = pose;
    aim.weight = weight;
}

void IkPass::SetHint(IkGoal goal, Vec3 position, float weight) {
    _aims[static_cast<int>(goal)].hint = {position, weight};
}

void IkPass::OnPose(float) {
    _aims = {};
    _look = {};
    Began.Emit();
    for (std::size_t i = 0; i < Limbs.size(); ++i)
        if (Limbs[i].end && _aims[i].weight > 0) Reach(Limbs[i], _aims[i]);
    if (Head && _look.weight > 0) TurnHead();
}

void IkPass::Reach(const Limb& limb, const Aim& aim) {
    const Pose animated = limb.end->WorldPose();
    const Vec3 bend = Lerp(limb.Bend(), Normalized(aim.hint.position - limb.upper->Position()), aim.hint.weight);
    limb.Reach(Lerp(animated.position, aim.pose.position, aim.weight), bend);
    // Set after Reach, because turning the bones above carries the end along with them.
    limb.end->SetRotation(Slerp(animated.rotation, aim.pose.rotation, aim.weight));
}

void IkPass::TurnHead() const {
    const Vec3 toward = _look.position - Head->Position();
    const float angle = AngleBetween(Head->Forward(), toward);
    if (angle == 0) return;
    // With a limit of 40 and a target 80 degrees away, full weight gives a share of 0.5, a turn of
    // 40 degrees.
    const float share = _look.weight * std::min(1.0f, LookLimit / angle);
    Head->SetRotation(Slerp(NoRotation, RotationBetween(Head->Forward(), toward), share) * Head->Rotation());
}

} // namespace Platform
