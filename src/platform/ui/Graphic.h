#pragma once

#include "platform/ui/UiMesh.h"
#include "platform/ui/UiRect.h"

namespace Platform {

struct Placement;

/// Which way a partly filled graphic grows. The radial ones start at twelve o'clock.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Something drawn in its node's rectangle. Its triangles are kept until it or its size changes.
class Graphic : public Component {
public:
    /// Whether touches stop here; from here they rise to the nearest handler. Off at first for labels only.
    bool blocksTouches = true;

    UiRect& GetRect() const { return UiRect::Of(GetNode()); }

    /// Tints an image, fills a shape and inks a label. Its alpha fades the whole graphic, border and outline too.
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The share that is drawn, 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    void SetFillMode(FillMode mode) { Change(_fillMode, mode); }

    /// Pulls the corners of the picture out of place. Touches go by the plain rectangle.
    const CornerOffsets& Warp() const { return _warp; }
    void SetWarp(const CornerOffsets& warp) { Change(_warp, warp); }

    void Paint(Painter& painter, const Placement& placement, float groupAlpha);

protected:
    /// What the triangles depend on, besides the graphic's own settings.
    struct Surface {
        Rect area;
        /// The side of a screen pixel in the node's units, as it is now and with no node scaled.
        float pixel = 1;
        float restingPixel = 1;

        bool operator==(const Surface&) const = default;
    };

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Invalidate();
    }
    void Invalidate() { _stale = true; }

private:
    /// Draws with the colour at full alpha.
    virtual void Build(UiMesh& mesh, const Surface& surface) = 0;
    /// How far the edge of a horizontal fill leans to the right for each unit of height.
    virtual float FillSlant() const { return 0; }
    /// Whether the picture is sharper with its origin on a whole row of pixels.
    virtual bool SnapsToPixels() const { return false; }

    void Rebuild();
    void CutToFill();

    Color _color;
    float _fillAmount = 1;
    FillMode _fillMode = FillMode::FromLeft;
    CornerOffsets _warp;
    Surface _surface;
    UiMesh _mesh;
    /// Room to move a run onto the screen in, kept to spare the allocation.
    std::vector<PaintVertex> _placed;
    bool _stale = true;
};

} // namespace Platform
