#pragma once

#include "platform/ui/text/Fonts.h"
#include "platform/ui/text/StyledText.h"

namespace Platform {

struct PlacedCharacter {
    StyledCharacter look;
    Glyph glyph;
    /// On the baseline, from the box's lower left corner.
    Vec2 pen{0};
    float size = 0;

    float Width() const { return glyph.advance * size; }
};

/// Text broken into lines and placed in a box. A line is as high as the font size, with its capitals in the middle.
struct TextLayout {
    /// One for each character of the text, blanks and line breaks included, unless an ellipsis cut it short.
    std::vector<PlacedCharacter> characters;
    /// The room that the lines take.
    Vec2 extent{0};
    /// After shrinking.
    float fontSize = 0;
    bool overflows = false;

    static TextLayout Fit(Fonts& fonts, const StyledText& text, const TextStyle& style, Vec2 box);
    /// The room that the text takes at its full size, wrapped at `width` if the style wraps.
    static Vec2 Measure(Fonts& fonts, const StyledText& text, const TextStyle& style, float width);
};

} // namespace Platform
