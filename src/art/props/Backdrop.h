#pragma once

#include "art/mesh/Shape.h"

namespace Platform {
class Node;
}

namespace Tessaro::Art {

/// A disc in the xy plane, facing -z, whose colour runs through `stops` at equal steps from its middle to its rim.
Shape Halo(float radius, const std::vector<Color>& stops);

/// Wedges around the origin in the xy plane, facing -z, which fade out toward `radius`.
Shape Sunburst(float radius, int wedges, Color color);

/// Turns a node about its z for ever, in real time.
void Spin(Node& node, float secondsPerTurn);

} // namespace Tessaro::Art
