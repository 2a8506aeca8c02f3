#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/text/TextStyle.h"

#include <filesystem>
#include <memory>

namespace Platform {

struct FontFiles {
    std::filesystem::path body;
    std::filesystem::path display;
    /// For the characters that the other two lack or leave blank.
    std::filesystem::path fallback;

    /// The three that the content build packs into `folder`.
    static FontFiles In(const std::filesystem::path& folder);
};

/// One character of one font. Lengths are in multiples of the font size.
struct Glyph {
    int font = 0;
    unsigned index = 0;
    float advance = 0;
};

/// A glyph as a distance field, and where it lies from the pen's place on the baseline, in multiples of the size.
struct GlyphPicture {
    Sprite sprite;
    Rect bounds;
};

/// Measures characters, and draws them into atlases of distance fields the first time they are shown.
class Fonts {
public:
    /// How far a distance field reaches beyond a glyph's edge, in multiples of the size.
    static constexpr float Reach = 1.0f / 6;

    /// Throws when a file is not a font.
    explicit Fonts(const FontFiles& files);
    ~Fonts();

    /// A character that no font has is shown as a question mark.
    const Glyph& Find(Face face, char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// How far above the baseline the middle of a capital letter lies, in multiples of the size.
    float CapMiddle(Face face) const;
    /// Large text gets a finer field, which keeps its corners sharp. A blank has no sprite.
    const GlyphPicture& Picture(const Glyph& glyph, float pixelSize);

private:
    struct Library;
    std::unique_ptr<Library> _library;
};

} // namespace Platform
