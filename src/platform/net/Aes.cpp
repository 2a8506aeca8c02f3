/*
 * Encrypts and decrypts whole byte strings in one call through OpenSSL's EVP interface. Both
 * public functions share Transform and differ only in the direction they pass: it checks the key,
 * sets up a fresh context, feeds in the input, closes the last block and trims the output. Nothing
 * is kept between calls.
 */
#include "platform/net/Aes.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace Platform::Aes {
namespace {

// The values are those EVP_CipherInit_ex expects: 1 encrypts, 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Transform(Direction direction, std::string_view input, std::string_view key, const InitVector& vector) {
    if (key.size() < KeySize) throw std::invalid_argument("The AES key is shorter than 16 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    std::string output(input.size() + BlockSize, '\0');
    auto* const start = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    const bool done = cipher &&
                      EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, BytesOf(key), vector.data(),
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(cipher.get(), start, &body, BytesOf(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(cipher.get(), start + body, &tail);
    if (!done) {
        ERR_clear_error(); // A stale entry would be blamed on this thread's next TLS call.
        throw std::runtime_error("The AES data has a wrong length or padding");
    }
    // Decrypting 32 bytes that hold 20 gives a body of 16 and a tail of 4, so the 48 bytes
    // reserved shrink to 20.
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

} // namespace

std::string Encrypt(std::string_view plain, std::string_view key, const InitVector& vector) {
    return Transform(Direction::Encrypt, plain, key, vector);
}

std::string Decrypt(std::string_view cipher, std::string_view key, const InitVector& vector) {
    return Transform(Direction::Decrypt, cipher, key, vector);
}

} // namespace Platform::Aes
