#pragma once

#include "platform/ui/Graphic.h"

#include <limits>

namespace Platform {

enum class GradientWay { Down, Right };

/// Lengths are canvas units. The whole shape, border and lip included, stays inside its rectangle.
struct ShapeStyle {
    /// A radius that makes a circle of a square and a pill of anything else.
    static constexpr float Round = std::numeric_limits<float>::max();

    /// How far the sides lean to the right for each unit of height.
    float slant = 0;
    float radius = 0;
    float border = 0;
    Color borderColor{0, 0, 0, 1};
    /// The height of a darker edge under the face, and how bright it is beside the fill.
    float lip = 0;
    float lipShade = 0.62f;
    /// Above 0 the middle is open, and this is the width of the band, borders included: a ring or a frame.
    float thickness = 0;
    /// The fill runs from the graphic's colour to this one.
    std::optional<Color> gradient;
    GradientWay gradientWay = GradientWay::Down;
    /// The fill's own alpha, which leaves the border solid.
    float fillAlpha = 1;
    /// Blurs the outer edge over this width, for shadows and glows.
    float softness = 0;
    /// Takes the place of the box: corners as shares of the rectangle, all in sight of their centre (a star, an arrow).
    std::vector<Vec2> polygon;

    bool operator==(const ShapeStyle&) const = default;
};

/// A slab, rounded box, circle, ring or polygon, drawn as geometry with smooth edges at any size. With the default
/// style it is a plain rectangle.
class UiShape final : public Graphic {
public:
    explicit UiShape(Color fill = {}, ShapeStyle style = {}) : _style(std::move(style)) { SetColor(fill); }

    const ShapeStyle& Style() const { return _style; }
    void SetStyle(const ShapeStyle& style) { Change(_style, style); }
    /// 0..1: how far the face is pressed down over the lip. Children do not follow by themselves.
    float Sink() const { return _sink; }
    void SetSink(float sink) { Change(_sink, Clamp01(sink)); }

private:
    void Build(UiMesh& mesh, const Surface& surface) override;
    float FillSlant() const override { return _style.slant; }

    ShapeStyle _style;
    float _sink = 0;
};

} // namespace Platform
