/*
 * Converts between UTF-8 and code points. Decoding accepts any bytes: each malformed sequence
 * becomes a replacement character and reading goes on, since TakeCodePoint consumes at least one
 * byte per call.
 */
#include "platform/input/Utf8.h"

#include <array>
#include <bit>

namespace Platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCodePoint = 0x10FFFF;
/// By the number of bytes in the sequence.
constexpr std::array<char32_t, 5> SmallestCodePoint{0, 0, 0x80, 0x800, 0x10000};

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the sequence's length; a single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is left in place to start the next character: C3 41 gives a
        // replacement and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Rejects overlong forms, such as C0 80 for 0.
    return codePoint < SmallestCodePoint[length] || codePoint > LastCodePoint || surrogate ? Replacement : codePoint;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        int length = 4;
        while (codePoint < SmallestCodePoint[length])
            --length;
        // The cast keeps the low byte, C0 for length 2, so U+00E9 becomes C3 A9.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadMark | codePoint >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i)
            text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    }
    return text;
}

} // namespace Platform
