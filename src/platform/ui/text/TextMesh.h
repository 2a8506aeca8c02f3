#pragma once

#include "platform/ui/UiMesh.h"
#include "platform/ui/text/TextLayout.h"

namespace Platform {

/// Draws placed characters: first every shadow, then every outline, then the letters, so that no letter is cut into
/// by its neighbour's outline.
struct TextMesh {
    Fonts& fonts;
    const TextStyle& style;
    Color color;
    /// The lower left corner of the box that the characters were placed in.
    Vec2 corner{0};
    /// The side of a screen pixel.
    float pixel = 1;

    void Build(UiMesh& mesh, std::span<const PlacedCharacter> characters) const;

private:
    /// `spread` thickens the letter, in multiples of its size.
    void AddLetter(UiMesh& mesh, const PlacedCharacter& character, Vec2 shift, float spread, Color ink) const;
    void AddUnderline(UiMesh& mesh, const PlacedCharacter& character, Color ink) const;
    Vec2 PenOf(const PlacedCharacter& character) const;
};

} // namespace Platform
