/*
 * Asks SDL about whichever window has keyboard focus; with no focused window the answer is false.
 */
#include "platform/input/ScreenKeyboard.h"

#include <SDL_keyboard.h>

namespace Platform {

bool IsScreenKeyboardShown() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window && SDL_IsScreenKeyboardShown(window);
}

} // namespace Platform
