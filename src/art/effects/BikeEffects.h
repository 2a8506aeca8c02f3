#pragma once

#include "race/bike/InGameEffectController.h"

namespace Tessaro::Art {

/// Gives `node` an effect controller with every effect of the bike and an impulse source for its shakes. `camera` is
/// the node of the camera that shows the race, or null in the lobby. The drift-grade pop-ups belong to the HUD, which
/// sets them.
InGameEffectController& AddBikeEffects(Node& node, Node* camera = nullptr);

} // namespace Tessaro::Art
