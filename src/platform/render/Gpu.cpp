#include "platform/render/Gpu.h"

#include "platform/render/gl/PaintPass.h"
#include "platform/render/gl/ScenePass.h"

#include <list>

namespace Platform {
namespace {

constexpr int SmoothSamples = 4;
constexpr std::size_t FramebuffersKept = 4;

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

bool FillsPicture(const Pass& pass) {
    const auto* list = std::get_if<DrawList>(&pass);
    return list && list->GetView().background != Background::Keep;
}

/// Light that was added where nothing covers has no alpha of its own; it is given just enough to be kept.
void DivideByAlpha(std::span<std::uint8_t> bytes) {
    for (auto pixel = bytes.begin(); pixel != bytes.end(); pixel += Bitmap::BytesPerPixel) {
        const int alpha = pixel[3] = *std::max_element(pixel, pixel + Bitmap::BytesPerPixel);
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * 255 + alpha / 2) / alpha;
    }
}

void MakeOpaque(std::span<std::uint8_t> bytes) {
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += Bitmap::BytesPerPixel)
        bytes[alpha] = 255;
}

/// Something of each kind that a scene may come to show. Drivers compile a shader for each mix of settings when they
/// first meet it, which would otherwise stall the frame of the first boost or crash.
DrawList Rehearsal(glm::ivec2 size) {
    const MeshPtr triangle =
        Mesh::Create({{{.position = Forward}, {.position = Forward + Up}, {.position = Forward + Right}}, {0, 1, 2}});
    DrawList list({.size = size});
    for (const Blending blending : {Blending::Opaque, Blending::Alpha, Blending::Fading}) {
        for (Material material : {Material(), Material::Inked(), Material::Translucent()}) {
            material.blending = blending;
            list.Add(triangle, material, Mat4(1));
        }
    }
    for (const TexturePtr& texture : {TexturePtr(), Texture::Create(Bitmap(2, 2), {.mipmaps = true})}) {
        for (const bool onTop : {false, true}) {
            list.BeginEffect({.texture = texture, .onTop = onTop}, Forward);
            list.AddQuad({});
        }
    }
    return list;
}

} // namespace

std::vector<TexturePtr> TexturesOf(std::span<const Pass> passes) {
    std::vector<TexturePtr> textures;
    for (const Pass& pass : passes) {
        if (const auto* list = std::get_if<DrawList>(&pass)) {
            std::ranges::move(list->Textures(), std::back_inserter(textures));
            continue;
        }
        for (const Painter::Batch& batch : std::get<Painter>(pass).Batches())
            if (batch.brush.texture) textures.push_back(batch.brush.texture);
    }
    return textures;
}

class Gpu::Device {
public:
    const bool isSoftware = IsSoftwareRasteriser();

    /// Comes before a surface is chosen, because a deferred texture may draw a picture of its own.
    void Load(std::span<const Pass> passes) {
        _textures.DropOrphans();
        _scenePass.DropOrphans();
        // The software rasteriser frees a deleted texture only when it is next made to finish its queued work, so a
        // scene's pictures would linger beside the next one's. Showing the last frame has already waited for that
        // work, so this costs nothing there.
        if (isSoftware) glFinish();
        for (const TexturePtr& texture : TexturesOf(passes))
            _textures[texture];
    }

    Gl::Surface SurfaceOf(const TexturePtr& target) { return _textures[target].GetSurface(); }

    /// A buffer to draw on; it is good until a few others have been asked for.
    Gl::Surface Scratch(glm::ivec2 size, int samples) {
        const auto found = std::ranges::find_if(_scratch, [&](const Buffer& buffer) {
            return buffer.samples == samples && buffer.framebuffer.GetSurface().size == size;
        });
        if (found != _scratch.end())
            _scratch.splice(_scratch.begin(), _scratch, found);
        else
            _scratch.push_front({samples, Gl::Framebuffer(size, samples)});
        if (_scratch.size() > FramebuffersKept) _scratch.pop_back();
        return _scratch.front().framebuffer.GetSurface();
    }

    void Draw(std::span<const Pass> passes, const Gl::Surface& surface) {
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        glViewport(0, 0, surface.size.x, surface.size.y);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (passes.empty() || !FillsPicture(passes.front())) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const Pass& pass : passes) {
            if (const auto* list = std::get_if<DrawList>(&pass))
                _scenePass.Draw(*list, surface);
            else
                _paintPass.Draw(std::get<Painter>(pass), surface);
        }
    }

    void DrawSmooth(std::span<const Pass> passes, const Gl::Surface& surface) {
        const Gl::Surface sampled = Scratch(surface.size, SmoothSamples);
        Draw(passes, sampled);
        Gl::Copy(sampled, surface);
    }

private:
    struct Buffer {
        int samples;
        Gl::Framebuffer framebuffer;
    };

    Gl::TextureCache _textures;
    Gl::ScenePass _scenePass{_textures};
    Gl::PaintPass _paintPass{_textures};
    /// The one used last comes first.
    std::list<Buffer> _scratch;
};

Gpu::Gpu(std::unique_ptr<Display> display) : _display(std::move(display)) {
    _display->MakeCurrent();
    _device = std::make_unique<Device>();
    if (const auto size = _display->WindowSize()) {
        const Pass rehearsal = Rehearsal(*size);
        DrawFrame({&rehearsal, 1}, *size);
    }
}

Gpu::~Gpu() {
    _display->MakeCurrent();
}

void Gpu::Show(std::span<const Pass> passes, glm::ivec2 size) {
    _display->MakeCurrent();
    DrawFrame(passes, size);
    _display->Present();
}

void Gpu::DrawFrame(std::span<const Pass> passes, glm::ivec2 size) {
    _device->Load(passes);
    const std::optional<glm::ivec2> windowSize = _display->WindowSize();
    const Gl::Surface window{.size = windowSize.value_or(size)};
    if (_device->isSoftware && windowSize == size) return _device->Draw(passes, window);

    const Gl::Surface picture = _device->Scratch(size, 0);
    _device->isSoftware ? _device->Draw(passes, picture) : _device->DrawSmooth(passes, picture);
    if (!windowSize) return;
    if (windowSize != size) _device->Draw({}, window);
    Gl::Copy(picture, window);
}

void Gpu::DrawInto(std::span<const Pass> passes, const TexturePtr& target, Purpose purpose) {
    if (target->GetKind() != Texture::Kind::Target) throw std::invalid_argument("This texture cannot be drawn into");
    _display->MakeCurrent();
    _device->Load(passes);
    const Gl::Surface surface = _device->SurfaceOf(target);
    purpose == Purpose::Frame && _device->isSoftware ? _device->Draw(passes, surface)
                                                     : _device->DrawSmooth(passes, surface);
}

Bitmap Gpu::Capture(std::span<const Pass> passes, glm::ivec2 size, Alpha alpha) {
    _display->MakeCurrent();
    _device->Load(passes);
    const Gl::Surface resolved = _device->Scratch(size, 0);
    _device->DrawSmooth(passes, resolved);

    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes().data());
    if (alpha == Alpha::Kept)
        DivideByAlpha(bitmap.Bytes());
    else
        MakeOpaque(bitmap.Bytes());
    return bitmap;
}

} // namespace Platform
