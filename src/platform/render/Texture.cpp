/*
 * Describes pictures on the CPU side, in three kinds that all pass through one constructor. Colour
 * textures keep a function that makes their pixels, single-channel ones keep bytes, and targets
 * keep neither. Write changes the bytes and raises the revision, by which GpuTexture knows that it
 * must upload again.
 */
#include "platform/render/Texture.h"

namespace Platform {

TexturePtr Texture::Create(Bitmap bitmap, TextureOptions options) {
    // The size is read first, because the bitmap is then moved into the closure. That closure
    // returns a copy, so Pixels can be called repeatedly.
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    return Deferred(
        width, height, [bitmap = std::move(bitmap)] { return bitmap; }, options);
}

TexturePtr Texture::Deferred(int width, int height, Source source, TextureOptions options) {
    return std::make_shared<Texture>(Kind::Color, width, height, std::move(source), options);
}

std::shared_ptr<Texture> Texture::SingleChannel(int width, int height) {
    return std::make_shared<Texture>(Kind::SingleChannel, width, height, nullptr, TextureOptions{});
}

TexturePtr Texture::Target(int width, int height) {
    return std::make_shared<Texture>(Kind::Target, width, height, nullptr, TextureOptions{});
}

Texture::Texture(Kind kind, int width, int height, Source source, TextureOptions options)
    : _kind(kind), _width(width), _height(height), _source(std::move(source)), _options(options) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture cannot be empty");
    if (kind == Kind::SingleChannel) _values.resize(static_cast<std::size_t>(width) * height);
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> values) {
    // A block may touch the far edges: at x 6, a width of 4 fits a texture 10 wide.
    const bool isInside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width && y + height <= _height;
    if (_kind != Kind::SingleChannel || !isInside || std::ssize(values) < width * height)
        throw std::out_of_range("A block does not fit its texture");

    for (int row = 0; row < height; ++row)
        std::copy_n(values.begin() + row * width, width, _values.begin() + (y + row) * _width + x);
    ++_revision;
}

} // namespace Platform
