/*
 * Loads three font files with FreeType and makes glyphs on demand. Find chooses the font and glyph
 * for a character and measures it; Picture turns that glyph into a distance field on an atlas
 * page. Both keep their results, so a glyph is measured or drawn once for each key. Drawing runs
 * the outline through the Flattener, measures the distances to its edges and packs the field into
 * the atlas of its grade. Measures are shares of the em, which makes them independent of the size
 * on screen.
 */
#include "platform/ui/text/Fonts.h"

#include "platform/ui/text/DistanceMap.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

// An index into `faces`, so it has to match the order in which the constructor opens the files.
constexpr int FallbackFont = 2;
constexpr int PageSize = 1024;
/// Pixels to the em of the two grades of field, and the size on screen from which the finer one is used.
constexpr float CoarseEm = 54;
constexpr float FineEm = 132;
constexpr float FineFromPixels = 64;

using LibraryHandle = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

LibraryHandle OpenLibrary() {
    FT_Library library = nullptr;
    // Throwing here and in OpenFace means that a Fonts object never exists without its library and
    // all three faces.
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
    return {library, FT_Done_FreeType};
}

FaceHandle OpenFace(FT_Library library, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error("Cannot read the font " + file.string());
    return {face, FT_Done_Face};
}

// These characters have no outline by nature, so an empty glyph is right for them and not a sign
// that the font lacks them.
bool IsBlank(char32_t character) {
    return character == U' ' || character == 0xA0 || character == 0x2009 || character == 0x3000;
}

/// Turns a glyph's curves into straight edges in pixels, y down.
class Flattener {
public:
    static std::vector<OutlineEdge> Flatten(FT_Outline& outline, float scale, Vec2 topLeft) {
        using Point = const FT_Vector*;
        static constexpr FT_Outline_Funcs Steps{
            .move_to = [](Point to, void* self) { return Self(self).MoveTo(*to); },
            .line_to = [](Point to, void* self) { return Self(self).CurveTo({*to}); },
            .conic_to =
                [](Point a, Point to, void* self) {
                    return Self(self).CurveTo({*a, *to});
                },
            .cubic_to =
                [](Point a, Point b, Point to, void* self) {
                    return Self(self).CurveTo({*a, *b, *to});
                }};
        Flattener flattener(scale, topLeft);
        FT_Outline_Decompose(&outline, &Steps, &flattener);
        return std::move(flattener._edges);
    }

private:
    Flattener(float scale, Vec2 topLeft) : _scale(scale), _topLeft(topLeft) {}
    static Flattener& Self(void* self) { return *static_cast<Flattener*>(self); }
    // Font outlines have y up and the field has its first row at the top, hence the flipped y.
    Vec2 InPixels(FT_Vector point) const { return {point.x * _scale - _topLeft.x, _topLeft.y - point.y * _scale}; }

    int MoveTo(FT_Vector point) {
        _pen = InPixels(point);
        // Zero tells FreeType to go on; any other value would end the decomposition.
        return 0;
    }

    int CurveTo(std::initializer_list<FT_Vector> controls) {
        // The pen is the first control point, so the number of `controls` is also the degree: 1
        // for a line, 2 for a conic and 3 for a cubic curve.
        std::array<Vec2, 4> points{_pen};
        std::ranges::transform(controls, points.begin() + 1, [this](FT_Vector point) { return InPixels(point); });
        const size_t degree = controls.size();
        const float length = glm::distance(_pen, points[degree]);
        // The pieces grow with the root of the chord, which keeps large curves smooth without many
        // edges: a curve with a chord of 30 pixels gets 7.
        const int pieces = degree == 1 ? 1 : 1 + static_cast<int>(std::sqrt(length) * 1.2f);
        for (int piece = 1; piece <= pieces; ++piece) {
            // The last piece ends on the given point itself and not on a computed one, so rounding
            // cannot open the contour. The winding relies on closed contours.
            const Vec2 next = piece == pieces ? points[degree] : PointOn(points, degree, 1.0f * piece / pieces);
            _edges.push_back({std::exchange(_pen, next), next});
        }
        return 0;
    }

    static Vec2 PointOn(std::array<Vec2, 4> points, size_t degree, float t) {
        // Blends neighbouring points until one is left, which is the point on the curve. `points`
        // is a copy because this overwrites it.
        for (; degree > 0; --degree)
            for (size_t i = 0; i < degree; ++i)
                points[i] = Lerp(points[i], points[i + 1], t);
        return points[0];
    }

    float _scale;
    Vec2 _topLeft;
    Vec2 _pen{0};
    std::vector<OutlineEdge> _edges;
};

/// Packs fields into rows, and opens another page when one is full.
class GlyphAtlas {
public:
    Sprite Add(glm::ivec2 size, std::span<const std::uint8_t> values) {
        // A field 40 wide at x 1000 does not fit: with a row height of 70 at y 140, the next place
        // becomes (0, 210) and the new row starts with no height.
        if (_next.x + size.x > PageSize) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
        // Also true for the very first field, as there is no page yet. Sprites made earlier go on
        // referring to the page they were written to.
        if (!_page || _next.y + size.y > PageSize) {
            _page = Texture::SingleChannel(PageSize, PageSize);
            _next = {0, 0};
            _rowHeight = 0;
        }
        _page->Write(_next.x, _next.y, size.x, size.y, values);
        const Sprite sprite{.texture = _page, .region = {_next, _next + size}};
        _next.x += size.x;
        _rowHeight = std::max(_rowHeight, size.y);
        return sprite;
    }

private:
    std::shared_ptr<Texture> _page;
    glm::ivec2 _next{0};
    int _rowHeight = 0;
};

} // namespace

