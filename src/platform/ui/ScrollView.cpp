/*
 * Moves a content child behind a clipping window by finger, wheel, tween or coasting. All of them
 * work in positions, from 0 at the start to Range() at the end, and write through MoveContent,
 * which reads the current position back from the content's layout. Letting go of a drag hands the
 * tracked speed to OnReleased, and Coast carries on from there. OnLateFrame ties this together: it
 * tracks or coasts, calls OnSettled and then reports any change.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Placement.h"

#include <utility>

namespace Platform {
namespace {

// In canvas units and seconds.
constexpr float RestSpeed = 8;
// Slower coasting also stops under a finger, but leaves the touch a tap.
constexpr float CatchSpeed = 250;
constexpr float WheelStep = 140;
constexpr float WheelSeconds = 0.15f;
constexpr float SpringRate = 14;
/// The share of the finger's movement that the content follows just beyond its end.
constexpr float Give = 0.5f;

} // namespace

UiRect& ScrollView::Content() {
    if (!_content) {
        _content = GetNode().AddChild("Content").Add<UiRect>();
        _content->Place(Anchor::TopLeft, Vec2(0), Vec2(0)).Stretch(_axis == AlongX ? AlongY : AlongX);
    }
    return *_content;
}

float ScrollView::Position() {
    // How far the content's start lies from the view's, worked out from the anchors alone.
    const UiRect& content = Content();
    const float view = ViewLength();
    const float offset = content.Offset()[_axis];
    // With pivot 0.5, extent 400, anchor 0 and offset 150, the left edge lies at 150 - 200 = -50,
    // so the position is 50.
    if (_axis == AlongX) return content.pivot.x * content.extent.x - content.anchorMin.x * view - offset;
    return (1 - content.pivot.y) * content.extent.y - (1 - content.anchorMax.y) * view + offset;
}

float ScrollView::Range() {
    return std::max(Content().Size()[_axis] - ViewLength(), 0.0f);
}

float ScrollView::NormalizedPosition() {
    const float range = Range();
    return range > 0 ? Position() / range : 0;
}

void ScrollView::SetPosition(float position) {
    StopMoving();
    // The pulled position is set too, so that a drag under way goes on from here instead of
    // jumping back.
    MoveContent(_pulledPosition = position - Excess(position));
}

Tween ScrollView::ScrollTo(float position, float seconds) {
    StopMoving();
    _goal = position - Excess(position);
    _scrolling = TweenValue(this, Position(), _goal, seconds, [this](float step) { MoveContent(step); });
    return _scrolling.InRealTime();
}

Vec2 ScrollView::Velocity() const {
    Vec2 velocity{0};
    // The tracker is fed positions in x whatever the axis. Sense turns them into movement of the
    // content, which goes left as the position grows along x.
    velocity[_axis] = (_dragging ? _tracker.Velocity().x : _speed) * Sense();
    return velocity;
}

void ScrollView::StopMoving() {
    _speed = 0;
    _scrolling.Stop();
}

bool ScrollView::Catch() {
    return std::abs(std::exchange(_speed, 0)) > CatchSpeed;
}

bool ScrollView::TurnWheel(float notches) {
    if (!scrollable || _axis != AlongY || Range() <= 0) return false;
    // Turns add up from the goal of a running scroll: with the goal at 140, a notch of -1 aims at
    // 280 even if the content has only reached 60.
    ScrollTo((_scrolling.IsPlaying() ? _goal : Position()) - notches * WheelStep, WheelSeconds);
    return true;
}

float ScrollView::ViewLength() const {
    return Placement::Of(GetNode()).area.Size()[_axis];
}

// An inactive component gets no OnEndDrag from the router, so the drag has to be ended here.
void ScrollView::OnDeactivate() {
    _dragging = false;
    _speed = 0;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    return scrollable && event.MainAxis() == _axis;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMoving();
    _dragging = true;
    _tracker = {};
    _pulledPosition = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Placement view = Placement::Of(GetNode());
    // The difference of two converted points drops the view's own place and leaves the movement in
    // local units.
    _pulledPosition += (view.ToLocal(event.position) - view.ToLocal(event.position - event.delta))[_axis] * Sense();

    const float excess = edge == ScrollEdge::None ? 0 : Excess(_pulledPosition);
    // The content gives way less and less: in a view of 400, a pull of 100 past the end shows 40
    // and one of 400 shows 100. It stays below half the view.
    const float stretch = excess * Give / (1 + std::abs(excess) / std::max(ViewLength(), 1.0f));
    // A hard edge forgets the excess, so the content follows as soon as the finger turns back; an
    // elastic one keeps it in the pull.
    if (edge == ScrollEdge::Hard) _pulledPosition -= excess;
    MoveContent(edge == ScrollEdge::Hard ? _pulledPosition : _pulledPosition - excess + stretch);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (std::exchange(_dragging, false)) OnReleased(glide > 0 ? _tracker.Velocity().x : 0);
}

void ScrollView::OnLateFrame() {
    const float seconds = Use<Clock>().RealDelta();
    if (_dragging)
        _tracker.Add({Position() - _lastPosition, 0}, seconds);
    else if (!_scrolling.IsPlaying())
        Coast(seconds);
    // Comes before the position is read, so that a move made in OnSettled is reported in the same
    // frame.
    OnSettled();

    const float position = Position();
    if (std::exchange(_lastPosition, position) != position) Scrolled.Emit(position);
}

void ScrollView::Coast(float seconds) {
    float position = Position() + _speed * seconds;
    const float excess = edge == ScrollEdge::None ? 0 : Excess(position);
    if (_speed == 0 && std::abs(excess) < 0.01f) return;

    // The power makes the loss independent of the frame rate: with glide 0.1, two half seconds
    // keep about 0.32 each, together 0.1.
    _speed *= std::pow(glide, seconds);
    if (excess != 0) {
        // At a hard edge, or within 0.5 of the end, `kept` is 0: the excess goes in one step and
        // the speed with it.
        const bool springs = edge == ScrollEdge::Elastic && std::abs(excess) > 0.5f;
        const float kept = springs ? std::exp(-SpringRate * seconds) : 0;
        position -= excess * (1 - kept);
        _speed *= kept * kept;
    }
    if (std::abs(_speed) < RestSpeed) _speed = 0;
    MoveContent(position);
}

// Shifts by the difference to the current position, so it needs no knowledge of the anchors and
// pivot.
void ScrollView::MoveContent(float position) {
    Content().SetOffset(_axis, Content().Offset()[_axis] + (position - Position()) * Sense());
}

float ScrollView::Excess(float position) {
    return position - std::clamp(position, 0.0f, Range());
}

} // namespace Platform
