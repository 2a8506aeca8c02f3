#pragma once

#include "platform/math/Rect.h"

namespace Platform {

class Node;

/// Where a node of the interface lies: its rectangle in its own space, whose origin is its pivot, and the way from
/// that space to the screen.
struct Placement {
    Rect area;
    glm::mat2 basis{1};
    Vec2 origin{0};
    /// Pixels to a unit of its canvas.
    float canvasScale = 1;

    /// Works for inactive nodes too. Outside any canvas, a node is placed as if the top of its tree were in one.
    static Placement Of(const Node& node);
    /// Of a node whose parent this places.
    Placement OfChild(const Node& child) const;

    Vec2 ToScreen(Vec2 point) const { return basis * point + origin; }
    /// Zero when the node is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool IsCollapsed() const;
    /// The upright box on the screen around a rectangle of the node's space.
    Rect ToScreen(const Rect& rectangle) const;
    Rect ScreenBounds() const { return ToScreen(area); }
    bool Contains(Vec2 screenPoint, float margin = 0) const;
};

} // namespace Platform