FontFiles FontFiles::In(const std::filesystem::path& folder) {
    return {folder / "body.ttf", folder / "display.ttf", folder / "fallback.ttf"};
}

struct Fonts::Library {
    // Declared before `faces` so that it is destroyed after them: FreeType has to outlive the
    // faces opened from it.
    LibraryHandle freeType = OpenLibrary();
    /// In the order of Face, then the fallback.
    std::vector<FaceHandle> faces;
    std::array<float, 2> capMiddles{};
    // A map keeps its entries in place when it grows, so the references that Find and Picture
    // return stay valid.
    std::map<std::pair<Face, char32_t>, Glyph> glyphs;
    std::map<std::tuple<int, unsigned, bool>, GlyphPicture> pictures;
    /// The coarse and the fine one.
    std::array<GlyphAtlas, 2> atlases;

    float UnitsToEm(int font) const { return 1.0f / faces[font]->units_per_EM; }

    /// The glyph in the font's own units; valid until the next call.
    FT_GlyphSlot Load(int font, unsigned index) const {
        return FT_Load_Glyph(faces[font].get(), index, FT_LOAD_NO_SCALE) == 0 ? faces[font]->glyph : nullptr;
    }

    std::optional<Glyph> Measure(int font, char32_t character) const {
        // FreeType returns index 0 for a character that the font does not have.
        const unsigned index = FT_Get_Char_Index(faces[font].get(), character);
        const FT_GlyphSlot slot = index != 0 ? Load(font, index) : nullptr;
        // Some fonts list every Hangul syllable but leave the rare ones empty.
        if (!slot || (slot->outline.n_points < 3 && !IsBlank(character))) return std::nullopt;
        return Glyph{font, index, slot->metrics.horiAdvance * UnitsToEm(font)};
    }

    GlyphPicture Draw(const Glyph& glyph, bool fine) {
        const FT_GlyphSlot slot = Load(glyph.font, glyph.index);
        if (!slot || slot->outline.n_points < 3) return {};

        const float em = fine ? FineEm : CoarseEm;
        const float scale = em * UnitsToEm(glyph.font);
        const float reach = Reach * em;
        FT_BBox box;
        // This box encloses the control points and not just the curve, so it may be somewhat large
        // but never cuts the outline.
        FT_Outline_Get_CBox(&slot->outline, &box);
        // The reach is added on all sides so that the field can fade out fully. Rounding outward
        // to whole pixels makes the size exact and keeps the field aligned with `low` and `high`,
        // which also become the picture's bounds in ems.
        const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) * scale - reach);
        const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) * scale + reach);
        const glm::ivec2 size = high - low;
        const auto outline = Flattener::Flatten(slot->outline, scale, {low.x, high.y});
        return {atlases[fine].Add(size, MeasureDistances(outline, size, reach)), {low / em, high / em}};
    }
};

Fonts::Fonts(const FontFiles& files) : _library(std::make_unique<Library>()) {
    for (const auto& file : {files.body, files.display, files.fallback})
        _library->faces.push_back(OpenFace(_library->freeType.get(), file));
    // Find needs the faces, so this follows the loop that opens them. The middle of the capital is
    // its top less half its height: a top and height of 1400 in a font of 2000 units give 700 /
    // 2000 = 0.35.
    for (const Face face : {Face::Body, Face::Display}) {
        const Glyph& capital = Find(face, U'H');
        if (const FT_GlyphSlot slot = _library->Load(capital.font, capital.index))
            _library->capMiddles[static_cast<int>(face)] =
                (slot->metrics.horiBearingY - slot->metrics.height / 2) * _library->UnitsToEm(capital.font);
    }
}

Fonts::~Fonts() = default;

const Glyph& Fonts::Find(Face face, char32_t character) {
    const auto [entry, isNew] = _library->glyphs.try_emplace({face, character});
    if (isNew) {
        const int font = static_cast<int>(face);
        auto glyph = _library->Measure(font, character);
        // The fallback font is asked before a replacement is chosen. After that a blank becomes a
        // plain space and anything else a question mark, both from the requested face; if even
        // that fails, the glyph stays a default one.
        if (!glyph) glyph = _library->Measure(FallbackFont, character);
        if (!glyph) glyph = _library->Measure(font, IsBlank(character) ? U' ' : U'?');
        entry->second = glyph.value_or(Glyph{});
    }
    return entry->second;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) const {
    // Indices have meaning within one font, so a pair from two fonts has no kerning to look up.
    if (left.font != right.font) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(_library->faces[left.font].get(), left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return kerning.x * _library->UnitsToEm(left.font);
}

float Fonts::CapMiddle(Face face) const {
    return _library->capMiddles[static_cast<int>(face)];
}

const GlyphPicture& Fonts::Picture(const Glyph& glyph, float pixelSize) {
    const bool fine = pixelSize >= FineFromPixels;
    // The grade is part of the key, so a glyph shown both at 20 and at 64 pixels gets a coarse and
    // a fine picture.
    const auto [entry, isNew] = _library->pictures.try_emplace({glyph.font, glyph.index, fine});
    if (isNew) entry->second = _library->Draw(glyph, fine);
    return entry->second;
}

} // namespace Platform
