/*
 * Turns placed characters into textured fans and underline quads on a UI mesh. Build goes over the
 * characters once for each layer, and the order of these passes decides what covers what. One
 * distance field serves a letter, its bold form, its outline and its shadow; only the weight and
 * the colour differ.
 */
#include "platform/ui/text/TextMesh.h"

namespace Platform {
namespace {

// In multiples of the font size.
constexpr float BoldWeight = 0.02f;
constexpr float UnderlineDrop = 0.14f;
constexpr float UnderlineWidth = 0.06f;
/// The last of the field's reach is left for smoothing the edge.
constexpr float MaxSpread = Fonts::Reach * 0.85f;

} // namespace

void TextMesh::Build(UiMesh& mesh, std::span<const PlacedCharacter> characters) const {
    // Dividing by the style's size makes the outline relative, so it gets thinner along with text
    // that was shrunk.
    const auto addOutlines = [&](Vec2 shift) {
        for (const PlacedCharacter& character : characters)
            AddLetter(mesh, character, shift, style.outline / style.size, style.outlineColor);
    };
    if (style.shadow != Vec2(0)) addOutlines(style.shadow);
    if (style.outline > 0) addOutlines(Vec2(0));

    for (const PlacedCharacter& character : characters)
        AddLetter(mesh, character, Vec2(0), 0, character.look.color.value_or(color));
    for (const PlacedCharacter& character : characters)
        if (character.look.underlined) AddUnderline(mesh, character, character.look.color.value_or(color));
}

void TextMesh::AddLetter(UiMesh& mesh, const PlacedCharacter& character, Vec2 shift, float spread, Color ink) const {
    const auto& [sprite, bounds] = fonts.Picture(character.glyph, character.size / pixel);
    if (!sprite || character.size <= 0) return;
    spread = std::min(spread + style.weight + (character.look.bold ? BoldWeight : 0), MaxSpread);

    // The part of the field that stays clear is not drawn at all.
    const float unused = std::max(Fonts::Reach - spread - 1.5f * pixel / character.size, 0.0f);
    const Vec2 pen = PenOf(character) + shift;
    const float middle = fonts.CapMiddle(style.face);
    const auto vertex = [&](float x, float y) {
        const Vec2 point = glm::mix(bounds.min + unused, bounds.max - unused, Vec2(x, y));
        // Leaning around the middle of the capitals keeps slanted text centred. The texture place
        // below comes from the point before it leans, so the picture leans with the quad.
        const Vec2 leant{point.x + (point.y - middle) * style.slant, point.y};
        return PaintVertex{pen + leant * character.size, sprite.UvAt((point - bounds.min) / bounds.Size()), ink};
    };
    // A spread of the full Reach would give a weight of 0.5; MaxSpread holds it to 0.425.
    mesh.With({.texture = sprite.texture, .field = DistanceField{.weight = spread / (2 * Fonts::Reach)}})
        .AddFan(std::array{vertex(0, 0), vertex(0, 1), vertex(1, 1), vertex(1, 0)});
}

void TextMesh::AddUnderline(UiMesh& mesh, const PlacedCharacter& character, Color ink) const {
    // The letter spacing is included so that the lines under neighbouring letters join. The height
    // is rounded up to whole pixels: 1.2 becomes 2, and a thin line never vanishes.
    const Vec2 size{character.Width() + style.letterSpacing * character.size,
                    std::ceil(UnderlineWidth * character.size / pixel) * pixel};
    const Vec2 start = PenOf(character) - Vec2(0, UnderlineDrop * character.size + size.y);
    mesh.With({}).AddQuad(Rect::FromSize(start, size), Vec2(0), Vec2(0), ink);
}

Vec2 TextMesh::PenOf(const PlacedCharacter& character) const {
    // A baseline between two rows of pixels would blur the foot of every letter.
    const Vec2 pen = corner + character.pen;
    // Only the height is rounded; rounding across would make the gaps between letters uneven.
    return {pen.x, std::round(pen.y / pixel) * pixel};
}

} // namespace Platform
