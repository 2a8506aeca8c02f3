/*
 * Scales the upper limit of the smoke's particle size with the steering.
 */
#include "race/bike/DriftSmokeController.h"

#include "platform/render/ParticleSystem.h"

namespace Tessaro {

void DriftSmokeController::SetSteer(float steer) {
    _steer = steer;
    // Only the strength counts, not the side: with the default sizes, -0.5 gives widths from 1 to
    // 1.75.
    const Vec3 largest = _smokeMinSize + std::abs(steer) * (_smokeMaxSize - _smokeMinSize);
    _smoke->settings.width = {_smokeMinSize.x, largest.x};
    _smoke->settings.height = Range{_smokeMinSize.y, largest.y};
}

} // namespace Tessaro
