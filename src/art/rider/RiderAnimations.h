// The animator controllers of bikes and riders. Each serves a bike and its rider alike, and every kind of handlebar:
// the rigs fit the postures to the bike.
#pragma once

#include "platform/animation/AnimatorController.h"

namespace Tessaro {
class BikeAnimationController;
}

namespace Tessaro::Art {

using namespace Platform;

/// Fills in the controllers of the player and the rivals, and the info of every bike status.
void SetUpBikeAnimation(BikeAnimationController& animation);

/// Easy pedalling on the spot, with a look and a wave to the rider's right now and then. Trigger: "Touch".
AnimatorController ShowroomAnimator();
/// A rider on foot. Triggers: ProfilePoseTriggers.
AnimatorController ProfileAnimator();
std::vector<std::string> ProfilePoseTriggers();
/// A bike whose wheels and cranks spin up. Trigger: "Finish" lets them run out.
AnimatorController UpgradeAnimator();

} // namespace Tessaro::Art
