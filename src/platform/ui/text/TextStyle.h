#pragma once

#include "platform/math/Color.h"

namespace Platform {

enum class Face { Body, Display };

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// Lengths are canvas units.
struct TextStyle {
    Face face = Face::Body;
    /// The height of the font's em square.
    float size = 28;
    /// Above 0, text that does not fit its rectangle shrinks, down to this size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    /// Breaks lines between words, or inside a word that is wider than the rectangle.
    bool wrap = true;
    /// Cuts text that still does not fit short with "…". Such text does not count as overflowing.
    bool ellipsis = false;
    /// How far the letters lean to the right for each unit of height.
    float slant = 0;
    /// From baseline to baseline, and between letters, in multiples of the size.
    float lineSpacing = 1.25f;
    float letterSpacing = 0;
    /// Thickens the letters on each side, in multiples of the size; 0.02 is bold.
    float weight = 0;
    /// Around the letters; up to an eighth of the size.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// When not zero, a copy of the text in the outline's colour lies behind it, moved by this much.
    Vec2 shadow{0};

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
