#pragma once

#include "platform/net/Aes.h"

namespace Tessaro::Network {

/// AES-128 under the key that game and server share. Failures throw std::exception.
class AesEncryptor {
public:
    using Vector = Platform::Aes::InitVector;

    /// The text whose first 16 bytes are the key. It is a build setting and is never stored.
    static const std::string& getApiKey();

    /// From Base64 to plain text, and back.
    static std::string DecryptIV(std::string_view encrypted, const Vector& vector);
    static std::string EncryptIV(std::string_view unencrypted, const Vector& vector);
};

/// The cipher of the login key: AesEncryptor with the zero vector.
class AesEncrypt {
public:
    static constexpr AesEncryptor::Vector vi{};

    static std::string Decrypt(std::string_view inputValue) { return AesEncryptor::DecryptIV(inputValue, vi); }
    static std::string Encrypt(std::string_view inputValue) { return AesEncryptor::EncryptIV(inputValue, vi); }
};

} // namespace Tessaro::Network
