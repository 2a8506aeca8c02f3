#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

/// A straight piece of a closed outline.
struct OutlineEdge {
    Vec2 from{0};
    Vec2 to{0};
};

/// The distance of each pixel's centre from an outline given in pixels, row by row: 128 on the edge, 255 at `reach`
/// pixels inside and 0 at `reach` outside. Inside is by non-zero winding, so contours may overlap.
std::vector<std::uint8_t> MeasureDistances(std::span<const OutlineEdge> outline, glm::ivec2 size, float reach);

} // namespace Platform
