/*
 * Finds where a node lies on the screen by composing offsets, rotations and scales down the tree.
 * Of climbs to the nearest canvas or the top, and OfChild adds one level at a time on the way
 * back. Nothing is cached, so every call walks the tree as it is now.
 */
#include "platform/ui/Placement.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

Placement WholeScreen(float scale) {
    // The area is centred on zero in canvas units: 1920 by 1080 pixels at scale 2 give 960 by 540,
    // with the origin at pixel (960, 540).
    const Vec2 pixels = Use<Screen>().Size();
    return {Rect::Around(Vec2(0), pixels / scale), glm::mat2(scale), pixels / 2.0f, scale};
}

/// Adds the node's own offset from `anchor`, its rotation and its scale to the parent's placement.
Placement Posed(const Placement& parent, const Node& node, Vec2 anchor, const Rect& area) {
    glm::mat2 turn(glm::mat3_cast(node.LocalRotation()));
    // Scaling the columns applies the scale before the rotation, along the node's own axes.
    turn[0] *= node.LocalScale().x;
    turn[1] *= node.LocalScale().y;
    return {area, parent.basis * turn, parent.ToScreen(anchor + Vec2(node.LocalPosition())), parent.canvasScale};
}

Rect SafePart(const Placement& placement) {
    const Screen& screen = Use<Screen>();
    const Rect safe = screen.SafeArea();
    return {placement.area.min + safe.min / placement.canvasScale,
            placement.area.max - (screen.Size() - safe.max) / placement.canvasScale};
}

} // namespace

Placement Placement::Of(const Node& node) {
    if (const Canvas* canvas = node.Get<Canvas>()) {
        const Placement screen = WholeScreen(canvas->Scale());
        return Posed(screen, node, Vec2(0), screen.area);
    }
    return (node.Parent() ? Of(*node.Parent()) : WholeScreen(Canvas::FittingScale())).OfChild(node);
}

Placement Placement::OfChild(const Node& child) const {
    const UiRect* rect = child.Get<UiRect>();
    // A node without a UiRect takes its parent's size, centred on itself.
    if (!rect) return Posed(*this, child, area.Center(), Rect::Around(Vec2(0), area.Size()));

    const Rect room = rect->inSafeArea ? SafePart(*this) : area;
    const Vec2 span = (rect->anchorMax - rect->anchorMin) * room.Size();
    // Anchors 0 and 1 in a room 400 wide, with pivot 0.5 and extent -20, put the anchor point in
    // the middle and make the area run from -190 to 190.
    const Vec2 anchor = room.min + rect->anchorMin * room.Size() + rect->pivot * span;
    const Vec2 size = span + rect->extent;
    return Posed(*this, child, anchor, Rect::FromSize(-rect->pivot * size, size));
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
    // A collapsed basis has no usable inverse.
    return IsCollapsed() ? Vec2(0) : glm::inverse(basis) * (screenPoint - origin);
}

bool Placement::IsCollapsed() const {
    return std::abs(glm::determinant(basis)) < 1e-8f;
}

Rect Placement::ToScreen(const Rect& rectangle) const {
    // Absolute values add up what both sides cover on each screen axis: 100 by 50 turned by 90
    // degrees becomes 50 by 100.
    const Vec2 size = glm::abs(basis[0]) * rectangle.Width() + glm::abs(basis[1]) * rectangle.Height();
    return Rect::Around(ToScreen(rectangle.Center()), size);
}

bool Placement::Contains(Vec2 screenPoint, float margin) const {
    return !IsCollapsed() && Rect{area.min - margin, area.max + margin}.Contains(ToLocal(screenPoint));
}

} // namespace Platform
