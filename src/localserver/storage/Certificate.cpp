/*
 * Supplies the server's certificate and key from two PEM files. LoadOrCreate tests the pair on
 * disk; if that fails, Create makes a key, lets SelfSign build a certificate around it and stores
 * both through WritePem. Either way the certificate's text is then read back from its file. An
 * OpenSSL failure while making a pair ends in the exception from Check, while one during the test
 * only leads to a new pair.
 */
#include "localserver/storage/Certificate.h"

#include "localserver/storage/Files.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace LocalServer {
namespace {

// An integral_constant converts to the function pointer that it wraps, so it can serve as a
// deleter without any state.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Cert = Owned<X509, X509_free>;
using Stream = Owned<BIO, BIO_free>;

constexpr int ValidDaysBefore = 30; ///< Leaves room for a clock that is put back.
constexpr int ValidDaysAfter = 3650;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot make the server's certificate");
}

// A missing file gives a null stream and damaged PEM a null object; both end as false, not as an
// exception. X509_cmp_current_time returns 0 on an error, which the strict comparisons also count
// as unusable.
bool IsUsable(const Certificate& pair) {
    const Stream certStream(BIO_new_file(pair.file.c_str(), "r"));
    const Stream keyStream(BIO_new_file(pair.keyFile.c_str(), "r"));
    const Cert cert(certStream ? PEM_read_bio_X509(certStream.get(), nullptr, nullptr, nullptr) : nullptr);
    const Key key(keyStream ? PEM_read_bio_PrivateKey(keyStream.get(), nullptr, nullptr, nullptr) : nullptr);
    const bool usable = cert && key && X509_check_private_key(cert.get(), key.get()) == 1 &&
                        X509_cmp_current_time(X509_get0_notBefore(cert.get())) < 0 &&
                        X509_cmp_current_time(X509_get0_notAfter(cert.get())) > 0;
    // Failed reads leave entries in this thread's OpenSSL error queue, where a later call could
    // take them for its own.
    ERR_clear_error();
    return usable;
}

void AddExtension(X509* cert, int id, const char* value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value));
    // X509_add_ext stores a copy, so this function still frees its own extension. The -1 appends.
    Check(extension && X509_add_ext(cert, extension.get(), -1));
}

Cert SelfSign(EVP_PKEY* key) {
    Cert cert(X509_new());
    Check(cert && X509_set_version(cert.get(), X509_VERSION_3) && X509_set_pubkey(cert.get(), key));
    Check(ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1));
    // The null time means now, so the certificate runs from 30 days ago to 3650 days ahead.
    Check(X509_time_adj_ex(X509_getm_notBefore(cert.get()), -ValidDaysBefore, 0, nullptr));
    Check(X509_time_adj_ex(X509_getm_notAfter(cert.get()), ValidDaysAfter, 0, nullptr));

    X509_NAME* name = X509_get_subject_name(cert.get());
    const auto* commonName = reinterpret_cast<const unsigned char*>("Skarvel local server");
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    Check(X509_set_issuer_name(cert.get(), name));

    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    // Signing comes last because the signature covers all the fields set above. It returns the
    // signature's length, hence the comparison with 0.
    Check(X509_sign(cert.get(), key, EVP_sha256()) > 0);
    return cert;
}

void WritePem(const std::filesystem::path& file, auto print) {
    const Stream stream(BIO_new(BIO_s_mem()));
    Check(stream && print(stream.get()));
    char* text = nullptr;
    // The text belongs to the stream, so it must be written before the stream goes out of scope.
    const long size = BIO_get_mem_data(stream.get(), &text);
    WritePrivateFile(file, {text, static_cast<std::size_t>(size)});
}

void Create(const Certificate& pair) {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Check(key != nullptr);
    const Cert cert = SelfSign(key.get());
    // If the process stops between the two writes, the new key does not match the old certificate,
    // and the next IsUsable rejects the pair.
    WritePem(pair.keyFile,
             [&](BIO* to) { return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(pair.file, [&](BIO* to) { return PEM_write_bio_X509(to, cert.get()); });
}

} // namespace

Certificate Certificate::LoadOrCreate(const std::filesystem::path& folder) {
    Certificate pair{folder / "cert.pem", folder / "key.pem"};
    if (!IsUsable(pair)) Create(pair);
    pair.pem = ReadWholeFile(pair.file).value();
    return pair;
}

} // namespace LocalServer
