#pragma once

#include "platform/render/Display.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"

#include <variant>

namespace Platform {

/// One camera's or one overlay's share of a picture.
using Pass = std::variant<DrawList, Painter>;

/// Every texture that the passes draw with.
std::vector<TexturePtr> TexturesOf(std::span<const Pass> passes);

/// Turns passes into pixels. It owns the display and all that has been sent to it, and knows nothing of scenes.
/// Pictures are smoothed by multisampling, except in software for the frames that are shown: there, the screen and
/// the textures that it shows are drawn plainly, and smoothing is kept for captures.
class Gpu {
public:
    enum class Alpha { Opaque, Kept };
    /// A frame is shown for a moment; a still, such as a capture and the textures that it shows, is kept.
    enum class Purpose { Frame, Still };

    explicit Gpu(std::unique_ptr<Display> display);
    ~Gpu();

    const Display& GetDisplay() const { return *_display; }

    /// Draws a frame of `size` pixels and presents it.
    void Show(std::span<const Pass> passes, glm::ivec2 size);
    void DrawInto(std::span<const Pass> passes, const TexturePtr& target, Purpose purpose);
    Bitmap Capture(std::span<const Pass> passes, glm::ivec2 size, Alpha alpha);

private:
    class Device;

    void DrawFrame(std::span<const Pass> passes, glm::ivec2 size);

    std::unique_ptr<Display> _display;
    std::unique_ptr<Device> _device;
};

} // namespace Platform
