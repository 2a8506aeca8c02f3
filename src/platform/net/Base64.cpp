/*
 * Turns bytes into Base64 text and back with OpenSSL's block functions, which rely on the caller
 * for a large enough buffer. Decoding therefore checks the whole text first, and afterwards cuts
 * off the bytes that only padding stands for.
 */
#include "platform/net/Base64.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace Platform::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t GroupBytes = 3;
constexpr std::size_t GroupLetters = 4;
constexpr std::size_t MaxPadding = 2;

} // namespace

std::string Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 = 2 groups, so 8 letters. The closing
    // zero that OpenSSL adds lands on the string's own terminator.
    std::string text((bytes.size() + GroupBytes - 1) / GroupBytes * GroupLetters, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string Decode(std::string_view text) {
    // OpenSSL would accept blanks and padding in the middle, and counts the padding as data.
    const std::string_view letters = text.substr(0, text.find_last_not_of('=') + 1);
    // In a text of nothing but '=', npos + 1 wraps to 0, so all of it counts as padding.
    const std::size_t padding = text.size() - letters.size();
    if (text.size() % GroupLetters != 0 || padding > MaxPadding || letters.find_first_not_of(Alphabet) != letters.npos)
        throw std::invalid_argument("The text is not Base64");

    std::string bytes(text.size() / GroupLetters * GroupBytes, '\0');
    if (bytes.empty()) return bytes;
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    // "QQ==" fills 3 bytes, and its padding of 2 leaves 1.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Platform::Base64
