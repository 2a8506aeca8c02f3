/*
 * Turns text into styled characters, fits them to the node's rectangle and draws them. A change of
 * text or style drops the cached layout and measurement, and they are made again when
 * PreferredSize, Layout or Build next needs them. Each cache holds one result, with the width or
 * box it was made for.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Placement.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/text/TextMesh.h"

namespace Platform {
namespace {

/// How far from a link's letters a touch still means it.
constexpr float LinkReach = 16;

} // namespace

Label::Label(std::string_view text, const TextStyle& style, Color color) : _style(style) {
    blocksTouches = false;
    SetColor(color);
    SetText(text);
}

void Label::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    ForgetLayout();
}

Vec2 Label::PreferredSize(float maxWidth) const {
    if (!_preferred || _preferred->maxWidth != maxWidth)
        _preferred = {maxWidth, TextLayout::Measure(Use<UiSystem>().GetFonts(), _styled, _style, maxWidth)};
    return _preferred->size;
}

const TextLayout& Label::Layout() const {
    return LayoutIn(Placement::Of(GetNode()).area.Size());
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    const Placement placement = Placement::Of(GetNode());
    const Vec2 point = placement.ToLocal(screenPoint) - placement.area.min;
    std::optional<std::string> link;
    float nearest = LinkReach;
    // The distance is measured to the nearest point of a character's box, so it is 0 inside. A
    // link letter 10 units away is taken and one 16 away is not; on a tie the earlier character
    // stays.
    for (const PlacedCharacter& character : Layout().characters) {
        const Vec2 topRight = character.pen + Vec2(character.Width(), character.size * 0.8f);
        const float distance = glm::distance(point, glm::clamp(point, character.pen, topRight));
        if (!character.look.link || distance >= nearest) continue;
        nearest = distance;
        link = _styled.links[*character.look.link];
    }
    return link;
}

void Label::Build(UiMesh& mesh, const Surface& surface) {
    // The whole text is laid out and only the drawing is cut short. A revealed count beyond the
    // end draws everything.
    const std::span characters = LayoutIn(surface.area.Size()).characters;
    TextMesh{Use<UiSystem>().GetFonts(), _style, GetColor().WithAlpha(1), surface.area.min, surface.restingPixel}.Build(
        mesh, characters.first(std::min(characters.size(), _revealed.value_or(characters.size()))));
}

void Label::Assign(std::string_view text, bool rich) {
    // The same string gives different characters as markup and as plain text, so both have to
    // match.
    if (text == _text && rich == _rich) return;
    _text = text;
    _rich = rich;
    _styled = rich ? StyledText::Rich(_text) : StyledText::Plain(_text);
    ForgetLayout();
}

void Label::ForgetLayout() {
    _layoutBox.reset();
    _preferred.reset();
    Invalidate();
}

const TextLayout& Label::LayoutIn(Vec2 box) const {
    // An empty _layoutBox differs from any box, which is how ForgetLayout forces a new fit.
    // References handed out earlier see the new contents.
    if (_layoutBox != box) _layout = TextLayout::Fit(Use<UiSystem>().GetFonts(), _styled, _style, box);
    _layoutBox = box;
    return _layout;
}

} // namespace Platform
