#pragma once

#include <array>
#include <string>
#include <string_view>

/// AES-128 in CBC mode with PKCS#7 padding. Bytes are held in strings. The key is the first 16 bytes of `key`; a
/// shorter one throws std::invalid_argument.
namespace Platform::Aes {

constexpr std::size_t KeySize = 16;
constexpr std::size_t BlockSize = 16;

using InitVector = std::array<unsigned char, BlockSize>;

std::string Encrypt(std::string_view plain, std::string_view key, const InitVector& vector);

/// Throws std::runtime_error when the length or the padding is wrong, as it nearly always is under a wrong key.
std::string Decrypt(std::string_view cipher, std::string_view key, const InitVector& vector);

} // namespace Platform::Aes
