#pragma once

#include "tools/content/Text.h"

#include <array>

namespace Tessaro::Content {

/// One sprite as plain SVG. Lengths are canvas units.
struct SpriteDrawing {
    std::string path;
    float width = 0;
    float height = 0;
    /// Pixels to a canvas unit.
    float density = 1;
    /// The edges that slicing leaves unstretched: left, bottom, right, top.
    std::array<float, 4> border{};
    std::string markup;
};

struct SpriteSource {
    /// SVG definitions that every sprite may refer to.
    std::string definitions;
    std::vector<SpriteDrawing> sprites;
};

/// Expands the families, variables and shorthand elements that docs/content.md describes. `iconFolder` holds one SVG
/// file for each icon name.
SpriteSource ParseSpriteSource(const std::string& text, const Path& iconFolder);

} // namespace Tessaro::Content
