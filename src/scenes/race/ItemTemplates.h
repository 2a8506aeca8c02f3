// Coins, boxes and obstacles, and the patterns that lay them on the road.
#pragma once

#include "foundation/MapConstants.h"
#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

Template CoinTemplate();
Template RainbowBoxTemplate();
Template ObstacleTemplate(MapConstants::OBSTACLE_TYPE type);
/// The obstacles that suit a theme.
std::vector<Template> ObstacleTemplates(MapConstants::THEME theme);

// `figures` is `{"gap": [metres, metres], "run": [fewest, most]}`.
Template CoinPatternTemplate(const Json& figures);
Template ChallengeCoinPatternTemplate(const Json& figures);
Template ObstaclePatternTemplate(const Json& figures);

} // namespace Tessaro::Scenes
