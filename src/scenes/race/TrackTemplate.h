#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// Builds a track from its baked values: a RoadInfo on the root and one child for each block.
void BuildTrack(Node& root, const Json& values);

/// The baked values of a road, from the tracks bundle. "bike" and "level" name the bike that the road is meant for.
/// Throws when there is no such road.
Json ReadTrack(const std::string& mapId);

} // namespace Tessaro::Scenes
