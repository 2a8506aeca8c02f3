/*
 * Aims a pivot node under the bike at an announced rival: Step takes the rival over, fixes the
 * angle once, then eases the pivot's yaw to it, or back to zero when the rival is gone.
 */
#include "race/bike/RiderGaze.h"

#include "race/bike/BikeBaseConfiguration.h"

#include <utility>

namespace Tessaro::Bike {

namespace {

constexpr float MaxHeadTurn = 60;
/// Per second.
constexpr float HeadTurnRate = 10;

} // namespace

Node& RiderGaze::LookTarget(Node& bike) {
    if (!_lookTargetParent) {
        _lookTargetParent = bike.AddChild("LookTargetParent");
        _lookTargetObject = _lookTargetParent->AddChild("LookTarget");
        _lookTargetObject->SetLocalPosition(BikeBaseConfiguration::Instance().LookAtTargetDefaultPosition);
    }
    return *_lookTargetObject;
}

void RiderGaze::Step(const Node& bike) {
    if (_newLookAtTarget) {
        _curLookAtTarget = std::exchange(_newLookAtTarget, nullptr);
        // The angle is measured just at the hand-over, so later movement of the rival does not
        // change it.
        _lookAtTargetAngle = SignedAngle(bike.Forward(), _curLookAtTarget->Position() - bike.Position(), Up);
    }
    const float lostDistance = BikeBaseConfiguration::Instance().LookAtTargetLostDistance;
    if (_curLookAtTarget && glm::distance(_curLookAtTarget->Position(), bike.Position()) >= lostDistance) {
        _curLookAtTarget = nullptr;
    }
    if (_lookTargetParent) {
        // A rival at 150 degrees gives 60, and one at -20 gives -20.
        const float wanted = _curLookAtTarget ? std::clamp(_lookAtTargetAngle, -MaxHeadTurn, MaxHeadTurn) : 0;
        const float yaw = LerpAngle(_lookTargetParent->LocalEuler().y, wanted, HeadTurnRate * Clock::StepSeconds);
        _lookTargetParent->SetLocalEuler({0, yaw, 0});
    }
}

} // namespace Tessaro::Bike
