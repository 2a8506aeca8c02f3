#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace Platform {

/// A part of a texture. A small value: copy it freely. It tests false when there is no picture.
struct Sprite {
    TexturePtr texture;
    /// In the texture's pixels, from its top left corner.
    Rect region;
    /// The frame that keeps its size when the sprite is sliced, in canvas units.
    Insets border;
    /// In canvas units.
    Vec2 nativeSize{0};

    /// All of `texture`, drawn with `pixelsPerUnit` of its pixels to a canvas unit.
    static Sprite Whole(TexturePtr texture, float pixelsPerUnit = 1) {
        const Vec2 size = texture->Size();
        return {.texture = std::move(texture), .region = {Vec2(0), size}, .nativeSize = size / pixelsPerUnit};
    }

    /// The texture coordinate of a point of the picture: (0, 0) is its bottom left corner, (1, 1) its top right.
    Vec2 UvAt(Vec2 point) const { return (region.min + Vec2(point.x, 1 - point.y) * region.Size()) / texture->Size(); }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace Platform
