#include "platform/ui/Graphic.h"

#include "platform/ui/Placement.h"

#include <utility>

namespace Platform {
namespace {

/// How far outlines, warps and overflowing text may reach beyond a rectangle that is itself out of sight.
constexpr float CullMargin = 200;

UiMesh Wedge(const UiMesh& mesh, Vec2 center, float amount, float sense, float feather) {
    const float angle = amount * 2 * Pi;
    const HalfPlane behindHand{center, {-sense * std::cos(angle), std::sin(angle)}};
    UiMesh firstHalf = mesh.Cut({center, {sense, 0}});
    if (amount <= 0.5f) return firstHalf.Cut(behindHand, feather);
    firstHalf.Append(mesh.Cut({center, {-sense, 0}}).Cut(behindHand, feather));
    return firstHalf;
}

/// The side of a line that sweeps over `area` in `direction` and has come `amount` of the way.
HalfPlane Swept(const Rect& area, Vec2 direction, float amount, float slant) {
    const Vec2 travel = area.Size() - Vec2(std::abs(slant) * area.Height(), 0);
    return {area.Center() + direction * travel * (amount - 0.5f),
            -Normalized(direction - Vec2(0, direction.x * slant))};
}

} // namespace

void Graphic::SetColor(Color color) {
    _color.a = color.a;
    Change(_color, color);
}

void Graphic::Paint(Painter& painter, const Placement& placement, float groupAlpha) {
    const float alpha = Clamp01(_color.a) * groupAlpha;
    const Rect reach = placement.ToScreen(Rect{placement.area.min - CullMargin, placement.area.max + CullMargin});
    if (alpha <= 0 || _fillAmount <= 0 || reach.Intersection(painter.Clip()).IsEmpty()) return;

    // Rounded, so that mere turning does not count as a change.
    const float scale = std::ceil(std::sqrt(std::abs(glm::determinant(placement.basis))) * 64 - 0.01f) / 64;
    Change(_surface, {placement.area, 1 / scale, 1 / placement.canvasScale});
    if (std::exchange(_stale, false)) Rebuild();

    Placement at = placement;
    if (SnapsToPixels()) at.origin.y = std::round(at.origin.y);
    for (const UiMesh::Run& run : _mesh.runs) {
        _placed = run.vertices;
        for (PaintVertex& vertex : _placed) {
            vertex.position = at.ToScreen(vertex.position);
            vertex.color.a *= alpha;
        }
        painter.Triangles(run.brush, _placed, run.indices);
    }
}

void Graphic::Rebuild() {
    _mesh.runs.clear();
    Build(_mesh, _surface);
    if (_fillAmount < 1) CutToFill();
    if (_warp != CornerOffsets() && !_surface.area.IsEmpty()) _mesh.Warp(_surface.area, _warp);
}

void Graphic::CutToFill() {
    const auto sweep = [this](Vec2 direction) {
        return _mesh.Cut(Swept(_surface.area, direction, _fillAmount, FillSlant()), _surface.pixel);
    };
    const auto turn = [this](float sense) {
        return Wedge(_mesh, _surface.area.Center(), _fillAmount, sense, _surface.pixel);
    };
    switch (_fillMode) {
    case FillMode::FromLeft: _mesh = sweep({1, 0}); break;
    case FillMode::FromRight: _mesh = sweep({-1, 0}); break;
    case FillMode::FromBottom: _mesh = sweep({0, 1}); break;
    case FillMode::FromTop: _mesh = sweep({0, -1}); break;
    case FillMode::Clockwise: _mesh = turn(1); break;
    case FillMode::CounterClockwise: _mesh = turn(-1); break;
    }
}

} // namespace Platform
