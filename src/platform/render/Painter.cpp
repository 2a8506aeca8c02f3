/*
 * Records triangles into shared vertex and index lists, cut into batches by brush and clip. Quad
 * and Draw both end in Triangles, which reads the top of the clip stack.
 */
#include "platform/render/Painter.h"

namespace Platform {

void Painter::Reset(Vec2 size) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The whole surface is the lowest clip; Size reads it, so PopClip refuses to remove it.
    _clips = {Rect{Vec2(0), size}};
}

void Painter::Triangles(const Brush& brush, std::span<const PaintVertex> vertices,
                        std::span<const std::uint32_t> indices) {
    if (indices.empty() || Clip().IsEmpty()) return;
    // Only the last batch is compared, since joining an earlier one would change what covers what.
    if (_batches.empty() || _batches.back().brush != brush || _batches.back().clip != Clip())
        _batches.push_back({.brush = brush, .clip = Clip(), .firstIndex = _indices.size()});

    // Indices are shifted to the shared list: with 4 vertices stored, index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices)
        _indices.push_back(first + index);
    _batches.back().indexCount += indices.size();
}

void Painter::Quad(const Brush& brush, const std::array<PaintVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> Halves{0, 1, 2, 0, 2, 3};
    Triangles(brush, corners, Halves);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color) {
    const auto corner = [&](float x, float y) {
        return PaintVertex{area.min + area.Size() * Vec2(x, y), sprite ? sprite.UvAt({x, y}) : Vec2(0), color};
    };
    Quad({.texture = sprite.texture}, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Painter::PushClip(const Rect& area) {
    // Cut by the clip before it, so an inner clip can't reach outside an outer one.
    _clips.push_back(Clip().Intersection(area));
}

void Painter::PopClip() {
    if (_clips.size() == 1) throw std::logic_error("There is no clip to pop");
    _clips.pop_back();
}

} // namespace Platform
