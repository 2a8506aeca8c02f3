/*
 * Checks Base64 and AES against known texts in both directions and makes sure that malformed input
 * throws instead of yielding bytes.
 */
#include "platform/net/Aes.h"
#include "platform/net/Base64.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

constexpr std::string_view Key = "0123456789abcdef";

TEST(Base64, RoundTripsEveryKindOfPadding) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\0\xff\xfe\0"s, "AP/+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64, RefusesWhatIsNotBase64) {
    // Refused are missing or misplaced padding, text after padding, a space and the URL alphabet.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9 ", "Zm-_"})
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
}

TEST(Aes, MatchesAKnownCipherTextUnderTheFirstSixteenBytesOfTheKey) {
    EXPECT_EQ(Base64::Encode(Aes::Encrypt("login-key-01", Key, {})), "kNVgwLAmELShqVciRhvLMg==");
    EXPECT_EQ(Aes::Decrypt(Base64::Decode("kNVgwLAmELShqVciRhvLMg=="), "0123456789abcdef-and-more", {}),
              "login-key-01");
}

TEST(Aes, RefusesAShortKeyAWrongKeyAndACutText) {
    const std::string cipher = Aes::Encrypt("login-key-01", Key, {});
    EXPECT_THROW(Aes::Decrypt(cipher, Key.substr(1), {}), std::invalid_argument);
    EXPECT_THROW(Aes::Decrypt(cipher, "fedcba9876543210", {}), std::runtime_error);
    // Without its first byte the text is 15 bytes long and no longer a whole block of 16.
    EXPECT_THROW(Aes::Decrypt(cipher.substr(1), Key, {}), std::runtime_error);
}

} // namespace
} // namespace Platform
