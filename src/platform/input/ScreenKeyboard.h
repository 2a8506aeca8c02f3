#pragma once

namespace Platform {

/// Whether the system's on-screen keyboard covers part of the window. Never with a real keyboard, or without a window.
bool IsScreenKeyboardShown();

} // namespace Platform
