#pragma once

#include "art/world/BlockCatalogue.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Tools {

using Catalogue = std::vector<Art::BlockKind>;

/// What a file in content/tracks says; docs/content.md describes the format.
struct TrackSource {
    /// Throws, naming the line, for one that it cannot read or cannot lay with the catalogue's blocks.
    static TrackSource Parse(std::string_view text, const Catalogue& catalogue);

    /// The bike, the health curve, the checkpoint distance, and the coins, obstacles and rivals, as they are baked.
    Platform::Json figures = Platform::Json::object();
    /// In driving order, the curves' signal blocks included.
    std::vector<Art::BlockKind> blocks;
};

} // namespace Tessaro::Tools
