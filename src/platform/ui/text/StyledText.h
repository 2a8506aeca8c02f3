#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct StyledCharacter {
    char32_t code = 0;
    /// None takes the label's colour.
    std::optional<Color> color;
    /// Of the label's size.
    float scale = 1;
    bool bold = false;
    bool underlined = false;
    /// A place in StyledText::links.
    std::optional<size_t> link;
};

/// Text taken apart into characters, each with its look.
struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    static StyledText Plain(std::string_view text);
    /// Reads `<color=#rrggbb>` (or `#rrggbbaa`), `<size=80%>`, `<b>`, `<u>`, `<link=id>`, their closing tags and
    /// `<br>`. Values may be quoted, tags need not be closed, and anything else in angle brackets is text.
    static StyledText Rich(std::string_view markup);

    /// Without any markup.
    std::string ToString() const;
};

} // namespace Platform
