/*
 * Breaks styled text into lines, shrinks it to fit a box and places each character. The typesetter
 * measures all characters once, as a single line; a trial size then only breaks that line anew and
 * multiplies. Lines must be broken before the extent is asked for or text is cut or placed,
 * because those steps read the lines and the size that the breaking left behind. Heights count
 * upwards from the bottom of the box, so later lines have lower baselines.
 */
#include "platform/ui/text/TextLayout.h"

namespace Platform {
namespace {

/// Keeps rounding from breaking a line in a box that was sized to it.
constexpr float Tolerance = 0.5f;
// From a size of 28, the next ones tried are 26.88 and about 25.8.
constexpr float ShrinkStep = 0.96f;

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\n' || code == 0x3000;
}

/// Chinese and Japanese are written without blanks; Korean has them and breaks at them.
bool AllowsBreakAfter(char32_t code) {
    return IsSpace(code) || code == U'-' || (code >= 0x3001 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF);
}

/// Works in multiples of the font size, so that one measuring serves every size that is tried.
class Typesetter {
public:
    Typesetter(Fonts& fonts, const StyledText& text, const TextStyle& style) : _fonts(fonts), _style(style) {
        for (const StyledCharacter& character : text.characters)
            Append(character);
    }

    void BreakLines(float size, float width) {
        _size = size;
        _lines.clear();
        _splitsWord = false;
        // EndOfLine returns more than `begin` whenever items are left, which is what ends this
        // loop.
        for (size_t begin = 0; begin < _items.size(); begin = _lines.back().end)
            _lines.push_back({begin, EndOfLine(begin, width)});
    }

    Vec2 Extent() const {
        float width = 0;
        for (const Line& line : _lines)
            width = std::max(width, Width(line));
        return {width, _lines.empty() ? 0 : Height(_lines.size())};
    }

    bool Fits(Vec2 box) const { return glm::all(glm::lessThanEqual(Extent(), box + Tolerance)); }
    bool SplitsWord() const { return _splitsWord; }
    float Size() const { return _size; }

    // Keeps the lines that fit and ends the last of them with dots. At size 20 with a spacing of
    // 1.25, a box 50 high keeps two lines, as they take 45 and three would take 70. A line that is
    // too wide is the last one kept, since the text has to be cut there. One line stays even in a
    // box that is too low.
    void CutShort(Vec2 box) {
        size_t kept = 1;
        while (kept < _lines.size() && Height(kept + 1) <= box.y + Tolerance &&
               Width(_lines[kept - 1]) <= box.x + Tolerance)
            ++kept;
        _lines.resize(kept);

        Line& last = _lines.back();
        StyledCharacter dots = _items[last.end - 1].look;
        dots.code = U'…';
        const float room = box.x - _fonts.Find(_style.face, dots.code).advance * dots.scale * _size;
        // Blanks go as well, so that the dots stand right behind a word.
        while (last.end > last.begin && (IsSpace(_items[last.end - 1].look.code) || Width(last) > room))
            --last.end;
        // The old value of `end` drops everything behind the cut, and the raised one already
        // covers the dots, which Append puts at that index.
        _items.resize(last.end++);
        Append(dots);
    }

    std::vector<PlacedCharacter> Place(Vec2 box) const {
        // Relies on the order of TextAnchor: 0, 1 or 2 halves of the free height go above the
        // text. For text 40 high in a box of 100, the top lies at 100, 70 or 40. TextAlign works
        // the same way below.
        const float top = box.y - (box.y - Extent().y) * static_cast<int>(_style.anchor) / 2;
        // The middle of a line is half a size below its top, and the capitals' middle belongs
        // there. With a CapMiddle of 0.35 and a size of 20, the baseline lies 17 below the top.
        float baseline = top - _size * (0.5f + _fonts.CapMiddle(_style.face));
        std::vector<PlacedCharacter> placed;
        for (const Line& line : _lines) {
            const float left = (box.x - Width(line)) * static_cast<int>(_style.align) / 2;
            for (size_t i = line.begin; i < line.end; ++i) {
                const Item& item = _items[i];
                const Vec2 pen{left + (item.start - _items[line.begin].start) * _size, baseline};
                placed.push_back({item.look, item.glyph, pen, item.look.scale * _size});
            }
            baseline -= _size * _style.lineSpacing;
        }
        return placed;
    }

private:
    /// A character, and where it would lie if all the text were one line.
    struct Item {
        StyledCharacter look;
        Glyph glyph;
        float start = 0;
        float end = 0;
    };

