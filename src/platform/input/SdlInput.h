#pragma once

#include "platform/input/InputEvent.h"

#include <optional>

union SDL_Event;

namespace Platform {

/// What an event of the window means to the game, if anything. `screenSize` is the drawn picture's size in pixels.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, Vec2 screenSize);

/// Switches the system's input method and on-screen keyboard; follow `Input::TypingChanged` with it. They must be off
/// outside text fields, or an input method would swallow the keys.
void SetSdlTyping(bool typing);

} // namespace Platform
