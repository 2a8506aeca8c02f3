#pragma once

#include "race/bike/BikeAssembly.h"

namespace Tessaro::Scenes {

/// Adds what any scene needs for a bike to be ridden in it: the main camera with its three virtual cameras, the
/// control hub with its touch input (switched off), the animation data and the effects.
BikeAssembly AddRideRig(Node& root);
/// The control hub and its touch input alone.
ControlHub& AddRideControls(Node& root);

/// Registers the templates of the bike's tuning.
void RegisterBikeTuning();

} // namespace Tessaro::Scenes
