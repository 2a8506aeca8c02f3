/*
 * Starts or stops emission on the listed particle systems together, leaving their nodes active.
 */
#include "race/bike/EffectController.h"

#include "platform/render/ParticleSystem.h"

namespace Tessaro {

void EffectController::EnableEmissions(bool enable) {
    for (const Ref<ParticleSystem>& system : _particleSystems)
        system->emitting = enable;
}

} // namespace Tessaro
