/*
 * Makes a distance field from straight edges in two independent steps. First each edge that is not
 * buried in ink lowers the squared distances of the pixels near it. Then the winding, summed from
 * left to right along each row, tells which pixels are inside and gives the distance its sign.
 */
#include "platform/ui/text/DistanceMap.h"

namespace Platform {
namespace {

int WindingAt(std::span<const OutlineEdge> outline, Vec2 point) {
    int winding = 0;
    for (const auto& [from, to] : outline) {
        // One end counts as below when it is level with the point and the other does too, so a
        // corner shared by two edges is not crossed twice. Level edges drop out here, before the
        // division by their height.
        if ((from.y <= point.y) == (to.y <= point.y)) continue;
        if (glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)) < point.x) winding += to.y > from.y ? 1 : -1;
    }
    return winding;
}

/// Whether the edge has ink on both sides, as where two strokes cross.
bool IsBuried(std::span<const OutlineEdge> outline, const OutlineEdge& edge) {
    constexpr float Aside = 0.05f;
    const Vec2 along = Normalized(edge.to - edge.from) * Aside;
    const Vec2 across{-along.y, along.x};
    return std::ranges::all_of(std::array{0.02f, 0.5f, 0.98f}, [&](float t) {
        const Vec2 point = Lerp(edge.from, edge.to, t);
        return WindingAt(outline, point + across) != 0 && WindingAt(outline, point - across) != 0;
    });
}

void LowerToEdge(std::span<float> squaredDistances, glm::ivec2 size, const OutlineEdge& edge, float reach) {
    const Vec2 along = edge.to - edge.from;
    // Dividing by the squared length makes the dot product below a share of the edge, 0 at `from`
    // and 1 at `to`. The minimum covers edges of no length.
    const Vec2 projector = along / std::max(glm::dot(along, along), 1e-6f);
    // Pixels beyond the reach already hold its square and could not get lower, so the box around
    // the edge is enough.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - reach), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + reach), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
            const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projector));
            float& nearest = squaredDistances[y * size.x + x];
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
}

/// For each pixel, how the winding changes between its left neighbour's centre and its own.
std::vector<int> WindingSteps(std::span<const OutlineEdge> outline, glm::ivec2 size) {
    std::vector<int> steps(size.x * size.y);
    // The first pixel whose centre is at or past the value: 2.3 gives 2, whose centre is 2.5, and
    // 2.6 gives 3.
    const auto firstCentreFrom = [](float value) { return std::max(static_cast<int>(std::ceil(value - 0.5f)), 0); };
    for (const auto& [from, to] : outline) {
        const int end = std::min(firstCentreFrom(std::max(from.y, to.y)), size.y);
        for (int y = firstCentreFrom(std::min(from.y, to.y)); y < end; ++y) {
            const int x = firstCentreFrom(glm::mix(from.x, to.x, (y + 0.5f - from.y) / (to.y - from.y)));
            // A crossing past the last centre still goes into the last column, or the row would
            // not sum to zero and the next would start wrong.
            steps[y * size.x + std::min(x, size.x - 1)] += to.y > from.y ? 1 : -1;
        }
    }
    return steps;
}

} // namespace

std::vector<std::uint8_t> MeasureDistances(std::span<const OutlineEdge> outline, glm::ivec2 size, float reach) {
    std::vector<float> squaredDistances(size.x * size.y, reach * reach);
    for (const OutlineEdge& edge : outline)
        if (!IsBuried(outline, edge)) LowerToEdge(squaredDistances, size, edge, reach);

    const std::vector<int> steps = WindingSteps(outline, size);
    std::vector<std::uint8_t> values(steps.size());
    int winding = 0; // Closed contours bring it back to zero by the end of each row.
    for (size_t i = 0; i < values.size(); ++i) {
        winding += steps[i];
        const float distance = std::sqrt(squaredDistances[i]) * (winding != 0 ? 1 : -1);
        // At a reach of 4, a pixel 2 inside becomes 0.75 of 255, stored as 191.
        values[i] = static_cast<std::uint8_t>(Clamp01(0.5f + 0.5f * distance / reach) * 255 + 0.5f);
    }
    return values;
}

} // namespace Platform
