#include "standins/server/https/Certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/base/DataError.h"
#include "engine/base/Files.h"
#include "engine/base/SafeWrite.h"
#include "standins/server/Calendar.h"

namespace prxm2::server {
namespace {

constexpr long kLifetime = 20L * 365 * kDay;

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

void Check(bool succeeded) {
    if (!succeeded)
        throw engine::DataError("could not make the server's certificate");
}

Owned<X509> SignItself(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), &X509_free);
    X509* const x509 = certificate.get();
    const Owned<X509_EXTENSION> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"),
        &X509_EXTENSION_free);
    const unsigned char subject[] = "PRXM2 local server";
    Check(key && x509 && hosts && X509_set_version(x509, X509_VERSION_3) &&
          ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
          X509_gmtime_adj(X509_getm_notBefore(x509), -kDay) &&
          X509_gmtime_adj(X509_getm_notAfter(x509), kLifetime) &&
          X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, subject, -1, -1, 0) &&
          X509_set_issuer_name(x509, X509_get_subject_name(x509)) && X509_set_pubkey(x509, key) &&
          X509_add_ext(x509, hosts.get(), -1) && X509_sign(x509, key, EVP_sha256()));
    return certificate;
}

/// The stored pair, when both files read back as a certificate and the key that signed it.
bool Loads(const Certificate& files) {
    const std::string publicText = engine::ReadFile(files.publicFile).value_or("");
    const std::string keyText = engine::ReadFile(files.keyFile).value_or("");
    const auto open = [](const std::string& text) {
        return Owned<BIO>(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), &BIO_vfree);
    };
    const Owned<BIO> publicBytes = open(publicText);
    const Owned<BIO> keyBytes = open(keyText);
    const Owned<X509> certificate(PEM_read_bio_X509(publicBytes.get(), nullptr, nullptr, nullptr),
                                  &X509_free);
    const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(keyBytes.get(), nullptr, nullptr, nullptr),
                              &EVP_PKEY_free);
    const bool loads = certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
    ERR_clear_error();
    return loads;
}

/// Only its owner can read the file, and it appears whole or not at all.
void WritePrivately(const std::filesystem::path& path, const std::function<int(BIO*)>& write) {
    const Owned<BIO> bytes(BIO_new(BIO_s_mem()), &BIO_vfree);
    Check(bytes && write(bytes.get()));
    char* start = nullptr;
    const long length = BIO_get_mem_data(bytes.get(), &start);
    Check(!engine::WriteFileSafely(path, std::string_view(start, static_cast<size_t>(length))));
}

} // namespace

// A server killed while it made the pair, or a damaged file, leaves a pair that does not load: it is made
// again. The client trusts whichever certificate the server names when it starts.
Certificate Certificate::In(const std::filesystem::path& folder) {
    const Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (Loads(files))
        return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const Owned<X509> certificate = SignItself(key.get());
    WritePrivately(files.keyFile, [&](BIO* file) {
        return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePrivately(files.publicFile, [&](BIO* file) { return PEM_write_bio_X509(file, certificate.get()); });
    return files;
}

} // namespace prxm2::server
