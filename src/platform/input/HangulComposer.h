#pragma once

#include <string>

namespace Platform {

/// Joins Hangul letters (compatibility jamo) into syllables as they are typed, for machines with no input method.
class HangulComposer {
public:
    /// The letter on that key of the two-set Korean keyboard; any other character is returned as it is.
    static char32_t LetterOnKey(char32_t latin);

    /// Takes any character and returns the text that is now final.
    std::u32string Type(char32_t character);
    /// Takes back the last letter of the open syllable; false when none is open.
    bool Backspace();
    /// Closes the open syllable and returns it.
    std::u32string Finish();
    /// The open syllable: no character or one.
    std::u32string Pending() const;

private:
    std::u32string _letters;
};

} // namespace Platform
