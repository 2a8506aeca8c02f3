#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class ParticleSystem;
}

namespace Tessaro {

/// The particle switch of an effect.
class EffectController : public Component {
public:
    // Set by the template.
    std::vector<Ref<ParticleSystem>> _particleSystems;

    /// Particles that are alive run out.
    void EnableEmissions(bool enable);
};

} // namespace Tessaro