    // The items from `begin` up to, but not including, `end`. The blank or line break that ends a
    // line still belongs to it.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
    };

    void Append(const StyledCharacter& look) {
        // A line break is measured as a blank but keeps its own item, so that items and characters
        // match one to one.
        const Glyph& glyph = _fonts.Find(_style.face, look.code == U'\n' ? U' ' : look.code);
        float start = 0;
        if (!_items.empty())
            start =
                _items.back().end + (_fonts.Kerning(_items.back().glyph, glyph) + _style.letterSpacing) * look.scale;
        _items.push_back({look, glyph, start, start + glyph.advance * look.scale});
    }

    // Returns the index behind the line's last character. If four equal letters fit, "aa bbb"
    // overflows at its second b and is cut at the last break, index 3. Blanks may hang over the
    // edge, and the first character is taken even if it is too wide, or the line would be empty.
    size_t EndOfLine(size_t begin, float width) {
        size_t lastBreak = begin;
        for (size_t i = begin; i < _items.size(); ++i) {
            const char32_t code = _items[i].look.code;
            if (code == U'\n') return i + 1;
            if (_style.wrap && i > begin && !IsSpace(code) && Width({begin, i + 1}) > width + Tolerance) {
                // No break has come up since `begin`, so the word itself is cut before `i`. One
                // such cut in any line makes Fit try a smaller size.
                _splitsWord |= lastBreak == begin;
                return lastBreak == begin ? i : lastBreak;
            }
            if (AllowsBreakAfter(code)) lastBreak = i + 1;
        }
        return _items.size();
    }

    /// Blanks at the end do not count.
    float Width(Line line) const {
        while (line.end > line.begin && IsSpace(_items[line.end - 1].look.code))
            --line.end;
        return line.end == line.begin ? 0 : (_items[line.end - 1].end - _items[line.begin].start) * _size;
    }

    // Needs at least one line, because `lines - 1` is unsigned; Extent handles none by itself.
    float Height(size_t lines) const { return _size * (1 + (lines - 1) * _style.lineSpacing); }

    Fonts& _fonts;
    const TextStyle& _style;
    std::vector<Item> _items;
    std::vector<Line> _lines;
    float _size = 0;
    bool _splitsWord = false;
};

} // namespace

TextLayout TextLayout::Fit(Fonts& fonts, const StyledText& text, const TextStyle& style, Vec2 box) {
    // Everything below can count on at least one item, which CutShort needs for the look of its
    // dots.
    if (text.characters.empty()) return {.fontSize = style.size};

    Typesetter setter(fonts, text, style);
    setter.BreakLines(style.size, box.x);
    // The last step is held at exactly `minSize`, which ends the loop even if the text still does
    // not fit.
    while (style.minSize > 0 && setter.Size() > style.minSize && (!setter.Fits(box) || setter.SplitsWord()))
        setter.BreakLines(std::max(setter.Size() * ShrinkStep, style.minSize), box.x);

    // Only too many characters are cut: a box too low for even one line is no reason.
    if (style.ellipsis && !setter.Fits({box.x, std::max(box.y, setter.Size())})) setter.CutShort(box);
    return {setter.Place(box), setter.Extent(), setter.Size(), !setter.Fits(box)};
}

Vec2 TextLayout::Measure(Fonts& fonts, const StyledText& text, const TextStyle& style, float width) {
    Typesetter setter(fonts, text, style);
    setter.BreakLines(style.size, width);
    return setter.Extent();
}

} // namespace Platform
