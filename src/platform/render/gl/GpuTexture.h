#pragma once

#include "platform/render/Texture.h"
#include "platform/render/gl/Objects.h"
#include "platform/render/gl/ResourceCache.h"

namespace Platform::Gl {

/// A texture on the GPU, with alpha multiplied in so that filtering leaves no dark fringes.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);

    /// Also sends what has been written to the texture since.
    void Bind();
    /// For a target. It has depth of its own, so that a picture can be drawn straight into it.
    Surface GetSurface() const { return {*_framebuffer, {_texture.Width(), _texture.Height()}}; }

private:
    void Upload(GLint storage, GLenum format, const void* pixels) const;

    const Texture& _texture;
    TextureName _name;
    std::optional<FramebufferName> _framebuffer;
    std::optional<RenderbufferName> _depth;
    int _revision = -1;
};

using TextureCache = ResourceCache<Texture, GpuTexture>;

} // namespace Platform::Gl
