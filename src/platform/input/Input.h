// What the player does, frame by frame. Events are posted at any time, by the window or by a test, and take effect
// together at the start of the next frame, whatever the time scale. Positions are screen pixels with y up. Gestures
// belong to whoever made them; the system only knows them while they live.
#pragma once

#include "platform/core/System.h"
#include "platform/input/InputEvent.h"
#include "platform/reactive/Signal.h"

#include <bitset>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

class Gesture;

/// A finger that is down.
struct Touch {
    int id = 0;
    Vec2 start{0};
    Vec2 position{0};
};

enum class KeyAxis {
    Horizontal, ///< Left and right arrows, A and D.
    Vertical    ///< Down and up arrows, S and W.
};

class Input : public System {
public:
    /// Every event in order, after the state below has taken it in.
    Signal<InputEvent> Received;
    /// True when a text field wants the system's keyboard and input method, false when it is done.
    Signal<bool> TypingChanged;

    /// Going to the background cancels all touches, releases all keys and sets `Application::InBackground`.
    void Post(InputEvent event);

    /// True once for each press of the back key, for the first caller in that frame, so that one press closes one
    /// thing. Ask last, when everything else says that you would act on it: `if (!popUpOpen && input.TakeBack())`.
    bool TakeBack();

    bool IsHeld(Key key) const { return _held[static_cast<size_t>(key)]; }
    /// In this frame.
    bool WasPressed(Key key) const { return _pressed[static_cast<size_t>(key)]; }
    bool WasReleased(Key key) const { return _released[static_cast<size_t>(key)]; }
    /// Eases toward -1, 0 or 1 as the keys are held.
    float Axis(KeyAxis axis) const { return _axes[static_cast<int>(axis)]; }
    /// Notches turned in this frame.
    float Wheel() const { return _wheel; }

    /// Oldest first.
    std::span<const Touch> Touches() const { return _touches; }
    /// Where the first finger or the mouse is, or last was.
    Vec2 Pointer() const { return _pointer; }
    /// Whether a first finger went down in this frame.
    bool PointerPressed() const { return _pointerPressed; }

    /// Whether a text field has the keyboard; on a phone it is then on screen.
    bool IsTyping() const { return _typing; }
    void SetTyping(bool typing);

    /// The gesture is fed from the next touch on, for as long as the caller keeps the pointer.
    template <class T>
    std::shared_ptr<T> Recognise() {
        auto gesture = std::make_shared<T>();
        _gestures.push_back(gesture);
        return gesture;
    }
    /// Resets every gesture.
    void ResetGestures();

    void OnInput() override;

private:
    void Deliver(const InputEvent& event);
    /// Each takes one event into the state, and returns false for one that means nothing now.
    bool Apply(const TouchEvent& event);
    bool Apply(const HoverEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent&) const { return _typing; }
    bool Apply(const CompositionEvent&) const { return _typing; }
    bool Apply(const BackgroundEvent& event);
    void EaseAxes(float seconds);
    std::vector<std::shared_ptr<Gesture>> LivingGestures();

    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

    std::vector<InputEvent> _queue;
    std::vector<Touch> _touches;
    std::vector<std::weak_ptr<Gesture>> _gestures;
    KeySet _held;
    KeySet _pressed;
    KeySet _released;
    Vec2 _axes{0};
    Vec2 _pointer{0};
    float _wheel = 0;
    bool _pointerPressed = false;
    bool _backPending = false;
    bool _typing = false;
};

} // namespace Platform
