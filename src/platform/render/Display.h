#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace Platform {

/// There is no display, or no OpenGL ES 3.0. The message is one line, meant for the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An OpenGL ES 3.0 context and whatever it shows its frames on.
class Display {
public:
    /// A context that needs no screen and shows nothing. Throws DisplayError.
    static std::unique_ptr<Display> Offscreen();
    /// A resizable portrait window that fits the desktop. Its events are left in SDL's queue. Throws DisplayError.
    static std::unique_ptr<Display> OpenWindow(const std::string& title);

    virtual ~Display() = default;

    virtual void MakeCurrent() = 0;
    /// In pixels; nothing when there is no window.
    virtual std::optional<glm::ivec2> WindowSize() const = 0;
    /// Shows the frame, or just waits until it is finished.
    virtual void Present() = 0;
};

} // namespace Platform
