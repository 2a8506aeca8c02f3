/*
 * Turns plain or marked-up UTF-8 text into a list of characters that each carry their own look. A
 * reader holds the current look: a tag changes it, and text appended afterwards takes a copy, so
 * tags and text must be handled in the order in which they stand. Links are kept in a list beside
 * the characters, which refer to them by index.
 */
#include "platform/ui/text/StyledText.h"

#include "platform/input/Utf8.h"

#include <charconv>

namespace Platform {
namespace {

// The whole of `digits` must be used up, so "12a" in base 10, an empty string or a number beyond
// 32 bits gives none.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    const auto bits = value.starts_with('#') ? ParseNumber(value.substr(1), 16) : std::nullopt;
    // The length counts the '#': "#ff8000" has 7 characters. "#ff800080" has 9, and its last byte,
    // 0x80, becomes an alpha of 128 / 255, about 0.5.
    if (bits && value.size() == 7) return Color::Hex(*bits);
    if (bits && value.size() == 9) return Color::Hex(*bits >> 8, (*bits & 0xFF) / 255.0f);
    return std::nullopt;
}

std::optional<float> ParsePercent(std::string_view value) {
    const auto percent = value.ends_with('%') ? ParseNumber(value.substr(0, value.size() - 1), 10) : std::nullopt;
    return percent ? std::optional(*percent / 100.0f) : std::nullopt;
}

class MarkupReader {
public:
    StyledText result;

    void Append(std::string_view text) {
        // The innermost open colour wins. Once the stack is empty, the look goes back to none and
        // the label's own colour applies.
        _look.color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        for (const char32_t code : DecodeUtf8(text)) {
            _look.code = code == U'\t' ? U' ' : code;
            // Other control characters are dropped, so a carriage return before a line feed does
            // not add a character.
            if (_look.code >= U' ' || code == U'\n') result.characters.push_back(_look);
        }
    }

    /// `tag` is what stands between the brackets; false when it is no tag.
    bool Apply(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != tag.npos)
            return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));

        // Bold, underline, size and link do not nest: one closing tag ends them, however often
        // they were opened. Only colours are stacked.
        if (tag == "br")
            Append("\n");
        else if (tag == "b" || tag == "/b")
            _look.bold = tag == "b";
        else if (tag == "u" || tag == "/u")
            _look.underlined = tag == "u";
        else if (tag == "/size")
            _look.scale = 1;
        else if (tag == "/link")
            _look.link.reset();
        else if (tag != "/color")
            return false;
        else if (!_colors.empty())
            _colors.pop_back();
        return true;
    }

private:
    static std::string_view Unquoted(std::string_view value) {
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (const auto color = ParseColor(value); color && name == "color") {
            _colors.push_back(*color);
        } else if (const auto scale = ParsePercent(value); scale && name == "size") {
            _look.scale = *scale;
        } else if (name == "link") {
            // The index is taken before the link is added, so the first link gets 0.
            _look.link = result.links.size();
            result.links.emplace_back(value);
        } else {
            // A known name with a value that does not parse ends here too, so `<size=big>` stays
            // visible as text.
            return false;
        }
        return true;
    }

    StyledCharacter _look;
    std::vector<Color> _colors;
};

} // namespace

StyledText StyledText::Plain(std::string_view text) {
    MarkupReader reader;
    reader.Append(text);
    return std::move(reader.result);
}

StyledText StyledText::Rich(std::string_view markup) {
    MarkupReader reader;
    // After a '<' that starts no tag, only that one character is written and the search goes on
    // right behind it. In "a < b <b>c" the first bracket becomes text and the later `<b>` still
    // works.
    for (size_t open = markup.find('<'); open != markup.npos; open = markup.find('<')) {
        reader.Append(markup.substr(0, open));
        markup.remove_prefix(open + 1);
        const size_t close = markup.find('>');
        if (close != markup.npos && reader.Apply(markup.substr(0, close)))
            markup.remove_prefix(close + 1);
        else
            reader.Append("<");
    }
    reader.Append(markup);
    return std::move(reader.result);
}

std::string StyledText::ToString() const {
    std::u32string codes;
    for (const StyledCharacter& character : characters)
        codes += character.code;
    return EncodeUtf8(codes);
}

} // namespace Platform
