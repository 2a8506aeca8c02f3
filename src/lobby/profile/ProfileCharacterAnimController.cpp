/*
 * Fires a randomly picked pose trigger on the rider's animator after each random pause of 2 to 10
 * seconds.
 */
#include "lobby/profile/ProfileCharacterAnimController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

namespace Tessaro {

namespace {

constexpr float ShortestPause = 2;
constexpr float LongestPause = 10;

} // namespace

void ProfileCharacterAnimController::OnActivate() {
    // Without this, a second activation could leave two pose loops running side by side.
    StopRoutines();
    Run(StrikePoses());
}

Routine ProfileCharacterAnimController::StrikePoses() {
    Animator& animator = GetNode().Require<Animator>();
    animator.SetController(_animatorController);
    while (true) {
        co_await Seconds(Use<Random>().Range(ShortestPause, LongestPause));
        animator.SetTrigger(Use<Random>().Pick(_poseTriggerKeys));
    }
}

} // namespace Tessaro
