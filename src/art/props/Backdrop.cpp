/*
 * Models discs and ray fans as one slice copied around the z axis, and gives a node an endless
 * turn about that axis.
 */
#include "art/props/Backdrop.h"

#include "art/mesh/Solids.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"

namespace Tessaro::Art {

Shape Halo(float radius, const std::vector<Color>& stops) {
    constexpr int Sides = 40;
    const float step = radius / static_cast<float>(stops.size() - 1);
    const Quat next = AngleAxis(-360.0f / Sides, Forward);
    Shape slice;
    for (std::size_t ring = 1; ring < stops.size(); ++ring) {
        const Vec3 outer = Up * step * static_cast<float>(ring);
        const Vec3 inner = outer - Up * step;
        slice += Quad(inner, outer, next * outer, next * inner);
    }
    // Every vertex lies at the middle or on a ring, so its distance over the step gives its stop,
    // and rounding absorbs float error. Radius 7.5 with four stops has rings at 2.5, 5 and 7.5.
    // Fewer than two stops give no ring.
    return slice.PaintVertices([&](Vec3 at) { return stops[std::lround(glm::length(at) / step)]; })
        .Around(Forward, Sides);
}

Shape Sunburst(float radius, int wedges, Color color) {
    const Vec3 edge = Up * radius;
    // The triangle fills half of its share of the circle, so the gaps are as wide as the wedges:
    // 12 wedges of 15 degrees each.
    return Triangle(Vec3(0), edge, AngleAxis(-180.0f / static_cast<float>(wedges), Forward) * edge)
        .PaintVertices([&](Vec3 at) { return color.WithAlpha(at == Vec3(0) ? color.a : 0); })
        .Around(Forward, wedges);
}

void Spin(Node& node, float secondsPerTurn) {
    node.Add<Animator>(
        Clip(secondsPerTurn).Loop().Linear().Rotation("", {{0, Vec3(0)}, {secondsPerTurn, {0, 0, -360}}}),
        TimeBase::Real);
}

} // namespace Tessaro::Art
