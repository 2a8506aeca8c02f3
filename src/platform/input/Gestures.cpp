/*
 * Turns finger events into pans and swipes. Feed keeps the list of accepted fingers and passes
 * each change to the gesture's hooks as it arrives; OnFrame then judges what the frame's events
 * added up to. Report is the single way out to listeners.
 */
#include "platform/input/Gestures.h"

#include "platform/render/Screen.h"

#include <utility>

namespace Platform {
namespace {

/// Touch screens report less often than a fast game draws, so a stroke survives this long without speed.
constexpr float StrokePauseSeconds = 0.05f;

// A tie goes to the vertical axis, so (30, -30) is Down, and a zero stroke counts as Up.
SwipeDirection DirectionOf(Vec2 stroke) {
    if (std::abs(stroke.x) > std::abs(stroke.y)) return stroke.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return stroke.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

} // namespace

void Gesture::Reset() {
    _touches.clear();
    _state = GestureState::Possible;
}

void Gesture::Report(GestureState state) {
    _state = state;
    Updated.Emit(state);
    // Listeners see Ended during the notice; falling back to Possible afterwards lets the next
    // finger begin a new pan.
    if (_state == GestureState::Ended) _state = GestureState::Possible;
}

void Gesture::Feed(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (accepts && !accepts(event.position)) return;
        _touches.push_back({event.id, event.position, event.position});
        OnFingerDown();
        return;
    }

    const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    // A finger that was refused, or went down before a reset, is unknown here and stays ignored
    // until it is lifted.
    if (touch == _touches.end()) return;
    OnFingerMoved(event.position - std::exchange(touch->position, event.position));
    if (event.phase == TouchPhase::Moved) return;
    // Erased after its last movement but before OnFingerUp, where an empty list means that the
    // last finger has gone.
    _touches.erase(touch);
    OnFingerUp(event.phase == TouchPhase::Cancelled);
}

void PanGesture::OnFingerDown() {
    // A further finger joins the running pan without restarting it.
    if (State() != GestureState::Possible) return;
    _start = Touches().front().position;
    _distance = _reportedDistance = Vec2(0);
    _velocity = {};
    _beganThisFrame = true;
    Report(GestureState::Began);
}

void PanGesture::OnFingerMoved(Vec2 movement) {
    // The centre moves by the average: one of two fingers moving 10 pixels adds 5.
    _distance += movement / static_cast<float>(Touches().size());
}

void PanGesture::OnFingerUp(bool cancelled) {
    if (!Touches().empty()) return;
    if (cancelled) _velocity = {};
    Report(GestureState::Ended);
}

void PanGesture::OnFrame(float seconds) {
    // The frame of the Began notice gets no second one; its movement shows up in the next Delta.
    if (std::exchange(_beganThisFrame, false) || State() == GestureState::Possible) return;
    _velocity.Add(Delta(), seconds);
    Report(GestureState::Executing);
    // Updated after the notice, since listeners read Delta() during it.
    _reportedDistance = _distance;
}

void SwipeGesture::OnFingerDown() {
    RestartStroke();
}

void SwipeGesture::OnFingerMoved(Vec2 movement) {
    // Both axes are divided by the width, so that a distance means the same in every direction.
    if (Touches().size() == 1) _movement += movement / Use<Screen>().Size().x;
}

void SwipeGesture::OnFingerUp(bool cancelled) {
    // The movement that came with the lift still counts, at the end of this frame.
    if (cancelled) _movement = Vec2(0);
}

void SwipeGesture::OnFrame(float seconds) {
    const Vec2 movement = std::exchange(_movement, Vec2(0));
    if (glm::length(movement) <= minSpeed * seconds) {
        _slowSeconds += seconds;
        // With frames of 0.02 s, the third slow one in a row reaches 0.06 s and drops the stroke.
        if (_slowSeconds > StrokePauseSeconds) RestartStroke();
        return;
    }

    // A sharp turn starts a new stroke, so that a flick straight out of a sideways drag is heard.
    if (DirectionOf(movement) != DirectionOf(_stroke)) RestartStroke();
    _slowSeconds = 0;
    _stroke += movement;
    // A reported stroke stays silent, however long it grows, until RestartStroke.
    if (_reported || glm::length(_stroke) < minDistance) return;
    _reported = true;
    _direction = DirectionOf(_stroke);
    Report(GestureState::Ended);
}

void SwipeGesture::RestartStroke() {
    _stroke = Vec2(0);
    _reported = false;
}

} // namespace Platform
