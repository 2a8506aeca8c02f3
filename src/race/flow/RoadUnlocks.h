#pragma once

#include "data/models/StageModel.h"

namespace Tessaro {

/// Opens what clearing `road` has earned (the next road, a challenge course, or the next theme), stores it and notes
/// it for the stage screen. Tells whether the player should now be pointed to the first theme's challenge course.
/// Throws for a map that its theme lacks.
bool UnlockNextRoad(const std::string& themeId, const MapModel& road);

} // namespace Tessaro
