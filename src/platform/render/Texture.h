#pragma once

#include "platform/render/Bitmap.h"

#include <functional>
#include <memory>

namespace Platform {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

struct TextureOptions {
    /// Tiles beyond 0..1 instead of repeating the edge.
    bool repeat = false;
    /// For pictures that are drawn at less than half their size. Slower in software.
    bool mipmaps = false;
};

/// A picture for the GPU, which receives it when it is first drawn. Coordinates start at the top left corner.
class Texture {
public:
    enum class Kind { Color, SingleChannel, Target };
    using Source = std::function<Bitmap()>;

    static TexturePtr Create(Bitmap bitmap, TextureOptions options = {});
    /// `source` is asked for the pixels only when they are needed, so a picture that is never drawn costs nothing
    /// and one that is drawn is not held twice. It may itself render.
    static TexturePtr Deferred(int width, int height, Source source, TextureOptions options = {});
    /// One byte to a pixel, all zero at first and filled with Write: glyphs and masks.
    static std::shared_ptr<Texture> SingleChannel(int width, int height);
    /// What a camera can draw into.
    static TexturePtr Target(int width, int height);

    Texture(Kind kind, int width, int height, Source source, TextureOptions options);

    Kind GetKind() const { return _kind; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    const TextureOptions& Options() const { return _options; }

    /// The pixels of a colour texture.
    Bitmap Pixels() const { return _source(); }

    /// Replaces a block of a single-channel texture with `values`, row by row. Throws when it does not fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> values);
    std::span<const std::uint8_t> Values() const { return _values; }
    /// Goes up with every Write.
    int Revision() const { return _revision; }

private:
    Kind _kind;
    int _width;
    int _height;
    Source _source;
    TextureOptions _options;
    std::vector<std::uint8_t> _values;
    int _revision = 0;
};

} // namespace Platform
