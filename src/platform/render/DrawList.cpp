/*
 * Collects what one view can see and puts it in drawing order. Add and AddSkinned cull meshes by
 * their bounds and pass the rest to Keep, which files them as opaque or blended. Effects are
 * groups that point into one shared quad array; culling them is left to the caller. Sort runs once
 * all is added, and rewrites the quads as well as the order.
 */
#include "platform/render/DrawList.h"

#include <utility>

namespace Platform {

DrawList::DrawList(const View& view) : _view(view) {
    // A point is in view when -w <= x, y, z <= w in clip space, so each plane is the last row plus
    // or minus another. Transposing makes the rows of glm's column-major matrix reachable by
    // index.
    const Mat4 rows = glm::transpose(view.ViewProjection());
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool DrawList::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    // Tests the box's farthest point along each plane's normal. With a unit normal along an axis
    // and a half size of 1, a centre 0.5 outside gives 0.5 and stays; 2 outside gives -1 and is
    // dropped.
    return std::ranges::all_of(
        _planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

void DrawList::Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix) {
    const Bounds bounds = mesh->GetBounds().Transformed(matrix);
    if (Sees(bounds)) Keep({.mesh = mesh, .material = material, .matrix = matrix}, bounds);
}

void DrawList::AddSkinned(const MeshPtr& mesh, const Material& material, std::vector<Mat4> bones) {
    const std::vector<Bounds>& parts = mesh->BoneBounds();
    // Spare bones are accepted, but each part needs a matrix.
    if (bones.size() < parts.size()) throw std::invalid_argument("A mesh follows more bones than it was given");

    Bounds bounds;
    for (std::size_t bone = 0; bone < parts.size(); ++bone)
        bounds.Include(parts[bone].Transformed(bones[bone]));
    if (Sees(bounds)) Keep({.mesh = mesh, .material = material, .bones = std::move(bones)}, bounds);
}

void DrawList::Keep(MeshItem item, const Bounds& bounds) {
    const bool isOpaque = item.material.blending == Blending::Opaque;
    // A blended mesh with no alpha in its tint is dropped; an opaque one is kept whatever its
    // alpha.
    if (!isOpaque && item.material.tint.a <= 0) return;
    item.distance = DistanceTo(bounds.Center());
    (isOpaque ? _opaque : _blended).push_back(std::move(item));
}

void DrawList::BeginEffect(EffectStyle style, Vec3 center) {
    _effects.push_back({.style = std::move(style), .firstQuad = _quads.size(), .distance = DistanceTo(center)});
}

void DrawList::AddQuad(const Quad& quad) {
    _quads.push_back(quad);
    // Counts towards the latest group, so BeginEffect must have been called first.
    ++_effects.back().quadCount;
}

void DrawList::Sort() {
    // An empty group would otherwise stand between two neighbours of one style and keep them from
    // joining.
    std::erase_if(_effects, [](const EffectItem& item) { return item.quadCount == 0; });
    std::ranges::stable_sort(_opaque, {}, [](const MeshItem& item) {
        // False sorts before true, so opaque decals come after the other opaque meshes. The
        // blended meshes and effects negate the flag to put decals first, and the distance to go
        // from far to near.
        return std::tuple(item.material.decal, item.material.order, item.distance);
    });
    std::ranges::stable_sort(_blended, {}, [](const MeshItem& item) {
        return std::tuple(!item.material.decal, item.material.order, -item.distance);
    });
    std::ranges::stable_sort(_effects, {}, [](const EffectItem& item) {
        return std::tuple(!item.style.decal, item.style.onTop, -item.distance);
    });
    JoinEffects();
}

/// Lays the quads out in drawing order, so that neighbours of one style become one draw call.
void DrawList::JoinEffects() {
    // Both lists are taken out before refilling, as the old `firstQuad` values index the old
    // array.
    const std::vector<Quad> quads = std::exchange(_quads, {});
    _quads.reserve(quads.size());
    for (EffectItem& item : std::exchange(_effects, {})) {
        // Only neighbours join, which keeps the depth order: styles A, A, B, A become three items,
        // not two.
        if (_effects.empty() || _effects.back().style != item.style)
            _effects.push_back({.style = std::move(item.style), .firstQuad = _quads.size()});
        for (const Quad& quad : std::span(quads).subspan(item.firstQuad, item.quadCount))
            AddQuad(quad);
    }
}

// A texture used by several items is listed several times.
std::vector<TexturePtr> DrawList::Textures() const {
    std::vector<TexturePtr> textures;
    for (const auto* items : {&_opaque, &_blended})
        for (const MeshItem& item : *items)
            if (item.material.texture) textures.push_back(item.material.texture);
    for (const EffectItem& item : _effects)
        if (item.style.texture) textures.push_back(item.style.texture);
    return textures;
}

} // namespace Platform
