// What goes with the bike while it rides. Each is built on its root in the bike's space: on the ground between the
// wheels, with +z forward.
#pragma once

namespace Platform {
class Node;
}

namespace Tessaro::Art {

/// At the rear tyre. Carries an EffectController and a DriftSmokeController.
void BuildDriftSmoke(Platform::Node& root);
/// These two carry a Trail.
void BuildSkidMark(Platform::Node& root);
void BuildRearLightTrail(Platform::Node& root);
void BuildBoosterFlame(Platform::Node& root);
void BuildWindCone(Platform::Node& root);
/// In the camera's space.
void BuildSpeedLines(Platform::Node& root);

} // namespace Tessaro::Art
