#pragma once

#include "platform/input/VelocityTracker.h"
#include "platform/reactive/Signal.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiRect.h"

namespace Platform {

/// What happens at the ends of the content.
enum class ScrollEdge { Elastic, Hard, None };

/// A clipping window on a larger child, which is dragged along one axis and coasts on. Drags across that axis go to
/// the scroll view around it. Others may move or tween the content too.
class ScrollView : public UiClip, public DragHandler {
public:
    explicit ScrollView(UiAxis axis = AlongY) : _axis(axis) {}

    /// In each frame in which the content has moved, whoever moved it, with the new Position().
    Signal<float> Scrolled;
    /// Whether the player can move it.
    bool scrollable = true;
    ScrollEdge edge = ScrollEdge::Elastic;
    /// The share of its speed that coasting content keeps after one second; 0 for no coasting.
    float glide = 0.1f;

    UiAxis Axis() const { return _axis; }
    UiRect& GetRect() const { return UiRect::Of(GetNode()); }
    /// The child "Content", made on first use: pinned to the start, stretched across, and of length 0 until you or
    /// a layout give it one. Its anchors and pivot may be changed freely.
    UiRect& Content();

    /// How far the content is scrolled from its start, which is the left or the top.
    float Position();
    /// The position at the end; 0 when everything fits.
    float Range();
    /// 0 at the start, 1 at the end.
    float NormalizedPosition();
    /// These are clamped to the range, and end any coasting or earlier scrolling.
    void SetPosition(float position);
    Tween ScrollTo(float position, float seconds);

    /// Of the content, in canvas units per second.
    Vec2 Velocity() const;
    void StopMoving();
    bool IsDragging() const { return _dragging; }

    /// A finger went down on it. True when that stopped a fast movement, so that the touch is not a tap.
    bool Catch();
    /// The mouse wheel turned over it. Only vertical views take that; false leaves it to the view around.
    bool TurnWheel(float notches);

protected:
    float ViewLength() const;
    void OnDeactivate() override;

private:
    /// Once a frame, after the content has moved.
    virtual void OnSettled() {}
    /// The finger let go at that speed, in positions per second.
    virtual void OnReleased(float speed) { _speed = speed; }

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateFrame() final;

    void Coast(float seconds);
    void MoveContent(float position);
    /// How far a position lies before the start (negative) or past the end.
    float Excess(float position);
    /// Turns a movement of the content along the axis into a change of position, and back.
    float Sense() const { return _axis == AlongX ? -1 : 1; }

    UiAxis _axis;
    Ref<UiRect> _content;
    Tween _scrolling;
    float _goal = 0;
    VelocityTracker _tracker;
    float _speed = 0;
    float _lastPosition = 0;
    /// Where the finger would have the content if the ends did not resist.
    float _pulledPosition = 0;
    bool _dragging = false;
};

} // namespace Platform
