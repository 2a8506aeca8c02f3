#pragma once

#include "data/models/ModelsFwd.h"

/// The game's fixed content, as a new player has it. The hub writes it into empty tables.
namespace Tessaro::BuiltInContent {

ModelList<ThemeModel> Themes();
/// Theme by theme: the fifteen roads, then the challenge course. Only the very first road is open.
ModelList<MapModel> Maps();
ModelList<HelmetModel> Helmets();
ModelList<RMissionModel> RoadMissions();
/// In the order in which they are offered, ten at a time.
ModelList<CMissionModel> ChallengeMissions();
ModelList<AchievementModel> Achievements();

} // namespace Tessaro::BuiltInContent
