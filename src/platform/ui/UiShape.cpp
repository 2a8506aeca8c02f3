/*
 * Builds a shape from triangles whose colours fade across about a pixel at the edges. Build first
 * takes the room for the lip and the lean out of the rectangle, then paints the lip and the face
 * over it, both through PaintBody. That asks a BandPainter for bands at growing insets, and the
 * painter gets a ring of points for each inset from a Contour. The rings of one contour have equal
 * numbers of points, which is what lets each be stitched to the one before.
 */
#include "platform/ui/UiShape.h"

namespace Platform {
namespace {

/// The outline of a shape, which can be moved inward without changing its number of points.
class Contour {
public:
    /// An upright box, leant over about the height `pivotY`.
    Contour(const Rect& box, const ShapeStyle& style, float pivotY, float pixel)
        : _box(box), _style(style), _pivotY(pivotY), _radius(std::min(style.radius, Depth())),
          _arcPieces(_radius > 0 ? 2 + static_cast<int>(std::sqrt(_radius / pixel) * 1.2f) : 0) {}

    /// The deepest inset that still makes sense.
    float Depth() const { return std::min(_box.Width(), _box.Height()) / 2; }

    std::vector<Vec2> Inset(float distance) const {
        distance = std::min(distance, Depth());
        std::vector<Vec2> points = _style.polygon.empty() ? RoundedBox(distance) : Polygon(distance);
        for (Vec2& point : points)
            point.x += (point.y - _pivotY) * _style.slant;
        return points;
    }

private:
    std::vector<Vec2> RoundedBox(float inset) const {
        constexpr std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        const float radius = _arcPieces > 0 ? std::max(_radius - inset, 0.0f) : 0;
        // While the inset is below the radius, the two add up to the full radius and the arc
        // centres stay put. With half a width of 50 and a radius of 10, an inset of 4 leaves a
        // radius of 6 around 40; an inset of 15 leaves a sharp corner at 35, still with all its
        // points.
        const Vec2 toArcCenter = _box.Size() / 2.0f - inset - radius;
        std::vector<Vec2> points;
        for (int corner = 0; corner < 4; ++corner) {
            for (int piece = 0; piece <= _arcPieces; ++piece) {
                const float angle = (corner + static_cast<float>(piece) / std::max(_arcPieces, 1)) * Pi / 2;
                points.push_back(_box.Center() + Corners[corner] * toArcCenter +
                                 Vec2(std::cos(angle), std::sin(angle)) * radius);
            }
        }
        return points;
    }

    std::vector<Vec2> Polygon(float inset) const {
        const size_t count = _style.polygon.size();
        const auto corner = [&](size_t i) { return _box.min + _style.polygon[i % count] * _box.Size(); };
        float twiceArea = 0;
        for (size_t i = 0; i < count; ++i)
            twiceArea += corner(i).x * corner(i + 1).y - corner(i).y * corner(i + 1).x;
        const auto inward = [&](size_t edge) {
            // The sign of the area turns the normals inward whichever way round the corners are
            // listed.
            const Vec2 along = Normalized(corner(edge + 1) - corner(edge)) * glm::sign(twiceArea);
            return Vec2(-along.y, along.x);
        };

        std::vector<Vec2> points;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 before = inward(i + count - 1);
            const Vec2 after = inward(i);
            // Moves the corner so that both its edges shift by exactly `inset`. At a right angle
            // the dot product is 0 and an inset of 2 moves it by 2 along each normal; on a
            // straight run the product is 1 and the doubled normal is halved again. The lower
            // limit keeps very sharp corners from shooting far away.
            points.push_back(corner(i) + (before + after) * inset / std::max(1 + glm::dot(before, after), 0.05f));
        }
        return points;
    }

    Rect _box;
    const ShapeStyle& _style;
    float _pivotY;
    float _radius;
    int _arcPieces;
};

/// Draws a shape from its edge inward as bands between insets of its contour, so that no pixel is painted twice.
class BandPainter {
public:
    using Coloring = std::function<Color(Vec2)>;

    BandPainter(UiMesh::Run& run, const Contour& contour) : _run(run), _contour(contour) {}

    void BandTo(float inset, const Coloring& coloring) {
        // Insets never go back, so bands cannot overlap. With a pixel of 1, a softness of 4 and a
        // border of 1, the second ring lies at 4.5; the next asks for 0.5, stays at 4.5 and gives
        // a band of no width.
        _inset = std::max(_inset, inset);
        const auto first = static_cast<std::uint32_t>(_run.vertices.size());
        for (const Vec2 point : _contour.Inset(_inset))
            _run.vertices.push_back({point, Vec2(0), coloring(point)});

        // On the first call `_count` is still 0, so that call lays down a ring and no triangles.
        for (std::uint32_t i = 0; i < _count; ++i) {
            const std::uint32_t here = first + i;
            const std::uint32_t next = first + (i + 1) % _count;
            _run.indices.insert(_run.indices.end(), {here - _count, next - _count, next, here - _count, next, here});
        }
        _count = static_cast<std::uint32_t>(_run.vertices.size()) - first;
    }

