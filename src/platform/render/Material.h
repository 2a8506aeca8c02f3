#pragma once

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace Platform {

enum class Shading {
    /// Bands of sunlight over the ambient light.
    Toon,
    /// The colours as they are.
    Unlit
};

enum class Blending {
    Opaque,
    /// Drawn after everything opaque, far to near, without hiding what is drawn later.
    Alpha,
    /// As Alpha, but only ever brightens: glows and pools of light.
    Additive,
    /// As Alpha, but it does hide what is behind it: a solid that fades in or out by its tint's alpha.
    Fading
};

/// How a mesh is drawn. A small value that each renderer has its own copy of.
///
/// The cheapest surface is toon with no rim and no texture, which is lit once per vertex: use it for scenery. With a
/// rim the bands are cut per pixel, as rounded shapes need.
struct Material {
    Shading shading = Shading::Toon;
    Blending blending = Blending::Opaque;
    /// Multiplies the vertex colours.
    Color tint;
    /// Multiplies them too, when there is one.
    TexturePtr texture;
    Vec2 uvOffset{0};
    /// Added to each vertex's emissive amount.
    float emissive = 0;
    /// The strength of the rim light, 0..1.
    float rim = 0;
    /// The width of the ink outline in thousandths of the view's height. It thins with distance.
    float outline = 0;
    Color outlineColor = Color::Hex(0x171A2E);
    bool fog = true;
    bool doubleSided = false;
    /// Wins against a surface in the same plane: marks on the road.
    bool decal = false;
    /// Lower is drawn first. Give a large opaque surface that others cover (the ground) a higher one.
    int order = 0;
    /// The brightness of a hard highlight, 0..1: polished metal and lacquer.
    float gloss = 0;

    /// For whatever moves or can be touched: rim light and an ink outline.
    static Material Inked(float outline = 2) { return {.rim = 1, .outline = outline}; }
    static Material Glow(Color tint = {}) {
        return {.shading = Shading::Unlit, .blending = Blending::Additive, .tint = tint, .doubleSided = true};
    }
    static Material Translucent(Color tint = {}) {
        return {.shading = Shading::Unlit, .blending = Blending::Alpha, .tint = tint, .doubleSided = true};
    }
};

} // namespace Platform
