/*
 * Spins a coin in place until Touch stops the turning and fires the animation.
 */
#include "race/course/CoinController.h"

#include "platform/animation/Animator.h"

namespace Tessaro {

void CoinController::Touch() {
    _isTouched = true;
    GetNode().Require<Animator>().SetTrigger("Touch");
}

void CoinController::OnFrame() {
    if (!_isTouched) GetNode().Rotate(RotSpeed);
}

} // namespace Tessaro
