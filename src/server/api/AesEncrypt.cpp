#include "server/api/AesEncrypt.h"

#include "platform/core/Application.h"
#include "platform/net/Base64.h"

namespace Tessaro::Network {

using namespace Platform;

const std::string& AesEncryptor::getApiKey() {
    return Use<Application>().Settings.apiKey;
}

std::string AesEncryptor::DecryptIV(std::string_view encrypted, const Vector& vector) {
    return Aes::Decrypt(Base64::Decode(encrypted), getApiKey(), vector);
}

std::string AesEncryptor::EncryptIV(std::string_view unencrypted, const Vector& vector) {
    return Base64::Encode(Aes::Encrypt(unencrypted, getApiKey(), vector));
}

} // namespace Tessaro::Network
