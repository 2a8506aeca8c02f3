#pragma once

#include "tools/tracks/TrackSource.h"

namespace Tessaro::Tools {

/// The entry of the tracks bundle for a road; `mapId` gives its theme. Needs an engine. Throws for a road that starts
/// with less than the race builds ahead, or comes so near itself that its scenery could stand on it.
Platform::Json BakeTrack(const std::string& mapId, const TrackSource& source);
/// The entries of the road-block bundle.
Platform::Json BakeRoadBlocks(const Catalogue& catalogue);

} // namespace Tessaro::Tools
