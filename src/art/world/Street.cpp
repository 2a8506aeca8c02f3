/*
 * Carries shapes from flat local coordinates onto a road that may bend. Band samples the road's
 * pose at several cuts and so follows the curve, while OnRoad and Put place a rigid shape by the
 * one pose at its distance. Build and Every only divide the block and leave the shapes to their
 * callbacks; Build hands each result to Put, which adds it to solid.
 */
#include "art/world/Street.h"

namespace Tessaro::Art {

namespace {

/// Metres between the cuts of a band that follows a curve.
constexpr float CurvedPiece = 2.5f;

} // namespace

Shape Lot::OnWalls(Vec2 footprint, const std::function<Shape(float)>& decorate) const {
    Shape walls = decorate(footprint.x);
    // The end wall is pushed forward by half the width before it is turned about the origin, which
    // swings it out to the approach end. For a 10 by 9 m footprint it lands at x = 5 or -5 and,
    // after the last move, spans z from 0 to 9.
    Shape ends = FacingRiders(decorate(footprint.y).Move({0, 0, -footprint.x / 2}));
    if (seenFromBehind) ends.Around(Up, 2);
    return walls += ends.Move({0, 0, footprint.y / 2});
}

Shape Street::Band(Vec2 left, Vec2 right, float from, float to) const {
    const auto pieces = road.angle == 0 ? 1 : static_cast<std::uint32_t>(std::ceil((to - from) / CurvedPiece));
    const Vec3 normal = Normalized(Vec3(left.y - right.y, right.x - left.x, 0));
    Shape band;
    for (std::uint32_t i = 0; i <= pieces; ++i) {
        const Pose pose = road.At(Lerp(from, to, static_cast<float>(i) / pieces));
        for (const Vec2 edge : {left, right}) {
            band.vertices.push_back({pose.position + pose.rotation * Vec3(edge, 0), pose.rotation * normal, {}});
        }
        // Even vertices lie on the left edge and odd ones on the right, so neighbouring pieces
        // share the two vertices at their cut.
        if (i < pieces)
            band.indices.insert(band.indices.end(), {i * 2, i * 2 + 2, i * 2 + 3, i * 2, i * 2 + 3, i * 2 + 1});
    }
    return band;
}

Shape Street::SideBand(Side side, Vec2 inner, Vec2 outer, float from, float to) const {
    // The left side swaps the edges as well as negating them, or the band would face down:
    // distances 4 and 6 become -6 and -4.
    return side == RightSide ? Band(inner, outer, from, to) : Band({-outer.x, outer.y}, {-inner.x, inner.y}, from, to);
}

Shape Street::OnRoad(Shape shape, float lateral, float along) const {
    return shape.Place({road.Point(lateral, 0, along), road.At(along).rotation});
}

void Street::Put(Shape shape, Side side, float distance, float along) {
    const float sign = SignOf(side);
    solid += shape.Place({road.Point(sign * distance, 0, along), road.At(along).rotation * AngleAxis(90 * sign, Up)});
}

void Street::Build(Side side, float distance, float width, const std::function<Shape(Lot&)>& build) {
    const float sign = SignOf(side);
    const float frontage = road.LengthAt(sign * distance);
    const int count = std::max(1, static_cast<int>(std::round(frontage / width)));
    float start = 0;
    for (int i = 1; i <= count; ++i) {
        // Bounds are fractions of the block. Inner ones shift by up to 0.14 of a lot and the last
        // is exactly 1, so the lots fill the side without gaps: 40 m at a width of 9 gives four
        // lots, the inner ones 7.2 to 12.8 m wide.
        const float end = (i + (i < count ? dice.Between(-0.14f, 0.14f) : 0)) / count;
        Lot lot{style, dice, (end - start) * frontage, sign, _seenFromBehind};
        Put(build(lot), side, distance, (start + end) / 2 * road.length);
        start = end;
    }
}

void Street::Every(float spacing, const std::function<void(float)>& place) const {
    // The small subtraction makes an exact half round down: 20 m at a spacing of 8 is 2.5, which
    // gives two places, at 5 and 15.
    const int count = static_cast<int>(std::round(road.length / spacing - 0.01f));
    for (int i = 0; i < count; ++i) {
        place((i + 0.5f) * road.length / count);
    }
}

} // namespace Tessaro::Art
