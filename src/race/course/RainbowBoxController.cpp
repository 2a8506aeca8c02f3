/*
 * Swaps a box's idle effect for its touch effect and triggers the box's animation when touched.
 */
#include "race/course/RainbowBoxController.h"

#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace Tessaro {

void RainbowBoxController::OnCreate() {
    Box->SetActive(true);
    IdleEffect->SetActive(true);
    TouchEffect->SetActive(false);
}

void RainbowBoxController::Touch() {
    for (ParticleSystem* particles : IdleEffect->GetAllInTree<ParticleSystem>()) {
        // Stops new particles but lets those already in the air live out.
        particles->emitting = false;
    }
    Box->Require<Animator>().SetTrigger("Touch");
    TouchEffect->SetActive(true);
}

} // namespace Tessaro
