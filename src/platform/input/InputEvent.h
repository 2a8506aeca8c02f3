#pragma once

#include "platform/math/Math.h"

#include <string>
#include <variant>

namespace Platform {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Back, ///< The phone's back button; Escape on a keyboard.
    Enter,
    Backspace,
    Delete,
    Space,
    Shift,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    Hangul, ///< Switches typing between Latin and Hangul.
    Count
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger, or the mouse with its primary button held. Positions are screen pixels, y up.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    int id = 0;
};

/// The mouse moved with no button held.
struct HoverEvent {
    Vec2 position{0};
};

/// Positive notches turn the wheel away from the user.
struct WheelEvent {
    float notches = 0;
};

/// A key that is held long enough goes down again and again without coming up.
struct KeyEvent {
    Key key = Key::Back;
    bool down = true;
};

/// Typed or pasted text, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The text that the system's input method is still composing; it replaces the previous one.
struct CompositionEvent {
    std::string text;
};

/// The game lost the focus or was minimised, or came back.
struct BackgroundEvent {
    bool inBackground = true;
};

using InputEvent =
    std::variant<TouchEvent, HoverEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, BackgroundEvent>;

} // namespace Platform
