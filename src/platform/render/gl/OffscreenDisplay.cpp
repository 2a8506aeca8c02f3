/*
 * Provides a display that has no window: EGL supplies an OpenGL ES context without any surface.
 * The constructor either creates the context or throws, so the other methods can count on having
 * one. MakeCurrent must run before GL calls are meant for this context, and Present only waits for
 * the GPU.
 */
#include "platform/render/Display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace Platform {
namespace {

class OffscreenDisplay : public Display {
public:
    OffscreenDisplay() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
        // A failed eglInitialize or eglBindAPI leaves _context at its initial EGL_NO_CONTEXT, so
        // this one test catches those failures too.
        if (_context == EGL_NO_CONTEXT) throw DisplayError("OpenGL ES 3.0 is not available on this machine.");
    }

    // The EGL display is one per process and other contexts may be using it, so it is not terminated.
    ~OffscreenDisplay() override {
        // EGL only marks a context for deletion while it is current, so it is released first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    void MakeCurrent() override {
        if (eglGetCurrentContext() != _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    }
    std::optional<glm::ivec2> WindowSize() const override { return std::nullopt; }
    void Present() override { glFinish(); }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

} // namespace

std::unique_ptr<Display> Display::Offscreen() {
    return std::make_unique<OffscreenDisplay>();
}

} // namespace Platform
