/*
 * Builds an oval shadow from quads in the draw list: a solid middle and a rim that fades to
 * nothing. Submit places it at the ground height under the node, skips it when out of view, and
 * picks its strength and number of corners before adding the geometry.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/DrawList.h"

namespace Platform {
namespace {

/// Clears the paint on a road.
constexpr float Lift = 0.025f;
constexpr float VanishingHeight = 5;
constexpr float SolidShare = 0.7f;
/// Farther than this many of its own lengths, a shadow is a few pixels and gets few corners.
constexpr float DetailLengths = 12;

} // namespace

void BlobShadow::Submit(DrawList& list) {
    const Node& node = GetNode();
    const Vec3 center(node.Position().x, groundHeight + Lift, node.Position().z);
    const Vec2 radius = size * std::abs(node.WorldScale().x) / 2.0f;
    const float reach = std::max(radius.x, radius.y);
    if (!list.Sees({center - reach, center + reach})) return;

    // Flattened first, so that a pitched node does not tilt its shadow.
    const Vec3 heading = LookRotation(node.Forward() * Vec3(1, 0, 1)) * Forward;
    // Halfway up, at 2.5, the default alpha of 0.38 becomes 0.19.
    const Color solid = color.WithAlpha(color.a * InverseLerp(VanishingHeight, 0, node.Position().y - groundHeight));
    // A shadow 1 long has a reach of 0.5 and drops to 8 corners at a distance of 12.
    const int corners = glm::distance(center, list.GetView().pose.position) < reach * 2 * DetailLengths ? 20 : 8;
    const auto corner = [&](int index, bool isOuter) {
        const float angle = 2 * Pi * static_cast<float>(index) / static_cast<float>(corners);
        const Vec3 out = glm::cross(Up, heading) * radius.x * std::cos(angle) + heading * radius.y * std::sin(angle);
        return isOuter ? EffectVertex{center + out, {}, solid.WithAlpha(0)}
                       : EffectVertex{center + out * SolidShare, {}, solid};
    };

    list.BeginEffect({.decal = true}, center);
    for (int i = 0; i < corners; ++i) {
        // One quad covers two slices of the middle, hence every other step. Both corner counts
        // must stay even for the slices to close the oval.
        if (i % 2 == 0)
            list.AddQuad({{{center, {}, solid}, corner(i, false), corner(i + 1, false), corner(i + 2, false)}});
        list.AddQuad({corner(i, false), corner(i, true), corner(i + 1, true), corner(i + 1, false)});
    }
}

} // namespace Platform
