#pragma once

#include "platform/core/Node.h"
#include "platform/math/Rect.h"

namespace Platform {

/// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// Also an index into a Vec2.
enum UiAxis { AlongX, AlongY };

/// Places a node in its parent's rectangle. The node's local x and y are the offset of the pivot from the anchors, and
/// its scale and rotation apply around the pivot, so the node tweens move the interface too. A node with no UiRect
/// fills its parent.
class UiRect final : public Component {
public:
    /// The node's rectangle; a node that had none gets one that still fills its parent.
    static UiRect& Of(Node& node);

    /// Shares of the parent. Where the two differ, the rectangle stretches with the parent.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    /// Added to the span of the anchors; on an axis that does not stretch, this is simply the size.
    Vec2 extent{100, 100};
    /// For a child of something that covers the screen: its anchors then refer to the safe area.
    bool inSafeArea = false;

    /// In a LayoutGroup: above 0, its share of the length that the other children leave.
    float grow = 0;
    /// Layouts leave it where it is.
    bool floats = false;

    /// A fixed size, with both the anchors and the pivot at `anchor`: `Place(Anchor::TopRight, {-24, -24}, {80, 80})`.
    UiRect& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Stretches over the parent, less the margins.
    UiRect& Fill(Insets margins = {});
    /// Stretches on one axis only, between margins at its low (left, bottom) and high end.
    UiRect& Stretch(UiAxis axis, float lowMargin = 0, float highMargin = 0);
    /// Moves the pivot and leaves the rectangle where it is.
    UiRect& MovePivot(Vec2 newPivot);

    Vec2 Offset() const { return GetNode().LocalPosition(); }
    void SetOffset(Vec2 offset);
    void SetOffset(UiAxis axis, float offset);
    void SetX(float x) { SetOffset(AlongX, x); }
    void SetY(float y) { SetOffset(AlongY, y); }

    /// The size that results, stretching included and scale not.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetSize(UiAxis axis, float length);
    void SetWidth(float width) { SetSize(AlongX, width); }
    void SetHeight(float height) { SetSize(AlongY, height); }
    bool Stretches(UiAxis axis) const { return anchorMin[axis] != anchorMax[axis]; }

    /// The upright box around it on the screen.
    Rect ScreenBounds() const;
    /// Where the pivot is on the screen.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 screenPoint);
    bool Contains(Vec2 screenPoint) const;
};

} // namespace Platform
