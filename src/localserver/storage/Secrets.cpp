/*
 * Makes random secrets and hashes text, both as lowercase hexadecimal.
 */
#include "localserver/storage/Secrets.h"

#include <array>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace LocalServer {

std::string NewSecret() {
    std::array<unsigned char, 24> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system has no randomness to give");
    // The 02 keeps a small byte's leading zero, so 0x0a gives "0a" and 24 bytes make 48 characters
    // whatever their values.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace LocalServer
