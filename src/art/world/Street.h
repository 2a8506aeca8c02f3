// Dressing a road block. A Street collects everything that stands beside, lies on or hangs over one block into three
// shapes, so that a block's scenery is three draw calls. Places are given along and across the centre line, which makes
// the same dressing fit a straight and a hairpin. Nothing reaches farther out than Street::Reach, which is less than
// the tightest curve's radius: scenery inside a hairpin cannot meet the road that comes back.
#pragma once

#include "art/world/Dice.h"
#include "art/world/Masonry.h"
#include "art/world/RoadShape.h"
#include "art/world/ThemeStyle.h"

namespace Tessaro::Art {

enum Side { LeftSide, RightSide };

/// The sign of lateral distances on that side of the road.
constexpr float SignOf(Side side) {
    return side == LeftSide ? -1 : 1;
}

/// A plot beside the road. What is built on it has its front at z = 0, facing -z, and is centred on x = 0.
struct Lot {
    const ThemeStyle& style;
    Dice& dice;
    float width;
    /// The sign of x at the end that riders come toward.
    float approach;
    /// Whether the other end is ever looked at closely.
    bool seenFromBehind;

    /// Takes a front-facing shape and turns it toward oncoming riders.
    Shape FacingRiders(Shape shape) const { return shape.Rotate(AngleAxis(-90 * approach, Up)); }
    /// Decorates every wall of a building that can be seen. `decorate` is given the wall's width.
    Shape OnWalls(Vec2 footprint, const std::function<Shape(float width)>& decorate) const;
};

class Street {
public:
    /// Metres from the centre line.
    static constexpr float TreeLine = 6.7f;
    static constexpr float BuildingLine = 8.6f;
    static constexpr float Reach = 38;
    /// Nothing hangs lower than this over the road.
    static constexpr float Headroom = 5.6f;
    static constexpr float PavementHeight = 0.12f;

    Street(RoadShape road, const ThemeStyle& style, std::uint32_t seed, bool seenFromBehind = false)
        : road(road), style(style), dice(seed), _seenFromBehind(seenFromBehind) {}

    const RoadShape road;
    const ThemeStyle& style;
    Dice dice;
    Shape solid;
    /// What spans the road, and turns see-through when a high camera passes through it.
    Shape overhead;
    /// What tints the ground: shadows and pools of light.
    Shape wash;

    /// A band along the road between two (lateral, height) edges. It faces up when `left` is left of `right`, and
    /// toward the middle of the road when it climbs on the right side or falls on the left.
    Shape Band(Vec2 left, Vec2 right, float from, float to) const;
    /// A band of the block's whole length on one side, between an inner and an outer (distance, height) edge.
    Shape SideBand(Side side, Vec2 inner, Vec2 outer) const { return SideBand(side, inner, outer, 0, road.length); }
    Shape SideBand(Side side, Vec2 inner, Vec2 outer, float from, float to) const;

    /// Moves a shape onto the road: its x runs across the road and its front faces oncoming riders.
    Shape OnRoad(Shape shape, float lateral, float along) const;
    /// Stands a shape beside the road with its front toward it.
    void Put(Shape shape, Side side, float distance, float along);
    /// Divides one side into lots of about `width` metres and builds on each.
    void Build(Side side, float distance, float width, const std::function<Shape(Lot&)>& build);
    /// Calls `place` with distances along the block that lie about `spacing` apart. A short block may get none.
    void Every(float spacing, const std::function<void(float along)>& place) const;

    float Middle() const { return road.length / 2.0f; }
    /// Whether the block has room for a landmark or for something that spans the road.
    bool IsLong() const { return road.length >= 15; }

private:
    bool _seenFromBehind;
};

} // namespace Tessaro::Art
