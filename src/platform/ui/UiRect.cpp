/*
 * Turns requests about size, margins and screen position into the anchors, pivot and extent of a
 * UiRect and the local position of its node, which is where the offset is stored. A stretched size
 * and points on the screen depend on the parent too, so those are read back through Placement.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/Placement.h"

namespace Platform {

UiRect& UiRect::Of(Node& node) {
    if (UiRect* rect = node.Get<UiRect>()) return *rect;
    UiRect& rect = node.Add<UiRect>();
    rect.anchorMin = Anchor::BottomLeft;
    rect.anchorMax = Anchor::TopRight;
    rect.extent = Vec2(0);
    return rect;
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    extent = size;
    SetOffset(offset);
    return *this;
}

UiRect& UiRect::Fill(Insets margins) {
    return Stretch(AlongX, margins.left, margins.right).Stretch(AlongY, margins.bottom, margins.top);
}

UiRect& UiRect::Stretch(UiAxis axis, float lowMargin, float highMargin) {
    anchorMin[axis] = 0;
    anchorMax[axis] = 1;
    extent[axis] = -lowMargin - highMargin;
    // Margins of 10 and 30 with a pivot of 0.5 give an extent of -40 and an offset of 10 - 20 =
    // -10. The offset depends on the pivot of this moment, so a later change goes through
    // MovePivot.
    SetOffset(axis, lowMargin + pivot[axis] * extent[axis]);
    return *this;
}

UiRect& UiRect::MovePivot(Vec2 newPivot) {
    SetOffset(Offset() + (newPivot - pivot) * extent);
    pivot = newPivot;
    return *this;
}

void UiRect::SetOffset(Vec2 offset) {
    GetNode().SetLocalPosition({offset, GetNode().LocalPosition().z});
}

void UiRect::SetOffset(UiAxis axis, float offset) {
    Vec2 both = Offset();
    both[axis] = offset;
    SetOffset(both);
}

Vec2 UiRect::Size() const {
    return anchorMin == anchorMax ? extent : Placement::Of(GetNode()).area.Size();
}

void UiRect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void UiRect::SetSize(UiAxis axis, float length) {
    // On a stretching axis the extent takes up the difference: at extent -40 and size 160, a
    // length of 200 makes it 0.
    extent[axis] = Stretches(axis) ? extent[axis] + length - Size()[axis] : length;
}

Rect UiRect::ScreenBounds() const {
    return Placement::Of(GetNode()).ScreenBounds();
}

Vec2 UiRect::ScreenPosition() const {
    return Placement::Of(GetNode()).origin;
}

void UiRect::SetScreenPosition(Vec2 screenPoint) {
    if (!GetNode().Parent()) return;
    const Placement parent = Placement::Of(*GetNode().Parent());
    // Both points are taken into the parent's space first, because offsets are measured there and
    // not in pixels.
    SetOffset(Offset() + parent.ToLocal(screenPoint) - parent.ToLocal(ScreenPosition()));
}

bool UiRect::Contains(Vec2 screenPoint) const {
    return Placement::Of(GetNode()).Contains(screenPoint);
}

} // namespace Platform
