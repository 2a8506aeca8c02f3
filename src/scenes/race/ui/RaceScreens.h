#pragma once

#include "data/models/StageModel.h"
#include "foundation/Prelude.h"

namespace Tessaro {
class BicycleController;
} // namespace Tessaro

namespace Tessaro::Scenes {

/// Adds the canvas with the briefing, the HUD, the pause panel and the results, and wires it to the race.
void AddRaceScreens(Node& root, MissionType type, BicycleController& bicycle);

} // namespace Tessaro::Scenes
