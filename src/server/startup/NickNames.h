#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scripts::Utils {

/// Keeps ASCII letters and digits, Hangul, "_" and "-".
std::string FilterNickName(std::string_view text);

/// Gives the input field on its node the rules of a personal name, character by character.
class NickNameValidator : public Component {
public:
    /// The character to insert at `pos`, or 0 to refuse it.
    static char32_t Validate(std::u32string_view text, int pos, char32_t ch);

private:
    void OnCreate() override;
};

} // namespace Tessaro::Scripts::Utils
