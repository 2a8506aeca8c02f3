/*
 * Turns one SDL event at a time into the game's own input event, or into nothing when the game has
 * no use for it. TranslateSdlEvent picks a helper by event type, and mouse and finger positions
 * alike go through InPicture, from window units with y down to picture pixels with y up. Mouse and
 * fingers both end as TouchEvent, so the copies that SDL makes of one as the other are dropped, or
 * a single tap would count twice. Nothing is remembered between calls.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <memory>

namespace Platform {
namespace {

// Button and motion events share this id, so a press, its drag and its release belong to one
// touch.
constexpr int MouseTouchId = -1;

// Letters are missing because FromKey maps them by arithmetic. Several scancodes may lead to one
// Key, as both Shift keys do.
constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back},    {SDL_SCANCODE_AC_BACK, Key::Back},        {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_LSHIFT, Key::Shift},        {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_RIGHT, Key::RightArrow},    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow}, {SDL_SCANCODE_HOME, Key::Home},           {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LANG1, Key::Hangul}};

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // Ctrl+V becomes the pasted text instead of a press of V, though its release still arrives as
    // a key event. SDL hands over ownership of the clipboard string, so it must be released with
    // SDL_free.
    if (down && code == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        return TextEvent{clipboard ? clipboard.get() : ""};
    }
    // Both enums run from A to Z without gaps and Key::A is 0, so the distance from SDL_SCANCODE_A
    // is the Key: C lies 2 further and gives Key::C. Reordering the letters in Key would break
    // this.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return KeyEvent{static_cast<Key>(code - SDL_SCANCODE_A), down};
    // Korean keyboards put the Hangul key where right Alt is; on layouts where that key is AltGr it stays AltGr.
    if (event.keysym.sym == SDLK_RALT && SDL_GetKeyFromScancode(SDL_SCANCODE_SEMICOLON) == SDLK_SEMICOLON)
        return KeyEvent{Key::Hangul, down};
    for (const auto& [scancode, key] : NamedKeys)
        if (scancode == code) return KeyEvent{key, down};
    return std::nullopt;
}

/// In the window's own units, which on a dense display are not pixels.
Vec2 SizeOfWindow(Uint32 windowId, Vec2 screenSize) {
    // If the window cannot be found, the picture's own size stands in, which makes the scale in
    // InPicture 1.
    glm::ivec2 size = screenSize;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

/// The picture is as high as the window and stands in its middle.
Vec2 InPicture(Vec2 point, Vec2 windowSize, Vec2 screenSize) {
    // With a window of 800x600 and a picture of 1600x1200, the point (500, 100) flips to (500,
    // 500), lies (100, 200) from the middle, doubles to (200, 400) and lands on (1000, 1000). Only
    // the heights set the scale, so beside a narrower picture x can be negative or exceed its
    // width.
    const Vec2 fromMiddle = Vec2(point.x, windowSize.y - point.y) - windowSize / 2.0f;
    return screenSize / 2.0f + fromMiddle * (screenSize.y / windowSize.y);
}

Vec2 MousePosition(Uint32 windowId, int x, int y, Vec2 screenSize) {
    return InPicture(Vec2(x, y), SizeOfWindow(windowId, screenSize), screenSize);
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event, Vec2 screenSize) {
    // SDL repeats touches as mouse events under SDL_TOUCH_MOUSEID; FromFinger already reports
    // those.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return TouchEvent{event.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                      MousePosition(event.windowID, event.x, event.y, screenSize), MouseTouchId};
}

std::optional<InputEvent> FromMotion(const SDL_MouseMotionEvent& event, Vec2 screenSize) {
    if (event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    const Vec2 position = MousePosition(event.windowID, event.x, event.y, screenSize);
    // Only the left button makes a drag; moving with another button held is still a hover.
    if ((event.state & SDL_BUTTON_LMASK) == 0) return HoverEvent{position};
    return TouchEvent{TouchPhase::Moved, position, MouseTouchId};
}

std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Vec2 screenSize) {
    // The reverse case: a touch that SDL made from the mouse, which FromButton and FromMotion
    // report.
    if (event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    const Vec2 windowSize = SizeOfWindow(event.windowID, screenSize);
    // SDL gives finger positions as fractions of the window, so they are scaled to window units
    // first: x = 0.25 in a window 800 wide is 200.
    return TouchEvent{phase, InPicture(Vec2(event.x, event.y) * windowSize, windowSize, screenSize),
                      static_cast<int>(event.fingerId)};
}

// Minimising can also take the focus, so the same BackgroundEvent may come twice in a row.
std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return BackgroundEvent{true};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: return BackgroundEvent{false};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, Vec2 screenSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FromKey(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_TEXTEDITING: return CompositionEvent{event.edit.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromButton(event.button, screenSize);
    case SDL_MOUSEMOTION: return FromMotion(event.motion, screenSize);
    case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN: return FromFinger(event.tfinger, TouchPhase::Began, screenSize);
    case SDL_FINGERMOTION: return FromFinger(event.tfinger, TouchPhase::Moved, screenSize);
    case SDL_FINGERUP: return FromFinger(event.tfinger, TouchPhase::Ended, screenSize);
    case SDL_WINDOWEVENT: return FromWindow(event.window);
    default: return std::nullopt;
    }
}

// SDL sends its text input events only while text input is started, so this also decides whether
// TranslateSdlEvent gets any typed text to pass on.
void SetSdlTyping(bool typing) {
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace Platform
