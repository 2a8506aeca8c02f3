/*
 * Opens a resizable window through SDL and draws to it with an OpenGL ES 3.0 context. Video starts
 * SDL's video first, the constructor then rejects invisible drivers, picks a size, and creates the
 * window and its context. A failure at any of these steps throws DisplayError, so a finished
 * object has both. Present swaps the buffers.
 */
#include "platform/render/Display.h"

#include <SDL.h>

namespace Platform {
namespace {

constexpr Vec2 LargestStart{750, 1334};
constexpr float ShareOfDesktop = 0.88f;
constexpr glm::ivec2 SmallestSize{270, 480};

/// Keeps SDL's video running.
struct Video {
    Video() {
        // SDL's default suits a full-screen game: it has some desktops switch their compositor off for all windows.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // When this throws, the destructor does not run, so only a successful start is paired with
        // a quit.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError("There is no display to open a window on.");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// With no display to be found, SDL falls back on drivers that show nothing. They are fine only when asked for.
bool IsInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

glm::ivec2 StartSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return SmallestSize;
    // The width shrinks with the height. A usable height of 500 gives about 247 by 440, which is
    // raised to 270 by 480; a tall desktop gives at most 750 by 1334.
    return glm::max(glm::ivec2(LargestStart * std::min(1.0f, desktop.h * ShareOfDesktop / LargestStart.y)),
                    SmallestSize);
}

class WindowDisplay : public Display {
public:
    explicit WindowDisplay(const std::string& title) {
        if (IsInvisibleByAccident()) throw DisplayError("There is no display to open a window on.");

        // SDL reads these attributes when it creates the window and context, so they have to be
        // set before.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);

        const glm::ivec2 size = StartSize();
        _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
        // Without a window no context is attempted, so this test covers both failures.
        if (!_context) throw DisplayError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());

        SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }

    void MakeCurrent() override { SDL_GL_MakeCurrent(_window.get(), _context.get()); }

    std::optional<glm::ivec2> WindowSize() const override {
        glm::ivec2 size;
        // This counts pixels, which on high-density screens can exceed the window's size in SDL's
        // own units.
        SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
        return size;
    }

    void Present() override { SDL_GL_SwapWindow(_window.get()); }

private:
    // Members are destroyed in reverse, so the context goes before the window and SDL's video
    // stops last. Keep this order.
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, &SDL_GL_DeleteContext};
};

} // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title) {
    return std::make_unique<WindowDisplay>(title);
}

} // namespace Platform
