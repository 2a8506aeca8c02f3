/*
 * Shows stepped nodes between their last two fixed steps. BeforeStep and AfterStep record the
 * poses around each step, ShowBetweenSteps writes a blend of them into the node, and Restore puts
 * the stepped pose back once the frame is drawn. When a frame has several steps, the last pair
 * counts.
 */
#include "platform/core/Interpolator.h"

#include "platform/core/Clock.h"

#include <utility>

namespace Platform {

void Interpolator::OnActivate() {
    Snap();
    // The flag stays set through deactivation, so reactivating adds no second entry. BeforeStep
    // drops entries whose interpolator is gone.
    if (!std::exchange(_listed, true)) Use<Interpolation>()._interpolators.emplace_back(this);
}

void Interpolator::OnDeactivate() {
    Restore();
}

void Interpolator::SnapIfMoved() {
    // _current holds the pose after the last step, so a difference means that other code has moved
    // the node since.
    if (GetNode().LocalPose() != _current) Snap();
}

void Interpolator::Restore() {
    if (!std::exchange(_showing, false)) return;
    // What late frame code has written meanwhile stands.
    const Pose now = GetNode().LocalPose();
    // Position and rotation are judged separately: if late code changed only the rotation, that
    // rotation stays and the position returns to the stepped one.
    GetNode().SetLocalPose({now.position == _shown.position ? _current.position : now.position,
                            now.rotation == _shown.rotation ? _current.rotation : now.rotation});
}

template <class Action>
void Interpolation::ForEachActive(Action action) {
    for (const Ref<Interpolator>& interpolator : _interpolators)
        if (interpolator && interpolator->IsActive()) action(*interpolator);
}

void Interpolation::BeforeStep() {
    std::erase_if(_interpolators, [](const Ref<Interpolator>& interpolator) { return !interpolator; });
    ForEachActive([](Interpolator& each) { each.Snap(); });
}

void Interpolation::AfterStep() {
    ForEachActive([](Interpolator& each) { each._current = each.GetNode().LocalPose(); });
}

void Interpolation::ShowBetweenSteps() {
    ForEachActive([fraction = Use<Clock>().StepFraction()](Interpolator& each) {
        // Must come before the comparison: after a jump both poses are equal, and the node is left
        // where it was put.
        each.SnapIfMoved();
        if (each._previous == each._current) return;
        each._shown = {Lerp(each._previous.position, each._current.position, fraction),
                       Slerp(each._previous.rotation, each._current.rotation, fraction)};
        each._showing = true;
        each.GetNode().SetLocalPose(each._shown);
    });
}

void Interpolation::Restore() {
    ForEachActive([](Interpolator& each) { each.Restore(); });
}

} // namespace Platform
