/*
 * Gathers events between frames and applies them together in OnInput. Each event goes through the
 * Apply overload for its type, which updates the state, feeds the gestures if it is a touch, and
 * decides whether Received hears of it. Axes and gestures advance afterwards, from the state that
 * the whole batch left.
 */
#include "platform/input/Input.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/input/Gestures.h"

#include <utility>

namespace Platform {
namespace {

/// Full deflections per second.
constexpr float AxisRate = 3;

} // namespace

void Input::Post(InputEvent event) {
    _queue.push_back(std::move(event));
}

bool Input::TakeBack() {
    // The first caller takes the press and later ones get false; a press nobody takes lapses at
    // the next OnInput.
    return std::exchange(_backPending, false);
}

void Input::SetTyping(bool typing) {
    if (std::exchange(_typing, typing) != typing) TypingChanged.Emit(typing);
}

void Input::ResetGestures() {
    for (const auto& gesture : LivingGestures())
        gesture->Reset();
}

void Input::OnInput() {
    _pressed.reset();
    _released.reset();
    _wheel = 0;
    _pointerPressed = _backPending = false;

    // The queue is swapped out first, so an event posted by a listener waits for the next frame.
    for (const InputEvent& event : std::exchange(_queue, {}))
        Deliver(event);

    const float seconds = Use<Clock>().RealDelta();
    EaseAxes(seconds);
    for (const auto& gesture : LivingGestures())
        gesture->OnFrame(seconds);
}

void Input::Deliver(const InputEvent& event) {
    if (std::visit([this](const auto& one) { return Apply(one); }, event)) Received.Emit(event);
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    const bool begins = event.phase == TouchPhase::Began;
    // Rejects a second Began for a finger that is down, and a move or lift of one that is not.
    if (begins != (touch == _touches.end())) return false;

    // True for the oldest finger, and also for the first one to land, when begin and end coincide.
    // It must be tested before the list changes.
    if (touch == _touches.begin()) {
        _pointer = event.position;
        _pointerPressed |= begins;
    }
    if (begins)
        _touches.push_back({event.id, event.position, event.position});
    else if (event.phase == TouchPhase::Moved)
        touch->position = event.position;
    else
        _touches.erase(touch);

    for (const auto& gesture : LivingGestures())
        gesture->Feed(event);
    return true;
}

bool Input::Apply(const HoverEvent& event) {
    _pointer = event.position;
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    _wheel += event.notches;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    // A repeated down is still passed to listeners but is no new press; a repeated up is dropped.
    if (_held[key] == event.down) return event.down;
    _held[key] = event.down;
    (event.down ? _pressed : _released).set(key);
    _backPending |= event.key == Key::Back && event.down;
    return true;
}

bool Input::Apply(const BackgroundEvent& event) {
    if (event.inBackground) {
        // Each cancellation erases its touch in Apply, which ends the loop, and lets gestures and
        // listeners hear of it.
        while (!_touches.empty())
            Deliver(TouchEvent{TouchPhase::Cancelled, _touches.back().position, _touches.back().id});
        // Keys still held count as released in this frame, added to the releases already noted.
        _released |= std::exchange(_held, {});
    }
    Use<Application>().InBackground.Set(event.inBackground);
    return true;
}

void Input::EaseAxes(float seconds) {
    // Arrow and letter together still give 1, and opposite keys cancel out to 0.
    const auto either = [this](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.0f : 0.0f; };
    const Vec2 goal{either(Key::RightArrow, Key::D) - either(Key::LeftArrow, Key::A),
                    either(Key::UpArrow, Key::W) - either(Key::DownArrow, Key::S)};
    // A frame of 0.1 s moves an axis by up to 0.3.
    for (const int axis : {0, 1})
        _axes[axis] = MoveTowards(_axes[axis], goal[axis], AxisRate * seconds);
}

std::vector<std::shared_ptr<Gesture>> Input::LivingGestures() {
    // Expired entries must go first, as making a shared_ptr from one throws. The returned pointers
    // keep the gestures alive while callers loop, even if a listener drops one.
    std::erase_if(_gestures, [](const auto& gesture) { return gesture.expired(); });
    return {_gestures.begin(), _gestures.end()};
}

} // namespace Platform