    // Needs a ring from BandTo first. It fans out from the average of that ring's points, which
    // therefore has to see all of them.
    void CloseMiddle(const Coloring& coloring) {
        const auto middle = static_cast<std::uint32_t>(_run.vertices.size());
        const std::uint32_t first = middle - _count;
        Vec2 center{0};
        for (std::uint32_t i = 0; i < _count; ++i) {
            center += _run.vertices[first + i].position / static_cast<float>(_count);
            _run.indices.insert(_run.indices.end(), {first + i, first + (i + 1) % _count, middle});
        }
        _run.vertices.push_back({center, Vec2(0), coloring(center)});
    }

private:
    UiMesh::Run& _run;
    const Contour& _contour;
    float _inset = std::numeric_limits<float>::lowest();
    std::uint32_t _count = 0;
};

void PaintBody(UiMesh::Run& run, const Contour& contour, const ShapeStyle& style, const BandPainter::Coloring& fill,
               float pixel) {
    const float half = pixel / 2;
    const BandPainter::Coloring edge = style.border > 0 ? [&style](Vec2) { return style.borderColor; } : fill;
    const auto clear = [&edge](Vec2 point) { return edge(point).WithAlpha(0); };

    BandPainter bands(run, contour);
    // The edge rises from clear half a pixel outside the outline to full colour half a pixel
    // inside. Both colours are the same but for alpha, so no dark fringe shows between them.
    bands.BandTo(-half, clear);
    bands.BandTo(half + style.softness, edge);
    if (style.border > 0) {
        bands.BandTo(style.border - half, edge);
        bands.BandTo(style.border + half, fill);
    }
    if (style.thickness <= 0) return bands.CloseMiddle(fill);

    if (style.border > 0) {
        // A ring repeats the steps in reverse. With a thickness of 10, a border of 2 and a pixel
        // of 1, the insets run -0.5, 0.5, 1.5, 2.5, 7.5, 8.5, 9.5, 10.5.
        bands.BandTo(style.thickness - style.border - half, fill);
        bands.BandTo(style.thickness - style.border + half, edge);
    }
    bands.BandTo(style.thickness - half, edge);
    bands.BandTo(style.thickness + half, clear);
}

Color FillAt(Vec2 point, const Rect& area, Color color, const ShapeStyle& style) {
    const Vec2 share = (point - area.min) / area.Size();
    // With y up, the share is turned round so that the graphic's own colour is at the top.
    if (style.gradient)
        color = Lerp(color, *style.gradient, style.gradientWay == GradientWay::Down ? 1 - share.y : share.x);
    return color.WithAlpha(color.a * style.fillAlpha);
}

bool IsPlainBox(const ShapeStyle& style) {
    return style.slant == 0 && style.radius == 0 && style.border == 0 && style.lip == 0 && style.thickness == 0 &&
           style.softness == 0 && style.polygon.empty();
}

} // namespace

void UiShape::Build(UiMesh& mesh, const Surface& surface) {
    const Rect& area = surface.area;
    // FillAt divides by the size of the area, so an empty one has to stop here.
    if (area.IsEmpty()) return;
    UiMesh::Run& run = mesh.With({});
    const auto fill = [&](Vec2 point) { return FillAt(point, area, GetColor().WithAlpha(1), _style); };

    // Plain boxes get hard edges, so that they cover the screen and meet their neighbours without a seam.
    if (IsPlainBox(_style)) {
        run.AddQuad(area, Vec2(0), Vec2(0), {});
        for (PaintVertex& vertex : run.vertices)
            vertex.color = fill(vertex.position);
        return;
    }

    // A shape narrower than its own lean, such as a bar that is nearly empty, thins out to nothing.
    const float lip = std::min(_style.lip, area.Height() / 2);
    // The lean is centred on the middle height, so each side needs half of it: a slant of 0.5 over
    // a height of 40 moves the top 10 to the right and the bottom 10 to the left.
    const float lean = std::abs(_style.slant) * (area.Height() - lip) / 2;
    const Rect base{area.min + Vec2(lean, 0), area.max - Vec2(lean, lip)};
    if (base.IsEmpty()) return;

    const Vec2 rise{0, lip * (1 - _sink)};
    if (rise.y > 0) {
        // Of the lip, only as much is drawn as can show from under the face.
        const float corner = _style.polygon.empty() ? std::min(_style.radius, base.Height()) : base.Height();
        const Rect under{base.min, {base.max.x, std::min(base.max.y, base.min.y + lip + _style.border + 2 * corner)}};
        const auto shade = [&](Vec2 point) { return fill(point).Scaled(_style.lipShade); };
        // The lip leans about the middle of the base and the face about its own, which is the same
        // height plus the rise. The face is thus the base moved straight up, and their slanted
        // sides stay parallel.
        PaintBody(run, Contour(under, _style, base.Center().y, surface.pixel), _style, shade, surface.pixel);
    }
    const Rect face{base.min + rise, base.max + rise};
    PaintBody(run, Contour(face, _style, face.Center().y, surface.pixel), _style, fill, surface.pixel);
}

} // namespace Platform
