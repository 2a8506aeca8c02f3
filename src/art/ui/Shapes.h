#pragma once

#include "art/ui/Kit.h"
#include "platform/ui/UiShape.h"

namespace Tessaro::Art::Kit {

/// Any UiShape, for what the kit has no word for. It fills.
View Shaped(std::string name, Color fill, ShapeStyle style);

/// The kit's slab: slanted, with an ink border.
inline ShapeStyle SlabStyle(float lip = 0) {
    constexpr float CornerRadius = 4;
    return {.slant = Slant, .radius = CornerRadius, .border = InkBorder, .borderColor = Palette::Ink, .lip = lip};
}

/// Ink on a bright fill, paper on a dark one.
constexpr Color InkFor(Color fill) {
    return 0.3f * fill.r + 0.6f * fill.g + 0.1f * fill.b > 0.56f ? Palette::Ink : Palette::Paper;
}

} // namespace Tessaro::Art::Kit
