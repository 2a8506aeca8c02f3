// A touch lands on the topmost node that has a blocking Graphic or a handler, and rises from there to the nearest node
// with a handler of the kind needed. Every active handler of that kind on that node hears it. Any component becomes a
// handler by also deriving from one of these.
#pragma once

#include "platform/ui/UiRect.h"

namespace Platform {

/// In screen pixels, y up.
struct PointerEvent {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous event of this finger.
    Vec2 delta{0};
    /// The topmost node under the finger now.
    Ref<Node> hit;

    /// The axis along which the finger has come further since it went down.
    UiAxis MainAxis() const {
        const Vec2 travel = glm::abs(position - pressPosition);
        return travel.x > travel.y ? AlongX : AlongY;
    }
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger that went down here slid off, or back on.
    virtual void OnPointerCrossed(bool /*inside*/) {}
    /// The press is over: the finger was lifted anywhere, was cancelled, or began to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger was lifted on this node and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// How far outside its rectangle it still takes touches, in its node's units.
    virtual float TouchMargin() const { return 0; }

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    /// Asked when the finger has moved far enough. If any handler of a node declines, the drag rises further.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

} // namespace Platform
