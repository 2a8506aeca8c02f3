#pragma once

#include "art/world/RoadShape.h"
#include "platform/core/Json.h"

#include <string>
#include <vector>

namespace Tessaro::Art {

/// One kind of road block.
struct BlockKind {
    /// Also the name of its entry in the road-block bundle.
    std::string name;
    RoadShape shape;
    /// How tight a curve is: "wide", "open" and so on. Empty for a straight.
    std::string bend;
    bool hasTutorialTrigger = false;
};

/// Every kind of block that content/world/blocks.json describes.
std::vector<BlockKind> ReadBlockCatalogue(const Json& document);

} // namespace Tessaro::Art
