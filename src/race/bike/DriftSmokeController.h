#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class ParticleSystem;
}

namespace Tessaro {

/// Makes the drift's smoke thicker the harder the bike is steered.
class DriftSmokeController : public Component {
public:
    // Set by the template.
    Ref<ParticleSystem> _smoke;
    Vec3 _smokeMinSize{1, 1, 1};
    Vec3 _smokeMaxSize{2.5f, 2, 1};

    float Steer() const { return _steer; }
    /// -1 to 1.
    void SetSteer(float steer);

private:
    float _steer = 0;
};

} // namespace Tessaro
