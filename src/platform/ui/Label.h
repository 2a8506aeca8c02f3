#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/text/TextLayout.h"

namespace Platform {

/// Text in a rectangle. A single line needs a rectangle as high as its font size.
class Label final : public Graphic {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {}, Color color = {});

    /// As it was set, markup included.
    const std::string& Text() const { return _text; }
    /// Shown letter for letter, so it is safe for text from the server or the player.
    void SetText(std::string_view text) { Assign(text, false); }
    /// Only for the game's own texts; see StyledText::Rich for the tags.
    void SetRichText(std::string_view markup) { Assign(markup, true); }
    /// What a reader sees.
    std::string ShownText() const { return _styled.ToString(); }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// In code points.
    size_t Length() const { return _styled.characters.size(); }
    /// Draws only the first characters, each where it will finally stand; none draws all.
    void SetRevealed(std::optional<size_t> count) { Change(_revealed, count); }

    /// The room that the text takes at its full size when it may be `maxWidth` wide. TextFit sizes a rectangle to it.
    Vec2 PreferredSize(float maxWidth = std::numeric_limits<float>::max()) const;
    /// The text as it lies in the rectangle now.
    const TextLayout& Layout() const;
    /// Whether the text leaves its rectangle, even after shrinking.
    bool Overflows() const { return Layout().overflows; }
    /// The id of the link at or close to that point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

private:
    struct Measurement {
        float maxWidth = 0;
        Vec2 size{0};
    };

    void Build(UiMesh& mesh, const Surface& surface) override;
    bool SnapsToPixels() const override { return true; }
    void Assign(std::string_view text, bool rich);
    void ForgetLayout();
    const TextLayout& LayoutIn(Vec2 box) const;

    std::string _text;
    bool _rich = false;
    StyledText _styled;
    TextStyle _style;
    std::optional<size_t> _revealed;

    mutable TextLayout _layout;
    mutable std::optional<Vec2> _layoutBox;
    mutable std::optional<Measurement> _preferred;
};

} // namespace Platform
