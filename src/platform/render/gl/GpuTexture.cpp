/*
 * Creates the GPU's copy of a texture and keeps it up to date. Colour pictures and targets are
 * uploaded in the constructor, targets as a clear picture with a framebuffer around it.
 * Single-channel textures get their storage at the first Bind, which later uploads again only
 * after a Write. The source texture is held by reference and must outlive this object.
 */
#include "platform/render/gl/GpuTexture.h"

#include "platform/core/Log.h"

namespace Platform::Gl {
namespace {

/// A picture that cannot be made is logged once and left clear, so that the rest of the screen still shows.
Bitmap PixelsOrBlank(const Texture& texture) {
    std::optional<Bitmap> pixels;
    Guarded(std::source_location::current(), [&] {
        // A target has no source to ask, so it takes the blank bitmap below without an error.
        if (texture.GetKind() != Texture::Kind::Color) return;
        Bitmap made = texture.Pixels();
        if (Vec2(made.Width(), made.Height()) != texture.Size())
            throw std::runtime_error("A texture's pixels are not of its size");
        pixels = std::move(made);
    });
    return pixels ? std::move(*pixels) : Bitmap(texture.Width(), texture.Height());
}

Bitmap Premultiplied(Bitmap bitmap) {
    const std::span<std::uint8_t> bytes = bitmap.Bytes();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += Bitmap::BytesPerPixel)
        for (std::size_t channel = 0; channel < 3; ++channel)
            bytes[pixel + channel] = (bytes[pixel + channel] * bytes[pixel + 3] + 127) / 255;
    return bitmap;
}

void SetSampling(const TextureOptions& options) {
    // The mipmap filter needs the smaller levels to exist, which is why the constructor generates
    // them after the upload.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

GpuTexture::GpuTexture(const Texture& texture) : _texture(texture) {
    // The pixels come first: making them may draw, and so bind other textures.
    const bool isSingleChannel = texture.GetKind() == Texture::Kind::SingleChannel;
    const Bitmap pixels = isSingleChannel ? Bitmap() : Premultiplied(PixelsOrBlank(texture));

    glBindTexture(GL_TEXTURE_2D, _name);
    SetSampling(texture.Options());
    if (isSingleChannel) {
        // The one value is read in all four channels, so a byte of 128 samples as about half in
        // each, like white with alpha multiplied in.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        return;
    }

    Upload(GL_RGBA8, GL_RGBA, pixels.Bytes().data());
    if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    if (texture.GetKind() == Texture::Kind::Target) {
        // The new framebuffer is still bound when the constructor returns.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *_depth);
    }
}

void GpuTexture::Bind() {
    glBindTexture(GL_TEXTURE_2D, _name);
    // _revision starts at -1 and a texture's at 0, so the first Bind uploads even if nothing was
    // written.
    if (_texture.GetKind() != Texture::Kind::SingleChannel || _revision == _texture.Revision()) return;
    Upload(GL_R8, GL_RED, _texture.Values().data());
    _revision = _texture.Revision();
}

void GpuTexture::Upload(GLint storage, GLenum format, const void* pixels) const {
    // Rows are packed without padding. The default alignment of 4 would read a single-channel row
    // of 5 pixels as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storage, _texture.Width(), _texture.Height(), 0, format, GL_UNSIGNED_BYTE, pixels);
}

} // namespace Platform::Gl
